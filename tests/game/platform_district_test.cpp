// The district's factories, saucers, hangar and gate: launches, cycles,
// the leaves' hit rules and the faults mended in their scripts.
#include "platform_support.h"

#include "cursor.h"
#include "enemy/compositeenemy.h"
#include "enemy/part/abstractpart.h"
#include "enemy/part/partsprite.h"
#include "enemy/plasmer.h"
#include "enemy/poganka.h"
#include "entity/entity.h"
#include "hge/hgeanim.h"
#include "hge/hgesprite.h"
#include "platform/factory01.h"
#include "platform/factory02.h"
#include "platform/factory04.h"
#include "platform/gate.h"
#include "platform/hangar.h"
#include "platform/ufo1.h"
#include "weapon/weapon.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// A plain player shot: its hit clears the active flag.
struct PlayerShot : AbstractWeapon
{
    // A shot is just a point here: with no size or speed, its position alone decides what it
    // touches.
    PlayerShot(float x, float y)
    {
        mX = x;
        mY = y;
        mDamage = 7.0f;
    }
    // Counts the call and then lets the base class do its work. Without the base call the shot
    // would stay active, and a second taker on the same platform could not be told from a fault.
    void hit(AbstractEntity* target) override
    {
        ++mHits;
        AbstractWeapon::hit(target);
    }
    int mHits = 0;
};

// Adds the pictures, animations, particles and enemy files the district's installations look up by
// name, plus two helpers: run moves time on in small steps and logged counts messages.
class PlatformDistrictTest : public PlatformTest
{
protected:
    // The base fixture is set up first, as the folder and the resource manager are used right
    // after it. The pictures and the resource file are written before the file is loaded.
    void SetUp() override
    {
        PlatformTest::SetUp();
        // A leaf is 710 wide, and the gate tests depend on that number for where the leaves meet
        // and how far a leaf's zone reaches.
        folder().writePng("data\\art\\leaf.png", 710, 120);
        folder().writePng("data\\art\\ship.png", 70, 70);
        // Four frames of 16 by 16 side by side fill the 64 by 16 strip, as the animations below
        // declare.
        folder().writePng("data\\art\\strip.png", 64, 16);
        // Many names share a few pictures, since the tests look at positions, counts and colours
        // rather than at what is drawn.
        folder().writeText(kLooks, R"(<?xml version="1.0"?>
<root>
  <sprites>
    <sprite name="bulb" file="data\art\dot.png"/>
    <sprite name="factory01-glow" file="data\art\dot.png"/>
    <sprite name="factory04-roof-smoke" file="data\art\dot.png"/>
    <sprite name="ufo1-blue-glow" file="data\art\dot.png"/>
    <sprite name="gate-sphere" file="data\art\gun.png"/>
    <sprite name="leaf" file="data\art\leaf.png"/>
    <sprite name="plasmer" file="data\art\ship.png"/>
    <sprite name="poganka" file="data\art\ship.png"/>
    <sprite name="plasmer-part-left" file="data\art\ship.png"/>
    <sprite name="plasmer-part-right" file="data\art\ship.png"/>
    <sprite name="poganka-part-left" file="data\art\ship.png"/>
    <sprite name="poganka-part-right" file="data\art\ship.png"/>
  </sprites>
  <animations>
    <animation name="factory01-lighting" file="data\art\strip.png" frames="4" width="16" height="16" fps="10"/>
    <animation name="flame01" file="data\art\strip.png" frames="4" width="16" height="16" fps="10"/>
    <animation name="smoke-anim1" file="data\art\strip.png" frames="4" width="16" height="16" fps="10"/>
    <animation name="gate-light-sphere" file="data\art\strip.png" frames="4" width="16" height="16" fps="10"/>
    <animation name="solar-light" file="data\art\strip.png" frames="4" width="16" height="16" fps="10"/>
  </animations>
  <particles>
    <particle name="factory02-smoke" file="data\particles\trail.psi" sprite="shot"/>
    <particle name="factory04-smoke" file="data\particles\trail.psi" sprite="shot"/>
    <particle name="gate-smoke" file="data\particles\trail.psi" sprite="shot"/>
    <particle name="shot-gate" file="data\particles\trail.psi" sprite="shot"/>
  </particles>
</root>
)");
        ResourceManager::instance()->load(kLooks);
        // A template for both enemy files, with %s standing where the enemy's name goes. The two
        // half parts start out invisible.
        const char* ship = R"(<?xml version="1.0"?>
<root>
  <part name="%s" type="sprite" head="1" canDamage="1" health="8" x="35" y="35" hx="35" hy="35">
    <poly x="5,65,65,5" y="5,5,65,65"/>
  </part>
  <part name="%s-part-left" type="sprite" head="1" visible="0" health="4" x="35" y="35" hx="35" hy="35"/>
  <part name="%s-part-right" type="sprite" head="1" visible="0" health="4" x="35" y="35" hx="35" hy="35"/>
</root>
)";
        for (const std::string name : {"plasmer", "poganka"}) {
            std::string text = ship;
            // Each turn searches again from the start of the text and replaces the first %s left.
            // It ends because the names put in contain no %s themselves.
            for (std::size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s"))
                text.replace(at, 2, name);
            folder().writeText("data\\config\\enemy\\" + name + ".xml", text);
        }
    }

