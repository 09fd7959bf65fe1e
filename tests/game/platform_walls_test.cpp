// The spinning helicopter walls and radars.
#include "platform_support.h"

#include "cursor.h"
#include "enemy/part/abstractpart.h"
#include "helper/property.h"
#include "helper/utilsgeometry.h"
#include "platform/helicopterradar.h"
#include "platform/helicopterwall.h"
#include "weapon/shotrequest.h"
#include "weapondescription.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

// A player shot whose hit spends it.
struct WallShot : AbstractWeapon
{
    // Only position and damage are set here; a test that needs another state sets it on the
    // object, as the hit rows do with mActive. The shot lives on the stack there, so hitBy() has
    // to leave its memory to the caller.
    WallShot(float x, float y, float damage)
    {
        mX = x;
        mY = y;
        mDamage = damage;
    }
};

// Two hubs on a 400-wide wall: the right one at (300, 50) with a blade zone
// out to the right, the left one at (100, 50); an arm from each hub, 40 px
// long at angle 0 (the right arm to the right, the left arm to the left);
// a cabin between them. withHub adds a shootable hub gun at (200, 80)
// (radius 8); withoutRightImpeller leaves the right gun's impeller out.
std::string wallFile(const char* type, bool withHub = false, bool withoutRightImpeller = false)
{
    std::string file = std::string(R"(<platform type=")") + type + R"(" width="400" height="100"><touchable>)";
    // The blade zone is nested in this poly, so leaving the impeller out drops the blade as well,
    // while gun-right stays in the file without the hub it refers to.
    if (!withoutRightImpeller)
        file += R"(<poly id="impeller-right"><before texture="gun" x="300" y="50" hotspotX="10" hotspotY="10"/>
      <fly><zone id="blade" x="330" y="45" width="20" height="10"/></fly></poly>)";
    // Only gun-right carries an explosion entry. Its point (320, 50) lies 20 px along the arm from
    // the hub, which makes any turning of the burst easy to compute.
    file += R"(<poly id="gun-right" health="20" x="300,340,340,300" y="40,40,60,60">
      <before texture="vent" type="anim" x="300" y="50" hotspotX="0" hotspotY="8"/>
      <explosion name="part-boom" x="320" y="50"/></poly>
    <poly id="impeller-left"><before texture="gun" x="100" y="50" hotspotX="10" hotspotY="10"/></poly>
    <poly id="gun-left" health="20" x="60,100,100,60" y="40,40,60,60">
      <before texture="vent" type="anim" x="100" y="50" hotspotX="16" hotspotY="8"/></poly>
    <poly id="cabin" health="20" x="180,220,220,180" y="40,40,60,60">
      <before texture="vent" type="anim" x="200" y="50"/></poly>)";
    // No health is given for the hub, and the hit rows expect it to start at 100, unlike the 20 of
    // the guns and the cabin.
    if (withHub)
        file += R"(<poly id="hub" weapon="single" hotspotx="10" hotspoty="10"><before texture="gun" x="200" y="80"/></poly>)";
    return file + "</touchable></platform>";
}

