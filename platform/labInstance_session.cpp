// One lab per Wayland session and user. The lab holds an exclusive lock on
// a file in the user's runtime folder (flock: the system gives it up when
// the process ends, however it ends) and listens on a socket beside it; a
// later start that finds the lock taken connects and sends one line, its
// activation token, with which the lab activates its window. The runtime
// folder is the user's and closed to others (checked before use), so no
// other user can take the lock or the socket over; the lab also answers only
// connections of its own user.
#include "platform/labInstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

namespace leverlab {

namespace {

// The longest token taken; activation tokens are far shorter.
constexpr std::size_t kTokenLimit = 1024;

// $XDG_RUNTIME_DIR when it is an absolute path to a folder of this user
// that no one else may enter; nothing otherwise.
std::optional<std::string> privateRuntimeFolder()
{
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    struct stat st = {};
    if (!folder || folder[0] != '/' || ::lstat(folder, &st) != 0 || !S_ISDIR(st.st_mode) ||
        st.st_uid != ::getuid() || (st.st_mode & 077) != 0)
        return std::nullopt;
    return std::string(folder);
}

// The session's name as part of a file name: anything but letters, digits,
// '.', '-' and '_' (a display given as a path has slashes) becomes '_'.
std::string fileNamePart(const std::string& session)
{
    std::string part = session.empty() ? std::string("wayland-0") : session;
    for (char& c : part) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
        if (!plain)
            c = '_';
    }
    return part;
}

bool socketAddress(const std::string& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// The token whoever started this process gave it, if any.
std::string startupToken()
{
    for (const char* name : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}) {
        const char* token = std::getenv(name);
        if (token && *token && std::strlen(token) < kTokenLimit)
            return token;
    }
    return {};
}

// A token is printable ASCII without spaces; anything else is dropped.
bool plausibleToken(const std::string& token)
{
    for (const char c : token) {
        if (c <= ' ' || c > '~')
            return false;
    }
    return true;
}

void writeAll(int fd, const std::string& text)
{
    std::size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        sent += static_cast<std::size_t>(n);
    }
}

// Hands the running lab this start's token. The lab may be starting at this
// moment and not listen yet: the connection is tried for two seconds.
void askRunningLab(const std::string& socketPath)
{
    sockaddr_un address;
    if (!socketAddress(socketPath, address))
        return;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (;;) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            writeAll(fd, startupToken() + "\n");
            ::close(fd);
            return;
        }
        ::close(fd);
        if (std::chrono::steady_clock::now() >= giveUp)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

class SessionLab final : public LabInstance
{
public:
    SessionLab(int lock, int listener, std::string socketPath)
        : lock_(lock), listener_(listener), socketPath_(std::move(socketPath))
    {
    }
    ~SessionLab() override
    {
        // The socket goes while the lock is still held: no later lab's
        // socket can be the one removed.
        if (listener_ >= 0) {
            ::unlink(socketPath_.c_str());
            ::close(listener_);
        }
        ::close(lock_);
    }
    SessionLab(const SessionLab&) = delete;
    SessionLab& operator=(const SessionLab&) = delete;

    void announceWindow(std::uintptr_t) override {}

    int frontRequests() const override { return listener_; }

    std::optional<std::string> takeFrontRequest() override
    {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            return std::nullopt;
        ucred peer = {};
        socklen_t size = sizeof peer;
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
            peer.uid != ::getuid()) {
            ::close(fd);
            return std::nullopt;
        }
        // The later start writes its line at once and closes; one that does
        // not is not waited for long, the window being the pupil's.
        std::string line;
        char buffer[256];
        while (line.size() < kTokenLimit && line.find('\n') == std::string::npos) {
            pollfd ready = {fd, POLLIN, 0};
            if (::poll(&ready, 1, 500) <= 0)
                break;
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            line.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(fd);
        line = line.substr(0, line.find('\n'));
        return plausibleToken(line) && line.size() < kTokenLimit ? line : std::string();
    }

private:
    int lock_;
    int listener_;
    std::string socketPath_;
};

} // namespace

LabClaim claimSessionLab(const std::string& sessionName)
{
    const auto folder = privateRuntimeFolder();
    if (!folder)
        return {};
    const std::string stem = *folder + "/leverlab-" + fileNamePart(sessionName);
    const std::string lockPath = stem + ".lock";
    const std::string socketPath = stem + ".socket";

    const int lock =
        ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    if (lock < 0)
        return {};
    struct stat st = {};
    if (::fstat(lock, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid()) {
        ::close(lock);
        return {};
    }
    int locked;
    do
        locked = ::flock(lock, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const bool taken = errno == EWOULDBLOCK;
        ::close(lock);
        if (!taken)
            return {};
        askRunningLab(socketPath);
        return {nullptr, true};
    }

    // This start is the lab: a socket left by one that was killed goes, and
    // the lab's own takes its place.
    sockaddr_un address;
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener < 0 || !socketAddress(socketPath, address)) {
        if (listener >= 0)
            ::close(listener);
        return {std::make_unique<SessionLab>(lock, -1, std::string()), false};
    }
    ::unlink(socketPath.c_str());
    if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 8) != 0) {
        ::close(listener);
        return {std::make_unique<SessionLab>(lock, -1, std::string()), false};
    }
    return {std::make_unique<SessionLab>(lock, listener, socketPath), false};
}

} // namespace leverlab
