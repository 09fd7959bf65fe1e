// The laser radar: its beams and glows, the stones and debris of its fire,
// the two stages of its break-down, and its shielded turret.
#include "platform_support.h"

#include "enemy/part/abstractpart.h"
#include "enemy/stone.h"
#include "entity/entity.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"
#include "level/shothits.h"
#include "platform/laserradar.h"
#include "platform/platformsteps.h"
#include "platform/turretlaserradar.h"

#include <hge.h>
#include <hgetest.h>

#include <cmath>
#include <string>

namespace {

// A plain player shot; it can claim parts by its own test, and remembers
// whether it was told to explode when its hit came.
struct RadarTestShot : AbstractWeapon
{
    RadarTestShot(float x, float y)
    {
        mX = x;
        mY = y;
        mDamage = 5.0f;
    }
    void hit(AbstractEntity* target) override
    {
        ++mHits;
        mExplodeAtHit = mExplode;
        if (!mKeepActive)
            AbstractWeapon::hit(target);
    }
    bool hitPart(AbstractPart* part) override
    {
        mAsked.push_back(part->mName);
        return mClaims;
    }
    int mHits = 0;
    bool mExplodeAtHit = false;
    bool mClaims = false;
    bool mKeepActive = false;
    std::vector<std::string> mAsked;
};

// The radar at (100, 100): beams rooted at (560, 200), the dish over
// (0..40, 0..30), the translator over (50..90, 0..30), a heap of stones over
// (0..40, 40..70), a gun at (150, 60), the turret's wreck hidden. The
// turret's gun stands at (228, 33) of the turret, which stands at (417, 392).
const char* const kRadar = R"(<platform type="laser-radar" sprite="deck">
  <touchable>
    <poly id="turret-bb" canDamage="false" visible="false"><before texture="body" x="505" y="392"/></poly>
    <poly id="laser-1" canDamage="false"><before texture="beam" x="560" y="200" hotspotX="0" hotspotY="12"/></poly>
    <poly id="laser-1b" canDamage="false"><before texture="beam" x="560" y="200" hotspotX="0" hotspotY="12"/></poly>
    <poly id="laser-2" canDamage="false"><before texture="beam" x="560" y="200" hotspotX="0" hotspotY="12"/></poly>
    <poly id="laser-2b" canDamage="false"><before texture="beam" x="560" y="200" hotspotX="0" hotspotY="12"/></poly>
    <poly id="laser-3" canDamage="false"><before texture="beam" x="560" y="200" hotspotX="0" hotspotY="12"/></poly>
    <poly id="laser-3b" canDamage="false"><before texture="beam" x="560" y="200" hotspotX="0" hotspotY="12"/></poly>
    <poly id="radar" health="10" x="0,40,40,0" y="0,0,30,30"><before texture="body"/><action name="radar-explode"/></poly>
    <poly id="translator" health="10" x="50,90,90,50" y="0,0,30,30"><before texture="body" x="50"/>
      <action name="translator-explode"/></poly>
    <poly id="stone" health="10" x="0,40,40,0" y="40,40,70,70"><before texture="body" y="40"/></poly>
    <poly id="cannon" weapon="single" health="10" hotspotx="10" hotspoty="10"><before texture="gun" x="150" y="60"/></poly>
  </touchable>
</platform>)";

const char* const kTurret = R"(<platform type="turret-laser-radar">
  <touchable>
    <poly id="gun" weapon="single" health="10" hotspotx="10" hotspoty="10"><before texture="gun" x="228" y="33"/></poly>
    <poly id="base" health="10" x="0,40,40,0" y="0,0,30,30"><before texture="body"/></poly>
  </touchable>
</platform>)";

