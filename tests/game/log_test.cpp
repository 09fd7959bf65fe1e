#include "log.h"

#include "helper/filewriter.h"
#include "no_locks.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> readLines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A log file of this process outside the current directory, so that runs in
// any folder, or side by side, do not share it.
std::string scratchLog(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".log")).string();
}

// Sends the log back to nowhere and removes the file, so that later tests
// neither write into it nor find it.
void closeLog(const std::string& path)
{
    zlog::reopen("/dev/null");
    std::error_code error;
    std::filesystem::remove(path, error);
}

struct FatalThrown {};
void throwOnFatal(int) { throw FatalThrown{}; }

}  // namespace

TEST(Log, FileNameFromProductName)
{
    EXPECT_EQ(zlog::makeLogFileName("zarvo"), "zarvo.log");
    EXPECT_EQ(zlog::makeLogFileName("my game"), "my_game.log");
    EXPECT_EQ(zlog::makeLogFileName("a\tb\x01"), "ab.log");
    EXPECT_EQ(zlog::makeLogFileName("x"), "_logger.log");
    EXPECT_EQ(zlog::makeLogFileName(""), "_logger.log");
    EXPECT_EQ(zlog::fileName(), "zarvo.log");
}

TEST(Log, SourceNameIsPathBelowSourceWithBackslashes)
{
    EXPECT_EQ(zlog::sourceName("/home/dev/zarvo/source/helper/packer.cpp"), "helper\\packer");
    EXPECT_EQ(zlog::sourceName("/home/dev/zarvo/source/zarvo.cpp"), "zarvo");
    // Relative paths, as a compiler cache may pass them.
    EXPECT_EQ(zlog::sourceName("../../source/helper/stream.cpp"), "helper\\stream");
    EXPECT_EQ(zlog::sourceName("./source/zarvo.cpp"), "zarvo");
    EXPECT_EQ(zlog::sourceName("../../source/helper/property.cpp"), "helper\\property");
    EXPECT_EQ(zlog::sourceName("../../tests/game/log_test.cpp"), "log_test");
}

TEST(Log, LinesAndFatalReport)
{
    const std::string path = scratchLog("zarvo-log-test");
    zlog::reopen(path);
    LOG_INFO("Everything is OK " << 42);
    LOG_WARNING("Can not find sound " << "boom");
    const int line = __LINE__ + 2;
    auto previous = zlog::setFatalHandler(throwOnFatal);
    EXPECT_THROW(LOG_FATAL("Wrong version resource file"), FatalThrown);
    zlog::setFatalHandler(previous);

    const auto lines = readLines(path);
    closeLog(path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find(" : Everything is OK 42"), std::string::npos);
    EXPECT_NE(lines[1].find(" : WARNING: Can not find sound boom"), std::string::npos);
    EXPECT_EQ(lines[2], "log_test [" + std::to_string(line) + "] : Wrong version resource file");
}

TEST(LogDeathTest, FatalExitsWithCodeOne)
{
    const std::string path = scratchLog("zarvo-log-death");
    EXPECT_EXIT(
        {
            zlog::reopen(path);
            LOG_FATAL("NextState can not was NULL.");
        },
        ::testing::ExitedWithCode(1), "");
    const auto lines = readLines(path);
    closeLog(path);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("] : NextState can not was NULL."), std::string::npos);
}

TEST(LogDeathTest, FatalReportReachesStandardErrorToo)
{
    // Both lines of a two-line report, in the log's own form; the log file
    // keeps them as well.
    const std::string path = scratchLog("zarvo-log-stderr");
    EXPECT_EXIT(
        {
            zlog::reopen(path);
            LOG_INFO("Loaded strings");
            LOG_FATAL_REASON("File was not found \"data\\config\\strings.xml\"");
            LOG_FATAL("result.offset = 0");
        },
        ::testing::ExitedWithCode(1),
        "^log_test \\[[0-9]+\\] : File was not found \"data.config.strings\\.xml\"\n"
        "log_test \\[[0-9]+\\] : result\\.offset = 0\n$");
    const auto lines = readLines(path);
    closeLog(path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[1].find("] : File was not found"), std::string::npos);
    EXPECT_NE(lines[2].find("] : result.offset = 0"), std::string::npos);
}