    // Undoes SetUp in reverse: the extra resources are unloaded while the base fixture still
    // stands.
    void TearDown() override
    {
        ResourceManager::instance()->unload(kLooks);
        PlatformTest::TearDown();
    }

    // Each step calls update and then process, as the hand-written loops below also do. The 1e-4
    // taken off the limit absorbs rounding: in a run of 0.02 s, five steps may add up to slightly
    // less than 0.02, and without the slack a sixth would be taken.
    static void run(AbstractPlatform& platform, float seconds, float dt = 0.004f)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) {
            platform.update(dt);
            platform.process();
        }
    }

    // Counts messages, not occurrences, so a message holding the text twice adds 1. It goes
    // through the whole log, which is why the gate test expects running totals.
    int logged(const std::string& text) const
    {
        int count = 0;
        for (const std::string& message : logMessages())
            count += message.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    static constexpr const char* kLooks = "data\\config\\district-looks.xml";
};

// Makes the conveyor's file with five shapes that all start at the same home, 87, 349. Leaving out
// the glows gives a file that fails at init.
std::string factory02(bool glows)
{
    std::string text = R"(<platform type="factory02" sprite="deck"><touchable>)";
    if (glows)
        text += R"(<poly id="glow-left" canDamage="0"><before texture="gun" x="0" y="0"/></poly>
                   <poly id="glow-right" canDamage="0"><before texture="gun" x="40" y="0"/></poly>)";
    for (int n = 1; n <= 5; ++n)
        text += "<poly id=\"plasmer-" + std::to_string(n) + "\" canDamage=\"0\"><before texture=\"gun\" x=\"87\" y=\"349\"/></poly>";
    text += "</touchable></platform>";
    return text;
}

