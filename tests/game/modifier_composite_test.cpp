/*
 * Tests modifiers that contain others: sequences run their children in turn, crowds run them side
 * by side, repeats start over. Two tests of ease functions and one of an eased move follow. The
 * fixture steps one entity and numbers its frames, and the recorder stores that number with each
 * event. Most tests compare the names and frames of the reports with exact lists, so a child that
 * starts or reports one frame late is noticed.
 */
#include "modifier_support.h"

#include "modifier/crowdmodifier.h"
#include "modifier/easeexponentialin.h"
#include "modifier/easequintout.h"
#include "modifier/movemodifier.h"
#include "modifier/movemodifierease.h"
#include "modifier/repeatsequencemodifier.h"
#include "modifier/rotationlimitmodifier.h"
#include "modifier/sequencemodifier.h"
#include "modifier/timermodifier.h"

namespace {

class CompositeModifierTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The recorder gets the address of the counter, not its value, so an event is stamped with
        // the frame running when it arrives.
        mRecorder.mFrame = &mFrame;
    }

    // The counter is raised before the logic pass, so reports from process() and from update() of
    // one frame carry the same number. It starts at 1 and goes on counting over several calls in a
    // test.
    void run(int frames, float dt = 0.25f)
    {
        for (int i = 0; i < frames; ++i) {
            ++mFrame;
            mHolder.process();
            mHolder.update(dt);
        }
    }

    TimerModifier* timer(const std::string& id, float seconds)
    {
        return new TimerModifier(id, &mRecorder, seconds);
    }

    Entity mHolder;
    Recorder mRecorder;
    int mFrame = 0;
};

TEST_F(CompositeModifierTest, SequenceOfTwoTimersReportsEachOnceInTurn)
{
    auto* sequence = new SequenceModifier;
    sequence->addModifier(timer("a", 1.0f));
    sequence->addModifier(timer("b", 1.0f));
    mHolder.addModifier(sequence);
    run(30);
    EXPECT_EQ(mRecorder.mEvents, (std::vector<std::string>{"a", "b"}));
    // 1 s of 0.25 s updates ends in frame 4, reported in frame 5's logic
    // pass, where "b" is started; it first advances in frame 5's update.
    EXPECT_EQ(mRecorder.mFrames, (std::vector<int>{5, 9}));
    EXPECT_FALSE(mHolder.hasModifiers());
}

TEST_F(CompositeModifierTest, ZeroTimerInsideASequenceReportsOnceAfterItsPredecessor)
{
    auto* sequence = new SequenceModifier;
    sequence->addModifier(timer("a", 1.0f));
    sequence->addModifier(timer("zero", 0.0f));
    sequence->addModifier(timer("c", 0.5f));
    mHolder.addModifier(sequence);
    run(20);
    EXPECT_EQ(mRecorder.mEvents, (std::vector<std::string>{"a", "zero", "c"}));
    // The zero timer is started in frame 5, when "a" reports, and has its own turn in frame 6.
    // There "c" starts, takes the updates of frames 6 and 7 and reports in 8.
    EXPECT_EQ(mRecorder.mFrames, (std::vector<int>{5, 6, 8}));
}

TEST_F(CompositeModifierTest, CrowdInsideASequenceReportsWhenItsLastChildIsGone)
{
    auto* crowd = new CrowdModifier;
    crowd->addModifier(timer("x", 0.5f));
    crowd->addModifier(timer("y", 1.0f));
    crowd->setListener(&mRecorder);
    crowd->setId("crowd");
    auto* sequence = new SequenceModifier;
    sequence->addModifier(crowd);
    sequence->addModifier(timer("after", 0.0f));
    mHolder.addModifier(sequence);
    run(20);
    EXPECT_EQ(mRecorder.mEvents, (std::vector<std::string>{"x", "y", "crowd", "after"}));
    // The children report in frames 3 and 5. The crowd notices that it is empty one logic pass
    // after the last of them, in frame 6, and the timer started then reports in 7.
    EXPECT_EQ(mRecorder.mFrames, (std::vector<int>{3, 5, 6, 7}));
}

