// A self-pipe: the signal handler only writes one byte, which is all a
// handler may safely do; the event loop sees the pipe become readable and
// does the real work outside the handler.
#include "platform/terminationSignals.h"

#ifdef _WIN32

namespace leverlab {

int installTerminationSignals()
{
    return -1;
}

void acknowledgeTerminationSignals() {}

} // namespace leverlab

#else

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

namespace leverlab {

namespace {

int pipeEnds[2] = {-1, -1};

extern "C" void noteTermination(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

int installTerminationSignals()
{
    if (pipeEnds[0] >= 0)
        return pipeEnds[0];
    // Both ends non-blocking: a full pipe drops the byte instead of stopping
    // the handler, and draining stops when the pipe is empty. Close-on-exec
    // keeps the calculator from inheriting them.
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        pipeEnds[0] = pipeEnds[1] = -1;
        return -1;
    }
    struct sigaction action = {};
    action.sa_handler = noteTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
    return pipeEnds[0];
}

void acknowledgeTerminationSignals()
{
    if (pipeEnds[0] < 0)
        return;
    char bytes[64];
    while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
    }
}

} // namespace leverlab

#endif
