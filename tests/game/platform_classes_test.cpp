// The simple installations, the trigger and the shared frame steps.
#include "platform_support.h"

#include "enemy/part/abstractpart.h"
#include "entity/entity.h"
#include "entity/entityrenderable.h"
#include "hge/hgeanim.h"
#include "modifier/modifiable.h"
#include "modifier/rotationmodifier.h"
#include "platform/platformaction.h"
#include "platform/platformsteps.h"
#include "weapon/shieldoff.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using PlatformClassesTest = PlatformTest;

// Shared by several tests. The hidden border-gun is there to be revealed, the two red parts hold
// back the crater zone, and its delay of 0 makes the zone go off in the first update in which it
// counts.
const char* const kPlatform1 = R"(<platform type="platform1" sprite="deck">
  <touchable>
    <poly id="body" x="0,40,40,0" y="0,0,30,30"><before texture="body"/></poly>
    <poly id="gun" weapon="single" hotspotx="10" hotspoty="10"><before texture="gun" x="50" y="40"/></poly>
    <poly id="red1" x="0,4,4" y="0,0,4"><before texture="gun" x="2" y="2"/></poly>
    <poly id="red2" x="0,4,4" y="0,0,4"><before texture="gun" x="80" y="2"/></poly>
    <poly id="border-gun" weapon="single" visible="false"><before texture="gun" x="50" y="70"/></poly>
  </touchable>
  <animation><anim name="vent"/></animation>
  <explosionable><zone action="crater"><explosion name="part-boom" delay="0"/><texture name="crater"/></zone></explosionable>
</platform>)";

TEST_F(PlatformClassesTest, Platform1ShieldsItsGunAndDropsTheShieldsOnEveryNonHeadPart)
{
    writePlatform("p1.xml", kPlatform1);
    AbstractPlatform* platform = build("p1.xml", 100.0f, 200.0f);
    // The shield is given while building and goes by part name: border-gun carries a weapon too
    // but gets none.
    EXPECT_TRUE(platform->findPart("gun")->mShielded);
    EXPECT_FALSE(platform->findPart("border-gun")->mShielded);

    // The event visits every part that is not a head, whether it was shielded or not. That is why
    // border-gun also receives an effect.
    platform->onAction("turn-off-shield");
    for (const auto& record : platform->getParts()) {
        const AbstractPart& part = *record->mPart;
        EXPECT_FALSE(part.mShielded) << part.mName;
        EXPECT_EQ(part.getEffects().size(), part.mHead ? 0u : 1u) << part.mName;
    }
    const AbstractPart* gun = platform->findPart("gun");
    ASSERT_EQ(gun->getEffects().size(), 1u);
    const auto* shieldOff = dynamic_cast<const ShieldOff*>(gun->getEffects().front().get());
    ASSERT_NE(shieldOff, nullptr);
    // The effect is placed in world coordinates at the part's offset: 100 + 50 = 150 and 200 + 40
    // = 240.
    EXPECT_FLOAT_EQ(shieldOff->mX, 150.0f);
    EXPECT_FLOAT_EQ(shieldOff->mY, 240.0f);

    // One event both reveals the border-gun and starts the animation, which plays until
    // "turn-off-engine" stops it.
    platform->onAction("explode-gun");
    EXPECT_TRUE(platform->findPart("border-gun")->mVisible);
    hgeAnimation* vent = platform->getAnimations().front()->mEntity->getAnimation();
    EXPECT_TRUE(vent->IsPlaying());
    platform->onAction("turn-off-engine");
    EXPECT_FALSE(vent->IsPlaying());
}

// Each event looks up parts or animations by name. Where the name is absent it has to do nothing,
// and an armed part with another name is neither shielded nor changed.
TEST_F(PlatformClassesTest, Platform1WithoutItsNamedPartsAndAnimationsChangesNothing)
{
    writePlatform("empty1.xml", R"(<platform type="platform1" sprite="deck">
  <touchable><poly id="other" weapon="single"><before texture="gun"/></poly></touchable>
</platform>)");
    AbstractPlatform* platform = build("empty1.xml");
    for (const char* event : {"explode-gun", "turn-off-engine", "something-else"})
        platform->onAction(event);
    EXPECT_FALSE(platform->findPart("other")->mShielded);
    EXPECT_TRUE(platform->findPart("other")->getEffects().empty());
}