// A swing reports from update; its listener adding to the crowd then must not
// pull the crowd's storage from under the walk (ASan sees the stale read).
TEST_F(CompositeModifierTest, CrowdChildReportingFromUpdateMayAddToTheCrowd)
{
    auto* crowd = new CrowdModifier;
    // At 100 degrees a second the first update of 0.2 s turns 20 degrees, past the limit of 10.
    // With a single swing the modifier ends and reports in that very update.
    auto* swing = new RotationLimitModifier(&mHolder, 100.0f, 10.0f);
    swing->setSwingCount(1);
    swing->setListener(&mRecorder);
    swing->setId("swing");
    crowd->addModifier(swing);
    crowd->addModifier(timer("behind", 0.3f));  // walked after the swing reports
    // The check of the name matters: the added timers report to the same recorder, and without it
    // each of them would add eight more.
    mRecorder.mOnAction = [&](const std::string& name) {
        if (name != "swing")
            return;
        for (int i = 0; i < 8; ++i)
            crowd->addModifier(timer("added", 0.1f));
    };
    mHolder.addModifier(crowd);
    run(1, 0.2f);
    EXPECT_EQ(mRecorder.mEvents, std::vector<std::string>{"swing"});
    run(2, 0.2f);
    // One swing, eight added timers and the one behind make ten. The last needs two updates, 0.4 s
    // against its 0.3 s, so all have reported by frame 3.
    EXPECT_EQ(mRecorder.mEvents.size(), 10u);
    EXPECT_FALSE(mHolder.hasModifiers());
}

TEST_F(CompositeModifierTest, RepeatRunsItsChildrenTheGivenNumberOfTimes)
{
    auto* repeat = new RepeatSequenceModifier;
    repeat->addModifier(timer("tick", 1.0f));
    // The count is the total number of runs, not of extra ones: 2 gives two ticks. The second run
    // starts in the pass that reports the first, so no frame is lost between 5 and 9.
    repeat->setRepeatCount(2);
    mHolder.addModifier(repeat);
    run(40);
    EXPECT_EQ(mRecorder.mEvents, (std::vector<std::string>{"tick", "tick"}));
    EXPECT_EQ(mRecorder.mFrames, (std::vector<int>{5, 9}));
    EXPECT_FALSE(mHolder.hasModifiers());
}

TEST_F(CompositeModifierTest, EndlessRepeatAlternatesAndRewindsMoves)
{
    mHolder.setPosition(100.0f, 100.0f);
    auto* down = new MoveModifier(&mHolder, 100.0f, 90.0f, 50.0f);
    down->setListener(&mRecorder);
    down->setId("down");
    auto* up = new MoveModifier(&mHolder, 100.0f, 270.0f, 50.0f);
    up->setListener(&mRecorder);
    up->setId("up");
    auto* repeat = new RepeatSequenceModifier;
    repeat->addModifier(down);
    repeat->addModifier(up);
    mHolder.addModifier(repeat);
    // Each leg: two updates of 25 px, reported in the next logic pass where
    // the other leg starts from where the target is.
    run(16);
    EXPECT_EQ(mRecorder.mEvents,
              (std::vector<std::string>{"down", "up", "down", "up", "down", "up", "down"}));
    EXPECT_EQ(mRecorder.mFrames, (std::vector<int>{3, 5, 7, 9, 11, 13, 15}));
    // In 16 updates the target makes eight legs and is back at its start. The eighth ends in the
    // update of frame 16 and would be reported in 17, so there are seven events and three full
    // loops.
    EXPECT_EQ(repeat->getLoopsDone(), 3);
    EXPECT_NEAR(mHolder.mX, 100.0f, 1e-3f);
    EXPECT_NEAR(mHolder.mY, 100.0f, 1e-3f);
}

TEST_F(CompositeModifierTest, CompositesWithoutChildrenEndAtOnce)
{
    // A repeat without a count goes on endlessly, as in the test above, so with no children it has
    // to end on its own account.
    auto* repeat = new RepeatSequenceModifier;
    mHolder.addModifier(repeat);
    mHolder.addModifier(new SequenceModifier);
    auto* crowd = new CrowdModifier;
    crowd->setListener(&mRecorder);
    crowd->setId("empty-crowd");
    mHolder.addModifier(crowd);
    run(1);
    EXPECT_FALSE(mHolder.hasModifiers());
    EXPECT_EQ(mRecorder.mEvents, std::vector<std::string>{"empty-crowd"});
}

