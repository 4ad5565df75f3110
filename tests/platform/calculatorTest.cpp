// The calculator start on POSIX systems, with fake calculators on a PATH of
// the test's own: each fake appends its path and its argument count to a
// record file, so the test sees which program was started and how.
#ifndef _WIN32

#include "platform/calculator.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace leverlab {
namespace {

namespace fs = std::filesystem;

// Each test gets a folder tree, a record file and a PATH of its own. The environment belongs to
// the whole process, so PATH is saved before a test and put back after it.
class CalculatorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the six X's in place, so it needs a writable buffer,
        // and the string names the folder only after the call.
        std::string pattern = (fs::temp_directory_path() / "leverlab-calculator-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        record_ = root_ / "record";
        // An unset PATH is kept apart from an empty one: savedPath_ then stays without a value,
        // and TearDown unsets the variable instead of setting it.
        if (const char* path = std::getenv("PATH"))
            savedPath_ = path;
        ::setenv("LEVERLAB_CALCULATOR_RECORD", record_.c_str(), 1);
    }

    void TearDown() override
    {
        if (savedPath_)
            ::setenv("PATH", savedPath_->c_str(), 1);
        else
            ::unsetenv("PATH");
        ::unsetenv("LEVERLAB_CALCULATOR_RECORD");
        // With an error code remove_all reports a failure instead of throwing, so a folder that
        // cannot be removed does not fail the test.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    fs::path folder(const std::string& name) const
    {
        const fs::path path = root_ / name;
        fs::create_directories(path);
        return path;
    }

    // A fake calculator: one line "<its path> <argument count>" per start.
    static fs::path fake(const fs::path& folder, const std::string& name, bool executable = true)
    {
        const fs::path path = folder / name;
        // The temporary stream is closed at the end of this statement, so the script is complete
        // before anyone can start it. The interpreter has an absolute path because PATH holds only
        // the test's folders, and >> keeps the lines of earlier starts.
        std::ofstream(path)
            << "#!/bin/sh\nprintf '%s %d\\n' \"$0\" \"$#\" >> \"$LEVERLAB_CALCULATOR_RECORD\"\n";
        fs::permissions(path, executable ? fs::perms::owner_all
                                         : fs::perms::owner_read | fs::perms::owner_write);
        return path;
    }

    // PATH is replaced, not extended, so calculators installed on the machine cannot be found in
    // place of the fakes.
    static void setPath(const std::string& path) { ::setenv("PATH", path.c_str(), 1); }

    // The started programs run on their own; this waits until `count` of them
    // have written their line.
    std::vector<std::string> startsRecorded(std::size_t count) const
    {
        std::vector<std::string> lines;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < giveUp) {
            // Every round reads the file from its beginning, so lines kept from the round before
            // would be counted twice.
            lines.clear();
            std::ifstream in(record_);
            for (std::string line; std::getline(in, line);)
                lines.push_back(line);
            // All lines read so far are returned, even more than count, so a test that compares
            // the whole vector also notices a surplus start that is already recorded.
            if (lines.size() >= count)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // After 20 seconds the last lines read are returned, perhaps none; the caller's comparison
        // then fails and shows them instead of hanging.
        return lines;
    }

    // With WNOHANG waitpid gives 0 while a child still runs and a process id for one that has
    // ended but was not collected. Only -1 with ECHILD means that there is no child at all, so
    // both a running and an uncollected child fail here.
    static void expectNoChildLeft()
    {
        errno = 0;
        EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
        EXPECT_EQ(errno, ECHILD) << "the calculator or its starter is still a child of the program";
    }

    fs::path root_;
    fs::path record_;
    std::optional<std::string> savedPath_;
};

// The order of the calculator list counts before the order of the folders: xcalc lies in the first
// folder, yet kcalc from the second is expected, and it also goes before galculator beside it.
TEST_F(CalculatorTest, StartsTheFirstCalculatorOfTheListFoundAnywhereOnPath)
{
    const fs::path first = folder("first");
    const fs::path second = folder("second");
    fake(first, "xcalc");
    const fs::path expected = fake(second, "kcalc");
    fake(second, "galculator");
    setPath(first.string() + ":" + second.string());

    EXPECT_TRUE(makeSystemCalculator()->launch());

    // The record is written by another process after launch has returned, so the test has to wait
    // for it. The trailing 0 is the argument count: the calculator gets no arguments.
    EXPECT_EQ(startsRecorded(1), std::vector<std::string>{expected.string() + " 0"});
    expectNoChildLeft();
}

// With one name in two folders the list order cannot decide, so the first folder on PATH has to
// win.
TEST_F(CalculatorTest, TakesTheEarlierFolderForTheSameName)
{
    const fs::path first = folder("first");
    const fs::path second = folder("second");
    const fs::path expected = fake(first, "mate-calc");
    fake(second, "mate-calc");
    setPath(first.string() + ":" + second.string());

    EXPECT_TRUE(makeSystemCalculator()->launch());

    EXPECT_EQ(startsRecorded(1), std::vector<std::string>{expected.string() + " 0"});
}

// Two kinds of false match come before the real one: a file without execute permission and a
// folder named like a calculator. A folder normally has execute bits too, so a check of the
// permission alone would take it.
TEST_F(CalculatorTest, PassesOverWhatCannotBeRun)
{
    const fs::path plain = folder("plain");
    const fs::path dirs = folder("dirs");
    const fs::path good = folder("good");
    fake(plain, "gnome-calculator", false);
    fs::create_directories(dirs / "kcalc");
    const fs::path expected = fake(good, "qalculate-gtk");
    setPath(plain.string() + ":" + dirs.string() + ":" + good.string());

    EXPECT_TRUE(makeSystemCalculator()->launch());

    EXPECT_EQ(startsRecorded(1), std::vector<std::string>{expected.string() + " 0"});
}

// An empty or relative PATH entry means the current folder, where anything
// may have been planted; those are not searched.
TEST_F(CalculatorTest, NeverLooksInTheCurrentFolder)
{
    const fs::path planted = folder("planted");
    const fs::path system = folder("system");
    fake(planted, "gnome-calculator");
    const fs::path expected = fake(system, "xcalc");
    const fs::path previous = fs::current_path();
    fs::current_path(planted);
    // The leading colon makes an empty first entry. That entry and "." both stand for the planted
    // folder, which is the current one during the launch, so a search that followed them would
    // meet the fake there before the system folder.
    setPath(":.:planted:" + system.string());

    EXPECT_TRUE(makeSystemCalculator()->launch());

    // The current folder is put back before TearDown removes the tree it lies in.
    fs::current_path(previous);
    EXPECT_EQ(startsRecorded(1), std::vector<std::string>{expected.string() + " 0"});
}

// Through a shell the blank would split the path into two words and the
// semicolon would end the command and start another one.
TEST_F(CalculatorTest, NoShellReadsThePath)
{
    const fs::path odd = folder("with blank;touch injected");
    const fs::path expected = fake(odd, "kcalc");
    setPath(odd.string());
    const fs::path previous = fs::current_path();
    fs::current_path(root_);

    EXPECT_TRUE(makeSystemCalculator()->launch());

    EXPECT_EQ(startsRecorded(1), std::vector<std::string>{expected.string() + " 0"});
    fs::current_path(previous);
    EXPECT_FALSE(fs::exists(root_ / "injected"));
    EXPECT_FALSE(fs::exists(odd / "injected"));
}

TEST_F(CalculatorTest, EveryPressIsANewStart)
{
    const fs::path bin = folder("bin");
    const fs::path expected = fake(bin, "galculator");
    setPath(bin.string());

    // Both launches go through one object, so a start must not use it up or block the next one.
    const auto calculator = makeSystemCalculator();
    EXPECT_TRUE(calculator->launch());
    EXPECT_TRUE(calculator->launch());

    const std::string line = expected.string() + " 0";
    // The two programs may write in either order, but their lines are equal, so the comparison
    // does not depend on it. Only a second line proves the second start.
    EXPECT_EQ(startsRecorded(2), (std::vector<std::string>{line, line}));
    expectNoChildLeft();
}

TEST_F(CalculatorTest, NoCalculatorAnywhereStartsNothingAndSaysSo)
{
    const fs::path empty = folder("empty");
    setPath(empty.string());

    EXPECT_FALSE(makeSystemCalculator()->launch());

    // The result alone would not show a helper process left behind by the failed search, so the
    // children are checked as well.
    expectNoChildLeft();
    EXPECT_FALSE(fs::exists(record_));
}

} // namespace
} // namespace leverlab

#endif