class LaserRadarTest : public PlatformTest
{
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        folder().writePng("data\\art\\beam.png", 700, 24);
        folder().writePng("data\\art\\stone.png", 16, 16);
        folder().writeText(kRadarArt, R"(<?xml version="1.0"?>
<root>
  <sprites>
    <sprite name="beam" file="data\art\beam.png"/>
    <sprite name="stone14" file="data\art\stone.png"/>
    <sprite name="shield-enemy" file="data\art\shield.png"/>
  </sprites>
  <animations>
    <animation name="stone16" file="data\art\stone.png" frames="1" width="16" height="16" fps="1"/>
  </animations>
  <particles>
    <particle name="laser-radar-fire" file="data\particles\trail.psi" sprite="shot"/>
  </particles>
</root>
)");
        ResourceManager::instance()->load(kRadarArt);
        writePlatform("turret-laser-radar.xml", kTurret);
        writePlatform("laser-radar.xml", kRadar);
    }

    LaserRadar* buildRadar()
    {
        auto* radar = dynamic_cast<LaserRadar*>(build("laser-radar.xml", 100.0f, 100.0f));
        EXPECT_NE(radar, nullptr);
        radar->mScreenState = AbstractPlatform::OnScreen;
        // Their shots are not what these tests look at.
        radar->findPart("cannon")->mMayFire = false;
        radar->getTurret()->findPart("gun")->mMayFire = false;
        return radar;
    }

    static void frames(AbstractPlatform& platform, float seconds, float dt = 0.01f)
    {
        const int count = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < count; ++i) {
            platform.process();
            platform.update(dt);
        }
    }
    static float imageWidth(AbstractPart& part)
    {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        PlatformSteps::partImage(part)->GetTextureRect(&x, &y, &width, &height);
        return width;
    }
    static int alpha(AbstractPart& part) { return static_cast<int>(PlatformSteps::partImage(part)->GetColor() >> 24); }
    int stones() const { return static_cast<int>(mEnemies.size()); }
    // Seconds of frames at the game's rate until done says so (at most 3).
    template <class Done>
    static float timeUntil(AbstractPlatform& platform, Done done)
    {
        float waited = 0.0f;
        while (!done() && waited < 3.0f) {
            frames(platform, kFrame, kFrame);
            waited += kFrame;
        }
        return waited;
    }
    static constexpr float kFrame = 0.004f;

    static constexpr const char* kRadarArt = "data\\config\\radar-art.xml";
    // The turret's middle on the screen, for the radar at (100, 100).
    static constexpr float kShieldX = 100.0f + 417.0f + 228.0f;
    static constexpr float kShieldY = 100.0f + 392.0f + 33.0f;
};

TEST_F(LaserRadarTest, InitFansTheBeamsOutAndTheirGlowsBlink)
{
    LaserRadar* radar = buildRadar();
    struct Row
    {
        const char* beam;
        float angle;
        float length;
    };
    for (const Row& row : {Row{"laser-1", 137.0f, 400.0f}, Row{"laser-2", 223.0f, 160.0f}, Row{"laser-3", 180.0f, 250.0f}}) {
        for (const std::string& name : {std::string(row.beam), std::string(row.beam) + "b"}) {
            AbstractPart* part = radar->findPart(name);
            EXPECT_FLOAT_EQ(part->mAngle, row.angle) << name;
            EXPECT_FLOAT_EQ(imageWidth(*part), row.length) << name;
        }
    }
    EXPECT_FLOAT_EQ(radar->findPart("radar")->mAngle, 137.0f);
    ASSERT_NE(radar->getTurret(), nullptr);
    ASSERT_NE(radar->getFire(), nullptr);
    EXPECT_GE(radar->getFire()->getParticleSystem()->GetAge(), 0.0f) << "the fire burns from the start";

    // The glow rises to full in about 0.36 s and is out again at 0.73 s;
    // the beam itself stays lit.
    frames(*radar, 0.36f);
    EXPECT_GT(alpha(*radar->findPart("laser-1b")), 230);
    frames(*radar, 0.36f);
    EXPECT_LT(alpha(*radar->findPart("laser-1b")), 25);
    EXPECT_EQ(alpha(*radar->findPart("laser-1")), 255);
    // The turret rides on its pad.
    EXPECT_FLOAT_EQ(radar->getTurret()->mX, 100.0f + LaserRadar::kTurretX);
    EXPECT_FLOAT_EQ(radar->getTurret()->mY, 100.0f + LaserRadar::kTurretY);
}