// Follows one shape along the conveyor until it turns into a ship, then destroys the tubes one at
// a time.
TEST_F(PlatformDistrictTest, PlasmerFactoryRunsItsConveyorAndSendsShipsUntilBothTubesGo)
{
    writePlatform("factory02.xml", factory02(true));
    // Far above (deck 80 high): nothing runs until y reaches -130.
    auto* factory = dynamic_cast<Factory02*>(build("factory02.xml", 100.0f, -400.0f));
    ASSERT_NE(factory, nullptr);
    // Five seconds is well past the 1.625 s at which the first shape would set off, so its
    // standing still shows that the conveyor is off and not merely waiting.
    run(*factory, 5.0f);
    EXPECT_FLOAT_EQ(factory->findPart("plasmer-1")->mX, 87.0f);

    factory->mY = -100.0f;
    // Shape 1 sets off at 1.625 s and runs 397 px in 7.94 s.
    run(*factory, 1.7f);
    // 397 px in 7.94 s is 50 px/s, and the shape has been moving for 1.7 - 1.625 = 0.075 s, which
    // is 3.75 px. The five seconds spent far above therefore did not count towards its start.
    EXPECT_NEAR(factory->findPart("plasmer-1")->mX, 87.0f + 50.0f * 0.075f, 1.0f);
    EXPECT_FLOAT_EQ(factory->findPart("plasmer-2")->mX, 87.0f);
    // This brings the time to 9.6 s, just past the end of the first trip at 1.625 + 7.94 = 9.565
    // s.
    run(*factory, 7.9f);
    ASSERT_EQ(mEnemies.size(), 1u);
    auto* ship = dynamic_cast<Plasmer*>(mEnemies.front().get());
    ASSERT_NE(ship, nullptr);
    // The ship is placed in screen coordinates: the installation's position plus 489, 349 gives
    // 589, 249.
    EXPECT_NEAR(ship->mX, 100.0f + 489.0f, 1.0f);
    EXPECT_NEAR(ship->mY, -100.0f + 349.0f, 1.0f);
    EXPECT_FLOAT_EQ(ship->mSpeed, 150.0f);
    // The shape starts over.
    EXPECT_NEAR(factory->findPart("plasmer-1")->mX, 87.0f, 3.0f);

    // With one tube gone the conveyor still works: the time is now 11.3 s, and a second shape
    // setting off 1.625 s after the first arrives at 11.19 s.
    factory->onAction("explode-tube-up-1");
    run(*factory, 1.7f);
    EXPECT_EQ(mEnemies.size(), 2u);
    factory->onAction("explode-tube-up-2");
    // Ten seconds is longer than a whole trip of 7.94 s, so shapes already under way when the
    // second tube went deliver no ship either.
    run(*factory, 10.0f);
    EXPECT_EQ(mEnemies.size(), 2u);
    EXPECT_EQ(factory->tubesDestroyed(), 2);
}

// These classes look their parts up by name at init. A missing one ends the program there, with
// the name of the part in the message.
TEST_F(PlatformDistrictTest, FilesWithoutTheirNamedPartsEndAtInit)
{
    writePlatform("factory02.xml", factory02(false));
    EXPECT_NE(fatalMessage([&] { build("factory02.xml"); }).find("\"glow-left\""), std::string::npos);
    writePlatform("gate.xml", R"(<platform type="gate" sprite="deck"><touchable>
      <poly id="gate-left" canDamage="0"><before texture="leaf" x="-435" y="0"/></poly></touchable></platform>)");
    // Only the left leaf is in the file, so the message has to name the right one, and the file as
    // well.
    const std::string gate = fatalMessage([&] { build("gate.xml"); });
    EXPECT_NE(gate.find("\"gate-right\""), std::string::npos) << gate;
    EXPECT_NE(gate.find("gate.xml"), std::string::npos) << gate;
}

// The shape "ship" rests at 40, 20. The roof and the animation "flame1" are there for what happens
// when the hangar is destroyed.
std::string hangar()
{
    return R"(<platform type="hangar" sprite="deck"><touchable>
      <poly id="hall" x="0,100,100,0" y="0,0,80,80"><before texture="body" x="0" y="0"/></poly>
      <poly id="ship" canDamage="0"><before texture="gun" x="40" y="20"/></poly>
      <poly id="roof" canDamage="0"><before texture="body" x="10" y="10"/></poly>
      </touchable>
      <animation><anim name="vent" id="flame1" x="0" y="0"/></animation></platform>)";
}

