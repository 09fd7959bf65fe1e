/*
 * Gives each test a private directory, log and Packer, and helpers to write packs and collect what
 * a failed read logs. SetUp moves the process into the new directory, so the relative name
 * resources.pak means the same file to writePack and to Packer. The current directory, fatal
 * handler, log and Packer are global to the process, so these tests cannot share it with others
 * running at the same time.
 */
#pragma once

// Shared fixture of the pack and XML tests: a fresh current directory, a log
// of its own, fatal reports turned into exceptions, and a new Packer named
// "resources.pak" for every test.

#include "helper/packer.h"
#include "helper/packwriter.h"
#include "log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

struct FatalExit
{
    int code;
};

// A fatal handler must not return; throwing satisfies that and unwinds out of the failed read to
// fatalMessages.
[[noreturn]] inline void throwFatal(int code) { throw FatalExit{code}; }

class PackDirTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mOldDirectory = std::filesystem::current_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // A parameterised test has slashes in its name, which would otherwise turn into nested
        // directories.
        for (char& c : name) {
            if (c == '/')
                c = '_';
        }
        mDirectory = std::filesystem::temp_directory_path() /
                     ("zarvo-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(mDirectory);
        std::filesystem::create_directories(mDirectory);
        std::filesystem::current_path(mDirectory);
        zlog::reopen((mDirectory / "test.log").string());
        mPreviousHandler = zlog::setFatalHandler(&throwFatal);
        // An earlier test may have left an instance with a pack loaded.
        delete Packer::instance();
        Packer::instance()->setPackName("resources.pak");
    }

    void TearDown() override
    {
        delete Packer::instance();
        zlog::setFatalHandler(mPreviousHandler);
        // Leave the directory and move the log away before both are removed.
        std::filesystem::current_path(mOldDirectory);
        zlog::reopen("/dev/null");
        std::filesystem::remove_all(mDirectory);
    }

    // The messages of the log's lines ("<source> [<line>] : <message>").
    std::vector<std::string> logMessages() const
    {
        std::vector<std::string> messages;
        std::ifstream in(mDirectory / "test.log");
        std::string line;
        while (std::getline(in, line)) {
            // The line "helper\packer [12] : fn = a" gives "fn = a"; a line without the marker is
            // kept whole.
            const auto at = line.find("] : ");
            messages.push_back(at == std::string::npos ? line : line.substr(at + 4));
        }
        return messages;
    }

    std::vector<std::string> logLines() const
    {
        std::vector<std::string> lines;
        std::ifstream in(mDirectory / "test.log");
        std::string line;
        while (std::getline(in, line))
            lines.push_back(line);
        return lines;
    }

    // Runs f, which must end in a fatal report; gives the messages logged.
    template <class F>
    std::vector<std::string> fatalMessages(F f)
    {
        bool ended = false;
        try {
            f();
        } catch (const FatalExit& exit) {
            // A normal return or another exit code leaves the flag false and fails the test; other
            // exceptions pass through.
            ended = exit.code == 1;
        }
        // ASSERT_TRUE cannot be used here, as it needs a function returning void.
        EXPECT_TRUE(ended) << "no fatal report";
        return logMessages();
    }

    static void writeBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes)
    {
        // A bare name such as resources.pak has no parent to create.
        if (path.has_parent_path())
            std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    static void writeText(const std::filesystem::path& path, const std::string& text)
    {
        writeBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
    }

    static void writePack(const PackWriter& writer) { writeBytes("resources.pak", writer.build()); }

    static std::string getFileText(const std::string& name)
    {
        std::uint32_t size = 0;
        // The caller owns the array getFile returns.
        std::unique_ptr<char[]> data(Packer::instance()->getFile(name, size));
        if (!data)
            return "<no pack>";
        // Building from the size keeps zero bytes inside the data.
        return std::string(data.get(), size);
    }

    std::filesystem::path mOldDirectory;
    std::filesystem::path mDirectory;
    zlog::FatalHandler mPreviousHandler = nullptr;
};