TEST_F(CompositeModifierTest, RemovingACompositeDeletesItsChildrenUnreported)
{
    auto* sequence = new SequenceModifier;
    sequence->addModifier(timer("a", 0.5f));
    sequence->addModifier(timer("b", 0.5f));
    mHolder.addModifier(sequence);
    // Two updates of 0.25 s have used up the time of "a", but its report would come in frame 3.
    // The removal, under the default name of a sequence without an id, must prevent even that
    // report.
    run(2);
    mHolder.removeModifierByName("modifier");
    run(10);
    EXPECT_TRUE(mRecorder.mEvents.empty());
    EXPECT_FALSE(mHolder.hasModifiers());
}

// The value falls as amplitude x (1 - t)^5, so half way it is 400 / 32 = 12.5. The progress 1 - (1
// - t)^5 is 0.9497 at 0.45 s and 0.954 at 0.46 s, which is why 95 percent is passed between those
// two steps.
TEST(EaseFunctionTest, QuintOutFallsFromTheAmplitudeAndFinishesAt95Percent)
{
    EaseQuintOut ease(400.0f, 1.0f);
    EXPECT_FLOAT_EQ(ease.getValue(), 400.0f);
    EXPECT_FALSE(ease.isFinished());
    ease.update(0.44f);
    ease.getValue();
    EXPECT_FALSE(ease.isFinished());
    ease.update(0.01f);
    ease.getValue();
    EXPECT_FALSE(ease.isFinished());
    ease.update(0.01f);
    ease.getValue();
    EXPECT_TRUE(ease.isFinished());
    EaseQuintOut half(400.0f, 1.0f);
    half.update(0.5f);
    EXPECT_FLOAT_EQ(half.getValue(), 12.5f);
}

TEST(EaseFunctionTest, ExponentialInDoublesEveryTenthOfItsDurationAndNeverEnds)
{
    // The value is 2^(10 t / duration) and does not depend on the amplitude: 1 at the start and
    // 2^10 = 1024 after 3 s. At 33 s it is 2^110, which still fits in a float.
    EaseExponentialIn ease(7.0f, 3.0f);
    EXPECT_FLOAT_EQ(ease.getValue(), 1.0f);
    ease.update(3.0f);
    EXPECT_FLOAT_EQ(ease.getValue(), 1024.0f);
    ease.update(30.0f);
    ease.getValue();
    EXPECT_FALSE(ease.isFinished());
}

TEST_F(CompositeModifierTest, EasedMoveSlowsDownAndReportsOnce)
{
    mHolder.setPosition(0.0f, 0.0f);
    auto* move = new MoveModifierEase(&mHolder, new EaseQuintOut(400.0f, 1.0f), 0.0f);
    move->setListener(&mRecorder);
    move->setId("eased");
    mHolder.addModifier(move);
    // The huge first value lets any first step pass as slower. Once the move has ended the steps
    // are 0, which also counts as slowing down.
    float previousStep = 1e9f;
    float previousX = 0.0f;
    bool slowing = true;
    for (int i = 0; i < 200; ++i) {
        run(1, 0.004f);
        const float step = mHolder.mX - previousX;
        if (step > previousStep + 1e-4f) slowing = false;
        previousStep = step;
        previousX = mHolder.mX;
    }
    EXPECT_TRUE(slowing);
    EXPECT_EQ(mRecorder.mEvents, std::vector<std::string>{"eased"});
    // Reported after about 0.45 s (95 % of the eased progress).
    EXPECT_NEAR(mRecorder.mFrames[0], 114, 2);
    // The covered distance is the integral of the speed curve: about
    // amplitude x duration / 6 x (1 - (1 - 0.45)^6).
    EXPECT_NEAR(mHolder.mX, 400.0f / 6.0f * (1.0f - 0.0277f), 1.5f);
    EXPECT_NEAR(mHolder.mY, 0.0f, 1e-3f);
}

}  // namespace