// Times the launches, compares the shape's position with the time since the last launch, and then
// destroys the hangar.
TEST_F(PlatformDistrictTest, HangarStartsOnceAndLaunchesUnhittablePogankasUntilItBurns)
{
    writePlatform("hangar.xml", hangar());
    auto* hangarUp = dynamic_cast<Hangar*>(build("hangar.xml", 100.0f, -150.0f, 0.0f, {{"angleFly", "90"}}));
    ASSERT_NE(hangarUp, nullptr);
    // Two seconds would hold a launch if the hangar were running, since one takes 1.08 s. At y
    // -150 it has not started; at -90, set below, it does.
    run(*hangarUp, 2.0f);
    EXPECT_FALSE(hangarUp->started());
    EXPECT_TRUE(mEnemies.empty());

    hangarUp->mY = -90.0f;
    // Steps by hand instead of calling run, so that the time of each launch can be noted when the
    // list of enemies grows.
    std::vector<float> launches;
    for (float t = 0.0f; t < 3.3f; t += 0.004f) {
        const std::size_t before = mEnemies.size();
        hangarUp->update(0.004f);
        hangarUp->process();
        if (mEnemies.size() > before)
            launches.push_back(t);
    }
    // Launches fall at about 1.08, 2.16 and 3.24 s, so three fit into 3.3 s.
    ASSERT_EQ(launches.size(), 3u);
    EXPECT_NEAR(launches[0], 1.08f, 0.02f);
    EXPECT_NEAR(launches[1] - launches[0], 1.08f, 0.02f);
    auto* ship = dynamic_cast<Poganka*>(mEnemies.front().get());
    ASSERT_NE(ship, nullptr);
    // Launched where the shape stood, 162 px down from its home.
    auto* latest = dynamic_cast<CompositeEnemy*>(mEnemies.back().get());
    // The newest ship is examined, only about 0.06 s after its launch, while it still has its
    // starting state: not solid and at half size.
    EXPECT_FALSE(latest->mSolid);
    EXPECT_FLOAT_EQ(latest->findPart("poganka")->mScale, 0.5f);
    // The shape covers 162 px in 1.08 s and then starts over. With the last launch at about 3.24 s
    // it has moved for 0.06 s, which is 9 px, so it is near 29.
    EXPECT_NEAR(hangarUp->findPart("ship")->mY, 20.0f + 162.0f * (3.3f - launches[2]) / 1.08f, 2.0f);

    hangarUp->onAction("explode-hangar");
    EXPECT_FALSE(hangarUp->findPart("roof")->mVisible);
    // Nearly three launches would fit into this time, so an unchanged count shows that the hangar
    // has stopped.
    run(*hangarUp, 3.0f);
    EXPECT_EQ(mEnemies.size(), 3u);
    hgeAnimation* flame = hangarUp->findAnimation("flame1")->mEntity->getAnimation();
    // The top byte of the colour is its opacity; 255 means the flame is fully visible.
    EXPECT_EQ(flame->GetColor() >> 24, 255u);
}

// The angleFly property sets the angle the ship starts at and the way it turns: 180 makes the
// angle fall and 90 makes it grow.
TEST_F(PlatformDistrictTest, HangarTurnsItsShipsByItsAngleAndNeedsTheAngle)
{
    writePlatform("hangar.xml", hangar());
    for (const auto& [angle, sign] : {std::pair{"180", -1}, {"90", 1}}) {
        // Emptied for each angle, so that the count of one below and front() refer to this
        // hangar's ship.
        mEnemies.clear();
        auto* hangarSide = dynamic_cast<Hangar*>(build("hangar.xml", 100.0f, 100.0f, 0.0f, {{"angleFly", angle}}));
        // Slightly longer than one cycle of 1.08 s, which gives exactly one ship.
        run(*hangarSide, 1.1f);
        ASSERT_EQ(mEnemies.size(), 1u) << angle;
        AbstractPart* part = dynamic_cast<CompositeEnemy&>(*mEnemies.front()).findPart("poganka");
        const float start = part->mAngle;
        EXPECT_FLOAT_EQ(start, std::stof(angle));
        // The part is driven directly, without its ship or the hangar, for 50 steps of 0.004 s, or
        // 0.2 s. Only the direction of the turn is compared, not its amount.
        part->process();
        for (int i = 0; i < 50; ++i)
            part->update(0.004f);
        EXPECT_EQ(part->mAngle > start ? 1 : -1, sign) << angle;
        EXPECT_FALSE(part->mRotateWeapon);
    }
    // Built above the view without angleFly, the hangar causes no error. The property is asked for
    // once it is in view and updated, so the program ends in update and not in build.
    auto* bare = dynamic_cast<Hangar*>(build("hangar.xml", 100.0f, -150.0f));
    bare->mY = 0.0f;
    EXPECT_NE(fatalMessage([&] { bare->update(0.004f); }).find("angleFly"), std::string::npos);
}

