/*
 * Drives the headless engine through its frame loop and checks how many frames run, how time
 * advances, what refuses a start and how scripted input arrives. A test that runs frames puts a
 * lambda into coretest::frameBody(), which is called once a frame; true ends the loop, false
 * leaves the end to the frame limit or the script. The fixture's tests get their engine from
 * HeadlessTest and start it with initiate(). The environment tests make their own, since the
 * variables must be set before the engine is created, and they release it themselves.
 */
#include "core_support.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using CoreFrameLoop = coretest::HeadlessTest;

TEST_F(CoreFrameLoop, RunsTheFrameLimitWithAFixedStep) {
    hgetest::setFrameLimit(300);
    hgetest::setFrameTime(0.004f);
    initiate();
    std::vector<float> deltas, times;
    coretest::frameBody() = [&] {
        deltas.push_back(hge->Timer_GetDelta());
        times.push_back(hge->Timer_GetTime());
        return false;
    };
    EXPECT_TRUE(hge->System_Start());
    EXPECT_EQ(hgetest::framesRun(), 300);
    ASSERT_EQ(deltas.size(), 300u);
    for (float dt : deltas) ASSERT_FLOAT_EQ(dt, 0.004f);
    // The clock moves before the body runs: the first frame already sees one step, and the last
    // sees 300 * 0.004 = 1.2. The rate is 1 / 0.004 = 250.
    EXPECT_NEAR(times.front(), 0.004f, 1e-6);
    EXPECT_NEAR(times.back(), 1.2f, 1e-4);
    EXPECT_NEAR(hge->Timer_GetFPS(), 250, 1);
}

TEST_F(CoreFrameLoop, FrameFunctionEndsTheLoopAfterItsFrame) {
    initiate();
    int frames = 0;
    coretest::frameBody() = [&] { return ++frames == 4; };
    hge->System_Start();
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(hgetest::framesRun(), 4);
}

TEST_F(CoreFrameLoop, StartWithoutInitiateOrFrameFunctionFails) {
    EXPECT_FALSE(hge->System_Start());
    EXPECT_STRNE(hge->System_GetErrorMessage(), "");
    initiate();
    // The engine is initiated by now, so the missing frame function is the only cause left for
    // this refusal.
    hge->System_SetState(HGE_FRAMEFUNC, static_cast<hgeCallback>(nullptr));
    EXPECT_FALSE(hge->System_Start());
}

TEST(CoreFrameLoopEnvironment, HeadlessFramesAndStepComeFromTheEnvironment) {
    ::setenv("HGE_HEADLESS_FRAMES", "7", 1);
    ::setenv("HGE_HEADLESS_DT", "0.02", 1);
    hgetest::selectBackend(hgetest::Backend::Headless);
    // The variables are removed right after this call and the run still gets 7 frames of 0.02, so
    // they have been read by then.
    HGE* hge = hgeCreate(HGE_VERSION);
    ::unsetenv("HGE_HEADLESS_FRAMES");
    ::unsetenv("HGE_HEADLESS_DT");
    float lastDelta = 0;
    coretest::frameBody() = [&] {
        lastDelta = hge->Timer_GetDelta();
        return false;
    };
    hge->System_SetState(HGE_FRAMEFUNC, coretest::runFrameBody);
    ASSERT_TRUE(hge->System_Initiate());
    hge->System_Start();
    EXPECT_EQ(hgetest::framesRun(), 7);
    EXPECT_FLOAT_EQ(lastDelta, 0.02f);
    // The lambda refers to locals of this test, so the shared body is emptied before they go.
    coretest::frameBody() = nullptr;
    hge->System_Shutdown();
    hge->Release();
}