TEST_F(LaserRadarTest, StonesComeEveryFifteenHundredthsOfASecondTimesTheDifficulty)
{
    struct Row
    {
        float difficulty;
        float gap;
    };
    // The first stone at 0.5 s, then one every 0.15 s at 1 (and at a
    // negative factor), every 0.3 s at 2. A re-armed timer starts on the
    // frame after it was set: a gap may run one frame longer.
    for (const Row& row : {Row{1.0f, 0.15f}, Row{2.0f, 0.3f}, Row{-1.0f, 0.15f}}) {
        Game::instance()->mDifficulty = row.difficulty;
        LaserRadar* radar = buildRadar();
        mEnemies.clear();
        const float first = timeUntil(*radar, [&] { return stones() == 1; });
        EXPECT_NEAR(first, 0.5f, kFrame + 0.001f) << row.difficulty;
        const float four = timeUntil(*radar, [&] { return stones() == 5; });
        EXPECT_GE(four / 4.0f, row.gap - 0.001f) << row.difficulty;
        EXPECT_LE(four / 4.0f, row.gap + 2.0f * kFrame + 0.001f) << row.difficulty;
    }
    Game::instance()->mDifficulty = 1.0f;

    // A stone: 15 health, thrown from (89, 290) of the radar at 0..60
    // degrees, grown to full size within 0.1 s, spinning as it flies.
    auto* stone = dynamic_cast<Stone*>(mEnemies.back().get());
    ASSERT_NE(stone, nullptr);
    EXPECT_FLOAT_EQ(stone->mHealth, 15.0f);
    EXPECT_EQ(stone->mExplosionName, "stone-explosion");
    const float startX = stone->mX;
    const float startY = stone->mY;
    for (int i = 0; i < 20; ++i) {
        stone->process();
        stone->update(0.01f);
    }
    EXPECT_FLOAT_EQ(stone->mScale, 1.0f);
    const float flown = std::hypot(stone->mX - startX, stone->mY - startY);
    EXPECT_GE(flown, 80.0f * 0.18f);
    EXPECT_LE(flown, 350.0f * 0.21f);
    EXPECT_GE(stone->mX, startX);
    EXPECT_GE(stone->mY, startY - 0.01f);
    EXPECT_NE(stone->mAngle, 0.0f) << "it spins";
}

TEST_F(LaserRadarTest, DebrisComesEveryEightHundredthsAndEachPieceLeavesAfterItsFade)
{
    LaserRadar* radar = buildRadar();
    EXPECT_NEAR(timeUntil(*radar, [&] { return radar->getDebris().size() == 1; }), 0.5f, kFrame + 0.001f);
    // Four more, none faded yet (a piece fades for 0.64 s at least).
    const float four = timeUntil(*radar, [&] { return radar->getDebris().size() == 5; });
    EXPECT_GE(four / 4.0f, 0.08f - 0.001f);
    EXPECT_LE(four / 4.0f, 0.08f + 2.0f * kFrame + 0.001f);
    // Each fades in 0.64..0.85 s: thrown every 0.08 to 0.09 s, 7 to 11 stay.
    frames(*radar, 2.0f);
    EXPECT_GE(radar->getDebris().size(), 7u);
    EXPECT_LE(radar->getDebris().size(), 12u);
    // Without the third beam no more come, and the last leave.
    radar->onAction("translator-explode");
    frames(*radar, 1.0f);
    EXPECT_EQ(radar->getDebris().size(), 0u);
}

TEST_F(LaserRadarTest, TheTranslatorAndTheDishPutTheBeamsOutInTwoStages)
{
    const char* const beams[] = {"laser-1", "laser-1b", "laser-2", "laser-2b", "laser-3", "laser-3b"};
    // Broken in order, or the dish alone: it puts out the third beam and
    // the fire too.
    for (const bool translatorFirst : {true, false}) {
        LaserRadar* radar = buildRadar();
        frames(*radar, 0.6f);
        if (translatorFirst) {
            RadarTestShot shot(60.0f + 100.0f, 10.0f + 100.0f);
            shot.mDamage = 10.0f;
            radar->hitBy(&shot);
            frames(*radar, 0.02f);
            EXPECT_FALSE(radar->findPart("laser-3")->mVisible);
            EXPECT_FALSE(radar->findPart("laser-3b")->mVisible);
            EXPECT_TRUE(radar->findPart("laser-1")->mVisible);
            EXPECT_TRUE(radar->findPart("laser-2")->mVisible);
            EXPECT_TRUE(radar->getTurret()->mShielded);
        }
        radar->findPart("radar")->mHealth = 0.0f;
        frames(*radar, 0.02f);
        for (const char* beam : beams) {
            AbstractPart* part = radar->findPart(beam);
            ASSERT_NE(part, nullptr) << beam;
            EXPECT_FALSE(part->mVisible) << beam;
        }
        EXPECT_FLOAT_EQ(imageWidth(*radar->findPart("laser-2")), 700.0f);
        EXPECT_FLOAT_EQ(imageWidth(*radar->findPart("laser-2b")), 700.0f);
        EXPECT_EQ(radar->getFire()->getParticleSystem()->GetAge(), -2.0f) << "the fire stops emitting";
        EXPECT_FALSE(radar->getTurret()->mShielded);
        // Neither stones nor debris come any more.
        const int thrown = stones();
        frames(*radar, 1.0f);
        EXPECT_EQ(stones(), thrown);
        EXPECT_EQ(radar->getDebris().size(), 0u);
    }
}

