#pragma once
// Starting the desktop's calculator: every call is one new start request.
// Where no calculator program can be started, the lab opens its own.

#include <memory>

namespace leverlab {

class CalculatorLauncher
{
public:
    virtual ~CalculatorLauncher() = default;
    // True when a calculator program was started (or the system took the
    // request to start one); false when there is none to start.
    virtual bool launch() = 0;
};

// The system's calculator. On Windows calc.exe from the system folder by its
// full path, with the thread's active window when the request is made (ours,
// while its button is pressed) as the owner of anything the shell shows; the
// request counts as a start when the shell reports success. Elsewhere the
// first desktop calculator found on PATH, started detached with an argument
// list, never through a shell; none found, nothing is started.
std::unique_ptr<CalculatorLauncher> makeSystemCalculator();

} // namespace leverlab
