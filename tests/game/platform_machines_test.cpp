// The pop-up vulcan, the tank base and the gear wheel.
#include "machines_support.h"

#include "cursor.h"
#include "enemy/enemydescription.h"
#include "enemy/part/abstractpart.h"
#include "enemy/part/gunplatformanim.h"
#include "entity/entity.h"
#include "helper/stream.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "hge/hgesprite.h"
#include "platform/gearwheel.h"
#include "platform/platformtank.h"
#include "platform/platformvulcan.h"
#include "weapondescription.h"

#include <hgetest.h>
#include "weapon/homing01.h"

#include <cmath>
#include <string>

namespace {

// The %TYPE% mark lets one text serve two classes. Both looks lie on the same square, 17 to 81,
// with its centre at (49, 49), and both start hidden. Their healths differ, 1000 against 60, so a
// test can tell which of the two paid for a hit.
const char* const kVulcan = R"(<platform type="%TYPE%" sprite="deck">
  <touchable>
    <poly id="trap" canDamage="false" x="13,85,85,13" y="13,13,85,85"><before texture="body" x="13" y="13"/></poly>
    <poly id="vulcan-up" weapon="rapid" visible="false" health="1000" hotspotx="8" hotspoty="8"
          x="17,81,81,17" y="17,17,81,81"><before texture="vulcan-up" type="anim" x="49" y="49"/></poly>
    <poly id="vulcan" weapon="rapid" visible="false" health="60" hotspotx="8" hotspoty="8"
          x="17,81,81,17" y="17,17,81,81"><before texture="vulcan-fire" type="anim" x="49" y="49"/>
      <explosion name="part-boom" x="49" y="49"/></poly>
  </touchable>
</platform>)";

// Works on a copy of the template and swaps its single mark; 6 is the length of %TYPE%. A template
// without the mark would make replace throw, since find would return npos.
std::string vulcanFile(const std::string& type)
{
    std::string text = kVulcan;
    text.replace(text.find("%TYPE%"), 6, type);
    return text;
}

// Counts the muzzle flashes of its bursts.
class CountingVulcan : public PlatformVulcan
{
public:
    // Counting comes before the call to the base class, so the visibility read here is the one the
    // action met, not the one it left behind. The gun is looked up each time and tested for null,
    // because a broken part is no longer found.
    void onAction(const std::string& name) override
    {
        if (name == "flash" && findPart("vulcan") && findPart("vulcan")->mVisible)
            ++mFlashes;
        if (name == "stop-fire")
            ++mBursts;
        PlatformVulcan::onAction(name);
    }
    int mFlashes = 0;
    // Rises on the name alone, whatever is visible, so a test can run frames until it leaves zero
    // and know that a burst has just ended.
    int mBursts = 0;
};

// One fixture for three suites: VulcanTest, TankTest and GearWheelTest are aliases of it, so the
// tank tests find the turret's file already written and any suite may build the counting class.
class MachinesScene : public MachinesTest
{
protected:
    void SetUp() override
    {
        MachinesTest::SetUp();
        // The cast gives the lambda the base pointer as its return type; without it the type would
        // be deduced as CountingVulcan*.
        ObjectFactory::instance()->addPlatform("counting-vulcan", [] {
            return static_cast<AbstractPlatform*>(new CountingVulcan());
        });
        // The two files differ in the type alone. A tank builds its turret from
        // platform-vulcan.xml, so a test that overwrites this file changes the turret as well.
        writePlatform("platform-vulcan.xml", vulcanFile("platform-vulcan"));
        writePlatform("counting-vulcan.xml", vulcanFile("counting-vulcan"));
    }

    // Borrows the list's dropping walk to look at each entity. That walk is not const, hence the
    // cast, but the visitor answers false every time and so the list stays as it was. An empty
    // name counts the entities that were given none.
    static int countNamed(const EntityRenderable& entities, const char* name)
    {
        int count = 0;
        const_cast<EntityRenderable&>(entities).updateEntitiesDropping([&](AbstractEntity& entity) {
            count += entity.mName == name ? 1 : 0;
            return false;
        });
        return count;
    }
};

using VulcanTest = MachinesScene;

