#pragma once
// One lab per display and user. The first start claims the lab on the
// display; a later start, while that one runs, brings the running lab's
// window to the front and ends without touching the display mode. The claim
// is a thing that ends with the program, however it ends (X11: a selection
// owned on the display; Windows: a named mutex of the session; a Wayland
// session: a lock held on a file of the user's runtime folder, which the
// system lets go with the process), never a mark that a crash would leave
// behind.

#include <cstdint>
#include <memory>
#include <optional>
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

    // Where the running lab brings its window to the front itself (a Wayland
    // session, in which no client may raise another's window): a descriptor
    // that becomes readable when a later start asks for it; -1 elsewhere.
    virtual int frontRequests() const { return -1; }
    // The request that made it readable: the activation token that the later
    // start was given by whoever started it (empty: none), for the window to
    // be activated with; nothing when there was no request from this user.
    virtual std::optional<std::string> takeFrontRequest() { return std::nullopt; }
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

// Claims the lab.
LabClaim claimLab();

// Claims the lab of a Wayland session, whatever platform Qt takes in it: the
// lock file leverlab-<session>.lock in $XDG_RUNTIME_DIR, and beside it the
// socket leverlab-<session>.socket on which the lab takes the requests of
// later starts (sessionName: the compositor's WAYLAND_DISPLAY). The runtime
// folder must be the user's own and closed to everyone else; where it is
// not, no claim is made and the start runs as a lab without one. A later
// start hands the running lab its activation token (XDG_ACTIVATION_TOKEN,
// else DESKTOP_STARTUP_ID) and is told that another runs.
LabClaim claimSessionLab(const std::string& sessionName);

} // namespace leverlab
