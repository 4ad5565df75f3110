#pragma once
// One lab per display and user. The first start claims the lab on the
// display; a later start, while that one runs, brings the running lab's
// window to the front and ends without touching the display mode. The claim
// is a thing of the window system that ends with the program, however it ends
// (X11: a selection owned on the display; Windows: a named mutex of the
// session), never a file that a crash would leave behind.

#include <cstdint>
#include <memory>
#include <string>

namespace leverlab {

// The claim of the running lab, held for the whole run; giving it up lets
// the next start be a lab of its own.
class LabInstance
{
public:
    virtual ~LabInstance() = default;
    // Tells later starts which window to bring to the front: the window
    // system's id of the main window (X11 window, Windows HWND).
    virtual void announceWindow(std::uintptr_t nativeWindow) = 0;
};

struct LabClaim
{
    // The claim, when this start is the lab; empty otherwise, and also where
    // no claim can be made (no display to hold it on), when the start runs as
    // a lab without one.
    std::unique_ptr<LabInstance> instance;
    // Another lab runs on this display for this user: its window has been
    // brought to the front, and this start should end at once.
    bool anotherRuns = false;
};

// Claims the lab. windowTitle (UTF-8) is the main window's caption, by which
// the running window is found where the claim cannot point to it (Windows).
LabClaim claimLab(const std::string& windowTitle);

} // namespace leverlab