// Follows one full cycle: shut, rising, firing, reloading, firing again. The steps shrink from
// 0.05 s to 0.004 s once the door is open, because the looks and the flashes are timed much more
// finely than the scrolling.
TEST_F(VulcanTest, ItOpensPastItsLineAndFiresOnceTheRisingLookHasRunOut)
{
    auto* vulcan = dynamic_cast<CountingVulcan*>(build("counting-vulcan.xml", 300.0f, 50.0f, 10.0f));
    ASSERT_NE(vulcan, nullptr);
    EXPECT_FLOAT_EQ(vulcan->mWidth, 98.0f);
    auto* rising = dynamic_cast<GunPlatformAnim*>(vulcan->findPart("vulcan-up"));
    auto* gun = dynamic_cast<GunPlatformAnim*>(vulcan->findPart("vulcan"));
    ASSERT_NE(rising, nullptr);
    ASSERT_NE(gun, nullptr);
    EXPECT_FLOAT_EQ(rising->mTurnSpeed, 16.0f);
    EXPECT_FLOAT_EQ(gun->mTurnSpeed, 16.0f);
    EXPECT_FLOAT_EQ(gun->mRadius, gun->mWidth / 3.0f);

    // 50 + 10 px/s: the door opens in the frame the top edge passes 55.
    float clock = 0.0f;
    // From 50 at 10 px/s the line at 55 is 0.5 s away, about ten steps. The 2 s limit ends the
    // loop if the door stays shut, and the checks below then fail instead of the test hanging.
    while (!vulcan->mOpened && clock < 2.0f) {
        EXPECT_TRUE(vulcan->findPart("trap")->mVisible);
        MachinesTest::frame(*vulcan, 0.05f);
        clock += 0.05f;
    }
    EXPECT_GT(vulcan->mY, 55.0f);
    // One step moves 0.5 px, so the first height past 55 is at most 55.5; the rest is room for
    // rounding.
    EXPECT_LT(vulcan->mY, 55.6f);
    EXPECT_FALSE(vulcan->findPart("trap")->mVisible);
    EXPECT_TRUE(rising->mVisible);

    // The rising look runs 24 frames at 16 a second; the gun comes when it
    // has stopped, not on a timer.
    int frames = 0;
    while (!gun->mVisible && frames < 1000) {
        // The first pass is excused, as no frame has run since the door opened. After that the
        // look must still be playing for as long as the gun is hidden, which rules out a swap that
        // comes too late.
        EXPECT_TRUE(rising->getAnimation()->IsPlaying() || frames == 0 || gun->mVisible);
        MachinesTest::frame(*vulcan, 0.004f);
        ++frames;
    }
    // 24 frames at 16 a second are 1.5 s, or 375 steps of 0.004 s. The tolerance of 0.1 s is 25
    // steps.
    EXPECT_NEAR(frames * 0.004f, 24.0f / 16.0f, 0.1f);
    EXPECT_FALSE(rising->mVisible);
    EXPECT_TRUE(gun->mMayFire);

    // One 2 s burst: ten flashes, each a flame and a shell; then the box
    // and the reload look from frame 16.
    while (vulcan->mBursts == 0)
        MachinesTest::frame(*vulcan, 0.004f);
    // Ten in 2 s is one flash every 0.2 s. A flash that arrived while the gun was hidden would not
    // be in this count.
    EXPECT_EQ(vulcan->mFlashes, 10);
    EXPECT_FALSE(gun->mVisible);
    EXPECT_FALSE(gun->mMayFire);
    EXPECT_TRUE(rising->mVisible);
    // Starting at 16 of 24 leaves 8 frames, half a second at 16 a second. That is why the 200
    // steps below, 0.8 s, are enough to bring the gun back.
    EXPECT_EQ(rising->getAnimation()->GetFrame(), 16);
    vulcan->processEntities();
    // The box is recognised by having no name, so giving a second effect an empty name would break
    // this count.
    EXPECT_EQ(countNamed(*vulcan, ""), 1) << "the ammunition box";
    EXPECT_GE(countNamed(*vulcan, "vulcan-shell"), 1);
    EXPECT_FALSE(LevelWorld::instance()->mPendingEnemyShots.empty());

    // Reloaded when the look has run out again: the next burst.
    MachinesTest::frames(*vulcan, 200, 0.004f);
    EXPECT_TRUE(gun->mVisible);
}

// Runs 20 s, long enough for several bursts of 2 s with their reloads. The peak is kept, not the
// final count, because the list grows and shrinks with the firing.
TEST_F(VulcanTest, SpentEffectsLeaveTheListWhileTheVulcanFightsOn)
{
    auto* vulcan = dynamic_cast<PlatformVulcan*>(build("platform-vulcan.xml", 300.0f, 100.0f));
    std::size_t most = 0;
    for (int i = 0; i < 5000; ++i) {
        MachinesTest::frame(*vulcan, 0.004f);
        most = std::max(most, vulcan->entityCount());
    }
    // More than two entities at once proves that effects were made at all; without this the upper
    // limit would also hold for a vulcan that never fired.
    EXPECT_GT(most, 2u);
    // A burst makes ten flames, ten shells and a box, 21 entities, so a list that dropped nothing
    // would pass 8 within the first burst.
    EXPECT_LE(most, 8u) << "flames, shells and boxes go once faded";
}

// The rising look stands in for the gun as a target: the shot is used up on it, but the gun's
// health pays, 60 - 5 = 55, while the look keeps its full 1000 and does not flash.
TEST_F(VulcanTest, HitsOnTheLooksCostTheGunAndTheFlashCarriesOver)
{
    // At 100 the platform is already past its opening line, so a single frame is enough to show
    // the rising look.
    auto* vulcan = dynamic_cast<PlatformVulcan*>(build("platform-vulcan.xml", 300.0f, 100.0f));
    MachinesTest::frame(*vulcan, 0.004f);
    AbstractPart* rising = vulcan->findPart("vulcan-up");
    AbstractPart* gun = vulcan->findPart("vulcan");
    ASSERT_TRUE(rising->mVisible);
    // The platform's corner (300, 100) plus the polygon's centre (49, 49).
    PlainShot shot(349.0f, 149.0f, 5.0f);
    vulcan->hitBy(&shot);
    EXPECT_TRUE(shot.mExplode);
    EXPECT_FLOAT_EQ(rising->mHealth, 1000.0f);
    EXPECT_FLOAT_EQ(rising->mTint, 0.0f);
    EXPECT_FLOAT_EQ(gun->mHealth, 55.0f);

    // The flash depth of the look is the gun's when they swap.
    while (!gun->mVisible) {
        // Set again before every frame, since the test does not know in which one the swap
        // happens. The gun must then take over a depth close to 100, with 1 left for what changes
        // within that frame.
        rising->mTint = 100.0f;
        MachinesTest::frame(*vulcan, 0.004f);
    }
    EXPECT_NEAR(gun->mTint, 100.0f, 1.0f);
}