TEST_F(LaserRadarTest, TheShieldSpendsShotsInsideItsCircleUntilTheDishBreaks)
{
    LaserRadar* radar = buildRadar();
    frames(*radar, 0.02f);
    TurretLaserRadar* turret = radar->getTurret();
    AbstractPart* gun = turret->findPart("gun");
    const float health = gun->mHealth;

    // On the gun and far inside: spent without a burst, the one shield
    // flashes; just outside the circle (radius 456 / 1.9 = 240): untouched.
    RadarTestShot onGun(kShieldX, kShieldY);
    RadarTestShot inside(kShieldX + 235.0f, kShieldY);
    RadarTestShot outside(kShieldX + 245.0f, kShieldY);
    for (RadarTestShot* shot : {&onGun, &inside, &outside})
        radar->hitBy(shot);
    EXPECT_FALSE(onGun.mActive);
    EXPECT_FALSE(onGun.mExplode);
    EXPECT_FALSE(inside.mActive);
    EXPECT_TRUE(outside.mActive);
    EXPECT_FLOAT_EQ(gun->mHealth, health);
    frames(*radar, 0.01f);
    EXPECT_EQ(turret->entityCount(), 1u);
    ASSERT_NE(turret->findEntityByName("shield"), nullptr);

    // The level's pass offers the turret the shots over its shield, far
    // from any part.
    RadarTestShot overShield(kShieldX - 200.0f, kShieldY + 100.0f);
    const PlatformList listed{radar};
    ShotHits hits;
    hits.prepare({}, {&listed});
    WeaponList offered{&overShield};
    hits.offer(offered, true);
    EXPECT_FALSE(overShield.mActive);

    // With the dish broken the gun takes shots, and its loss shows the
    // turret's wreck on the radar.
    radar->findPart("radar")->mHealth = 0.0f;
    frames(*radar, 0.02f);
    EXPECT_FALSE(radar->findPart("turret-bb")->mVisible);
    RadarTestShot open(kShieldX, kShieldY);
    open.mDamage = health;
    radar->hitBy(&open);
    EXPECT_TRUE(open.mExplode);
    EXPECT_LE(gun->mHealth, 0.0f);
    frames(*radar, 0.02f);
    EXPECT_EQ(turret->findPart("gun"), nullptr);
    EXPECT_TRUE(radar->findPart("turret-bb")->mVisible);

    // A body sounds when it lives through the hit, even under a shot that
    // stays active (which deals no damage).
    const auto sounds = [&] {
        int count = 0;
        for (const std::string& line : logMessages())
            count += line.find("\"damage-from-weapon\"") != std::string::npos ? 1 : 0;
        return count;
    };
    const int before = sounds();
    RadarTestShot lasting(turret->mX + 20.0f, turret->mY + 15.0f);
    lasting.mKeepActive = true;
    radar->hitBy(&lasting);
    EXPECT_EQ(lasting.mHits, 1);
    EXPECT_EQ(sounds(), before + 1);
    EXPECT_FLOAT_EQ(turret->findPart("base")->mHealth, 10.0f);
}

TEST_F(LaserRadarTest, TheStoneHeapIsNeverAskedAndAGunEndsTheShotWithoutItsBurst)
{
    LaserRadar* radar = buildRadar();
    // The shot would claim any part it is asked about: the dish is claimed
    // untouched, the heap of stones is tested by the radar and hurt.
    RadarTestShot onDish(120.0f, 115.0f);
    onDish.mClaims = true;
    RadarTestShot onHeap(120.0f, 155.0f);
    onHeap.mClaims = true;
    radar->hitBy(&onDish);
    radar->hitBy(&onHeap);
    EXPECT_FLOAT_EQ(radar->findPart("radar")->mHealth, 10.0f);
    EXPECT_FLOAT_EQ(radar->findPart("stone")->mHealth, 5.0f);
    for (const std::string& asked : onHeap.mAsked)
        EXPECT_NE(asked, "stone");

    // A gun: the shot's hit comes before its explode flag, so it ends
    // without its own burst; the gun takes the damage.
    RadarTestShot onGun(100.0f + 150.0f, 100.0f + 60.0f);
    radar->hitBy(&onGun);
    EXPECT_EQ(onGun.mHits, 1);
    EXPECT_FALSE(onGun.mExplodeAtHit);
    EXPECT_TRUE(onGun.mExplode);
    EXPECT_FLOAT_EQ(radar->findPart("cannon")->mHealth, 5.0f);
}