// Any whole number of frames up to the largest int is taken as it stands: a
// run asked for a million frames or more stops there, not never. Anything
// else, a number beyond int included, refuses the start naming the value.
TEST(CoreFrameLoopEnvironment, HeadlessFramesTakeEveryWholeNumberUpToTheLargestInt) {
    struct Case {
        const char* value;
        bool taken;
    };
    // 2147483647 is the largest int, and the next number is the first one too big. "1e6" and "12 "
    // are refused because the whole text must be digits.
    const Case cases[] = {{"0", true},          {"7", true},           {"999999", true},
                          {"1000000", true},    {"2000000", true},     {"2147483647", true},
                          {"2147483648", false}, {"99999999999", false}, {"-1", false},
                          {"1e6", false},       {"12 ", false},        {"abc", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ::setenv("HGE_HEADLESS_FRAMES", c.value, 1);
        hgetest::selectBackend(hgetest::Backend::Headless);
        HGE* hge = hgeCreate(HGE_VERSION);
        hge->System_SetState(HGE_FRAMEFUNC, coretest::runFrameBody);
        hge->System_SetState(HGE_USESOUND, false);
        // The body ends the loop itself after three frames.
        int frames = 0;
        // Three is below 7, the smallest limit in the table other than 0, so each accepted value
        // gives the same short run, even 2147483647.
        coretest::frameBody() = [&] { return ++frames == 3; };
        const bool initiated = hge->System_Initiate();
        ::unsetenv("HGE_HEADLESS_FRAMES");
        EXPECT_EQ(initiated, c.taken) << hge->System_GetErrorMessage();
        if (initiated) {
            hge->System_Start();
            EXPECT_EQ(frames, 3);
        } else {
            EXPECT_EQ(std::string(hge->System_GetErrorMessage()),
                      std::string("HGE_HEADLESS_FRAMES=") + c.value +
                          " is not a number of frames: use a whole number from 0 to 2147483647 (0: no limit).");
        }
        coretest::frameBody() = nullptr;
        hge->System_Shutdown();
        hge->Release();
    }
}

// A million frames and one: the limit is kept exactly, past where it once
// read as no limit at all (the body would end the loop one frame later).
TEST(CoreFrameLoopEnvironment, AMillionFramesAndOneStopThere) {
    ::setenv("HGE_HEADLESS_FRAMES", "1000001", 1);
    hgetest::selectBackend(hgetest::Backend::Headless);
    HGE* hge = hgeCreate(HGE_VERSION);
    ::unsetenv("HGE_HEADLESS_FRAMES");
    hge->System_SetState(HGE_FRAMEFUNC, coretest::runFrameBody);
    hge->System_SetState(HGE_USESOUND, false);
    int frames = 0;
    coretest::frameBody() = [&] { return ++frames == 1000002; };
    ASSERT_TRUE(hge->System_Initiate());
    hge->System_Start();
    EXPECT_EQ(frames, 1000001);
    coretest::frameBody() = nullptr;
    hge->System_Shutdown();
    hge->Release();
}

// What the game saw in one frame.
struct SeenFrame {
    std::vector<hgeInputEvent> events;
    float mouseX = 0, mouseY = 0;
    int wheel = 0, key = 0, chr = 0;
    // leftDown and aUp hold for the one frame of the press or release; aHeld is a state that lasts
    // from press to release.
    bool leftDown = false, aHeld = false, aUp = false;
};

// A script line is a frame number counted from 0, a command and its arguments; comments, blank
// lines and leading spaces are accepted. The limit of 100 lies far past the script's end, so the
// count of 5 comes from quit.
TEST_F(CoreFrameLoop, InputScriptFeedsEventsAtTheirFrames) {
    hgetest::setFrameLimit(100);
    initiate();
    std::string error;
    ASSERT_TRUE(hgetest::loadInputScript("# a comment, then a blank line\n"
                                         "\n"
                                         "0 move 10 20\n"
                                         "0 press l\n"
                                         "1 key ctrl+s\n"
                                         "1 key shift+a\n"
                                         "  2 keyup a\n"
                                         "2 wheel -2\n"
                                         "3 release r\n"
                                         "4 quit\n",
                                         error))
        << error;
    std::vector<SeenFrame> seen;
    coretest::frameBody() = [&] {
        SeenFrame frame;
        hgeInputEvent event;
        while (hge->Input_GetEvent(&event)) frame.events.push_back(event);
        // Polled after the queue is drained: taking the events does not use up the state that
        // these calls report.
        hge->Input_GetMousePos(&frame.mouseX, &frame.mouseY);
        frame.wheel = hge->Input_GetMouseWheel();
        frame.key = hge->Input_GetKey();
        frame.chr = hge->Input_GetChar();
        frame.leftDown = hge->Input_KeyDown(HGEK_LBUTTON);
        frame.aHeld = hge->Input_GetKeyState(HGEK_A);
        frame.aUp = hge->Input_KeyUp(HGEK_A);
        seen.push_back(frame);
        // Size 2 means that frame 1 is being handled, so the pushed F1 is due in frame 2.
        if (seen.size() == 2) {
            hgeInputEvent pushed{};
            pushed.type = INPUT_KEYDOWN;
            pushed.key = HGEK_F1;
            hgetest::pushInput(pushed);
        }
        return false;
    };
    hge->System_Start();
    ASSERT_EQ(seen.size(), 5u) << "quit ends the loop after frame 4";

    ASSERT_EQ(seen[0].events.size(), 2u);
    EXPECT_EQ(seen[0].events[0].type, INPUT_MOUSEMOVE);
    EXPECT_EQ(seen[0].events[1].type, INPUT_MBUTTONDOWN);
    EXPECT_EQ(seen[0].events[1].key, HGEK_LBUTTON);
    // The press line gives no position; the event carries that of the move before it.
    EXPECT_EQ(seen[0].events[1].x, 10);
    EXPECT_EQ(seen[0].events[1].y, 20);
    EXPECT_TRUE(seen[0].leftDown);
    EXPECT_EQ(seen[0].mouseX, 10);

    ASSERT_EQ(seen[1].events.size(), 2u);
    const hgeInputEvent& ctrlS = seen[1].events[0];
    EXPECT_EQ(ctrlS.type, INPUT_KEYDOWN);
    EXPECT_EQ(ctrlS.key, HGEK_S);
    EXPECT_EQ(ctrlS.flags, HGEINP_CTRL);
    // Ctrl with a letter gives its control code, and S is the 19th letter; shift gives the
    // capital.
    EXPECT_EQ(ctrlS.chr, 19);
    EXPECT_EQ(seen[1].events[1].chr, 'A');
    EXPECT_EQ(seen[1].events[1].flags, HGEINP_SHIFT);
    // Two keys went down in this frame; the polled calls report the last one, A and not S.
    EXPECT_EQ(seen[1].key, HGEK_A);
    EXPECT_EQ(seen[1].chr, 'A');
    EXPECT_TRUE(seen[1].aHeld);
    EXPECT_FALSE(seen[1].leftDown) << "a press counts in its own frame only";

    ASSERT_EQ(seen[2].events.size(), 3u);
    EXPECT_EQ(seen[2].events[0].type, INPUT_KEYUP);
    EXPECT_EQ(seen[2].events[1].type, INPUT_MOUSEWHEEL);
    EXPECT_EQ(seen[2].events[1].wheel, -2);
    EXPECT_EQ(seen[2].events[2].key, HGEK_F1) << "pushed input arrives in the next frame";
    EXPECT_EQ(seen[2].wheel, -2);
    EXPECT_TRUE(seen[2].aUp);
    EXPECT_FALSE(seen[2].aHeld);

    // The release is delivered although the script never pressed the right button, and the wheel
    // is back at 0.
    ASSERT_EQ(seen[3].events.size(), 1u);
    EXPECT_EQ(seen[3].events[0].type, INPUT_MBUTTONUP);
    EXPECT_EQ(seen[3].events[0].key, HGEK_RBUTTON);
    EXPECT_EQ(seen[3].wheel, 0);
    // The quit line ends the loop without showing up as an input event.
    EXPECT_TRUE(seen[4].events.empty());
}

TEST_F(CoreFrameLoop, MalformedScriptLineIsNamedWithItsNumberAndText) {
    initiate();
    // Among these are a missing argument, a frame that is negative or no number, an unknown
    // command, button or key, a modifier without its key, and a word too many.
    const char* badLines[] = {"0 move 1",     "x key a",      "-1 quit",  "0 jump",
                              "0 press q",    "0 key nokey",  "0 key ctrl+", "0 wheel up",
                              "0 quit now",   "0 snapshot",   "3"};
    for (const char* bad : badLines) {
        std::string error;
        EXPECT_FALSE(hgetest::loadInputScript(std::string("0 move 1 2\n") + bad + "\n", error)) << bad;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
        EXPECT_NE(error.find(bad), std::string::npos) << error;
    }
}

TEST(CoreInputScriptEnvironment, MalformedScriptFileFailsInitiate) {
    coretest::ScratchDir dir;
    // The comment line counts too, which makes the bad line the third.
    dir.write("run.txt", "0 move 5 5\n# fine\n2 key notakey\n");
    ::setenv("HGE_INPUT_SCRIPT", dir.file("run.txt").c_str(), 1);
    hgetest::selectBackend(hgetest::Backend::Headless);
    HGE* hge = hgeCreate(HGE_VERSION);
    bool started = hge->System_Initiate();
    // Copied into a string, since the engine is released before the text is checked.
    std::string message = hge->System_GetErrorMessage();
    ::unsetenv("HGE_INPUT_SCRIPT");
    hge->Release();
    EXPECT_FALSE(started);
    EXPECT_NE(message.find("line 3"), std::string::npos) << message;
    EXPECT_NE(message.find("2 key notakey"), std::string::npos) << message;
}

}  // namespace