// Each row differs from the first in one condition, the kind of shot or the switch, so a change
// that ignored either of them fails a row of its own.
TEST_F(VulcanTest, OnlyANuclearRingAsksThePartsFirstAndOnlyWhileTheTestIsOn)
{
    struct Ring : PlainShot
    {
        Ring(float x, float y, int kind) : PlainShot(x, y, 5.0f, kind) {}
        // Claims the hit for any part it is asked about. The count shows whether the platform
        // asked at all, which the return value alone could not.
        bool hitPart(AbstractPart*) override
        {
            ++mAsked;
            return true;
        }
        int mAsked = 0;
    };
    struct Row
    {
        int kind;
        bool test;
        bool asked;
    };
    for (const Row& row : {Row{AbstractWeapon::kNuclear, true, true}, Row{AbstractWeapon::kNuclear, false, false},
                           Row{AbstractWeapon::kPlain, true, false}}) {
        // A new vulcan for each row, so neither the switch nor a hit carries over to the next one.
        auto* vulcan = dynamic_cast<PlatformVulcan*>(build("platform-vulcan.xml", 300.0f, 100.0f));
        vulcan->setNuclearPartTest(row.test);
        MachinesTest::frame(*vulcan, 0.004f);
        Ring ring(349.0f, 149.0f, row.kind);
        vulcan->hitBy(&ring);
        EXPECT_EQ(ring.mAsked > 0, row.asked) << row.kind << " " << row.test;
        // The ring is placed on the centre of the look. If the parts are not asked, the ordinary
        // point test finds it there and sets it off; if they are, hitPart takes the hit and the
        // ring stays whole.
        EXPECT_EQ(ring.mExplode, !row.asked) << "otherwise tested as a point";
    }
}

// Two kinds of bad data, both of which must stop the build with a message that leads to the file
// at fault: a turret file of the wrong class, and a tank file without one of its required parts.
TEST_F(VulcanTest, AFileThatMakesNoVulcanEndsTheTankNamingIt)
{
    writePlatform("platform-vulcan.xml", R"(<platform type="platform"/>)");
    writePlatform("tank.xml", R"(<platform type="platform-tank">
  <touchable>
    <poly id="tank-body"><before texture="body"/></poly>
    <poly id="tank-head"><before texture="body"/></poly>
    <poly id="tank-body-bad"><before texture="body"/></poly>
  </touchable>
</platform>)");
    const std::string message = fatalMessage([&] { build("tank.xml"); });
    EXPECT_NE(message.find("platform-vulcan.xml makes \"platform\", not a PlatformVulcan"), std::string::npos)
        << message;
    // The wrong turret file is still in place during this loop, so the message about the part can
    // only appear if the tank checks its own parts before it builds the turret.
    for (const char* missing : {"tank-body", "tank-head", "tank-body-bad"}) {
        std::string file = R"(<platform type="platform-tank"><touchable>)";
        // Writes the two other parts only. The order in the file stays the same, so the one thing
        // that varies is the part left out.
        for (const char* part : {"tank-body", "tank-head", "tank-body-bad"}) {
            if (std::string(part) != missing)
                file += std::string(R"(<poly id=")") + part + R"("><before texture="body"/></poly>)";
        }
        writePlatform("tank.xml", file + "</touchable></platform>");
        const std::string lost = fatalMessage([&] { build("tank.xml"); });
        EXPECT_NE(lost.find(std::string("has no part \"") + missing + "\""), std::string::npos) << lost;
        EXPECT_NE(lost.find("tank.xml"), std::string::npos) << lost;
    }
}

// All the tank's parts start at (51, 0), which the tests use as the origin of the drive. The gun
// and the blown head are hidden here by the file; the damaged body is not, so the tank has to hide
// it itself. Two of the three zones have actions ending in -ring, and the fall of the hangar is
// expected to arm two.
const char* const kTank = R"(<platform type="platform-tank" sprite="deck">
  <touchable>
    <poly id="tank-body" canDamage="false"><before texture="tank-body" x="51" y="0"/></poly>
    <poly id="tank-body-bad" canDamage="false"><before texture="tank-body-bad" x="51" y="0"/></poly>
    <poly id="tank-head" canDamage="false"><before texture="tank-head" x="51" y="0"/></poly>
    <poly id="tank-head-bad" canDamage="false" visible="false"><before texture="tank-head-bad" x="51" y="0"/></poly>
    <poly id="gun-tank" type="gun-tank" weapon="single" visible="false" health="40" hotspotx="20" hotspoty="20">
      <before x="51" y="0"/>
      <explosion name="part-boom" x="0" y="0"/>
      <action name="explode-tank-head"/>
    </poly>
  </touchable>
  <explosionable>
    <zone action="touch1-ring"><explosion name="part-boom" delay="5"/><texture name="crater"/></zone>
    <zone action="touch2-ring"><explosion name="part-boom" delay="5"/><texture name="crater"/></zone>
    <zone action="other"><explosion name="part-boom" delay="5"/><texture name="crater"/></zone>
  </explosionable>
</platform>)";

