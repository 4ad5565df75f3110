#pragma once
// How the program was asked to show its window when it was started: on Windows
// the show command of the start-up information (a shortcut set to "Maximised",
// say); elsewhere always normal.

namespace leverlab {

enum class StartupShow
{
    Normal,
    Maximized,
    Minimized
};

StartupShow startupShow();

} // namespace leverlab
