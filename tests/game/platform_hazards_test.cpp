// The laser barrier, the burners, the stone platform, the solar panels and
// the flame thrower.
#include "platform_support.h"

#include "enemy/part/abstractpart.h"
#include "entity/entity.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "level/barshield.h"
#include "modifier/modifiable.h"
#include "platform/flamethrower.h"
#include "platform/platformbarrier.h"
#include "platform/platformflame.h"
#include "platform/platformvilka.h"
#include "platform/solar.h"
#include "platform/solar2.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// A plain player shot: its hit spends it unless keepActive.
struct HazardTestShot : AbstractWeapon
{
    // Damage defaults to 5, less than the health of the parts here, so a test that wants a kill in
    // one hit passes its own value.
    HazardTestShot(float x, float y, float damage = 5.0f)
    {
        mX = x;
        mY = y;
        mDamage = damage;
    }
    // With mKeepActive set, the base hit is skipped and the shot stays in the state it had. The
    // other tests rely on the base call to clear mActive, which is how they see that a shot was
    // spent.
    void hit(AbstractEntity* target) override
    {
        if (!mKeepActive)
            AbstractWeapon::hit(target);
        ++mHits;
    }
    bool mKeepActive = false;
    int mHits = 0;
};

class HazardsTest : public PlatformTest
{
protected:
    // The base set-up comes first, because folder() and the resource manager are used right after
    // it. The images are written before the load that names them.
    void SetUp() override
    {
        PlatformTest::SetUp();
        // Four frames of 512 by 64 side by side, which must agree with frames, width and height in
        // the animation entries below.
        folder().writePng("data\\art\\laser.png", 512 * 4, 64);
        folder().writePng("data\\art\\flame-long.png", 512 * 4, 64);
        folder().writeText(kHazardArt, R"(<?xml version="1.0"?>
<root>
  <sprites>
    <sprite name="line" file="data\art\gun.png"/>
    <sprite name="shield-enemy" file="data\art\shield.png"/>
    <sprite name="laser-vilka" file="data\art\ring.png"/>
  </sprites>
  <animations>
    <animation name="laser" file="data\art\laser.png" frames="4" width="512" height="64" fps="20"/>
    <animation name="tank-flame-long" file="data\art\flame-long.png" frames="4" width="512" height="64" fps="20"/>
    <animation name="flame-anim" file="data\art\vent.png" frames="4" width="16" height="16" fps="10"/>
    <animation name="solar-light" file="data\art\vent.png" frames="4" width="16" height="16" fps="10"/>
  </animations>
  <particles>
    <particle name="laser-platform" file="data\particles\trail.psi" sprite="shot"/>
  </particles>
</root>
)");
        ResourceManager::instance()->load(kHazardArt);
    }

    // One game step: process, then update with dt in seconds. A dt of 0 still runs both calls but
    // lets no time pass, which some tests use to see the logic alone.
    static void frame(AbstractPlatform& platform, float dt)
    {
        platform.process();
        platform.update(dt);
    }
    static void frames(AbstractPlatform& platform, int count, float dt)
    {
        for (int i = 0; i < count; ++i)
            frame(platform, dt);
    }
    // Looks through the parts the platform still holds, so false means either that the zone was
    // removed or that its part is gone. A test that cares about the difference has to check the
    // part as well.
    static bool hasZone(const AbstractPlatform& platform, const std::string& id)
    {
        for (const auto& record : platform.getParts())
            for (const FlyZone& zone : record->mFlyZones)
                if (zone.mId == id)
                    return true;
        return false;
    }

    static constexpr const char* kHazardArt = "data\\config\\hazard-art.xml";
};

// Two generators of 40 by 30 with 10 health each, and a beam that cannot be damaged but carries
// the zone "path". Each generator reports its loss through its own action.
const char* const kBarrier = R"(<platform type="platformbarrier" sprite="deck">
  <touchable>
    <poly id="generator-left" health="10" x="0,40,40,0" y="0,0,30,30"><before texture="body"/>
      <action name="turn-off-left"/></poly>
    <poly id="generator-right" health="10" x="60,100,100,60" y="0,0,30,30"><before texture="body" x="60"/>
      <action name="turn-off-right"/></poly>
    <poly id="beam" canDamage="false"><before texture="gun" x="50" y="40"/>
      <fly><zone id="path" x="0" y="40" width="100" height="20"/></fly></poly>
  </touchable>