using TankTest = MachinesScene;

// Covers the arrival in order: the turret is held shut while the base scrolls in, it is released
// when the base stands, and only then does the tank drive out and swap its head for a gun.
TEST_F(TankTest, ItStopsAtTheTopOpensItsTurretAndDrivesATankOut)
{
    writePlatform("tank.xml", kTank);
    auto* tank = dynamic_cast<PlatformTank*>(build("tank.xml", 100.0f, -60.0f, 40.0f));
    ASSERT_NE(tank, nullptr);
    PlatformVulcan* turret = tank->getTurret();
    ASSERT_NE(turret, nullptr);
    // The turret opens once its top edge passes this height. With 512 it stays shut during the
    // approach; standing lowers the value to 10, which the turret at about 204 has long passed.
    EXPECT_FLOAT_EQ(turret->mOpenHeight, 512.0f);
    // The turret sits at (62, 254) from the tank's corner: 100 + 62 and -60 + 254. Later tests aim
    // with the same offset.
    EXPECT_FLOAT_EQ(turret->mX, 162.0f);
    EXPECT_FLOAT_EQ(turret->mY, 194.0f);
    EXPECT_FLOAT_EQ(tank->findPart("tank-body")->mAngle, 45.0f);
    EXPECT_FALSE(tank->findPart("tank-body-bad")->mVisible);

    while (tank->mY < -50.0f) {
        EXPECT_FLOAT_EQ(turret->mOpenHeight, 512.0f);
        MachinesTest::frame(*tank, 0.05f);
    }
    EXPECT_FLOAT_EQ(turret->mOpenHeight, 10.0f) << "in the frame it stands";
    // Taken from the tank and not written as -50, because the last step of 2 px may carry it
    // slightly past the line.
    const float standing = tank->mY;
    MachinesTest::frames(*tank, 10, 0.05f);
    EXPECT_FLOAT_EQ(tank->mY, standing);

    // 280 px at 40 px/s along 45 degrees: 7 s; then the gun shows where the
    // head stopped.
    AbstractPart* body = tank->findPart("tank-body");
    AbstractPart* head = tank->findPart("tank-head");
    AbstractPart* gun = tank->findPart("gun-tank");
    MachinesTest::frames(*tank, 140, 0.05f);
    // The share of 280 px that falls on each axis at 45 degrees, about 198 px. The tolerance of
    // 2.5 px covers one step of 40 px/s * 0.05 s = 2 px.
    const float leg = 280.0f / std::sqrt(2.0f);
    EXPECT_NEAR(body->mX, 51.0f + leg, 2.5f);
    EXPECT_NEAR(body->mY, leg, 2.5f);
    EXPECT_NEAR(gun->mX, 51.0f + leg, 2.5f);
    EXPECT_NEAR(gun->mY, leg, 2.5f);
    EXPECT_TRUE(gun->mVisible);
    EXPECT_FALSE(head->mVisible);
    // The hidden head is already back at its starting place, ready for the next tank to drive out.
    EXPECT_FLOAT_EQ(head->mX, 51.0f);
    EXPECT_NEAR(gun->mAngle, 45.0f, 5.0f) << "out at 45 degrees, then turning at its own pace";
}