// Each test starts with the art and weapon loaded and wall.xml written, but no platform built.
// Tests that need another layout write their own file first and then build it.
class WallTest : public PlatformTest
{
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        // The weapon has two left barrels and three right ones, so the number of new shots alone
        // tells which side fired. The right barrels are deliberately unsorted (340, 320, 360),
        // which lets a test see that shots come out in file order.
        folder().writeText(kWallArt, R"(<?xml version="1.0"?>
<root>
  <sprites>
    <sprite name="impeller-gun-texture" file="data\art\gun.png"/>
    <!-- What every enemy shot is built over. -->
    <sprite name="weapon-vulcan-01" file="data\art\dot.png"/>
    <sprite name="weapon-gauss-01" file="data\art\dot.png"/>
    <sprite name="weapon-gauss-02" file="data\art\dot.png"/>
  </sprites>
  <particles>
    <particle name="weapon-explosion" file="data\particles\trail.psi" sprite="shot"/>
    <particle name="gauss-2-explosion" file="data\particles\trail.psi" sprite="shot"/>
  </particles>
  <weapons>
    <weapon name="shot-helicopter-wall" type="sprite-par" sprite="shot" particle="smoke" speed="200" damage="7"
            shotDelay="2">
      <left x="80" y="50" angle="0"/>
      <left x="60" y="50" angle="0"/>
      <right x="340" y="50" angle="0"/>
      <right x="320" y="50" angle="0"/>
      <right x="360" y="50" angle="0"/>
    </weapon>
  </weapons>
</root>
)");
        // The weapon must be loaded before any wall is built: building one without it ends the
        // program, as the last test checks.
        ResourceManager::instance()->load(kWallArt);
        writePlatform("wall.xml", wallFile("helicopter-wall"));
    }

    // Steps this platform alone, with process() before update(). Nothing here takes shots out of
    // the pending list, so they pile up and a frame's volley is the growth of the list.
    static void frame(AbstractPlatform& platform, float dt)
    {
        platform.process();
        platform.update(dt);
    }

    // Returns the live list, not a copy, so callers note its size before an action and compare
    // afterwards.
    static WeaponList& pending() { return LevelWorld::instance()->mPendingEnemyShots; }

    // Counts log lines that name the hit sound, quotes included. The count runs over the whole
    // log, so a caller must subtract the value it read before the hit.
    int hitSounds() const
    {
        int count = 0;
        for (const std::string& message : logMessages())
            count += message.find("\"damage-from-weapon\"") != std::string::npos ? 1 : 0;
        return count;
    }

    // A part keeps its angle in degrees and in radians. Both are set together, since code reading
    // the one left behind would still see the old direction.
    static void turn(AbstractPart* part, float angle)
    {
        part->mAngle = angle;
        part->mAngleRad = Utils::toRadians(angle);
    }

    static constexpr const char* kWallArt = "data\\config\\wall-art.xml";
};

TEST_F(WallTest, ArmsSpinTogetherAndEachSideFansOnItsOwnClockOnceNearTheScreen)
{
    // With a width of 400 the wall wakes at y = -450, so -500 is still asleep. The 400 idle frames
    // last 4 s, twice the shot delay, so a clock that ran by mistake would have fired.
    auto* wall = dynamic_cast<HelicopterWall*>(build("wall.xml", 0.0f, -500.0f));
    ASSERT_NE(wall, nullptr);
    // The speed is only known to lie in a range, so the angle expected later is computed from the
    // getters instead of a fixed number.
    EXPECT_GE(wall->getSpinSpeed(), 20.0f);
    EXPECT_LE(wall->getSpinSpeed(), 50.0f);

    // Above -(width + 50) nothing turns and no clock runs.
    for (int i = 0; i < 400; ++i)
        frame(*wall, 0.01f);
    EXPECT_TRUE(pending().empty());
    EXPECT_FLOAT_EQ(wall->findPart("gun-right")->mAngle, 0.0f);

    // Ten pixels past the -450 limit: from here the arms turn and the clocks run, so the test's
    // own clock starts at zero too.
    wall->setPosition(0.0f, -440.0f);
    std::vector<float> right;
    std::vector<float> left;
    float clock = 0.0f;
    // At the game's 250 frames a second: a timer restarts a frame late.
    for (int i = 0; i < 1875; ++i) {
        // 1875 frames of 0.004 s make 7.5 s. The right side fires at about 2, 4 and 6 s and the
        // left at 3, 5 and 7 s; the next volley would come at 8 s, hence three of each.
        const std::size_t before = pending().size();
        frame(*wall, 0.004f);
        clock += 0.004f;
        const std::size_t fired = pending().size() - before;
        if (fired == 3)
            right.push_back(clock);
        else if (fired == 2)
            left.push_back(clock);
        else
            EXPECT_EQ(fired, 0u) << clock;
    }
    ASSERT_EQ(right.size(), 3u);
    ASSERT_EQ(left.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        // The tolerance leaves room for the late restarts, which add up: two restarts by the third
        // volley put it about 0.008 s behind, well within 0.03 s.
        EXPECT_NEAR(right[k], 2.0f + 2.0f * k, 0.03f);
        EXPECT_NEAR(left[k], 3.0f + 2.0f * k, 0.03f);
    }
    // One speed and one direction for every arm.
    const float turned = wall->findPart("gun-right")->mAngle;
    // For example, speed 40 in direction -1 gives -300 degrees after 7.5 s, which normalizes to
    // 60.
    const float expected = Utils::normalizeAngle(wall->getSpinDirection() * wall->getSpinSpeed() * 7.5f);
    // Angles just either side of zero differ by nearly 360 once normalized, so the shorter way
    // round is compared. The allowed error is what the arm turns in 0.03 s.
    const float off = Utils::normalizeAngle(turned - expected);
    EXPECT_LT(std::min(off, 360.0f - off), wall->getSpinSpeed() * 0.03f) << turned << " " << expected;
    for (const char* arm : {"impeller-right", "gun-left", "impeller-left"})
        EXPECT_FLOAT_EQ(wall->findPart(arm)->mAngle, turned) << arm;
    EXPECT_FLOAT_EQ(wall->findPart("cabin")->mAngle, 0.0f);
}

