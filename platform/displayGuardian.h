#pragma once
// The display guardian: a small process that outlives the program and sets
// the primary display back to the mode found at start when the program ends
// without having done so itself (killed, crashed, cut off from the display).
// A normal close sets the display back while the window is destroyed and then
// releases the guardian, which ends without touching the display.

#include "platform/displayMode.h"

#include <cstdint>
#include <optional>

namespace leverlab {

class DisplayGuardian
{
public:
    // No guardian: nothing to release.
    DisplayGuardian() = default;
    DisplayGuardian(DisplayGuardian&& other) noexcept;
    DisplayGuardian& operator=(DisplayGuardian&& other) noexcept;
    // Ends the link without a release: the guardian sets the display back
    // (as it does when the program dies).
    ~DisplayGuardian();

    // The program has set the display back itself: the guardian ends and
    // leaves the display alone.
    void release();

    bool watching() const { return link_ != kNoLink; }

private:
    friend DisplayGuardian startDisplayGuardian(ScreenSize runMode, ScreenSize now);
    static constexpr std::intptr_t kNoLink = -1;
    explicit DisplayGuardian(std::intptr_t link) : link_(link) {}
    void closeLink();

    // The program's end of the link to the guardian (a socket or a pipe). The
    // guardian watches the other end; the system closes this one when the
    // program ends, however it ends.
    std::intptr_t link_ = kNoLink;
};

// Starts the guardian for the primary display as it is now, before the
// program switches it to runMode. `now` is the display's size as the caller
// has just read it (the desktop's facts), so that the start waits on no
// request to the display; an empty size: it is read here. No guardian is
// started where the display shows runMode already or cannot be reached. On
// X11 the guardian is a copy of this process made by fork(): call this before
// any thread exists, that is before the application object.
DisplayGuardian startDisplayGuardian(ScreenSize runMode, ScreenSize now = {});

// On Windows the guardian is this program started once more with an internal
// argument (--display-guardian=...). When argv is such a start, runs the
// guardian and returns its exit status; otherwise returns nothing at once.
// Call it first thing in main, before any other reading of the command line.
std::optional<int> runDisplayGuardianIfAsked(int argc, char** argv);

// What the guardian does at an end it was not told about: the display goes
// back to `saved` if it still shows `runMode`, the program's own switch; a
// mode that someone else has chosen since is left as it is.
void restoreAfterUnseenEnd(DisplayMode& display, ScreenSize saved, ScreenSize runMode);

} // namespace leverlab
