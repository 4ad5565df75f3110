#pragma once
// Starting the desktop's calculator: every call is one new start request;
// false when no calculator program was started at all (none found, or a
// browser, which starts no programs).

#include <memory>

namespace leverlab {

class CalculatorLauncher
{
public:
    virtual ~CalculatorLauncher() = default;
    virtual bool launch() = 0;
};

// The system's calculator. On Windows calc.exe from the system folder by its
// full path, with the thread's active window when the request is made (ours,
// while its button is pressed) as the owner of anything the shell shows.
// Elsewhere the first desktop calculator found on PATH, started detached with
// an argument list, never through a shell.
std::unique_ptr<CalculatorLauncher> makeSystemCalculator();

} // namespace leverlab