// Each leaf carries a zone of the leaf's own size, 710 by 120, that stops shots. The arguments are
// the leaves' open positions.
std::string gate(float leftX, float rightX)
{
    return R"(<platform type="gate" sprite="deck"><touchable>
      <poly id="gate-left" canDamage="0"><before texture="leaf" x=")" +
           std::to_string(leftX) + R"(" y="0"/>
        <fly><zone x="0" y="0" width="710" height="120" weaponCollision="1"/></fly></poly>
      <poly id="gate-right" canDamage="0"><before texture="leaf" x=")" +
           std::to_string(rightX) + R"(" y="0"/>
        <fly><zone x="0" y="0" width="710" height="120" weaponCollision="1"/></fly></poly>
      </touchable></platform>)";
}

// One full cycle on a single clock. The leaves meet at about 0.47 s, stay closed until 1.47 s,
// open slowly until 5.47 s and later close again; the lengths of the runs are chosen around these
// moments.
TEST_F(PlatformDistrictTest, GateClosesOnceInViewThenLightsBeamsAndFiresItsSphere)
{
    writePlatform("gate.xml", gate(-435.0f, 747.0f));
    auto* barrier = dynamic_cast<Gate*>(build("gate.xml", 0.0f, -400.0f));
    ASSERT_NE(barrier, nullptr);
    run(*barrier, 1.0f);
    EXPECT_FALSE(barrier->closeRaised());
    barrier->mY = -130.0f;
    AbstractPart* left = barrier->findPart("gate-left");
    AbstractPart* right = barrier->findPart("gate-right");
    // 235 px at 500 px/s: both leaves meet, one "gate" per leaf, and snap.
    run(*barrier, 0.45f);
    // At 0.45 s the closing has been raised but the leaves are still moving: they need 235 / 500 =
    // 0.47 s, so neither has reported yet.
    EXPECT_TRUE(barrier->closeRaised());
    EXPECT_EQ(logged("\"gate\""), 0);
    run(*barrier, 0.1f);
    // The quotes are part of the searched text, which keeps "gate-close" from being counted as
    // "gate".
    EXPECT_EQ(logged("\"gate\""), 2);
    // Closed, the left leaf ends at -199 + 710 = 511, exactly where the right one begins.
    EXPECT_FLOAT_EQ(left->mX, -199.0f);
    EXPECT_FLOAT_EQ(right->mX, 511.0f);
    EXPECT_EQ(logged("\"gate-close\""), 1);

    // Closed for 1 s with a beam every 0.2 s; the sphere comes 0.5 s into
    // the slow opening and fires 0.4 s later, then every 0.1 s.
    auto beams = [&] {
        // Moves the gate on by 0.2 s, one beam interval, and counts the steps in which an entity
        // named "solar" exists. Calling it uses up time on the gate's clock.
        int count = 0;
        for (float t = 0.0f; t < 0.2f; t += 0.004f) {
            barrier->update(0.004f);
            barrier->process();
            count += barrier->findEntityByName("solar") ? 1 : 0;
        }
        return count;
    };
    EXPECT_GT(beams(), 0);
    // Brings the clock to about 2.35 s. The sphere appears at 1.47 + 0.5 = 1.97 s and first fires
    // at 2.37 s, so there must be no shot yet; 0.1 s later there is exactly one.
    run(*barrier, 0.8f + 0.5f + 0.3f);
    // New shots wait in the world's pending list. Without the flush the list would look empty even
    // if the sphere had fired.
    LevelWorld::instance()->flushPending();
    EXPECT_TRUE(mEnemyShots.empty());
    run(*barrier, 0.1f);
    LevelWorld::instance()->flushPending();
    ASSERT_EQ(mEnemyShots.size(), 1u);
    auto* shot = dynamic_cast<Weapon*>(mEnemyShots.front());
    ASSERT_NE(shot, nullptr);
    EXPECT_FLOAT_EQ(shot->mDamage, 30.0f);
    EXPECT_FLOAT_EQ(shot->mSpeed, 100.0f);
    EXPECT_FLOAT_EQ(shot->mScale, 0.3f);
    // At 0.1 s apart, the shots from 2.37 s up to 3.45 s number 11. The margin allows for one
    // falling on either side of the end.
    run(*barrier, 1.0f);
    LevelWorld::instance()->flushPending();
    EXPECT_NEAR(static_cast<float>(mEnemyShots.size()), 11.0f, 1.5f);

    // The slow opening ends 4 s after the snap + 1 s: no shots, no beams
    // after it, and the leaves open fully and close again.
    run(*barrier, 2.5f);
    LevelWorld::instance()->flushPending();
    const std::size_t shots = mEnemyShots.size();
    run(*barrier, 0.8f);
    LevelWorld::instance()->flushPending();
    EXPECT_EQ(mEnemyShots.size(), shots);
    EXPECT_NEAR(left->mX, -435.0f, 0.5f);
    EXPECT_NEAR(right->mX, 747.0f, 0.5f);
    EXPECT_EQ(beams(), 0);
    run(*barrier, 1.5f);
    EXPECT_EQ(logged("\"gate-close\""), 2);
}

