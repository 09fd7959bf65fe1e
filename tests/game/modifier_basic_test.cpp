/*
 * Tests the single modifiers one by one: moves, fades, swings, spins, scalings, speed ramps and
 * path followers. A test creates a modifier with new, gives it a Recorder as listener and hands it
 * to an entity, which runs it from then on. Each frame has a logic pass (processModifiers)
 * followed by a time step (updateModifiers). An end reached in a time step is mostly reported in
 * the next logic pass, so expected frame numbers are often the number of updates plus one. The
 * swing is an exception and reports from the update itself.
 */
#include "modifier_support.h"
#include "stream_support.h"

#include "hge/hgeanim.h"
#include "hge/hgesprite.h"
#include "modifier/alphalimitmodifier.h"
#include "modifier/alphamodifier.h"
#include "modifier/alphawidgetmodifier.h"
#include "modifier/anglemodifier.h"
#include "modifier/ellipsemodifier.h"
#include "modifier/fadesound.h"
#include "modifier/followedbyangle.h"
#include "modifier/followedbypoints.h"
#include "modifier/movemodifier.h"
#include "modifier/quintoutmodifier.h"
#include "modifier/redmodifier.h"
#include "modifier/rotationlimitmodifier.h"
#include "modifier/rotationmodifier.h"
#include "modifier/scalehorizontalmodifier.h"
#include "modifier/scalemodifier.h"
#include "modifier/speedmodifier.h"
#include "modifier/timermodifier.h"

#include <guichan/widgets/container.hpp>

#include <algorithm>
#include <cmath>