// Calls the action directly instead of killing the gun, then follows the three things that overlap
// from there on: the flying head, the next drive, and the old body that ends as a wreck.
TEST_F(TankTest, ABlownHeadFliesOffAndTheOldBodyRollsAwayAsAFadingWreck)
{
    writePlatform("tank.xml", kTank);
    auto* tank = dynamic_cast<PlatformTank*>(build("tank.xml", 100.0f, -50.0f));
    // 7.5 s, a little more than the 7 s of the drive, so the gun is out when the test begins.
    MachinesTest::frames(*tank, 150, 0.05f);
    AbstractPart* gun = tank->findPart("gun-tank");
    AbstractPart* headBad = tank->findPart("tank-head-bad");
    AbstractPart* bodyBad = tank->findPart("tank-body-bad");
    const PathPoint gunAt{gun->mX, gun->mY};
    // The head appears 50 px ahead of the gun, measured along the gun's angle. Both points are
    // worked out before the action, from the gun as it stood when it was hit.
    const PathPoint headAt = Utils::rotatePoint({gunAt.x + 50.0f, gunAt.y}, gunAt, gun->mAngle);

    tank->onAction("explode-tank-head");
    EXPECT_TRUE(headBad->mVisible);
    EXPECT_NEAR(headBad->mX, headAt.x, 0.01f);
    EXPECT_NEAR(headBad->mY, headAt.y, 0.01f);
    EXPECT_TRUE(bodyBad->mVisible);
    EXPECT_TRUE(tank->findPart("tank-head")->mVisible);
    EXPECT_FLOAT_EQ(tank->findPart("tank-body")->mX, 51.0f);

    // The gun cannot die while the damaged body shows.
    gun->mHealth = -5.0f;
    tank->process();
    EXPECT_EQ(tank->findPart("gun-tank"), gun);
    // Processing gives back the 40 of the file instead of removing the part, so a gun hit too
    // early is neither lost nor destroyed twice.
    EXPECT_FLOAT_EQ(gun->mHealth, 40.0f);

    // The head flies 1300 px at 500 px/s, then goes.
    for (int i = 0; i < 50; ++i) {
        MachinesTest::frame(*tank, 0.05f);
        // The flight lasts 1300 / 500 = 2.6 s, 52 frames. The head is checked through frame 50 and
        // must be gone by frame 55.
        ASSERT_TRUE(headBad->mVisible) << i;
    }
    MachinesTest::frames(*tank, 5, 0.05f);
    EXPECT_FALSE(headBad->mVisible);

    // 165 px into the new drive the damaged body becomes a wreck.
    MachinesTest::frames(*tank, 30, 0.05f);
    // At 40 px/s, 165 px take 4.125 s, about 83 frames. 85 have run since the action, so the wreck
    // is a few frames old at most.
    ASSERT_EQ(tank->getWrecks().size(), 1u);
    EXPECT_FALSE(bodyBad->mVisible);
    Entity* wreck = tank->getWrecks().front().get();
    const float startX = wreck->mX;
    const float angle = wreck->mAngle;
    // From here the runs add up to 1.9 s, 2.1 s, 4.3 s and 7.3 s. Each lands just beside a change:
    // before the turn, after it, after the fade has begun and after it has ended. The wreck's
    // slight age at the start eats into the margin before the turn.
    MachinesTest::frames(*tank, 38, 0.05f);
    EXPECT_FLOAT_EQ(wreck->mAngle, angle) << "it turns from 2 s";
    MachinesTest::frames(*tank, 4, 0.05f);
    EXPECT_NE(wreck->mAngle, angle);
    EXPECT_EQ(GETA(wreck->getSprite()->GetColor(0)), 255u) << "it fades from 4 s";
    MachinesTest::frames(*tank, 44, 0.05f);
    EXPECT_LT(GETA(wreck->getSprite()->GetColor(0)), 255u);
    EXPECT_GT(wreck->mX, startX);
    // Faded out: the wreck leaves the tank.
    MachinesTest::frames(*tank, 60, 0.05f);
    EXPECT_TRUE(tank->getWrecks().empty());
}

// The fall is sent as an action, as the gear wheel does through the level in another test. It must
// reach the tank's gun, the turret and the zones together, and block a later blown head.
TEST_F(TankTest, TheHangarsFallBreaksTheGunsArmsTheRingsAndSendsTheBaseOff)
{
    writePlatform("tank.xml", kTank);
    auto* tank = dynamic_cast<PlatformTank*>(build("tank.xml", 100.0f, -50.0f));
    MachinesTest::frames(*tank, 150, 0.05f);
    AbstractPart* gun = tank->findPart("gun-tank");
    tank->onAction("explode-hangar");
    EXPECT_TRUE(tank->isExploded());
    EXPECT_FLOAT_EQ(gun->mHealth, -20.0f);
    // Counts the zones without naming them, so the test holds the number and not which two they
    // are.
    int armed = 0;
    for (const ExplosionZoneRecord& zone : tank->getExplosionZones())
        armed += zone.mArmed ? 1 : 0;
    EXPECT_EQ(armed, 2);
    tank->onAction("explode-tank-head");
    EXPECT_FALSE(tank->findPart("tank-head-bad")->mVisible) << "no head flies after the fall";
    // The gun's negative health and the turret's broken gun take effect during a frame, not inside
    // onAction, hence the step before these checks.
    MachinesTest::frame(*tank, 0.05f);
    EXPECT_EQ(tank->getTurret()->findPart("vulcan"), nullptr) << "the turret's gun broke";
    EXPECT_FALSE(gun->mVisible) << "the destroyed gun is reset and hidden";
    const float x = tank->mX;
    MachinesTest::frames(*tank, 500, 0.05f);
    // The difference is positive when the base has moved left. 25 s are run, and it must have
    // covered 550 px and no more.
    EXPECT_NEAR(x - tank->mX, 550.0f, 1.5f);
}

// The turret is a platform of its own, so the tank has to pass it both the shots and the search
// for a target; these checks go through the tank alone.
TEST_F(TankTest, ShotsMeetTheTankAndItsTurretAndMissilesFallBackOnTheTurret)
{
    writePlatform("tank.xml", kTank);
    auto* tank = dynamic_cast<PlatformTank*>(build("tank.xml", 100.0f, 100.0f));
    float point[2] = {0.0f, 0.0f};
    EXPECT_EQ(tank->findNearestTarget(point), nullptr) << "nothing shootable while the turret is shut";
    // Any height is past -1000, so the turret opens in the next frames without waiting for the
    // tank to take its place.
    tank->getTurret()->mOpenHeight = -1000.0f;
    MachinesTest::frames(*tank, 2, 0.004f);
    AbstractPart* target = tank->findNearestTarget(point);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target, tank->getTurret()->findPart("vulcan-up"));

    // The turret stands at (100 + 62, 100 + 254) = (162, 354), and 49 px further on both axes is
    // the centre of its polygon.
    PlainShot shot(211.0f, 403.0f);
    tank->hitBy(&shot);
    EXPECT_TRUE(shot.mExplode) << "the turret took the shot";
}