</platform>)";

// The first generator falls to a real shot and the second by setting its health, so both ways into
// the breakdown are run.
TEST_F(HazardsTest, BarrierBreaksDownAtTheSecondDestroyedGenerator)
{
    writePlatform("barrier.xml", kBarrier);
    auto* barrier = dynamic_cast<PlatformBarrier*>(build("barrier.xml", 0.0f, 100.0f));
    ASSERT_NE(barrier, nullptr);
    frames(*barrier, 5, 0.01f);

    // Shots meet a generator by its outline.
    HazardTestShot shot(20.0f, 115.0f, 10.0f);
    // The installation stands at (0, 100), so the shot at (20, 115) is at (20, 15) inside the left
    // outline. Its damage of 10 takes exactly the 10 health, hence the check for zero or less.
    barrier->hitBy(&shot);
    EXPECT_FALSE(shot.mActive);
    EXPECT_LE(barrier->findPart("generator-left")->mHealth, 0.0f);
    // The hit only lowers the health; the frames let the installation find the dead part and run
    // its action.
    frames(*barrier, 2, 0.01f);
    EXPECT_EQ(barrier->getEvents(), 1);
    // One lost generator is counted but changes nothing yet: the laser plays, the line stays put
    // and the zone is still there.
    EXPECT_TRUE(barrier->getLaser()->getAnimation()->IsPlaying());
    EXPECT_FALSE(barrier->getLine()->hasModifiers());
    EXPECT_TRUE(hasZone(*barrier, "path"));

    barrier->findPart("generator-right")->mHealth = 0.0f;
    frames(*barrier, 2, 0.01f);
    EXPECT_EQ(barrier->getEvents(), 2);
    EXPECT_FALSE(barrier->getLaser()->getAnimation()->IsPlaying());
    EXPECT_FALSE(hasZone(*barrier, "path"));
    // The beam part must survive, which shows that the zone itself was taken out and not lost
    // along with its part.
    EXPECT_NE(barrier->findPart("beam"), nullptr);
    // HGE sets the age of a stopped particle system to exactly -2, so an exact comparison is right
    // here.
    EXPECT_EQ(barrier->getLeftEmitter()->getParticleSystem()->GetAge(), -2.0f);

    // The laser fades at 200 per second; the line flies off at 245 degrees.
    const float lineX = barrier->getLine()->mX;
    // The start is kept because the line is measured by how far it moves from here.
    const float lineY = barrier->getLine()->mY;
    frames(*barrier, 100, 0.01f);
    // The top byte of the colour is the alpha. After 100 frames of 0.01 s it should be 255 - 200 =
    // 55, and the margin covers the frames already run since the breakdown.
    const float alpha = static_cast<float>(barrier->getLaser()->getAnimation()->GetColor() >> 24);
    EXPECT_NEAR(alpha, 255.0f - 200.0f * 1.0f, 6.0f);
    EXPECT_LT(barrier->getLine()->mX, lineX);
    EXPECT_LT(barrier->getLine()->mY, lineY);
    // 0.906 is the sine of 245 degrees without its sign. At 70 px per second the line rises about
    // 63 px in this one second, and y grows downwards.
    EXPECT_NEAR(barrier->getLine()->mY - lineY, -70.0f * 0.906f, 3.0f);

    // After 900 px it is gone.
    frames(*barrier, 1300, 0.01f);
    // With the second before, 14 s at 70 px per second make 980 px, past the 900. The line is
    // asked for anew because a pointer taken earlier would no longer be valid.
    EXPECT_EQ(barrier->getLine(), nullptr);
}

TEST_F(HazardsTest, BarrierWithoutPathStillBreaksDown)
{
    writePlatform("nopath.xml", R"(<platform type="platformbarrier" sprite="deck">
  <touchable><poly id="g" health="10" x="0,40,40,0" y="0,0,30,30"><before texture="body"/></poly></touchable>
</platform>)");
    auto* barrier = dynamic_cast<PlatformBarrier*>(build("nopath.xml"));
    // The names match no action in the file: two actions of whatever name bring the barrier down,
    // even with no "path" zone to remove.
    barrier->onAction("a");
    barrier->onAction("b");
    EXPECT_FALSE(barrier->getLaser()->getAnimation()->IsPlaying());
    EXPECT_TRUE(barrier->getLine()->hasModifiers());
}