TEST_F(PlatformClassesTest, Platform1ZonesWaitForBothRedPartsOnly)
{
    writePlatform("p1.xml", kPlatform1);
    AbstractPlatform* platform = build("p1.xml");
    platform->update(0.1f);
    // A delay of 0 would use up the zone at once if it counted, so its presence shows that the red
    // parts are holding it back.
    EXPECT_EQ(platform->getExplosionZones().size(), 1u);
    platform->findPart("red1")->mHealth = 0.0f;
    platform->process();
    platform->update(0.1f);
    // One red part is still standing, and that is enough to keep the zone waiting.
    EXPECT_EQ(platform->getExplosionZones().size(), 1u);
    platform->findPart("red2")->mHealth = 0.0f;
    platform->process();
    platform->update(0.1f);  // the body, a head part, still stands
    // This class asks only about the red parts, unlike the base rule, under which a living head
    // part such as the body would still block the zone.
    EXPECT_TRUE(platform->getExplosionZones().empty());

    // Without red parts every zone counts from the start.
    writePlatform("nored.xml", R"(<platform type="platform1" sprite="deck">
  <touchable><poly id="body" x="0,40,40,0" y="0,0,30,30"><before texture="body"/></poly></touchable>
  <explosionable><zone action="crater"><explosion name="part-boom" delay="0.15"/><texture name="crater"/></zone></explosionable>
</platform>)");
    AbstractPlatform* plain = build("nored.xml");
    plain->update(0.1f);
    plain->update(0.1f);
    // The countdown already stands at 0.2, beyond the delay of 0.15, and yet the zone remains. The
    // delay is compared before the step is added, so the zone goes off in the third update.
    EXPECT_FLOAT_EQ(plain->getExplosionZones().front().mCountdown, 0.2f);
    plain->update(0.1f);
    EXPECT_TRUE(plain->getExplosionZones().empty());
}

TEST_F(PlatformClassesTest, PlatformRotateSpinsItsBodyForEver)
{
    writePlatform("rotate.xml", R"(<platform type="platform-rotate" sprite="deck">
  <touchable><poly id="body" x="0,4,4" y="0,0,4"><before texture="body"/></poly></touchable>
</platform>)");
    for (int seed = 1; seed <= 5; ++seed) {
        // Seeding before the build makes the random spin repeatable. Several seeds are tried
        // because the speed and direction are drawn anew for each platform.
        mHge->Random_Seed(seed);
        AbstractPlatform* platform = build("rotate.xml");
        AbstractPart* body = platform->findPart("body");
        platform->process();
        const float start = body->mAngle;
        platform->update(0.1f);
        // The angle may wrap at a full turn, so the difference is folded into -180 to 180. Going
        // from 350 to 10 gives -340, and adding 360 yields the true turn of 20.
        float turned = body->mAngle - start;
        if (turned > 180.0f)
            turned -= 360.0f;
        if (turned < -180.0f)
            turned += 360.0f;
        // In 0.1 seconds the body turns 5 to 20 degrees either way, which means a speed of 50 to
        // 200 degrees per second.
        EXPECT_GE(std::fabs(turned), 5.0f - 1e-3f) << seed;
        EXPECT_LE(std::fabs(turned), 20.0f + 1e-3f) << seed;
        // Still spinning much later.
        for (int i = 0; i < 50; ++i)
            platform->update(0.1f);
        // After five more seconds the modifier must still be attached, as a rotation that ran out
        // would have been dropped.
        EXPECT_TRUE(body->hasModifiers()) << seed;
    }
    writePlatform("bodiless.xml", R"(<platform type="platform-rotate" sprite="deck"/>)");
    // With no body to spin, building must still succeed.
    EXPECT_TRUE(build("bodiless.xml")->getParts().empty());
}