namespace {

using BasicModifierTest = EngineTest;

// Runs frames until the recorder hears something or the limit passes; the
// number of frames run.
int framesUntilReport(Entity& holder, Recorder& recorder, float dt, int limit)
{
    // The recorder is checked between the logic pass and the update, so a report made during an
    // update is noticed one frame later, and one made in the last update is missed and gives -1.
    // The recorder must be empty on entry, or the first frame is returned at once.
    for (int frame = 1; frame <= limit; ++frame) {
        holder.processModifiers();
        if (!recorder.mEvents.empty()) return frame;
        holder.updateModifiers(dt);
    }
    return -1;
}

TEST_F(BasicModifierTest, MoveOfNoDistanceEndsAtOnceNegativeNever)
{
    struct Case {
        float distance;
        int expectedFrame;  // -1: not within the 16 frames
        float endY;
    };
    // A distance of 0 is reported in the first logic pass, before an update can move the target.
    // With -1 there is no end: 16 updates of 0.25 s at 100 px a second carry it 400 px down, as
    // heading 90 points towards larger y.
    const Case cases[] = {{0.0f, 1, 0.0f}, {-1.0f, -1, 400.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        Entity target;
        Recorder recorder;
        auto* move = new MoveModifier(&target, 100.0f, 90.0f, c.distance);
        move->setListener(&recorder);
        move->setId("arrived");
        target.addModifier(move);
        EXPECT_EQ(framesUntilReport(target, recorder, 0.25f, 16), c.expectedFrame);
        EXPECT_NEAR(target.mY, c.endY, 1e-3f);
        EXPECT_NEAR(target.mX, 0.0f, 1e-3f);
    }
}

TEST_F(BasicModifierTest, MoveCoversItsDistanceAlongTheHeading)
{
    Entity target;
    target.setPosition(10.0f, 20.0f);
    Recorder recorder;
    auto* move = new MoveModifier(&target, 100.0f, 90.0f, 100.0f);
    move->setListener(&recorder);
    target.addModifier(move);
    // Four updates of 25 px reach the distance; the next logic pass reports
    // under the class name since no id was given.
    EXPECT_EQ(framesUntilReport(target, recorder, 0.25f, 20), 5);
    EXPECT_EQ(recorder.mEvents, std::vector<std::string>{"movemodifier"});
    EXPECT_NEAR(target.mX, 10.0f, 1e-3f);
    EXPECT_NEAR(target.mY, 120.0f, 1e-3f);
}

TEST_F(BasicModifierTest, AlphaFadeReportsActionThenFadeUnderIdOrDefault)
{
    for (const std::string id : {"", "shown"}) {
        SCOPED_TRACE(id);
        Entity holder;
        hgeSprite sprite(0, 0, 0, 8, 8);
        Recorder recorder;
        // A fade upwards at 255 levels a second takes one second. The constructor already makes
        // the sprite transparent, so it cannot flash at full alpha before its first frame.
        auto* fade = new AlphaModifier(&sprite, 255.0f, 1, false);
        EXPECT_EQ(GETA(sprite.GetColor()), 0u);
        fade->setListener(&recorder);
        fade->setId(id);
        holder.addModifier(fade);
        for (int i = 0; i < 3; ++i) runFrame(holder, 0.25f);
        // Three updates have run by now; this extra logic pass lets the sprite show the state
        // after 0.75 s. No report may come yet, as the fade still has a quarter of a second to go.
        holder.processModifiers();
        EXPECT_EQ(GETA(sprite.GetColor(2)), 191u);  // 0.75 s: truncated 191.25
        EXPECT_TRUE(recorder.mEvents.empty());
        holder.updateModifiers(0.25f);
        holder.processModifiers();
        const std::string name = id.empty() ? "alphamodifier" : id;
        EXPECT_EQ(recorder.mEvents, (std::vector<std::string>{name, "fade:" + name}));
        // Colours are kept per corner, so the test reads corners 0, 2 and 3 at different moments
        // to see that the fade does not stop at the first one.
        EXPECT_EQ(sprite.GetColor(3), 0xFFFFFFFFu);
    }
}

TEST_F(BasicModifierTest, AlphaLimitFadesBetweenItsLevels)
{
    Entity holder;
    hgeSprite sprite(0, 0, 0, 8, 8);
    Recorder recorder;
    // Fading down starts at the upper level: 200 to 50 at 100 a second in steps of 0.5 s takes
    // three updates, 150, 100 and 50, and is reported in frame 4.
    auto* fade = new AlphaLimitModifier(-1, &sprite, 100.0f, 50.0f, 200.0f);
    EXPECT_EQ(GETA(sprite.GetColor()), 200u);
    fade->setListener(&recorder);
    holder.addModifier(fade);
    // The modifier can be found right after it was added, before any logic pass. It is looked up
    // as alphalimitmodifier, yet with no id set it reports under alphamodifier.
    EXPECT_EQ(holder.findModifierByName("alphalimitmodifier"), fade);
    EXPECT_EQ(framesUntilReport(holder, recorder, 0.5f, 10), 4);
    EXPECT_EQ(GETA(sprite.GetColor()), 50u);
    EXPECT_EQ(recorder.mEvents, (std::vector<std::string>{"alphamodifier", "fade:alphamodifier"}));
}

TEST_F(BasicModifierTest, WidgetFadeWaitsWhileTheWidgetOrAParentIsHidden)
{
    gcn::Container parent;
    gcn::Container child;
    parent.add(&child);
    child.setBaseColor(gcn::Color(10, 20, 30, 255));
    Entity holder;
    Recorder recorder;
    auto* fade = new AlphaWidgetModifier(1, &child, 100.0f, 200.0f);
    fade->setListener(&recorder);
    EXPECT_EQ(child.getBaseColor().a, 0);
    holder.addModifier(fade);

    parent.setVisible(false);
    // Four frames of 0.5 s at 100 a second would be enough for the whole fade to 200. An alpha
    // still at 0 after both hidden stretches shows that no time was counted, whether the parent or
    // the widget itself was hidden.
    for (int i = 0; i < 4; ++i) runFrame(holder, 0.5f);
    child.setVisible(false);
    parent.setVisible(true);
    for (int i = 0; i < 4; ++i) runFrame(holder, 0.5f);
    EXPECT_EQ(fade->getAlpha(), 0.0f);

    child.setVisible(true);
    for (int i = 0; i < 4; ++i) runFrame(holder, 0.5f);
    holder.processModifiers();
    EXPECT_EQ(recorder.mEvents, (std::vector<std::string>{"modifier", "fade:modifier"}));
    const gcn::Color colour = child.getBaseColor();
    EXPECT_EQ(colour.r, 10);
    EXPECT_EQ(colour.b, 30);
    EXPECT_EQ(colour.a, 200);
    // The child is detached while both widgets exist. Being declared later it is destroyed first,
    // and the parent would otherwise still list it at that moment.
    parent.remove(&child);
}

TEST_F(BasicModifierTest, SoundFadeKeepsTheVolumeOfItsBirthAndEndsAtWholeZero)
{
    mHge->System_SetState(HGE_FXVOLUME, 80);
    Entity holder;
    Recorder recorder;
    auto* fade = new FadeSound(0, 100.0f, -1);
    fade->setListener(&recorder);
    fade->setId("music-out");
    // The setting drops to 20 after the fade was built. The fade must still start from 80, so it
    // takes the effects volume in its constructor and does not read it again.
    mHge->System_SetState(HGE_FXVOLUME, 20);
    EXPECT_EQ(fade->getMaximum(), 80);
    EXPECT_EQ(fade->getVolume(), 80);
    holder.addModifier(fade);
    // 80 at 100 per second: 0.79 s leaves 1.0 (not yet 0), 0.8 s reaches 0.
    int frame = framesUntilReport(holder, recorder, 0.01f, 200);
    // 80 updates bring the volume to 0 and the logic pass of frame 81 reports it. The range of 80
    // to 82 leaves room for rounding when 0.01 s is added up many times.
    EXPECT_GE(frame, 80);
    EXPECT_LE(frame, 82);
    EXPECT_EQ(recorder.mEvents, (std::vector<std::string>{"music-out", "fade:music-out"}));
}

// The fade is heard: the playing channel's volume follows it, from 0 up to
// the effects volume of the fade's birth, or from there down to 0.
TEST_F(BasicModifierTest, SoundFadeSetsThePlayingChannelsVolume)
{
    mHge->System_SetState(HGE_FXVOLUME, 80);
    const std::string wav = streamtest::silentWav(5.0);
    const HEFFECT effect = mHge->Effect_Load(wav.data(), static_cast<DWORD>(wav.size()));
    ASSERT_NE(effect, 0u);
    struct Case
    {
        int direction;
        std::vector<int> volumes;  // at birth, then after each 0.25 s
    };
    // Steps are 25 levels, cut off at both ends: upwards the fourth step would give 100 and stays
    // at 80, downwards 5 - 25 stays at 0.
    const Case cases[] = {{+1, {0, 25, 50, 75, 80}}, {-1, {80, 55, 30, 5, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        const HCHANNEL channel = mHge->Effect_PlayEx(effect, 100, 0, 1.0f, true);
        // The channel starts at 100, a volume found in neither list, so the first value heard
        // proves that the fade has taken over the channel.
        ASSERT_EQ(hgetest::channelVolume(channel), 100);
        Entity holder;
        holder.addModifier(new FadeSound(channel, 100.0f, c.direction));
        holder.processModifiers();  // takes it in
        std::vector<int> heard = {hgetest::channelVolume(channel)};
        for (int i = 0; i < 4; ++i) {
            holder.updateModifiers(0.25f);
            holder.processModifiers();
            heard.push_back(hgetest::channelVolume(channel));
        }
        EXPECT_EQ(heard, c.volumes);
        // The effect is played in a loop and would not end by itself. It is stopped before the
        // next direction starts and before the effect is freed.
        mHge->Channel_Stop(channel);
    }
    mHge->Effect_Free(effect);
}

TEST_F(BasicModifierTest, SwingGoesOutAndBackAndReportsOnceFromUpdate)
{
    Entity target;
    target.mAngle = 100.0f;
    Recorder recorder;
    // Each update turns 6 degrees. The swing reverses once it is past its limit, not on it: five
    // updates reach 30, the sixth reaches 36, and six more lead back to the start. That makes the
    // report fall in update 12 and the widest angle 36.
    auto* swing = new RotationLimitModifier(&target, 60.0f, 30.0f);
    swing->setListener(&recorder);
    swing->setId("swung");
    target.addModifier(swing);
    float widest = 0.0f;
    int reportFrame = -1;
    for (int frame = 1; frame <= 30; ++frame) {
        target.processModifiers();
        // The event count is taken after the logic pass and compared after the update, so
        // reportFrame is set just when the report came out of the update.
        const std::size_t before = recorder.mEvents.size();
        target.updateModifiers(0.1f);
        if (recorder.mEvents.size() > before) reportFrame = frame;
        widest = std::max(widest, target.mAngle - 100.0f);
    }
    EXPECT_EQ(recorder.mEvents, std::vector<std::string>{"swung"});
    EXPECT_EQ(reportFrame, 12);
    EXPECT_NEAR(widest, 36.0f, 1e-3f);
    EXPECT_NEAR(target.mAngle, 100.0f, 1e-3f);
    EXPECT_FALSE(target.hasModifiers());
}

TEST_F(BasicModifierTest, OneWaySwingFromTheHolderHelper)
{
    Entity target;
    Recorder recorder;
    target.mAngle = 10.0f;
    // At 10 degrees an update, four updates make 40 and the fifth makes 50, which passes the limit
    // of 45. The overshoot is kept, and the target does not swing back in the remaining frames.
    target.addRotationLimitModifier(&target, 100.0f, 45.0f, -1, &recorder, "tilted");
    for (int i = 0; i < 20; ++i) runFrame(target, 0.1f);
    EXPECT_EQ(recorder.mEvents, std::vector<std::string>{"tilted"});
    EXPECT_NEAR(target.mAngle, 320.0f, 1e-3f);  // 10 - 50, wrapped
}

TEST_F(BasicModifierTest, ScaleClampsAtItsLimitButStretchesKeepTheirOvershoot)
{
    Entity target;
    Recorder recorder;
    auto* grow = new ScaleModifier(1, &target, 1.0f, 0.5f, 1.2f);
    EXPECT_FLOAT_EQ(target.mScale, 0.5f);
    grow->setListener(&recorder);
    target.addModifier(grow);
    auto* stretch = new ScaleHorizontalModifier(1, &target, 1.0f, 0.5f, 1.2f);
    EXPECT_FLOAT_EQ(target.mScaleH, 0.5f);
    stretch->setListener(&recorder);
    stretch->setId("stretched");
    target.addModifier(stretch);
    // 0.5 + 3 x 0.3 = 1.4: both pass the maximum in the same update.
    for (int i = 0; i < 3; ++i) runFrame(target, 0.3f);
    target.processModifiers();
    EXPECT_EQ(recorder.mEvents, (std::vector<std::string>{"modifier", "stretched"}));
    EXPECT_FLOAT_EQ(target.mScale, 1.2f);
    EXPECT_NEAR(target.mScaleH, 1.4f, 1e-5f);

    // Shrinking starts at the maximum, set by the constructor. The updates lead to 0.9, 0.6 and
    // 0.3, and the last is raised to the minimum of 0.5.
    auto* shrink = new ScaleModifier(-1, &target, 1.0f, 0.5f, 1.2f);
    EXPECT_FLOAT_EQ(target.mScale, 1.2f);
    target.addModifier(shrink);
    for (int i = 0; i < 4; ++i) runFrame(target, 0.3f);
    EXPECT_FLOAT_EQ(target.mScale, 0.5f);
}

TEST_F(BasicModifierTest, RedFlashFadesBackToWhite)
{
    for (const std::string id : {"", "flashed"}) {
        SCOPED_TRACE(id);
        Entity holder;
        hgeSprite sprite(0, 0, 0, 8, 8);
        Recorder recorder;
        auto* red = new RedModifier(&sprite);
        EXPECT_EQ(sprite.GetColor(), 0xFFFF0000u);
        red->setListener(&recorder);
        red->setId(id);
        holder.addModifier(red);
        runFrame(holder, 0.3f);
        holder.processModifiers();
        // Green and blue rise together while alpha and red stay full. 120 levels in 0.3 s is 400 a
        // second, so after 0.8 s in all the sum of 320 is past 255 and the sprite is plain white.
        EXPECT_EQ(sprite.GetColor(1), ARGB(255, 255, 120, 120));
        runFrame(holder, 0.5f);
        holder.processModifiers();
        EXPECT_EQ(sprite.GetColor(), 0xFFFFFFFFu);
        EXPECT_EQ(recorder.mEvents, std::vector<std::string>{id.empty() ? "redmodifier" : id});
    }
}

TEST_F(BasicModifierTest, QuintOutSlowsDownAndEndsAtItsDistance)
{
    Entity target;
    target.mSpeed = 300.0f;
    Recorder recorder;
    auto* move = new QuintOutModifier(&target, 0.0f, 100.0f);
    move->setListener(&recorder);
    move->setId("stopped");
    target.addModifier(move);
    const int frame = framesUntilReport(target, recorder, 0.004f, 5000);
    ASSERT_GT(frame, 0);
    EXPECT_GE(target.mX, 100.0f);
    // The end may be overshot by one step at most, and even at the full starting speed of 300 a
    // step of 0.004 s is just 1.2 px.
    EXPECT_LT(target.mX, 101.5f);
    EXPECT_EQ(recorder.mEvents, std::vector<std::string>{"stopped"});
}

TEST_F(BasicModifierTest, QuintOutEndSpeedFollowsItsMargin)
{
    // The speed falls with the share of distance + margin still ahead.
    const std::pair<float, float> cases[] = {{20.0f, 50.0f}, {50.0f, 100.0f}};
    for (const auto& [margin, endSpeed] : cases) {
        SCOPED_TRACE(margin);
        Entity target;
        target.mSpeed = 300.0f;
        // This modifier lives on the stack and is stepped directly. It must not be given to an
        // entity, which takes over the modifiers it is handed.
        QuintOutModifier move(&target, 0.0f, 100.0f);
        move.setMargin(margin);
        while (!move.isFinished()) move.update(0.004f);
        EXPECT_NEAR(move.getCurrentSpeed(), endSpeed, 1.5f);
        EXPECT_NEAR(target.mX, 100.0f, 0.5f);
    }
}

TEST_F(BasicModifierTest, PointsAreFollowedPastEachPoint)
{
    Entity target;
    target.mSpeed = 100.0f;
    Recorder recorder;
    auto* walk = new FollowedByPoints({{0.0f, 50.0f, 0}, {50.0f, 50.0f, 0}}, &target);
    walk->setListener(&recorder);
    target.addModifier(walk);
    const int frame = framesUntilReport(target, recorder, 0.01f, 1000);
    ASSERT_GT(frame, 0);
    EXPECT_EQ(recorder.mEvents, std::vector<std::string>{"followedbypoints"});
    // Slightly beyond the last point along the last leg, never snapped.
    EXPECT_GT(target.mX, 50.0f);
    EXPECT_LT(target.mX, 52.0f);
    EXPECT_NEAR(target.mY, 50.0f, 1.5f);
    // The path is 100 px long, or 100 updates at 1 px each. Running past the points and the logic
    // pass for the report add a few frames.
    EXPECT_NEAR(frame, 105, 2);

    // A fresh recorder is needed here, as the first one already holds an event and would make
    // framesUntilReport() return in frame 1 whatever happens. A path without points reports in its
    // first logic pass.
    Recorder empty;
    auto* none = new FollowedByPoints({}, &target);
    none->setListener(&empty);
    target.addModifier(none);
    EXPECT_EQ(framesUntilReport(target, empty, 0.01f, 3), 1);
}

TEST_F(BasicModifierTest, PartFollowsPointsInScreenSpace)
{
    Entity part;
    part.mSpeed = 100.0f;
    float originX = 200.0f;
    float originY = 100.0f;
    // The point is on the screen while the part's position is relative to its origin: (200,150)
    // less (200,100) leaves the local goal (0,50). The origin is passed by address, so both floats
    // must outlive the walk.
    FollowedByPoints walk({{200.0f, 150.0f, 0}}, &part, &originX, &originY);
    for (int i = 0; i < 200 && !walk.isFinished(); ++i) walk.update(0.01f);
    EXPECT_TRUE(walk.isFinished());
    EXPECT_NEAR(part.mX, 0.0f, 1e-3f);
    EXPECT_GT(part.mY, 50.0f);
    EXPECT_LT(part.mY, 52.0f);
}

TEST_F(BasicModifierTest, SpinEndsAfterItsDurationEvenWhenFramesLandOnIt)
{
    Entity target;
    target.addModifier(new RotationModifier(&target, 90.0f, 1.0f, -1));
    // Four times 0.25 adds up to exactly 1.0 in floating point, so the spin's end falls right on
    // an update. The angle goes 90 degrees down from 0 and is expected as 270.
    for (int i = 0; i < 4; ++i) runFrame(target, 0.25f);
    target.processModifiers();
    EXPECT_FALSE(target.hasModifiers());
    EXPECT_NEAR(target.mAngle, 270.0f, 1e-3f);

    // A negative duration means no end: the spin is still there after 25 s. Without a direction
    // argument it turns one way or the other, so the test accepts both.
    auto* endless = new RotationModifier(&target, 90.0f, -1.0f);
    EXPECT_TRUE(endless->getDirection() == 1 || endless->getDirection() == -1);
    target.addModifier(endless);
    for (int i = 0; i < 100; ++i) runFrame(target, 0.25f);
    EXPECT_EQ(target.findModifierByName("rotationmodifier"), endless);
}

TEST_F(BasicModifierTest, SpeedRampsAnEntityOrAnAnimation)
{
    Entity target;
    target.mSpeed = 100.0f;
    Recorder recorder;
    auto* slow = new SpeedModifier(&target, 50.0f, -1, 40.0f);
    slow->setListener(&recorder);
    slow->setId("slow");
    target.addModifier(slow);
    // From 100 down to 40 at 50 a second takes 1.2 s, which is twelve updates of 0.1 s, with the
    // report in frame 13.
    EXPECT_EQ(framesUntilReport(target, recorder, 0.1f, 100), 13);
    EXPECT_NEAR(target.mSpeed, 40.0f, 1e-3f);

    hgeAnimation animation(0, 4, 10.0f, 0, 0, 8, 8);
    Recorder animRecorder;
    auto* faster = new SpeedModifier(&animation, 20.0f, 1, 20.0f);
    faster->setListener(&animRecorder);
    target.addModifier(faster);
    EXPECT_GT(framesUntilReport(target, animRecorder, 0.1f, 100), 0);
    // Frame rates go through seconds per frame: 20 may come back as a hair
    // below it, and then one more step is taken.
    EXPECT_GE(animation.GetSpeed(), 19.999f);
    EXPECT_LE(animation.GetSpeed(), 22.001f);
}

TEST_F(BasicModifierTest, EllipseHalfAxesAreSpeedOverRate)
{
    Entity target;
    target.setPosition(500.0f, 300.0f);
    target.addModifier(new EllipseModifier(&target, 100.0f, 50.0f, 90.0f));
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < 1000; ++i) {  // one turn: 4 s
        runFrame(target, 0.004f);
        minX = std::min(minX, target.mX);
        maxX = std::max(maxX, target.mX);
        minY = std::min(minY, target.mY);
        maxY = std::max(maxY, target.mY);
    }
    const float radiansPerSecond = 90.0f * 3.1415927f / 180.0f;
    // The start point lies on the ellipse and not in its middle, so the half axis is taken from
    // half the span. The turn rate is about 1.571 radians a second, giving 100 / 1.571 = 63.7 px
    // across and 31.8 px down.
    EXPECT_NEAR((maxX - minX) / 2.0f, 100.0f / radiansPerSecond, 0.5f);
    EXPECT_NEAR((maxY - minY) / 2.0f, 50.0f / radiansPerSecond, 0.5f);
    EXPECT_NEAR(target.mX, 500.0f, 0.5f);
    EXPECT_NEAR(target.mY, 300.0f, 0.5f);
}

TEST_F(BasicModifierTest, TurnByAFixedAngleAndFollowAnAngle)
{
    Entity target;
    target.mAngle = 30.0f;
    Recorder recorder;
    auto* turn = new AngleModifier(&target, 90.0f, -1, 45.0f);
    turn->setListener(&recorder);
    turn->setId("turned");
    target.addModifier(turn);
    // Steps of 9 degrees reach 45 after five updates, reported in frame 6; 30 - 45 is -15, kept as
    // 345.
    EXPECT_EQ(framesUntilReport(target, recorder, 0.1f, 100), 6);
    EXPECT_NEAR(target.mAngle, 345.0f, 1e-3f);

    target.setPosition(0.0f, 0.0f);
    target.mSpeed = 10.0f;
    auto* heading = new float(90.0f);
    // The modifier gets a pointer, so changing the float later turns the target during flight: one
    // second down, then one second to the right, 10 px each. The heading must stay alive as long
    // as the modifier reads it. The tolerance allows for one step of 1 px on the old heading.
    target.addModifier(new FollowedByAngle(&target, heading));
    for (int i = 0; i < 10; ++i) runFrame(target, 0.1f);
    *heading = 0.0f;
    for (int i = 0; i < 10; ++i) runFrame(target, 0.1f);
    EXPECT_NEAR(target.mX, 10.0f, 1.01f);
    EXPECT_NEAR(target.mY, 10.0f, 1.01f);
}

TEST_F(BasicModifierTest, KindNamesFindTheModifiers)
{
    Entity target;
    hgeSprite sprite(0, 0, 0, 8, 8);
    const std::pair<Modifier*, std::string> cases[] = {
        {new TimerModifier("open-hangar", nullptr, 1.0f), "open-hangar"},
        {new TimerModifier(1.0f), "modifier"},
        {new MoveModifier(&target, 1.0f, 0.0f, -1.0f), "movemodifier"},
        {new RotationModifier(&target, 1.0f, -1.0f, 1), "rotationmodifier"},
        {new RotationLimitModifier(&target, 1.0f, 10.0f), "rotationlimitmodifier"},
        {new AlphaModifier(&sprite, 1.0f, 1, true), "alphamodifier"},
        {new FadeSound(0, 1.0f, 1), "fadesound"},
        {new RedModifier(&sprite, "hit-flash"), "hit-flash"},
        {new FollowedByAngle(&target, nullptr), "followedbyangle"},
        {new EllipseModifier(&target, 1.0f, 1.0f, 1.0f), "ellipse"},
        {new ScaleModifier(1, &target, 1.0f, 1.0f, 2.0f), "modifier"},
    };
    for (const auto& [modifier, name] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(modifier->getName(), name);
        target.addModifier(modifier);
    }
    target.processModifiers();
    // Two entries of the table go by the default name, the timer without an id and the scaling.
    // One call must remove both, since the lookup after the next logic pass finds neither. No
    // update runs here, so they cannot have ended by themselves.
    target.removeModifierByName("modifier");
    target.processModifiers();
    EXPECT_EQ(target.findModifierByName("modifier"), nullptr);
    EXPECT_NE(target.findModifierByName("ellipse"), nullptr);
}

}  // namespace