// A log that can not be written (a read-only folder) is said once on the
// terminal, which then gets the warnings; information stays unsaid.
TEST(Log, ALostLogSendsWarningsToStandardError)
{
    testing::internal::CaptureStderr();
    zlog::reopen("/nonexistent-folder/zarvo.log");
    zlog::writeRaw("**********");
    LOG_INFO("Loaded strings");
    LOG_WARNING("Can not find sound boom");
    LOG_WARNING("Can not find sound bang");
    const std::string err = testing::internal::GetCapturedStderr();
    zlog::reopen("/dev/null");
    EXPECT_EQ(err.find("Loaded strings"), std::string::npos) << err;
    const auto told = err.find(std::string("zarvo.log can not be written (") + std::strerror(ENOENT) + ")");
    ASSERT_NE(told, std::string::npos) << "with the reason: " << err;
    EXPECT_EQ(err.find("zarvo.log can not be written", told + 1), std::string::npos) << "once: " << err;
    EXPECT_NE(err.find("] : WARNING: Can not find sound boom\n"), std::string::npos) << err;
    EXPECT_NE(err.find("] : WARNING: Can not find sound bang\n"), std::string::npos) << err;
}

// A save that failed is said on the terminal even with a working log.
TEST(Log, ShownWarningsReachTheTerminalAndTheLog)
{
    const std::string path = scratchLog("zarvo-log-shown");
    zlog::reopen(path);
    testing::internal::CaptureStderr();
    LOG_SHOWN_WARNING("Can not write profile.dat, it is left as it was: disk full");
    const std::string err = testing::internal::GetCapturedStderr();
    const auto lines = readLines(path);
    closeLog(path);
    EXPECT_NE(err.find("] : WARNING: Can not write profile.dat"), std::string::npos) << err;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("] : WARNING: Can not write profile.dat"), std::string::npos);
}

namespace {

// One game started in the folder: its log, its lines, and what it said on
// the terminal, in a process of its own that ends when done.
struct OtherGame
{
    pid_t pid;
    std::string errFile;
};

OtherGame startOtherGame(const std::string& errFile, const std::string& tag, int lines)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::FILE* err = std::freopen(errFile.c_str(), "w", stderr);
        const std::string name = zlog::start("zarvo.log");
        for (int i = 0; i < lines; ++i)
            LOG_INFO("profile saved: " << tag << " " << i);
        std::fflush(err);
        ::_exit(name.empty() ? 1 : 0);
    }
    return {pid, errFile};
}