TEST_F(WallTest, AFanTurnsWithTheGunAboutItsImpellerAndAlternatesSides)
{
    WeaponDescription* weapon = ResourceManager::instance()->getWeapon("shot-helicopter-wall");
    ASSERT_NE(weapon, nullptr);
    for (const bool reflect : {false, true}) {
        // The reflect property changes the class of the shots made, Shot8 instead of Shot1;
        // positions, headings, damage and speed must be the same in both passes.
        std::map<std::string, std::string> properties;
        if (reflect)
            properties["reflect"] = "1";
        auto* wall = dynamic_cast<HelicopterWall*>(build("wall.xml", 0.0f, 0.0f, 0.0f, properties));
        ShotRequest request;
        request.mDescription = weapon;
        request.mOffsetX = 300.0f;
        request.mOffsetY = 50.0f;
        // The right barrels at 40, 20 and 60 px along the arm, turned a
        // quarter about the hub: straight below it; headings 300 +- 90.
        WeaponList shots = wall->makeShots(2, request, 300.0f);
        ASSERT_EQ(shots.size(), 3u);
        const float along[] = {40.0f, 20.0f, 60.0f};
        // The sideways turn swaps with each shot: 300 + 90 = 390, which normalizes to 30, then 300
        // - 90 = 210, then 30 again.
        const float heading[] = {30.0f, 210.0f, 30.0f};
        int index = 0;
        for (AbstractWeapon* shot : shots) {
            const PathPoint at = Utils::rotatePoint({300.0f + along[index], 50.0f}, {300.0f, 50.0f}, 300.0f);
            EXPECT_NEAR(shot->mX, at.x, 0.01f);
            EXPECT_NEAR(shot->mY, at.y, 0.01f);
            EXPECT_NEAR(Utils::normalizeAngle(shot->mAngle), heading[index], 0.01f) << index;
            EXPECT_EQ(shot->getClassName(), reflect ? "Shot8" : "Shot1");
            EXPECT_FLOAT_EQ(shot->mDamage, 7.0f);
            EXPECT_FLOAT_EQ(shot->mSpeed, 200.0f);
            // makeShots() returns the shots to its caller and they are not in the pending list, so
            // the test has to free them.
            delete shot;
            ++index;
        }
        // A side without barrels makes no shots.
        WeaponDescription rightOnly = *weapon;
        // Side 0 is the left one. The barrels are taken from a copy because the loaded description
        // is shared and the second pass of the loop still needs both sides.
        rightOnly.mBarrels.erase(0);
        request.mDescription = &rightOnly;
        EXPECT_TRUE(wall->makeShots(0, request, 0.0f).empty());
    }
}