// Both leaves start beyond the point where they should stop, so there is no distance left to
// travel.
TEST_F(PlatformDistrictTest, GateLeafPlacedPastItsLineReportsAtOnce)
{
    // 100 - 200 and 400 - 512 are negative distances: taken as none.
    writePlatform("gate.xml", gate(-100.0f, 400.0f));
    auto* barrier = dynamic_cast<Gate*>(build("gate.xml", 0.0f, 0.0f));
    // Five steps only. Both leaves have reported by then, and the left one has been set from -100
    // back to the closed position.
    run(*barrier, 0.02f);
    EXPECT_EQ(logged("\"gate\""), 2);
    EXPECT_FLOAT_EQ(barrier->findPart("gate-left")->mX, -199.0f);
}

// Tests the leaves' zones against shots and then against the player's ship.
TEST_F(PlatformDistrictTest, GateLeavesStopShotsAndKillTheShipUnlessGodMode)
{
    writePlatform("gate.xml", gate(-435.0f, 747.0f));
    auto* barrier = dynamic_cast<Gate*>(build("gate.xml", 40.0f, 300.0f));
    // No step has been run yet, so the test sets the on-screen state itself.
    barrier->mScreenState = AbstractPlatform::OnScreen;
    // The zone follows the leaf, not the installation's x: 0..275 on the
    // screen, though the gate stands at x 40.
    PlayerShot inside(260.0f, 350.0f);
    // The open left leaf ends at -435 + 710 = 275, so a shot at 260 is inside it. Were the
    // installation's 40 added, the zone would end at 315 and the shot at 300 below would be
    // stopped too. Vertically the zone does start at the installation's y of 300.
    barrier->hitBy(&inside);
    EXPECT_EQ(inside.mHits, 1);
    PlayerShot gap(300.0f, 350.0f);
    barrier->hitBy(&gap);
    EXPECT_EQ(gap.mHits, 0);

    Cursor* cursor = Cursor::instance();
    cursor->mX = 50.0f;
    cursor->mY = 320.0f;
    // God mode is tried first because the ship can only be killed once. The same position and the
    // same process call then kill it when the mode is off.
    LevelWorld::instance()->mGodMode = true;
    barrier->process();
    EXPECT_EQ(mUser->mDeathState, User::kAlive);
    LevelWorld::instance()->mGodMode = false;
    barrier->process();
    EXPECT_NE(mUser->mDeathState, User::kAlive);
}