int waitFor(const OtherGame& game)
{
    int status = 0;
    ::waitpid(game.pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int linesSaying(const std::vector<std::string>& lines, const std::string& text)
{
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

std::string fileText(const std::string& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// Two games in one folder: the first keeps zarvo.log, the second writes a
// log of its own and says so; no line of either is lost. A game started
// once the folder's logs are free empties zarvo.log as always.
TEST(Log, TwoGamesInOneFolderEachKeepTheirLines)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zarvo-two-games-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    if (!nolocks::locksHere()) {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
        GTEST_SKIP() << "no file locks here";
    }

    ASSERT_EQ(zlog::start("zarvo.log"), "zarvo.log");
    EXPECT_EQ(zlog::openFileName(), "zarvo.log");
    const OtherGame second = startOtherGame("second.err", "second", 40);
    for (int i = 0; i < 40; ++i)
        LOG_INFO("profile saved: first " << i);
    EXPECT_EQ(waitFor(second), 0);
    const OtherGame third = startOtherGame("third.err", "third", 5);
    EXPECT_EQ(waitFor(third), 0);

    const auto first = readLines("zarvo.log");
    EXPECT_EQ(linesSaying(first, "profile saved: first "), 40);
    EXPECT_EQ(first.size(), 40u);
    // The third game came after the second had ended: it took that log and
    // started it empty.
    const auto own = readLines("zarvo-2.log");
    EXPECT_EQ(linesSaying(own, "profile saved: third "), 5);
    EXPECT_EQ(own.size(), 5u);
    for (const char* err : {"second.err", "third.err"})
        EXPECT_EQ(fileText(err), "zarvo.log is in use by another game in this folder: this game logs to zarvo-2.log\n")
            << err;

    // The first game ends: the next one has zarvo.log again, emptied.
    zlog::reopen("/dev/null");
    const OtherGame next = startOtherGame("next.err", "next", 3);
    EXPECT_EQ(waitFor(next), 0);
    const auto again = readLines("zarvo.log");
    EXPECT_EQ(again.size(), 3u);
    EXPECT_EQ(linesSaying(again, "profile saved: next "), 3);
    EXPECT_EQ(fileText("next.err"), "");

    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}

// On a file system without locks the game's log is its first one, written
// without a lock, and its first line names the folder; the files the game
// writes there later say nothing more.
TEST(Log, WithoutLocksTheLogIsWrittenAndTheFolderNamedOnce)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zarvo-log-no-locks-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    {
        const nolocks::Scope noLocks(ENOSYS);
        testing::internal::CaptureStderr();
        EXPECT_EQ(zlog::start("zarvo.log"), "zarvo.log");
        LOG_INFO("profile saved: Pilot, level 2, money 7500");
        std::string error;
        EXPECT_TRUE(FileWriter::current().replace("profile.dat", "saved", error)) << error;
        const std::string terminal = testing::internal::GetCapturedStderr();
        zlog::reopen("/dev/null");

        const auto lines = readLines("zarvo.log");
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NE(lines[0].find("] : WARNING: The file system of " + folder.string() + " has no file locks (" +
                                std::strerror(ENOSYS) + "): this game writes zarvo.log and its other files"),
                  std::string::npos)
            << lines[0];
        EXPECT_NE(lines[1].find("profile saved: Pilot"), std::string::npos);
        EXPECT_NE(terminal.find("has no file locks"), std::string::npos) << terminal;
        EXPECT_EQ(terminal.find("has no file locks"), terminal.rfind("has no file locks")) << terminal;
        EXPECT_EQ(fileText("profile.dat"), "saved");
    }
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}

// A lock that fails for another reason than missing locks (EIO) leaves the
// game its log: written without the lock, its first line and the terminal
// saying what happened, and nothing blaming the folder. Only a folder the
// game can not write in loses the log, and the terminal says why.
TEST(Log, ALockThatFailsOtherwiseStillKeepsTheLogAndSaysWhy)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zarvo-log-lock-fails-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    {
        const nolocks::Scope failing(EIO);
        testing::internal::CaptureStderr();
        EXPECT_EQ(zlog::start("zarvo.log"), "zarvo.log");
        LOG_INFO("profile saved: Pilot, level 2, money 7500");
        const std::string terminal = testing::internal::GetCapturedStderr();
        zlog::reopen("/dev/null");

        const std::string said = std::string("WARNING: can not lock zarvo.log (") + std::strerror(EIO) +
                                 "): this game logs there without a lock";
        const auto lines = readLines("zarvo.log");
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NE(lines[0].find("] : " + said), std::string::npos) << lines[0];
        EXPECT_NE(lines[1].find("profile saved: Pilot"), std::string::npos);
        const auto told = terminal.find(said);
        EXPECT_NE(told, std::string::npos) << terminal;
        EXPECT_EQ(terminal.find(said, told + 1), std::string::npos) << "once: " << terminal;
        EXPECT_EQ(terminal.find("can not be written"), std::string::npos) << terminal;
        EXPECT_EQ(terminal.find("has no file locks"), std::string::npos) << terminal;
    }

    testing::internal::CaptureStderr();
    zlog::start("missing-folder/zarvo.log");
    LOG_WARNING("Can not find sound boom");
    const std::string terminal = testing::internal::GetCapturedStderr();
    zlog::reopen("/dev/null");
    EXPECT_NE(terminal.find(std::string("missing-folder/zarvo.log can not be written (") + std::strerror(ENOENT) +
                            "): warnings go to the terminal instead"),
              std::string::npos)
        << terminal;
    EXPECT_NE(terminal.find("] : WARNING: Can not find sound boom"), std::string::npos) << terminal;

    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}
