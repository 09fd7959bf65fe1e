// The whole program in a real window, played from an input script in
// frames of 10 ms on a copy of the demo game folder, and the screenshots the
// script took there.
#pragma once

#include "screen_support.h"

#include "application.h"

#include <hgetest.h>

#include <string>

namespace windowtest {

class ProgramScreenTest : public GameFolderScreenTest
{
protected:
    using GameFolderScreenTest::GameFolderScreenTest;

    void TearDown() override
    {
        hgetest::setFrameLimit(-1);
        hgetest::setFrameTime(-1.0f);
        hgetest::selectBackend(hgetest::Backend::Default);
        GameFolderScreenTest::TearDown();
    }

    // Runs the program for `frames` frames; it must end cleanly. Call it
    // through ASSERT_NO_FATAL_FAILURE.
    static void play(const char* script, int frames)
    {
        hgetest::selectBackend(hgetest::Backend::Window);
        // Frames of 10 ms, not the game's 4: the software rasteriser of the
        // virtual display draws each one whole, and the menus' timers and
        // appearances run on seconds, not frames.
        hgetest::setFrameTime(0.01f);
        hgetest::setFrameLimit(frames);
        std::string error;
        ASSERT_TRUE(hgetest::loadInputScript(script, error)) << error;
        Application application("");
        ASSERT_EQ(application.run(), 0);
    }

    Picture shot(const char* name)
    {
        Picture picture;
        EXPECT_TRUE(loadPicture((mFolder / name).string(), picture)) << name;
        return picture;
    }
};

}  // namespace windowtest