TEST_F(HazardsTest, ForkBeamsFlowBackAt512AndTurnOffOneSide)
{
    writePlatform("vilka.xml", R"(<platform type="platformvilka" sprite="deck">
  <touchable><poly id="beams" canDamage="false"><before texture="gun"/>
    <fly><zone id="left-laser" x="0" y="0" width="10" height="10"/>
         <zone id="right-laser" x="0" y="20" width="10" height="10"/></fly></poly></touchable>
</platform>)");
    auto* vilka = dynamic_cast<PlatformVilka*>(build("vilka.xml", 10.0f, 20.0f));
    ASSERT_NE(vilka, nullptr);
    LaserVilka& left = vilka->beam(0);
    // The installation is at (10, 20), so the beams start 256 to the right of it, at 29 and 68
    // below it.
    EXPECT_FLOAT_EQ(left.mStartX, 266.0f);
    EXPECT_FLOAT_EQ(left.mBeamY, 49.0f);
    EXPECT_FLOAT_EQ(vilka->beam(1).mBeamY, 88.0f);
    float leftmost = left.mBeamX;
    // A beam that stood still would also pass the check on the leftmost position, so a move to the
    // right must be seen at least once.
    bool jumped = false;
    for (int i = 0; i < 400; ++i) {
        const float before = left.mBeamX;
        frame(*vilka, 0.01f);
        leftmost = std::min(leftmost, left.mBeamX);
        jumped = jumped || left.mBeamX > before;
    }
    EXPECT_TRUE(jumped);
    // The beam must turn back before it is a full 512 left of its start, that is before x = -246.
    EXPECT_GT(leftmost, 266.0f - 512.0f);

    vilka->onAction("turn-off-left");
    EXPECT_FALSE(hasZone(*vilka, "left-laser"));
    EXPECT_TRUE(hasZone(*vilka, "right-laser"));
    // A frame of no length lets the beams take up the change without using up any of the time of
    // the new modifiers.
    frame(*vilka, 0.0f);
    EXPECT_TRUE(left.hasModifiers());
    EXPECT_FALSE(vilka->beam(1).hasModifiers());
}

// The "boundingbox" part is what the tests watch: it is visible while the flame is up. The scale
// of 1.5 is the size the flame reaches.
const char* const kFlame = R"(<platform type="platform-flame" sprite="deck">
  <properties><property name="scale" value="1.5"/></properties>
  <touchable>
    <poly id="engine" health="10" x="0,40,40,0" y="0,0,30,30"><before texture="body"/>
      <action name="engine-explode"/></poly>
    <poly id="boundingbox" canDamage="false"><before texture="gun" x="50" y="40"/></poly>
  </touchable>
  <animation><anim name="flame-anim" id="flame"/></animation>
</platform>)";

TEST_F(HazardsTest, FlameFlaresUpAfterOneToThreeSecondsThenUpThreeDownTwo)
{
    writePlatform("flame.xml", kFlame);
    for (int seed = 1; seed <= 3; ++seed) {
        // Seeded before the build, so that a delay drawn there or in the frames is the same on
        // each run.
        mHge->Random_Seed(seed);
        AbstractPlatform* flame = build("flame.xml", 100.0f, 100.0f);
        const AbstractPart* box = flame->findPart("boundingbox");
        EXPECT_FALSE(box->mVisible);
        // Negative means no flare seen yet, which keeps the first delay apart from the later
        // spans.
        int firstUp = -1;
        int lastChange = 0;
        bool shown = false;
        std::vector<int> spans;
        // 15 s of frames. Even the latest start at 302 leaves room for the 300 up and 200 down
        // that are checked.
        for (int i = 1; i <= 1500; ++i) {
            frame(*flame, 0.01f);
            // Only changes are recorded. Up at frame 150, down at 450 and up again at 650 would
            // give firstUp 150 and spans 300 and 200.
            if (box->mVisible != shown) {
                shown = box->mVisible;
                if (firstUp < 0)
                    firstUp = i;
                else
                    spans.push_back(i - lastChange);
                lastChange = i;
            }
        }
        // One to three seconds are 100 to 300 frames, with two more allowed for the steps between
        // timer and change.
        EXPECT_GE(firstUp, 100) << seed;
        EXPECT_LE(firstUp, 302) << seed;
        ASSERT_GE(spans.size(), 2u) << seed;
        EXPECT_NEAR(spans[0], 300, 3) << seed;
        EXPECT_NEAR(spans[1], 200, 3) << seed;
    }
}