TEST_F(WallTest, ShotsMeetTheTurnedArmsAndOnlyTheGunsLoseHealth)
{
    writePlatform("wall-hit.xml", wallFile("helicopter-wall", true));
    writePlatform("radar-hit.xml", wallFile("helicopter-radar", true));
    struct Row
    {
        const char* what;
        const char* file;
        float x;
        float y;
        float damage;
        bool active;
        int screen;
        bool explode;
        // This and the next two fields are the health left after the hit. Damage is subtracted
        // without stopping at zero: 20 - 7 = 13, but 20 - 25 = -5.
        float gun;
        float cabin;
        float hub;
        int sounds;
    };
    constexpr int kOn = AbstractPlatform::OnScreen;
    constexpr int kAbove = AbstractPlatform::Above;
    const Row rows[] = {
        // The right arm stands straight down: its outline covers (290..310, 50..90).
        {"gun where it has turned", "wall-hit.xml", 300.0f, 80.0f, 7.0f, true, kOn, true, 13.0f, 20.0f, 100.0f, 1},
        {"where the gun lay unturned", "wall-hit.xml", 330.0f, 50.0f, 7.0f, true, kOn, false, 20.0f, 20.0f, 100.0f, 0},
        {"a spent shot is still met", "wall-hit.xml", 300.0f, 80.0f, 7.0f, false, kOn, true, 13.0f, 20.0f, 100.0f, 1},
        {"wall: a killing hit is silent", "wall-hit.xml", 300.0f, 80.0f, 25.0f, true, kOn, true, -5.0f, 20.0f, 100.0f, 0},
        {"radar: a killing hit sounds", "radar-hit.xml", 300.0f, 80.0f, 25.0f, true, kOn, true, -5.0f, 20.0f, 100.0f, 1},
        {"another head stops the shot unharmed", "wall-hit.xml", 200.0f, 50.0f, 7.0f, true, kOn, true, 20.0f, 20.0f,
         100.0f, 1},
        {"wall: the hub, silent for a live shot", "wall-hit.xml", 201.0f, 81.0f, 7.0f, true, kOn, true, 20.0f, 20.0f,
         93.0f, 0},
        {"wall: the hub sounds for a spent shot", "wall-hit.xml", 201.0f, 81.0f, 7.0f, false, kOn, true, 20.0f, 20.0f,
         93.0f, 1},
        {"radar: the hub always sounds", "radar-hit.xml", 201.0f, 81.0f, 7.0f, true, kOn, true, 20.0f, 20.0f, 93.0f, 1},
        {"the hub above the screen is unharmed", "wall-hit.xml", 201.0f, 81.0f, 7.0f, true, kAbove, true, 20.0f, 20.0f,
         100.0f, 0},
    };
    for (const Row& row : rows) {
        AbstractPlatform* wall = build(row.file, 0.0f, 0.0f);
        turn(wall->findPart("gun-right"), 90.0f);
        for (const auto& record : wall->getParts())
            record->mPart->mOriginY = 0.0f;
        // Setting the state directly lets the row above the screen use the same shot coordinates
        // as the rows on it.
        wall->mScreenState = row.screen;
        const int soundsBefore = hitSounds();
        WallShot shot(row.x, row.y, row.damage);
        shot.mActive = row.active;
        wall->hitBy(&shot);
        EXPECT_EQ(shot.mExplode, row.explode) << row.what;
        EXPECT_FLOAT_EQ(wall->findPart("gun-right")->mHealth, row.gun) << row.what;
        EXPECT_FLOAT_EQ(wall->findPart("cabin")->mHealth, row.cabin) << row.what;
        EXPECT_FLOAT_EQ(wall->findPart("hub")->mHealth, row.hub) << row.what;
        EXPECT_EQ(hitSounds() - soundsBefore, row.sounds) << row.what;
        // Breaking is the work of process(), which is not called here, so even the gun at -5 is
        // still found and has not burst.
        EXPECT_TRUE(mExplosions.empty()) << row.what << ": no damage explosion";
    }
}

TEST_F(WallTest, ABrokenGunBurstsWhereItHasTurnedAndSilencesItsSide)
{
    struct Row
    {
        float angle;
        float x;
        float y;
        bool hidden;
    };
    // The explosion point (320, 50): an offset at angle 0, else turned about
    // the hub (300, 50) onto the screen. A hidden gun breaks all the same.
    for (const Row row : {Row{0.0f, 320.0f, 50.0f, false}, Row{90.0f, 300.0f, 70.0f, false},
                          Row{90.0f, 300.0f, 70.0f, true}}) {
        AbstractPlatform* wall = build("wall.xml", 0.0f, 0.0f);
        // At 90 degrees the offset (20, 0) from the hub becomes (0, 20), which moves the burst
        // from (320, 50) to (300, 70).
        turn(wall->findPart("gun-right"), row.angle);
        wall->findPart("gun-right")->mVisible = !row.hidden;
        wall->findPart("gun-right")->mHealth = 0.0f;
        // The gun is only required to be gone after the second pass, so nothing is checked between
        // the two.
        wall->process();
        wall->process();
        EXPECT_EQ(wall->findPart("gun-right"), nullptr);
        ASSERT_FALSE(mExplosions.empty());
        EXPECT_NEAR(mExplosions.back()->mX, row.x, 0.01f) << row.angle;
        EXPECT_NEAR(mExplosions.back()->mY, row.y, 0.01f) << row.angle;
        for (Explosion* explosion : mExplosions)
            delete explosion;
        // Emptying the list along with the deletes leaves no dangling pointers, and keeps the next
        // row from passing on this row's explosion.
        mExplosions.clear();

        const std::size_t before = pending().size();
        // These actions fire at once, without waiting for the clocks. Three or five new shots
        // would mean that the right side still fires.
        wall->onAction("fire-right");
        wall->onAction("fire-left");
        EXPECT_EQ(pending().size() - before, 2u) << "only the left side fires";

        // Its impeller shot away, the left side falls silent too.
        wall->findPart("impeller-left")->mHealth = 0.0f;
        // The left gun itself is unhurt. The size noted before the first volley is still the base,
        // so a total of 2 means this second order added nothing.
        wall->process();
        wall->process();
        ASSERT_EQ(wall->findPart("impeller-left"), nullptr);
        wall->onAction("fire-left");
        EXPECT_EQ(pending().size() - before, 2u);
    }
}