// Builds the wheel's file in a loop, since all twelve emitters share one polygon written for angle
// 0 about the centre (256, 256). Where an emitter really lies follows from its angle: the fourth
// is turned by 90 degrees and points straight down.
const std::string gearWheel(bool withRing)
{
    std::string file = R"(<platform type="gear-wheel" music="wheel-music" width="512" height="512"><touchable>)";
    file += R"(<poly id="glow-bright" canDamage="false"><before texture="gun" x="256" y="256"/></poly>)";
    file += R"(<poly id="glow" canDamage="false"><before texture="gun" x="256" y="256"/></poly>)";
    for (const char* gear : {"gw-gear-parent", "gw-gear-child", "gw-gear-child2", "gw-gear-child3"})
        file += std::string(R"(<poly id=")") + gear + R"(" canDamage="false"><before texture="gun" x="256" y="256"/></poly>)";
    if (withRing)
        file += R"(<poly id="gw-ring" canDamage="false"><before texture="gun" x="256" y="256"/></poly>)";
    for (int k = 1; k <= 12; ++k) {
        file += R"(<poly id="emitter)" + std::to_string(k) +
                R"(" health="10" x="410,500,500,410" y="220,220,292,292"><before texture="gw-emitter" x="256" y="256" hotspotX="-170" hotspotY="24"/>)"
                R"(<explosion name="part-boom" x="458" y="256"/><after texture="wreck" x="256" y="256"/></poly>)";
    }
    return file + "</touchable></platform>";
}

using GearWheelTest = MachinesScene;

// Uses steps of 0.02 s, so 50 frames make a second. The checks fall at 3.5, 5.5 and 7.5 s after
// the stop: before the plunge at 4 s, while the wheel is down from 5 s to 6 s, and after its
// return by 7 s.
TEST_F(GearWheelTest, ItStopsAtTheTopWobblesAndPlunges)
{
    writePlatform("gw.xml", gearWheel(true));
    auto* wheel = dynamic_cast<GearWheel*>(build("gw.xml", 256.0f, -130.0f, 50.0f));
    ASSERT_NE(wheel, nullptr);
    EXPECT_FLOAT_EQ(wheel->mWidth, 512.0f);
    EXPECT_FLOAT_EQ(wheel->findPart("emitter4")->mAngle, 90.0f);
    while (wheel->isWaiting())
        MachinesTest::frame(*wheel, 0.02f);
    EXPECT_GE(wheel->mY, -120.0f);
    // At 50 px/s a frame is 1 px, so the wheel stops less than that past -120, plus a little
    // rounding.
    EXPECT_LT(wheel->mY, -118.9f);

    // 4 s wobbling in place, then 300 px down in 1 s, 1 s there, and back.
    float lowest = wheel->mY;
    float highest = wheel->mY;
    for (int i = 0; i < 175; ++i) {
        MachinesTest::frame(*wheel, 0.02f);
        lowest = std::max(lowest, wheel->mY);
        highest = std::min(highest, wheel->mY);
    }
    EXPECT_LT(lowest, -80.0f) << "3.5 s: not yet plunged";
    for (int i = 0; i < 100; ++i) {
        MachinesTest::frame(*wheel, 0.02f);
        lowest = std::max(lowest, wheel->mY);
    }
    // 300 px down from about -120 is 180; the wobble may take some of it away.
    EXPECT_GT(lowest, 150.0f);
    for (int i = 0; i < 100; ++i)
        MachinesTest::frame(*wheel, 0.02f);
    EXPECT_LT(wheel->mY, -80.0f) << "back up after the plunge";

    // Scrolling never removes it.
    wheel->setPosition(256.0f, 2000.0f);
    wheel->updateScreenState();
    EXPECT_FALSE(wheel->isGone());
}