// A shot is offered to the parts first and to the zones afterwards, and must be taken once at
// most.
TEST_F(PlatformDistrictTest, HangarZonesTakeOnlyShotsThePartsLeft)
{
    writePlatform("hangar.xml", R"(<platform type="hangar" sprite="deck"><touchable>
      <poly id="hall" hotspotx="10" hotspoty="10"><before texture="gun" x="50" y="40"/>
        <fly><zone x="30" y="20" width="40" height="40" weaponCollision="1"/></fly></poly>
      </touchable></platform>)");
    AbstractPlatform* hall = build("hangar.xml", 100.0f, 200.0f, 0.0f, {{"angleFly", "90"}});
    hall->mScreenState = AbstractPlatform::OnScreen;
    // This point lies on the part and also in its zone, which covers 130 to 170 by 220 to 260 on
    // the screen. A count of 1 shows that the zone leaves alone a shot the part has already taken.
    PlayerShot onPart(150.0f, 240.0f);
    hall->hitBy(&onPart);
    EXPECT_EQ(onPart.mHits, 1);
    // 15 px off the part's centre both ways, about 21 px away, so it misses the part but is still
    // inside the zone.
    PlayerShot inZoneOnly(165.0f, 255.0f);
    hall->hitBy(&inZoneOnly);
    EXPECT_EQ(inZoneOnly.mHits, 1);
}

// The first saucer is followed while its lid opens; the second loses its lid before it can open.
TEST_F(PlatformDistrictTest, SaucerLetsSmokeOutOnlyOnceItsLidIsOpen)
{
    const char* saucer = R"(<platform type="ufo1" sprite="deck"><touchable>
      <poly id="disk" hotspotx="10" hotspoty="10"><before texture="gun" x="50" y="40"/></poly>
      <poly id="lid" health="10" hotspotx="10" hotspoty="10"><before texture="gun" x="20" y="20"/></poly>
      </touchable></platform>)";
    writePlatform("ufo1.xml", saucer);
    auto* ufo = dynamic_cast<Ufo1*>(build("ufo1.xml", 100.0f, 100.0f));
    ASSERT_NE(ufo, nullptr);
    auto smokeAlpha = [&](Ufo1& one) {
        // Returns the smoke's opacity, 0 to 255. 999 lies outside that range, so a missing smoke
        // entity can't pass for a fully transparent one.
        auto* smoke = dynamic_cast<Entity*>(one.findEntityByName("smoke"));
        return smoke ? smoke->getAnimation()->GetColor() >> 24 : 999u;
    };
    // 2 s closed, then 35 degrees at 30 per second.
    run(*ufo, 3.0f);
    EXPECT_EQ(smokeAlpha(*ufo), 0u);
    EXPECT_NEAR(ufo->findPart("lid")->mAngle, 30.0f, 1.0f);
    run(*ufo, 0.5f);
    EXPECT_GT(smokeAlpha(*ufo), 0u);
    // 13 lights and the smoke.
    EXPECT_EQ(ufo->entityCount(), 14u);

    // The same text with its type changed: the first "ufo1" is found and its four characters are
    // replaced.
    writePlatform("ufo2.xml", std::string(saucer).replace(std::string(saucer).find("ufo1"), 4, "ufo2"));
    auto* broken = dynamic_cast<Ufo2*>(build("ufo2.xml", 100.0f, 100.0f));
    ASSERT_NE(broken, nullptr);
    // With no health left the lid is removed during the run. The 8 s are far more than opening
    // takes, yet the smoke stays transparent, though its entity still exists and is counted among
    // the 14.
    broken->findPart("lid")->mHealth = 0.0f;
    run(*broken, 8.0f);
    EXPECT_EQ(broken->findPart("lid"), nullptr);
    EXPECT_EQ(smokeAlpha(*broken), 0u);
    EXPECT_EQ(broken->entityCount(), 14u);
}