TEST_F(HazardsTest, AlwaysFlameStaysUpAndTheEngineLossPutsItOut)
{
    writePlatform("flame.xml", kFlame);
    // The extra property given to the build makes the flame start up at once, without the timer
    // modifiers of the normal cycle.
    AbstractPlatform* flame = build("flame.xml", 100.0f, 100.0f, 0.0f, {{"always", "1"}});
    const AbstractPart* box = flame->findPart("boundingbox");
    EXPECT_TRUE(box->mVisible);
    EXPECT_FALSE(dynamic_cast<Modifiable*>(flame)->hasModifiers());
    frames(*flame, 100, 0.01f);
    Entity* entity = flame->findAnimation("flame")->mEntity.get();
    EXPECT_NEAR(entity->mScale, 1.5f, 1e-4f);

    // Losing the engine hides the box within one frame, while the picture takes longer to fade.
    flame->findPart("engine")->mHealth = 0.0f;
    frame(*flame, 0.01f);
    EXPECT_FALSE(box->mVisible);
    frames(*flame, 50, 0.01f);
    const float alpha = static_cast<float>(entity->getAnimation()->GetColor() >> 24);
    // Half a second at 450 per second leaves 255 - 225 = 30. The scale check after it shows that
    // the flame fades without shrinking.
    EXPECT_NEAR(alpha, 255.0f - 450.0f * 0.5f, 10.0f);
    EXPECT_NEAR(entity->mScale, 1.5f, 1e-4f);
}

TEST_F(HazardsTest, FlameWithoutScaleIsFatalAndFarAboveRunsNothing)
{
    writePlatform("noscale.xml", R"(<platform type="platform-flame" sprite="deck">
  <animation><anim name="flame-anim" id="flame"/></animation></platform>)");
    // "always" raises the flame during the build, so the missing scale is met there. The expected
    // text must match in full, backslashes included.
    EXPECT_EQ(fatalMessage([&] { build("noscale.xml", 100.0f, 100.0f, 0.0f, {{"always", "1"}}); }),
              "property not found in platform scale (data\\config\\platforms\\noscale.xml)");

    writePlatform("flame.xml", kFlame);
    // Five seconds would be past the latest first flare, but at y = -1000 the box must still be
    // hidden.
    AbstractPlatform* flame = build("flame.xml", 100.0f, -1000.0f);
    frames(*flame, 500, 0.01f);
    EXPECT_FALSE(flame->findPart("boundingbox")->mVisible);
}

TEST_F(HazardsTest, StoneCountsHitsOfShotsThatStayActive)
{
    writePlatform("stone.xml", R"(<platform type="platform-stone" sprite="deck">
  <touchable>
    <poly id="core" head="true" health="20" x="0,40,40,0" y="0,0,30,30"><before texture="body"/></poly>
  </touchable>
</platform>)");
    AbstractPlatform* stone = build("stone.xml", 100.0f, 100.0f);
    HazardTestShot shot(110.0f, 110.0f, 5.0f);
    // The shot is not spent by its hit, so the damage has to be counted from the contact and not
    // from the shot going inactive: 20 - 5 = 15.
    shot.mKeepActive = true;
    stone->hitBy(&shot);
    EXPECT_FLOAT_EQ(stone->findPart("core")->mHealth, 15.0f);
    // An inactive shot is still tested.
    shot.mActive = false;
    shot.mExplode = false;
    stone->hitBy(&shot);
    EXPECT_FLOAT_EQ(stone->findPart("core")->mHealth, 10.0f);
}

// Shots cannot damage the nozzle, so a test that wants it destroyed sets its health to zero
// itself. Builds may replace "angle-part" with their own value.
const char* const kThrower = R"(<platform type="flame-thrower" sprite="deck">
  <properties><property name="angle-part" value="0"/></properties>
  <touchable>
    <poly id="flame-thrower" health="10" canDamage="false"><before texture="gun" x="0" y="0"/>
      <action name="explode"/></poly>
  </touchable>