// What the player sees: the beams fanned out at their lengths, and over the
// radar the turret, its shield as wide as the circle, and the debris.
TEST_F(LaserRadarTest, TheFramesDrawTheFannedBeamsThenTheShieldedTurretAndTheDebris)
{
    LaserRadar* radar = buildRadar();
    frames(*radar, 0.6f);
    RadarTestShot onGun(kShieldX, kShieldY);
    radar->hitBy(&onGun);
    frames(*radar, 0.01f);
    const HTEXTURE beam = ResourceManager::instance()->getSprite("beam")->GetTexture();
    const HTEXTURE shield = ResourceManager::instance()->getSprite("shield-enemy")->GetTexture();
    const HTEXTURE stone = ResourceManager::instance()->getSprite("stone14")->GetTexture();
    const auto drawn = [&] {
        mHge->Gfx_BeginScene();
        radar->render();
        mHge->Gfx_EndScene();
        return hgetest::drawCalls();
    };
    const auto first = [](const std::vector<hgetest::DrawCall>& calls, HTEXTURE texture, std::size_t from = 0) {
        for (std::size_t i = from; i < calls.size(); ++i)
            if (calls[i].tex == texture)
                return static_cast<int>(i);
        return -1;
    };
    std::vector<hgetest::DrawCall> calls = drawn();
    // Beams and glows in file order: the first beam runs 400 px at 137
    // degrees from its root at (560, 200) of the radar.
    std::vector<const hgetest::DrawCall*> beams;
    for (const auto& call : calls)
        if (call.tex == beam)
            beams.push_back(&call);
    ASSERT_EQ(beams.size(), 6u);
    const float pi = 3.14159265f;
    const struct
    {
        float length;
        float angle;
    } fans[] = {{400.0f, 137.0f}, {160.0f, 223.0f}, {250.0f, 180.0f}};
    for (std::size_t i = 0; i < 3; ++i) {
        const hgetest::DrawCall& quad = *beams[i * 2];
        const float dx = quad.v[1].x - quad.v[0].x;
        const float dy = quad.v[1].y - quad.v[0].y;
        EXPECT_NEAR(std::hypot(dx, dy), fans[i].length, 0.5f) << i;
        EXPECT_NEAR(std::atan2(dy, dx) * 180.0f / pi + (dy < 0.0f ? 360.0f : 0.0f), fans[i].angle, 0.5f) << i;
    }
    const int shieldAt = first(calls, shield);
    const int stoneAt = first(calls, stone);
    ASSERT_GE(shieldAt, 0);
    ASSERT_GE(stoneAt, 0);
    EXPECT_LT(first(calls, beam), shieldAt) << "the turret over the radar";
    EXPECT_LT(shieldAt, stoneAt) << "the debris over the turret";
    const hgetest::DrawCall& bubble = calls[static_cast<std::size_t>(shieldAt)];
    EXPECT_NEAR(bubble.v[1].x - bubble.v[0].x, 456.0f + 0.1f * 128.0f, 1.0f);
    EXPECT_NEAR((bubble.v[0].x + bubble.v[2].x) / 2.0f, kShieldX, 1.0f);
    EXPECT_NEAR((bubble.v[0].y + bubble.v[2].y) / 2.0f, kShieldY, 1.0f);

    // The dish broken: no beam is drawn.
    radar->findPart("radar")->mHealth = 0.0f;
    frames(*radar, 0.02f);
    calls = drawn();
    EXPECT_EQ(first(calls, beam), -1);
}

TEST_F(LaserRadarTest, AMissingOrForeignTurretFileEndsTheProgramNamingIt)
{
    // Of another class: the file and the class it should make; missing:
    // the loader's lines, the file named before the fatal one.
    writePlatform("turret-laser-radar.xml", R"(<platform type="platform"><touchable/></platform>)");
    std::string message = fatalMessage([&] { build("laser-radar.xml"); });
    EXPECT_NE(message.find("turret-laser-radar.xml"), std::string::npos) << message;
    EXPECT_NE(message.find("TurretLaserRadar"), std::string::npos) << message;
    folder().remove("data\\config\\platforms\\turret-laser-radar.xml");
    message = fatalMessage([&] { build("laser-radar.xml"); });
    bool named = false;
    for (const std::string& line : logMessages())
        named = named || line.find("not found \"data\\config\\platforms\\turret-laser-radar.xml\"") != std::string::npos;
    EXPECT_TRUE(named) << message;
}

}  // namespace
