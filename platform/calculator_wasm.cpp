// The calculator in a browser: a page cannot start a program of the system,
// so no calculator is started and the window opens the lab's own.
#include "platform/calculator.h"

namespace leverlab {

namespace {

class BrowserCalculator final : public CalculatorLauncher
{
public:
    bool launch() override { return false; }
};

} // namespace

std::unique_ptr<CalculatorLauncher> makeSystemCalculator()
{
    return std::make_unique<BrowserCalculator>();
}

} // namespace leverlab