// Watches the level's list of pending shots frame by frame and notes when each one came and at
// which angle. In these rows the higher difficulty has the longer interval.
TEST_F(GearWheelTest, ItFiresDownFirstThenAtRandomOnADifficultyClock)
{
    struct Row
    {
        float difficulty;
        float interval;
    };
    for (const Row row : {Row{1.0f, 0.25f}, Row{3.0f, 0.325f}}) {
        Game::instance()->mDifficulty = row.difficulty;
        writePlatform("gw.xml", gearWheel(true));
        auto* wheel = dynamic_cast<GearWheel*>(build("gw.xml", 256.0f, -120.0f));
        std::vector<float> times;
        std::vector<float> angles;
        float clock = 0.0f;
        std::size_t seen = 0;
        WeaponList& pending = LevelWorld::instance()->mPendingEnemyShots;
        // Four intervals of 0.325 s are 1.3 s, so the slower row also reaches the four shots asked
        // for below.
        while (clock < 1.4f) {
            MachinesTest::frame(*wheel, 0.005f);
            clock += 0.005f;
            // The list only grows during this loop, so the shots from index seen onwards are the
            // ones of this frame.
            for (auto it = std::next(pending.begin(), static_cast<long>(seen)); it != pending.end(); ++it) {
                times.push_back(clock);
                angles.push_back((*it)->mAngle);
            }
            seen = pending.size();
        }
        ASSERT_GE(times.size(), 4u);
        EXPECT_NEAR(angles[0], 90.0f, 0.01f);
        for (std::size_t i = 1; i < angles.size(); ++i) {
            EXPECT_GE(angles[i], 45.0f);
            EXPECT_LE(angles[i], 320.0f);
            // Times are known to a frame of 0.005 s at each end, which makes 0.01 s for a gap, and
            // rounding takes the rest.
            EXPECT_NEAR(times[i] - times[i - 1], row.interval, 0.011f) << row.difficulty;
        }
        EXPECT_EQ(pending.front()->getClassName(), "GearWheelWeapon");

        // Its shots die with it.
        LevelWorld::instance()->flushPending();
        // Flushing has moved the shots to the enemy list, which also leaves the pending list empty
        // for the next row, where seen starts at 0 again.
        EXPECT_FALSE(mEnemyShots.empty());
        // Taken off the fixture's list before the delete, or a dangling pointer would stay behind
        // in it.
        mPlatforms.remove(wheel);
        delete wheel;
        EXPECT_TRUE(mEnemyShots.empty());
    }
}

// The wheel stands at (0, 0), so places on the screen and in the wheel's file are the same
// numbers.
TEST_F(GearWheelTest, ShotsAndMissilesMeetTheEmittersWhereTheyHaveTurned)
{
    writePlatform("gw.xml", gearWheel(true));
    auto* wheel = dynamic_cast<GearWheel*>(build("gw.xml", 0.0f, 0.0f));
    AbstractPart* down = wheel->findPart("emitter4");
    ASSERT_FLOAT_EQ(down->mAngle, 90.0f);
    // (256, 455) turned -90 degrees about the centre (256, 256) is (455,
    // 256), inside the emitter's polygon as written for angle 0.
    PlainShot below(256.0f, 455.0f, 4.0f);
    wheel->hitBy(&below);
    EXPECT_TRUE(below.mExplode);
    EXPECT_FLOAT_EQ(down->mHealth, 6.0f);
    EXPECT_FLOAT_EQ(down->mTint, 0.0f);
    PlainShot unturned(455.0f, 256.0f, 4.0f);
    // The shot lies where the polygon was written, so it would hit an emitter at angle 0. With
    // emitter1 turned to 90 degrees its health must not change.
    const float other = wheel->findPart("emitter1")->mHealth;
    wheel->findPart("emitter1")->mAngle = 90.0f;
    wheel->hitBy(&unturned);
    EXPECT_FLOAT_EQ(wheel->findPart("emitter1")->mHealth, other) << "the file's polygon turned away";

    // A homing missile aims 240 px out along the nearest emitter.
    mUser->setPosition(181.0f, 700.0f);
    // Set by hand, so that the parts count as on the screen for the search without a frame that
    // would turn them.
    for (const auto& record : wheel->getParts())
        record->mPart->mZone = AbstractPart::OnScreen;
    float point[2] = {0.0f, 0.0f};
    AbstractPart* target = wheel->findNearestTarget(point);
    ASSERT_NE(target, nullptr);
    EXPECT_NE(target->mName.find("emitter"), std::string::npos);
    // The expected point is worked out from whichever emitter was chosen, so the test does not fix
    // the choice. For one at 90 degrees it is (256, 496).
    const PathPoint aim = Utils::rotatePoint({256.0f + 240.0f, 256.0f}, {256.0f, 256.0f}, target->mAngle);
    EXPECT_NEAR(point[0], aim.x, 0.01f);
    EXPECT_NEAR(point[1], aim.y, 0.01f);
}