TEST_F(PlatformClassesTest, SprayDrawsItsJetAtTheFoldedAngle)
{
    writePlatform("spray.xml", R"(<platform type="spray" sprite="deck">
  <properties><property name="angleFire" value="400"/></properties>
  <animation><anim name="vent" id="spray-fire" x="10" y="20"/></animation>
</platform>)");
    AbstractPlatform* spray = build("spray.xml", 100.0f, 200.0f);
    // Angles beyond a full turn are folded: 400 - 360 = 40.
    EXPECT_FLOAT_EQ(spray->findAnimation("spray-fire")->mEntity->mAngle, 40.0f);
    newScene();
    spray->render();
    ASSERT_EQ(calls().size(), 2u);  // deck and jet
    // The jet's first corner turned by 40 degrees about its hot spot (0, 0)
    // at (110, 220): the quad's top edge runs along 40 degrees.
    const auto& quad = calls()[1];
    // Takes the direction of the quad's top edge, from its first corner to its second, and turns
    // radians into degrees.
    const float angle = std::atan2(quad.v[1].y - quad.v[0].y, quad.v[1].x - quad.v[0].x) * 180.0f / 3.14159265f;
    EXPECT_NEAR(angle, 40.0f, 0.01f);
    // The first corner is the hot spot, so the rotation leaves it in place at 100 + 10 = 110 and
    // 200 + 20 = 220.
    EXPECT_NEAR(quad.v[0].x, 110.0f, 0.01f);
    EXPECT_NEAR(quad.v[0].y, 220.0f, 0.01f);
}

TEST_F(PlatformClassesTest, TheTriggerSwitchesRandomEnemiesOffOnEnteringAndOnWhenDeleted)
{
    writePlatform("trigger.xml", R"(<platform type="platform-action">
  <properties><property name="width" value="1024"/><property name="height" value="100"/></properties>
</platform>)");
    LevelWorld* world = LevelWorld::instance();
    world->mAutoGenerate = true;
    // The last argument false leaves the trigger in mUnlisted, so clearing that list deletes it.
    // At speed 100 and steps of 0.01 it needs 50 updates to come from -150 to -100.
    AbstractPlatform* trigger = build("trigger.xml", 0.0f, -150.0f, 100.0f,
                                      {{"action-in", "off-auto-generate-enemy"}, {"action-out", "on-auto-generate-enemy"}},
                                      false);
    int firstOff = -1;
    for (int frame = 0; frame < 100; ++frame) {
        // Logic runs before movement in each frame, so a state reached in one update is acted upon
        // in the next frame.
        trigger->process();
        trigger->update(0.01f);
        if (firstOff < 0 && !world->mAutoGenerate)
            firstOff = frame;
        // Switched back on by somebody else while the trigger is on screen:
        // the trigger does not clear it again.
        if (frame == 80)
            world->mAutoGenerate = true;
    }
    // Its top edge passes -100 (entering) in the 50th update; the next
    // logic pass raises "action-in".
    EXPECT_EQ(firstOff, 50);
    // The flag set by hand at frame 80 survives the remaining frames, which shows that "action-in"
    // is raised once and not in every frame on screen.
    EXPECT_TRUE(world->mAutoGenerate);
    // Switched off first, so that the change made by the deletion can be seen.
    world->mAutoGenerate = false;
    mUnlisted.clear();
    EXPECT_TRUE(world->mAutoGenerate);

    // Deleted before it ever entered: only "action-out".
    world->mAutoGenerate = false;
    // The two events are swapped here: entering would switch the flag on. At -500 with no speed it
    // never enters, so the flag stays off after process().
    build("trigger.xml", 0.0f, -500.0f, 0.0f, {{"action-in", "on-auto-generate-enemy"}, {"action-out", "off-auto-generate-enemy"}},
          false)
        ->process();
    EXPECT_FALSE(world->mAutoGenerate);
    world->mAutoGenerate = true;
    mUnlisted.clear();
    // Deletion raises "action-out" even though the trigger never came into view.
    EXPECT_FALSE(world->mAutoGenerate);

    // Without its events, or with one it does not know, nothing changes.
    world->mAutoGenerate = true;
    AbstractPlatform* quiet = build("trigger.xml", 0.0f, 10.0f, 0.0f, {{"action-in", "fly-home"}}, false);
    // A step of zero moves nothing but brings the screen state up to date, which process() needs
    // before it can raise "action-in".
    quiet->update(0.0f);
    quiet->process();
    // The property reads back empty once the event has been raised, so a later pass finds nothing
    // to raise. This holds for an unknown event too.
    EXPECT_EQ(quiet->getProperty("action-in", false), "");
    mUnlisted.clear();
    EXPECT_TRUE(world->mAutoGenerate);
}

