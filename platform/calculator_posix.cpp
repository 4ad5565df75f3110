// The calculator on Linux and other POSIX desktops: the first desktop
// calculator found in the absolute folders of PATH, started as a process of
// its own session with a plain argument list. No shell reads any of it, and
// the calculator is not our child: nothing waits for it and it leaves no
// zombie behind.
#include "platform/calculator.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>

namespace leverlab {

namespace {

constexpr const char* kCalculators[] = {"gnome-calculator", "kcalc",         "mate-calc",
                                        "galculator",       "qalculate-gtk", "xcalc"};

bool isExecutableFile(const std::string& path)
{
    struct stat info = {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

// Empty and relative folders of PATH stand for the current folder, where any
// file could have been planted; only absolute folders are searched.
std::string findOnPath(std::string_view name, std::string_view searchPath)
{
    while (!searchPath.empty()) {
        const auto colon = searchPath.find(':');
        const std::string_view folder = searchPath.substr(0, colon);
        searchPath =
            colon == std::string_view::npos ? std::string_view{} : searchPath.substr(colon + 1);
        if (folder.empty() || folder.front() != '/')
            continue;
        std::string candidate{folder};
        if (candidate.back() != '/')
            candidate += '/';
        candidate += name;
        if (isExecutableFile(candidate))
            return candidate;
    }
    return {};
}

// Between fork and exec only async-signal-safe calls are made: the program
// may have other threads, whose locks the child does not own.
void startDetached(const std::string& program, const char* name)
{
    char* const argv[] = {const_cast<char*>(name), nullptr};
    sigset_t noSignals;
    sigemptyset(&noSignals);
    struct sigaction defaultAction = {};
    defaultAction.sa_handler = SIG_DFL;

    const pid_t child = ::fork();
    if (child == 0) {
        ::setsid();
        if (::fork() == 0) {
            ::sigprocmask(SIG_SETMASK, &noSignals, nullptr);
            ::sigaction(SIGPIPE, &defaultAction, nullptr);
            ::execv(program.c_str(), argv);
            ::_exit(127);
        }
        ::_exit(0);
    }
    if (child > 0) {
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
}

class PosixCalculator final : public CalculatorLauncher
{
public:
    bool launch() override
    {
        const char* searchPath = std::getenv("PATH");
        const std::string_view folders = searchPath ? searchPath : "/usr/local/bin:/usr/bin:/bin";
        for (const char* name : kCalculators) {
            if (const std::string program = findOnPath(name, folders); !program.empty()) {
                startDetached(program, name);
                return true;
            }
        }
        return false;
    }
};

} // namespace

std::unique_ptr<CalculatorLauncher> makeSystemCalculator()
{
    return std::make_unique<PosixCalculator>();
}

} // namespace leverlab
