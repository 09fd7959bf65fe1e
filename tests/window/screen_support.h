// What the screens of the game need in a real window: a copy of the demo
// game folder made the current directory for the test (the log written into
// it), and pixel counts over a box of a screenshot.
#pragma once

#include "window_support.h"

#include "log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace windowtest {

// Pixels of the box for which the test holds.
template <typename Test>
int count(const Picture& picture, int x0, int y0, int x1, int y1, Test test)
{
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += test(picture.at(x, y)) ? 1 : 0;
    return n;
}

// Pixels of the box whose colour is within the tolerance of the colour.
inline int near(const Picture& picture, int x0, int y0, int x1, int y1, std::array<int, 3> colour, int tolerance)
{
    return count(picture, x0, y0, x1, y1, [&](const auto& pixel) {
        return std::abs(pixel[0] - colour[0]) <= tolerance && std::abs(pixel[1] - colour[1]) <= tolerance &&
               std::abs(pixel[2] - colour[2]) <= tolerance;
    });
}

// The demo game folder's data copied to a scratch folder named after the
// fixture, which is the current directory while the test runs; mPrevious is
// the test folder, where screenshots meant for a person are kept.
class GameFolderScreenTest : public testing::Test
{
protected:
    explicit GameFolderScreenTest(const std::string& name) : mName(name) {}

    void SetUp() override
    {
        mPrevious = std::filesystem::current_path();
        mFolder = std::filesystem::temp_directory_path() /
                  ("zarvo-window-" + mName + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(mFolder);
        std::filesystem::create_directories(mFolder);
        std::filesystem::copy(std::filesystem::path(ZARVO_GAME_DIR) / "data", mFolder / "data",
                              std::filesystem::copy_options::recursive);
        std::filesystem::current_path(mFolder);
        zlog::reopen((mFolder / "zarvo.log").string());
    }
    void TearDown() override
    {
        zlog::reopen("/dev/null");
        std::filesystem::current_path(mPrevious);
        std::filesystem::remove_all(mFolder);
    }

    std::filesystem::path mFolder;
    std::filesystem::path mPrevious;

private:
    std::string mName;
};

}  // namespace windowtest