TEST_F(WallTest, BladeZonesTurnWithTheirArmAndOnlyGodModeSparesTheShip)
{
    AbstractPlatform* wall = build("wall.xml", 0.0f, 0.0f);
    // The blade (330..350, 45..55) turned a quarter about (300, 50) covers
    // (295..305, 80..100).
    turn(wall->findPart("impeller-right"), 90.0f);
    // With every outline point at zero the ship shrinks to a single point at the cursor, so each
    // case tests exactly one position against the blade.
    for (User::OutlinePoint& point : mUser->mOutline)
        point = User::OutlinePoint{0.0f, 0.0f, 0.0f};
    // The box contains the points of all the cases, so it cannot be what tells a hit from a miss.
    mUser->mBoundingRect = hgeRect(250.0f, 50.0f, 350.0f, 150.0f);
    struct Case
    {
        float x;
        float y;
        bool god;
        bool dies;
    };
    // (340, 50) lies inside the blade as it was before turning and must now be harmless. The last
    // case repeats the deadly point with god mode on.
    for (const Case c : {Case{300.0f, 90.0f, false, true}, Case{340.0f, 50.0f, false, false},
                         Case{300.0f, 90.0f, true, false}}) {
        // The first case kills the ship, so it is revived each time. process() takes no time step,
        // and the arm stays at 90 degrees throughout.
        mUser->mDeathState = User::kAlive;
        LevelWorld::instance()->mGodMode = c.god;
        Cursor::instance()->mX = c.x;
        Cursor::instance()->mY = c.y;
        wall->process();
        EXPECT_EQ(mUser->mDeathState != User::kAlive, c.dies) << c.x << ", " << c.y << " god " << c.god;
    }
    mUser->mDeathState = User::kAlive;
    // The world is a shared instance, so god mode must not be left on for whatever runs next.
    LevelWorld::instance()->mGodMode = false;
}

TEST_F(WallTest, MissilesAimAtTheMuzzleOfTheNearestGun)
{
    AbstractPlatform* wall = build("wall.xml", 0.0f, 0.0f);
    wall->process();
    turn(wall->findPart("gun-right"), 90.0f);
    // The right muzzle (530, 10) turned a quarter about (300, 50): (340, 280).
    Cursor::instance()->mX = 340.0f - Property::getFloatRef("user-width") / 2.0f;
    // Taking off half the ship's size puts its centre at (340, 300), 20 px below the muzzle. The
    // muzzle's offset (230, -40) from the hub becomes (40, 230) after the quarter turn, hence
    // (340, 280).
    Cursor::instance()->mY = 300.0f - Property::getFloatRef("user-height") / 2.0f;
    float point[2] = {0.0f, 0.0f};
    EXPECT_EQ(wall->findNearestTarget(point), wall->findPart("gun-right"));
    EXPECT_NEAR(point[0], 340.0f, 0.01f);
    EXPECT_NEAR(point[1], 280.0f, 0.01f);
}

