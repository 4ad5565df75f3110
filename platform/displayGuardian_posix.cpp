// The guardian on X11: a copy of the program made by fork() before the
// application object starts any thread. The copy keeps nothing of the
// program but one end of a connected socket pair, whose other end only the
// program holds: a byte on it says that the program has set the display back itself; the
// end of the file without that byte says that the program has ended without
// doing so. Only then does the guardian open a connection of its own and set
// the display back, with the same XRandR switch as the program.
#include "platform/displayGuardian.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <initializer_list>

namespace leverlab {

namespace {

constexpr char kReleased = 'R';

// Everything but the watched descriptor closed, the standard ones on
// /dev/null: the guardian keeps no terminal or pipe of whoever started the
// program open, and above all not the program's X connection, whose end the
// server must see when the program ends.
int dropInheritedDescriptors(int watched)
{
    if (watched <= STDERR_FILENO)
        watched = ::fcntl(watched, F_DUPFD, STDERR_FILENO + 1);
    if (watched > 3)
        ::close_range(3, static_cast<unsigned>(watched) - 1, 0);
    ::close_range(static_cast<unsigned>(watched) + 1, UINT_MAX, 0);
    const int null = ::open("/dev/null", O_RDWR);
    for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (null >= 0 && null != standard)
            ::dup2(null, standard);
    }
    if (null > STDERR_FILENO)
        ::close(null);
    return watched;
}

[[noreturn]] void keepWatch(int watched, ScreenSize saved, ScreenSize runMode)
{
    // A session of its own: a Ctrl+C in the terminal or a signal to the
    // program's process group ends the program, not its guardian.
    ::setsid();
    ::prctl(PR_SET_NAME, "leverlab-guard");
    ::signal(SIGPIPE, SIG_IGN);
    watched = dropInheritedDescriptors(watched);

    char byte = 0;
    ssize_t got = 0;
    do {
        got = ::read(watched, &byte, 1);
    } while (got < 0 && errno == EINTR);
    if (got == 0) {
        // A connection of its own: the program's went with the program.
        if (auto display = makeX11DisplayMode(nullptr))
            restoreAfterUnseenEnd(*display, saved, runMode);
    }
    // Straight out: the copy must not run the program's exit handlers.
    ::_exit(0);
}

} // namespace

DisplayGuardian startDisplayGuardian(ScreenSize runMode, ScreenSize now)
{
    ScreenSize saved = now;
    if (saved.width <= 0 || saved.height <= 0) {
        const auto display = makeX11DisplayMode();
        if (!display)
            return {};
        saved = display->primarySize();
    }
    if (saved.width <= 0 || saved.height <= 0 ||
        (saved.width == runMode.width && saved.height == runMode.height))
        return {};

    // A socket pair rather than a pipe: the release is sent without the risk
    // of a SIGPIPE when the guardian has gone. Close-on-exec: the calculator,
    // started later, must not hold the program's end open after the program.
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return {};
    const pid_t guardian = ::fork();
    if (guardian == 0) {
        ::close(ends[1]);
        keepWatch(ends[0], saved, runMode);
    }
    ::close(ends[0]);
    if (guardian < 0) {
        ::close(ends[1]);
        return {};
    }
    return DisplayGuardian(ends[1]);
}

void DisplayGuardian::release()
{
    if (link_ == kNoLink)
        return;
    ssize_t written = 0;
    do {
        written = ::send(static_cast<int>(link_), &kReleased, 1, MSG_NOSIGNAL);
    } while (written < 0 && errno == EINTR);
    closeLink();
}

void DisplayGuardian::closeLink()
{
    if (link_ == kNoLink)
        return;
    ::close(static_cast<int>(link_));
    link_ = kNoLink;
}

std::optional<int> runDisplayGuardianIfAsked(int, char**)
{
    return std::nullopt;
}

} // namespace leverlab