// The shared steps, each called by a class with both mix-ins; the order of
// what ran is read from the modifiers and entities.
struct MixedPlatform : AbstractPlatform, Modifiable, EntityRenderable
{
};

// Writes its name and the call it received into a log it holds by reference, so the log must
// outlive the modifier.
struct Tick : Modifier
{
    Tick(std::vector<std::string>& log, std::string name) : mLog(log), mName(std::move(name)) {}
    void update(float) override { mLog.push_back(mName + " update"); }
    void apply() override { mLog.push_back(mName + " apply"); }
    std::vector<std::string>& mLog;
    std::string mName;
};

// Notes render and process calls in the same log as the modifiers, so that the order between the
// two kinds can be compared.
struct Mark : AbstractEntity
{
    explicit Mark(std::vector<std::string>& log) : mLog(log) {}
    void render() override { mLog.push_back("entity render"); }
    void process() override { mLog.push_back("entity process"); }
    std::vector<std::string>& mLog;
};

TEST_F(PlatformClassesTest, SharedStepsRunTheBaseStepThenTheMixInsInTheirOrder)
{
    // Declared before the platform and therefore destroyed after it, since the modifiers and the
    // entity refer to it.
    std::vector<std::string> log;
    MixedPlatform platform;
    // Puts the platform in view, well below the height above which update only moves and render
    // draws nothing.
    platform.mY = 100.0f;
    platform.mWidth = 10.0f;
    platform.mHeight = 10.0f;
    // The mix-in modifier is added before the platform's own, yet "own" is expected first in every
    // list. The order comes from the step, not from the registration.
    platform.addModifier(new Tick(log, "mix-in"));
    platform.addPlatformModifier(new Tick(log, "own"));
    platform.addEntity(new Mark(log));

    struct Row
    {
        const char* body;
        // Each lambda passes the same object once for each role the step asks for: platform,
        // modifiable or entity holder.
        std::function<void()> run;
        std::vector<std::string> expected;
    };
    const Row rows[] = {
        {"processModifiersThenEntities", [&] { PlatformSteps::processModifiersThenEntities(platform, platform, platform); },
         {"own apply", "mix-in apply", "entity process"}},
        {"processEntitiesThenModifiers", [&] { PlatformSteps::processEntitiesThenModifiers(platform, platform, platform); },
         {"own apply", "entity process", "mix-in apply"}},
        {"processThenModifiers", [&] { PlatformSteps::processThenModifiers(platform, platform); },
         {"own apply", "mix-in apply"}},
        {"processThenEntities", [&] { PlatformSteps::processThenEntities(platform, platform); },
         {"own apply", "entity process"}},
        {"updateThenModifiers", [&] { PlatformSteps::updateThenModifiers(platform, platform, 0.1f); },
         {"own update", "mix-in update"}},
        {"renderThenEntities", [&] { PlatformSteps::renderThenEntities(platform, platform); }, {"entity render"}},
    };
    for (const Row& row : rows) {
        // Cleared for each row, so that a list holds only what that one step ran.
        log.clear();
        row.run();
        EXPECT_EQ(log, row.expected) << row.body;
    }

    EXPECT_FALSE(PlatformSteps::isGoneByOwnFlag(platform));
    platform.mY = 2000.0f;
    // isGone reads the stored state, so moving the platform alone is not enough; the state has to
    // be worked out again.
    platform.updateScreenState();
    EXPECT_TRUE(platform.isGone());
    // The position makes the platform gone by the usual rule, but this helper looks at mDead alone
    // and still says no.
    EXPECT_FALSE(PlatformSteps::isGoneByOwnFlag(platform));
    platform.mDead = true;
    EXPECT_TRUE(PlatformSteps::isGoneByOwnFlag(platform));

    // The world is a shared instance, so god mode is set explicitly before each of the two answers
    // is checked.
    LevelWorld::instance()->mGodMode = false;
    EXPECT_FALSE(PlatformSteps::isUserProtectedGodOnly());
    LevelWorld::instance()->mGodMode = true;
    EXPECT_TRUE(PlatformSteps::isUserProtectedGodOnly());
}

}  // namespace