// Three kinds of installation one after another: one with blinking lights, one with smoke and a
// radar, and one with a turning ring.
TEST_F(PlatformDistrictTest, LitFactoriesBlinkOutOfStepAndTheirEffectsFollow)
{
    writePlatform("factory01.xml", R"(<platform type="factory01" sprite="deck"><touchable>
      <poly id="val" hotspotx="10" hotspoty="10"><before texture="gun" x="50" y="40"/></poly>
      </touchable><animation><anim name="vent" id="val" x="0" y="0"/></animation></platform>)");
    auto* lit = dynamic_cast<Factory01*>(build("factory01.xml", 100.0f, 100.0f));
    ASSERT_NE(lit, nullptr);
    // Must hold before back() is called on the list below.
    ASSERT_EQ(lit->bulbs().size(), 4u);
    EXPECT_NE(lit->lightingLeft()->getAnimation()->GetFrame(), lit->lightingRight()->getAnimation()->GetFrame());
    // An animation and a part share the name "val". The action hides the animation and leaves the
    // part in view.
    lit->onAction("explode-val");
    EXPECT_FALSE(lit->findAnimation("val")->mEntity->mVisible);
    EXPECT_TRUE(lit->findPart("val")->mVisible);
    // The glow fades out from 255 at 400 per second.
    run(*lit, 0.3f);
    // 0.3 s at 400 per second takes off 120, leaving 135 of 255. The fading glow is the last entry
    // in the list of bulbs.
    EXPECT_NEAR(static_cast<float>(lit->bulbs().back()->getSprite()->GetColor() >> 24), 255.0f - 120.0f, 4.0f);

    writePlatform("factory04.xml", R"(<platform type="factory04" sprite="deck"><touchable>
      <poly id="radar" hotspotx="10" hotspoty="10"><before texture="gun" x="50" y="40"/></poly>
      </touchable></platform>)");
    auto* smoky = dynamic_cast<Factory04*>(build("factory04.xml", 100.0f, 100.0f));
    ASSERT_NE(smoky, nullptr);
    // The smoke and flames are not made by the build but by the first process call, so the count
    // goes from 0 to 5.
    EXPECT_EQ(smoky->entityCount(), 0u);
    smoky->process();
    EXPECT_EQ(smoky->entityCount(), 5u);
    AbstractPart* radar = smoky->findPart("radar");
    const float before = radar->mAngle;
    run(*smoky, 0.1f);
    // The radar turns back 7 degrees in 0.1 s, or 70 per second. std::remainder brings the
    // difference into -180 to 180, so passing zero does no harm: from 3 to 356 is 353, which
    // becomes -7.
    EXPECT_NEAR(std::remainder(radar->mAngle - before, 360.0f), -7.0f, 0.5f);
    // The flames follow the building.
    EXPECT_FLOAT_EQ(smoky->flameLeft()->mOffsetX, 100.0f);

    writePlatform("arc.xml", R"(<platform type="arc" sprite="deck"><touchable>
      <poly id="circle1" hotspotx="10" hotspoty="10"><before texture="gun" x="50" y="40"/></poly>
      <poly id="bulb1" canDamage="0"><before texture="gun" x="10" y="10"/></poly>
      </touchable></platform>)");
    AbstractPlatform* arc = build("arc.xml", 100.0f, 100.0f);
    AbstractPart* ring = arc->findPart("circle1");
    const float ringBefore = ring->mAngle;
    run(*arc, 0.1f);
    // The ring turns 8 degrees in 0.1 s. Only the amount is checked, so either direction passes.
    EXPECT_NEAR(std::fabs(std::remainder(ring->mAngle - ringBefore, 360.0f)), 8.0f, 0.5f);
    // Any opacity below 255 will do: the bulb has to have begun dimming within 0.1 s.
    EXPECT_LT(dynamic_cast<PartSprite*>(arc->findPart("bulb1"))->getSprite()->GetColor() >> 24, 255u);
}

}  // namespace