</platform>)";

TEST_F(HazardsTest, FlameThrowerBurnsABandBelowItsAxis)
{
    writePlatform("thrower.xml", kThrower);
    // The muzzle at angle 0 is (120, 47) from the installation at (0, 300).
    const float muzzleX = 120.0f;
    const float muzzleY = 347.0f;
    struct Case
    {
        float along;
        float across;
        bool burns;
    };
    // In turn: within reach and below the axis, the same distance but above the axis, and below
    // the axis but beyond the reach.
    for (const Case& c : {Case{300.0f, 10.0f, true}, Case{300.0f, -10.0f, false}, Case{520.0f, 10.0f, false}}) {
        auto* thrower = dynamic_cast<FlameThrower*>(build("thrower.xml", 0.0f, 300.0f));
        // Only the ship's first outline point lies in the band.
        const User::OutlinePoint point = mUser->mOutline[0];
        // Places the ship so that outline point 0 lands at the wanted offset from the muzzle. In
        // the first case that is (420, 357) on the screen.
        mUser->mShipX = muzzleX + c.along - point.x;
        mUser->mShipY = muzzleY + c.across - point.y;
        // The other points are moved far away, so that point 0 alone decides whether the flame
        // touches the ship.
        for (std::size_t i = 1; i < mUser->mOutline.size(); ++i)
            mUser->mOutline[i] = {-5000.0f, -5000.0f, 0.0f};
        mUser->mShieldRadius = 10000.0f;
        // The shield is restored for each case, since the burn of the first one would otherwise
        // carry over.
        mHud->mShield->setDamagePercent(0.0f);
        const int shield = mHud->mShield->getPercent();
        frame(*thrower, 0.0f);
        // The id has to be spelled just as the thrower registers it. The delay must exist only
        // after a burn.
        EXPECT_EQ(static_cast<Modifiable*>(thrower)->findModifierById("delay-befor-damage") != nullptr, c.burns)
            << c.along << " " << c.across;
        EXPECT_EQ(mHud->mShield->getPercent() < shield, c.burns) << shield;
        mUser->mOutline[0] = point;
    }
}

TEST_F(HazardsTest, FlameThrowerFoldsItsAngleAndGoesOut)
{
    writePlatform("thrower.xml", kThrower);
    // Angles are brought into one turn: 370 - 360 = 10 and -30 + 360 = 330.
    for (const auto& [given, folded] : {std::pair{370.0f, 10.0f}, std::pair{-30.0f, 330.0f}}) {
        auto* thrower = dynamic_cast<FlameThrower*>(
            build("thrower.xml", 0.0f, 0.0f, 0.0f, {{"angle-part", std::to_string(given)}}));
        EXPECT_NEAR(thrower->findPart("flame-thrower")->mAngle, folded, 1e-3f);
        ASSERT_NE(thrower->getFlame(), nullptr);
        thrower->onAction("explode");
        EXPECT_EQ(thrower->getFlame(), nullptr);
        // A second "explode" comes when the flame is already gone and must be harmless.
        thrower->onAction("explode");
    }
    writePlatform("noangle.xml", R"(<platform type="flame-thrower" sprite="deck">
  <touchable><poly id="flame-thrower"><before texture="gun"/></poly></touchable></platform>)");
    EXPECT_EQ(fatalMessage([&] { build("noangle.xml"); }),
              "property not found in platform angle-part (data\\config\\platforms\\noangle.xml)");
}

TEST_F(HazardsTest, NumbersThatAreNotNumbersWarnNamingFileAndProperty)
{
    struct Case
    {
        const char* file;
        const char* platform;
        const char* property;
    };
    const Case cases[] = {
        {"badscale.xml", kFlame, "scale"},
        {"badangle.xml", kThrower, "angle-part"},
    };
    for (const Case& c : cases) {
        writePlatform(c.file, c.platform);
        // Both builds get "always", which makes the flame start at once; the bad number is passed
        // over the good one in the file.
        build(c.file, 0.0f, 300.0f, 0.0f, {{c.property, "wide"}, {"always", "1"}});
        const std::string warning = std::string("WARNING: data\\config\\platforms\\") + c.file + ": property \"" +
                                    c.property + "\" \"wide\" is not a number; 0 used";
        const auto messages = logMessages();
        // The whole line must be equal, but it may stand anywhere in the log among other messages.
        EXPECT_NE(std::find(messages.begin(), messages.end(), warning), messages.end()) << warning;
    }
}

