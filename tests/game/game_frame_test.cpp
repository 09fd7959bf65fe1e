// What every frame of the Game does besides its states: it drives the sound
// manager's fades and timers and puts the mouse where the cursor is drawn.
#include "opening_support.h"

#include "cursor.h"
#include "gui_input.h"
#include "helper/stream.h"
#include "modifier/timermodifier.h"
#include "modifier_support.h"

using GameFrameTest = OpeningTest;

// A 0.1 s timer of the sound manager runs out within 25 frames of 4 ms and
// is heard in the next frame's logic pass; the mouse moved in a frame is
// where the cursor stands after that frame.
TEST_F(GameFrameTest, FramesDriveTheSoundManagerAndTheCursor)
{
    Recorder recorder;
    Stream::instance()->addModifier(new TimerModifier("tick", &recorder, 0.1f));
    runFrames(24);
    EXPECT_TRUE(recorder.mEvents.empty());
    runFrames(3);
    EXPECT_EQ(recorder.mEvents, std::vector<std::string>{"tick"});
    EXPECT_FALSE(Stream::instance()->hasModifiers());

    hgetest::pushInput(guiinput::mouseEvent(INPUT_MOUSEMOVE, 321.0f, 123.0f));
    runFrames(1);
    EXPECT_EQ(Cursor::instance()->mX, 321.0f);
    EXPECT_EQ(Cursor::instance()->mY, 123.0f);
}
