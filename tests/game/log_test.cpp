#include "log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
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
    const auto told = err.find("zarvo.log can not be written");
    ASSERT_NE(told, std::string::npos) << err;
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