// Joins three objects through the level: the wheel stretches the stone waves, loses its emitters,
// and its ring then sets off the tank, which no call in this test touches directly.
TEST_F(GearWheelTest, TwelveBrokenPartsBreakItAndItsRingEndsTheTanks)
{
    writePlatform("tank.xml", kTank);
    auto* tank = dynamic_cast<PlatformTank*>(build("tank.xml", 100.0f, -50.0f));
    writePlatform("gw.xml", gearWheel(true));
    auto* wheel = dynamic_cast<GearWheel*>(build("gw.xml", 256.0f, -120.0f));
    EnemyDescription stones;
    stones.mName = "stone";
    stones.mDelay = 0.0f;
    stones.mDuration = 10.0f;
    // 0.5 s before the end of its 10 s. The second wave is a copy that differs in the name alone,
    // so what happens to one and not the other depends on that name.
    stones.mClock = 9.5f;
    EnemyDescription others = stones;
    others.mName = "linear-enemy";
    WaveList waves{&stones, &others};
    LevelWorld::instance()->mWaves = &waves;

    MachinesTest::frame(*wheel, 0.01f);
    EXPECT_FLOAT_EQ(stones.mDuration, 13.0f) << "a stone wave near its end grows by 3 s";
    EXPECT_FLOAT_EQ(others.mDuration, 10.0f);

    // All twelve go in the same pass, so the break must come out right even when no frame lies
    // between the losses.
    for (int k = 1; k <= 12; ++k)
        wheel->findPart("emitter" + std::to_string(k))->mHealth = -1.0f;
    wheel->process();
    EXPECT_EQ(wheel->getDestroyedParts(), 12);
    // The 13 s from before plus 20.
    EXPECT_FLOAT_EQ(stones.mDuration, 33.0f) << "20 s more at the break";
    EXPECT_FLOAT_EQ(others.mDuration, 10.0f);
    ASSERT_EQ(wheel->getDecorations().size(), 12u);
    EXPECT_NE(wheel->getDecorations().front().mEntity, nullptr) << "turning wrecks";

    // The ring flies to (125, -50), the tank hears of it, the ring flies off
    // 1000 px and the wheel goes.
    AbstractPart* ring = wheel->findPart("gw-ring");
    bool tankHeard = false;
    float clock = 0.0f;
    // The 20 s limit keeps a wheel that never leaves from hanging the test; the checks after the
    // loop then report it.
    while (!wheel->isGone() && clock < 20.0f) {
        MachinesTest::frame(*wheel, 0.02f);
        clock += 0.02f;
        // Looks at the ring only in the first frame in which the tank is exploded. Later the ring
        // is on its way off and the position would no longer fit.
        if (!tankHeard && tank->isExploded()) {
            tankHeard = true;
            // Within a frame's flight, the wheel wobbling under it.
            EXPECT_NEAR(ring->screenX(), 125.0f, 10.0f);
            EXPECT_NEAR(ring->screenY(), -50.0f, 10.0f);
        }
    }
    EXPECT_TRUE(tankHeard);
    EXPECT_TRUE(wheel->isGone());
    // The list and both waves are locals of this test, so the level must not keep a pointer to
    // them.
    LevelWorld::instance()->mWaves = nullptr;
}

// The wheel needs the barrel to fire from, and its absence has to end the build, with both the
// weapon and the platform's file in the message, rather than show up at the first shot.
TEST_F(GearWheelTest, AGearWheelWeaponWithoutACentreBarrelEndsTheProgramNamingIt)
{
    ResourceManager::instance()->getWeapon("gear-wheel")->mBarrels.clear();
    writePlatform("gw.xml", gearWheel(true));
    const std::string message = fatalMessage([&] { build("gw.xml"); });
    EXPECT_NE(message.find("The weapon gear-wheel of data\\config\\platforms\\gw.xml has no centre barrel"),
              std::string::npos)
        << message;
}

// The loop checks before each frame that the level's music still plays, so a wheel that switched
// while it was above the screen would fail here.
TEST_F(GearWheelTest, EnteringTheScreenItsMusicTakesOver)
{
    writePlatform("gw.xml", gearWheel(false));
    auto* wheel = dynamic_cast<GearWheel*>(build("gw.xml", 256.0f, -600.0f, 100.0f));
    Stream::instance()->setCurrentMusic("level-music");
    while (wheel->mScreenState != AbstractPlatform::Entering) {
        EXPECT_EQ(Stream::instance()->getCurrentMusicName(), "level-music");
        MachinesTest::frame(*wheel, 0.05f);
    }
    // The state changes during a frame, and the music follows in the next processing; one more
    // pass is therefore needed before the check.
    wheel->process();
    EXPECT_EQ(Stream::instance()->getCurrentMusicName(), "wheel-music");
}

}  // namespace

namespace {

// Reads the drawing order from the recorded calls and tells the sprites apart by texture. It
// breaks one emitter of twelve, so both whole ones and a wreck are there to be compared.
TEST_F(GearWheelTest, ItsWrecksLieOverItsPartsAndTheSupportOverEverything)
{
    writePlatform("gw.xml", gearWheel(false));
    auto* wheel = dynamic_cast<GearWheel*>(build("gw.xml", 256.0f, 0.0f));
    wheel->findPart("emitter1")->mHealth = -1.0f;
    wheel->process();
    newScene();
    wheel->render();
    const HTEXTURE emitter = ResourceManager::instance()->getSprite("gw-emitter")->GetTexture();
    const HTEXTURE wreck = ResourceManager::instance()->getSprite("wreck")->GetTexture();
    const HTEXTURE support = ResourceManager::instance()->getSprite("gw-support")->GetTexture();
    const auto& calls = hgetest::drawCalls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls.back().tex, support);
    std::size_t lastEmitter = 0;
    // The size of the list means that no wreck has been found yet. If none is drawn the value
    // stays, and the last check fails.
    std::size_t firstWreck = calls.size();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].tex == emitter)
            lastEmitter = i;
        // The second condition keeps the first match, while lastEmitter above is overwritten by
        // each later one. The last emitter before the first wreck means that no wreck lies under
        // any part.
        if (calls[i].tex == wreck && firstWreck == calls.size())
            firstWreck = i;
    }
    EXPECT_LT(lastEmitter, firstWreck);
    EXPECT_LT(firstWreck, calls.size() - 1);
}

}  // namespace