TEST_F(WallTest, TheRadarIsALargeThreeArmedWallThatStaysLongerBelow)
{
    writePlatform("radar.xml", R"(<platform type="helicopter-radar" width="100" height="100"><touchable>
    <poly id="impeller1"><before texture="gun" x="50" y="50"/></poly>
    <poly id="impeller2"><before texture="gun" x="50" y="50"/></poly>
    <poly id="impeller3"><before texture="gun" x="50" y="50"/></poly></touchable></platform>)");
    auto* radar = dynamic_cast<HelicopterRadar*>(build("radar.xml", 0.0f, 0.0f));
    ASSERT_NE(radar, nullptr);
    // The file says 100 by 100; the radar replaces that with its own size.
    EXPECT_FLOAT_EQ(radar->mWidth, 500.0f);
    EXPECT_FLOAT_EQ(radar->mHeight, 500.0f);
    const float start[] = {0.0f, 120.0f, 240.0f};
    for (int k = 0; k < 3; ++k)
        EXPECT_FLOAT_EQ(radar->findPart("impeller" + std::to_string(k + 1))->mAngle, start[k]);
    for (int i = 0; i < 100; ++i)
        frame(*radar, 0.01f);
    EXPECT_TRUE(pending().empty()) << "a radar never fires";
    const float turned = radar->findPart("impeller1")->mAngle;
    EXPECT_NE(turned, 0.0f);
    // The speed is not fixed, so the gap between two arms is compared, normalized because one arm
    // may have passed 360 before the other.
    EXPECT_NEAR(Utils::normalizeAngle(radar->findPart("impeller2")->mAngle - turned), 120.0f, 0.01f);

    // The wall (400 x 100, its width standing for its height) and the radar
    // (500 x 500) against the screen, by their top edge y.
    AbstractPlatform* wall = build("wall.xml", 0.0f, 0.0f);
    struct Case
    {
        AbstractPlatform* platform;
        float y;
        int state;
    };
    // The wall counts as a circle of radius 200 about y + 50: -251 + 250 = -1 is above the screen,
    // and 919 - 150 = 769 is past its 768 px. The radar is kept for another 500 px, its own
    // height: at 769 it still counts as on screen, at 1269 it is gone.
    const Case cases[] = {
        {wall, -251.0f, AbstractPlatform::Above},  // bottom edge 50 + 200 above the top
        {wall, 518.0f, AbstractPlatform::OnScreen},
        {wall, 918.0f, AbstractPlatform::OnScreen},  // the circle's top edge at 768 keeps the last state
        {wall, 919.0f, AbstractPlatform::Gone},
        {radar, 769.0f, AbstractPlatform::OnScreen},
        {radar, 1269.0f, AbstractPlatform::Gone},
    };
    for (const Case& c : cases) {
        // The state is reset before each case because a position on the limit keeps the previous
        // one, and the result would otherwise depend on the order of the rows.
        c.platform->mScreenState = AbstractPlatform::OnScreen;
        c.platform->setPosition(0.0f, c.y);
        c.platform->updateScreenState();
        EXPECT_EQ(c.platform->mScreenState, c.state) << c.y;
    }
}

TEST_F(WallTest, AGunWithoutItsImpellerOrAMissingWeaponEndsTheProgramNamingThem)
{
    writePlatform("broken.xml", wallFile("helicopter-wall", false, true));
    // Building alone must fail, before any frame runs, and the message has to name both the absent
    // impeller and the file.
    const std::string broken = fatalMessage([&] { build("broken.xml"); });
    EXPECT_NE(broken.find("\"impeller-right\""), std::string::npos) << broken;
    EXPECT_NE(broken.find("broken.xml"), std::string::npos) << broken;

    // Arms that are missing only do not spin.
    writePlatform("bare.xml", R"(<platform type="helicopter-wall" width="400" height="100"><touchable>
    <poly id="cabin" health="20" x="180,220,220,180" y="40,40,60,60"><before texture="vent" type="anim" x="200" y="50"/></poly>
    </touchable></platform>)");
    AbstractPlatform* bare = build("bare.xml", 0.0f, 0.0f);
    // These frames last 3 s, longer than the 2 s shot delay, so a side with no gun would have had
    // time to fire.
    for (int i = 0; i < 300; ++i)
        frame(*bare, 0.01f);
    EXPECT_TRUE(pending().empty());

    // wall.xml is unchanged and builds in the other tests, so the unloaded art is the only
    // difference. This comes last because the builds above need the weapon.
    ResourceManager::instance()->unload(kWallArt);
    const std::string missing = fatalMessage([&] { build("wall.xml"); });
    EXPECT_NE(missing.find("shot-helicopter-wall"), std::string::npos) << missing;
    EXPECT_NE(missing.find("wall.xml"), std::string::npos) << missing;
}

}  // namespace
