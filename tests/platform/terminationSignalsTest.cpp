/*
 * Raises real signals in the test's own process and follows each from its handler to the pipe,
 * which turns readable and is emptied by the acknowledgement. Afterwards the signal has its
 * default action again, so a second one would end the program. On Windows there is no descriptor
 * and the installation gives -1.
 */
#include "platform/terminationSignals.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <poll.h>

#include <csignal>
#include <string>
#endif

namespace leverlab {
namespace {

#ifdef _WIN32

TEST(TerminationSignals, NoneOnWindows)
{
    EXPECT_EQ(installTerminationSignals(), -1);
}

#else

bool readable(int fd)
{
    pollfd watched{fd, POLLIN, 0};
    // A timeout of 0 only looks and never waits. That is enough because raise returns after the
    // handler has run.
    return ::poll(&watched, 1, 0) == 1 && (watched.revents & POLLIN) != 0;
}

// Each case raises its own signal, once: a handler fires only once.
class TerminationSignalsTest : public testing::TestWithParam<int>
{
};

TEST_P(TerminationSignalsTest, SignalMakesThePipeReadableOnceAndThenEndsTheDefaultWay)
{
    const int fd = installTerminationSignals();
    ASSERT_GE(fd, 0);
    // A repeated installation must give the same descriptor, not a second pipe.
    EXPECT_EQ(installTerminationSignals(), fd);
    EXPECT_FALSE(readable(fd));

    ASSERT_EQ(::raise(GetParam()), 0);
    EXPECT_TRUE(readable(fd));
    acknowledgeTerminationSignals();
    EXPECT_FALSE(readable(fd));

    struct sigaction now = {};
    // A null new action makes sigaction only report the current one.
    ASSERT_EQ(::sigaction(GetParam(), nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalsTest, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == SIGTERM  ? "TERM"
                                    : info.param == SIGINT ? "INT"
                                                           : "HUP";
                         });

#endif

} // namespace
} // namespace leverlab