TEST_F(HazardsTest, FlameThrowerNozzleShotAwayTakesItsSwingAlong)
{
    writePlatform("thrower.xml", kThrower);
    auto* thrower = dynamic_cast<FlameThrower*>(build("thrower.xml", 0.0f, 300.0f));
    ASSERT_NE(thrower, nullptr);
    frames(*thrower, 5, 0.01f);
    // The swing has to exist first, or its absence at the end would show nothing.
    ASSERT_NE(thrower->findModifierById("nozzle-swing"), nullptr);
    thrower->findPart("flame-thrower")->mHealth = 0.0f;
    // The nozzle is deleted in the pass; the frames after it must not turn it.
    frames(*thrower, 50, 0.01f);
    EXPECT_EQ(thrower->findPart("flame-thrower"), nullptr);
    EXPECT_EQ(thrower->getFlame(), nullptr);
    EXPECT_EQ(thrower->findModifierById("nozzle-swing"), nullptr);
}

TEST_F(HazardsTest, SolarShowsWhenItComesInRangeAndExplodeHidesTheBeam)
{
    writePlatform("solar.xml", R"(<platform type="solar" sprite="deck">
  <animation><anim name="solar-light"/></animation></platform>)");
    auto* solar = dynamic_cast<Solar*>(build("solar.xml", 100.0f, -200.0f, 100.0f));
    // Deck 80 high: shown once y reaches -130.
    while (solar->mY < -130.5f) {
        frame(*solar, 0.01f);
        EXPECT_FALSE(solar->isShown()) << solar->mY << " " << solar->mHeight;
    }
    frames(*solar, 2, 0.01f);
    EXPECT_TRUE(solar->isShown());
    Entity* light = solar->findAnimation("solar-light")->mEntity.get();
    EXPECT_TRUE(light->hasModifiers());
    // The light is hidden at once, but its modifiers are checked only after the next frame.
    solar->onAction("explode");
    EXPECT_FALSE(light->mVisible);
    frame(*solar, 0.01f);
    EXPECT_FALSE(light->hasModifiers());
}

TEST_F(HazardsTest, Solar2FlashesOneShieldAndPassesShotsOutsideItsCircle)
{
    writePlatform("solar2.xml", R"(<platform type="solar2" sprite="deck">
  <touchable><poly id="cell" health="10" x="0,100,100,0" y="0,0,80,80"><before texture="body"/></poly></touchable>
</platform>)");
    auto* panel = dynamic_cast<Solar2*>(build("solar2.xml", 100.0f, 100.0f));
    // The deck's centre is (150, 140), so this shot is in the middle of the circle and is spent on
    // the shield.
    HazardTestShot inside(150.0f, 140.0f);
    panel->hitBy(&inside);
    EXPECT_FALSE(inside.mActive);
    frame(*panel, 0.1f);
    ASSERT_EQ(panel->entityCount(), 1u);
    // The second shot lands 10 from the centre while the first flash is still there. It must reuse
    // that flash, leaving one entity with alpha near 150.
    HazardTestShot again(160.0f, 140.0f);
    panel->hitBy(&again);
    frame(*panel, 0.01f);
    EXPECT_EQ(panel->entityCount(), 1u);
    auto* shield = dynamic_cast<Entity*>(panel->findEntityByName("shield"));
    EXPECT_NEAR(static_cast<float>(shield->getSprite()->GetColor() >> 24), 150.0f, 6.0f);
    // Both shots were inside the cell's polygon, yet its health is untouched: the shield takes
    // them.
    EXPECT_FLOAT_EQ(panel->findPart("cell")->mHealth, 10.0f);

    // A corner of the deck lies outside the circle of radius 100 / 1.9.
    HazardTestShot corner(102.0f, 102.0f);
    // This point is 48 and 38 from the centre, about 61 away and outside the radius of about 52.6,
    // so the shot flies on.
    panel->hitBy(&corner);
    EXPECT_TRUE(corner.mActive);
    // The flash fades and leaves.
    frames(*panel, 60, 0.01f);
    EXPECT_EQ(panel->entityCount(), 0u);
}

}  // namespace
