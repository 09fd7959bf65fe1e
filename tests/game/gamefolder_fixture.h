#pragma once

// A game folder for tests of the game's code: a fresh current directory with
// data\fonts holding the twenty fonts the resource manager loads (small
// glyph sets), a headless engine with an open scene, a log of the folder's
// own and fatal reports turned into exceptions. Singletons made during a test
// are deleted after it.

#include <gtest/gtest.h>
#include <hge.h>
#include <hgetest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace gamefolder {

// Thrown instead of ending the process on a fatal report.
struct FatalError
{
    int code;
};

// A PNG image of the given size filled with one colour (RGBA bytes).
std::vector<unsigned char> makePng(int width, int height, std::uint32_t rgba = 0xFFFFFFFFu);

// Ends the engine if anything still holds it after a test's own clean-up (a
// widget abandoned on a fatal path, a singleton left alive); true when it had
// to. A live engine would carry its frame count, input state and textures
// into the next test.
bool endLeftoverEngine();
inline constexpr const char* kLeftoverEngine =
    "an earlier test of this process left the engine alive (something it made still holds a reference); "
    "it has been ended";

// A scratch folder made the current directory for its lifetime, with the
// fonts in place.
class GameFolder
{
public:
    explicit GameFolder(const std::string& name);
    ~GameFolder();
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    const std::filesystem::path& path() const { return mPath; }

    // Data paths with backslashes, as the game names them.
    void writeBytes(const std::string& dataPath, const std::vector<unsigned char>& bytes) const;
    void writeText(const std::string& dataPath, const std::string& text) const;
    void writePng(const std::string& dataPath, int width, int height, std::uint32_t rgba = 0xFFFFFFFFu) const;
    // Copies a file of tests/fixtures/ to the data path.
    void copyFixture(const std::string& fixture, const std::string& dataPath) const;
    void remove(const std::string& dataPath) const;

private:
    std::filesystem::path mPath;
    std::filesystem::path mPrevious;
};

}  // namespace gamefolder

class GameFolderTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    gamefolder::GameFolder& folder() { return *mFolder; }

    // The messages of the log's lines ("<source> [<line>] : <message>").
    std::vector<std::string> logMessages() const;
    std::vector<std::string> logLines() const;

    // Runs f, which must end in a fatal report; gives the last message
    // logged, or "" when there was no fatal report.
    template <class F>
    std::string fatalMessage(F f)
    {
        try {
            f();
        } catch (const gamefolder::FatalError& error) {
            EXPECT_EQ(error.code, 1);
            const auto messages = logMessages();
            return messages.empty() ? std::string() : messages.back();
        }
        ADD_FAILURE() << "no fatal report";
        return std::string();
    }

    // Starts a new scene, so that drawCalls() holds only what follows.
    void newScene();
    static const std::vector<hgetest::DrawCall>& calls() { return hgetest::drawCalls(); }

    HGE* mHge = nullptr;

private:
    std::unique_ptr<gamefolder::GameFolder> mFolder;
    void (*mPreviousHandler)(int) = nullptr;
};
