// The weapons-system boss from the demo files of mission 8 on the test
// scene: its descent and Plasmer production, its children, its hits, the
// broken rotor, the border stage and its removal, and what it draws.
#include "carrier_support.h"

#include "enemy/enemydescription.h"
#include "enemy/part/abstractpart.h"
#include "enemy/part/partsprite.h"
#include "enemy/platformplacement.h"
#include "enemy/plasmer.h"
#include "helper/platformcreator.h"
#include "helper/stream.h"
#include "level/shothits.h"
#include "hge/hgeanim.h"
#include "hge/hgesprite.h"
#include "platform/platformvulcan.h"
#include "platform/weaponssystem.h"
#include "resourcemanager.h"
#include "weapon/abstractweapon.h"

#include "helper/utilsgeometry.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A plain player shot: its hit spends it.
struct PlainShot : AbstractWeapon
{
    PlainShot(float x, float y, int kind = kPlain)
    {
        mX = x;
        mY = y;
        mKind = kind;
        mDamage = 5.0f;
    }
};

struct EventLog : AppearanceListener
{
    void onAction(const std::string& name) override { events.push_back(name); }
    std::vector<std::string> events;
};

class WeaponsSystemTest : public CarrierTest
{
protected:
    WeaponsSystemTest() { mResourceFile = "data\\config\\levels\\level-08-resource.xml"; }

    // Built from the demo file as the level builds it and handed to the
    // scene, which owns it.
    WeaponsSystem* place(float x, float y, float speed)
    {
        PlatformPlacement placement;
        placement.mFileName = "weapons-system-ex.xml";
        placement.mX = x;
        placement.mY = y;
        placement.mSpeed = speed;
        auto* boss = dynamic_cast<WeaponsSystem*>(PlatformCreator::create(placement).release());
        EXPECT_NE(boss, nullptr);
        mScene->addPlatform(boss);
        return boss;
    }

    // Out of the scene, so that the test may delete it.
    void takeBack(WeaponsSystem* boss) { mScene->mPlatforms.remove(boss); }

    static void breakPart(AbstractPlatform& platform, const char* name)
    {
        AbstractPart* part = platform.findPart(name);
        ASSERT_NE(part, nullptr) << name;
        part->mHealth = -1.0f;
    }

    static PathPoint onScreen(const AbstractPart& part) { return PathPoint{part.screenX(), part.screenY()}; }

    // Where the quads of a texture come in the last frame's draw calls (-1
    // when none).
    static int firstQuad(HTEXTURE texture)
    {
        const auto& drawn = calls();
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i].tex == texture)
                return static_cast<int>(i);
        }
        return -1;
    }
    static const std::vector<hgetest::DrawCall>& calls() { return hgetest::drawCalls(); }
    static HTEXTURE animation(const char* name)
    {
        return ResourceManager::instance()->getAnimation(name)->GetTexture();
    }
};

TEST_F(WeaponsSystemTest, TheSlideRunsAtTheDifficultysOwnPace)
{
    for (const auto& [difficulty, speed] :
         {std::pair{1.0f, 140.0f}, std::pair{1.5f, 140.0f}, std::pair{2.0f, 100.0f}, std::pair{3.0f, 80.0f}})
        EXPECT_FLOAT_EQ(WeaponsSystem::slideSpeed(difficulty), speed) << difficulty;
}

TEST_F(WeaponsSystemTest, ItDescendsHoversAndSlidesOnePlasmerOutPerSlide)
{
    WeaponsSystem* boss = place(184.0f, -120.0f, 100.0f);
    PlatformVulcan* vulcan = boss->getVulcan();
    ASSERT_NE(vulcan, nullptr);
    ASSERT_NE(boss->getTurret(), nullptr);
    EXPECT_FLOAT_EQ(vulcan->mOpenHeight, 512.0f);
    EXPECT_FLOAT_EQ(boss->findPart("plasmer2")->mAngle, 160.0f);
    EXPECT_TRUE(boss->findPart("rotor")->hasModifiers());
    EXPECT_TRUE(boss->findPart("bulb1")->hasModifiers());

    // 70 px at 100 px/s, then it stays on its small ellipse.
    runSeconds(1.0f);
    EXPECT_NEAR(boss->mY, -50.0f, 12.0f);
    // Carried at their offsets (placed before the hover's step of the frame).
    EXPECT_NEAR(vulcan->mX, boss->mX + 514.0f, 1.0f);
    EXPECT_NEAR(boss->getTurret()->mY, boss->mY + 196.0f, 1.0f);
    runSeconds(2.0f);
    EXPECT_NEAR(boss->mY, -50.0f, 12.0f);

    // The first slide starts 2 s after "init" and takes 152 / 140 s.
    EXPECT_TRUE(mScene->mEnemies.empty());
    runSeconds(0.2f);
    ASSERT_EQ(mScene->mEnemies.size(), 1u);
    auto* ship = dynamic_cast<Plasmer*>(mScene->mEnemies.front().get());
    ASSERT_NE(ship, nullptr);
    EXPECT_FLOAT_EQ(ship->mSpeed, 150.0f);
    AbstractPart* body = ship->findPart("plasmer");
    ASSERT_NE(body, nullptr);
    EXPECT_LT(body->mScale, 0.8f) << "it grows from 0.595";
    EXPECT_GT(body->mAngle, 140.0f) << "it turns back from 160";
    runSeconds(1.1f);
    EXPECT_EQ(boss->getLaunched(), 2);
}

TEST_F(WeaponsSystemTest, TheHangarsLossStopsProductionAndOpensTheVulcan)
{
    WeaponsSystem* boss = place(184.0f, 0.0f, 0.0f);
    runSeconds(2.5f);
    AbstractPart* slide = boss->findPart("plasmer2");
    ASSERT_TRUE(slide->hasModifiers()) << "a slide in progress";
    breakPart(*boss, "ws-hangar");
    runFrame();
    EXPECT_FALSE(slide->mVisible);
    EXPECT_FALSE(boss->findPart("roof")->mVisible);
    EXPECT_FLOAT_EQ(boss->getVulcan()->mOpenHeight, 10.0f);
    // The slide in progress would have ended by 3.1 s: no ship comes.
    runSeconds(2.0f);
    EXPECT_EQ(boss->getLaunched(), 0);
    EXPECT_TRUE(boss->getVulcan()->mOpened);
}

TEST_F(WeaponsSystemTest, ShotsMeetTheTurnedRotorTheHangarAndOnlyThenTheChildren)
{
    WeaponsSystem* boss = place(184.0f, 20.0f, 0.0f);
    runFrame();
    AbstractPart* rotor = boss->findPart("rotor");
    rotor->removeAllModifiers();
    rotor->mAngle = 90.0f;
    boss->removeAllModifiers();
    runFrame();
    const PathPoint hub = onScreen(*rotor);
    AbstractPart* gun = boss->getTurret()->findPart("gun");
    const float gunHealth = gun->mHealth;

    // The bar stands upright now: 60 px below the hub is on it, 60 px
    // beside it is not.
    PlainShot onBar(hub.x, hub.y + 60.0f);
    boss->hitBy(&onBar);
    EXPECT_TRUE(onBar.mExplode);
    EXPECT_FLOAT_EQ(rotor->mHealth, 1000.0f) << "the rotor never loses health";
    PlainShot beside(hub.x + 60.0f, hub.y);
    boss->hitBy(&beside);
    EXPECT_FALSE(beside.mExplode);

    // Past the upright bar onto the turret's gun; a nuclear ring never
    // reaches a child.
    PlainShot nuclear(hub.x + 16.0f, hub.y, AbstractWeapon::kNuclear);
    nuclear.mActive = true;
    boss->hitBy(&nuclear);
    EXPECT_FLOAT_EQ(gun->mHealth, gunHealth);
    PlainShot past(hub.x + 16.0f, hub.y);
    past.mActive = true;
    boss->hitBy(&past);
    EXPECT_TRUE(past.mExplode);
    EXPECT_LT(gun->mHealth, gunHealth);

    // The hangar takes the damage, its roof flashes with it.
    AbstractPart* hangar = boss->findPart("ws-hangar");
    const float hangarHealth = hangar->mHealth;
    PlainShot atHangar(boss->mX + 150.0f, boss->mY + 340.0f);
    atHangar.mActive = false;
    boss->hitBy(&atHangar);
    EXPECT_LT(hangar->mHealth, hangarHealth);
    EXPECT_FLOAT_EQ(boss->findPart("roof")->mTint, 0.0f);

    // The level offers it the shots over its children too, also once its
    // own parts beside them are gone.
    breakPart(*boss, "vulcan-up");
    runFrame();
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    ASSERT_TRUE(ShotHits::platformBounds(*boss, left, top, right, bottom));
    EXPECT_GE(right, boss->getVulcan()->mX + 81.0f);

    // The homing target falls back on the children once its own are gone.
    float point[2] = {0.0f, 0.0f};
    EXPECT_NE(boss->findNearestTarget(point), nullptr);
}

TEST_F(WeaponsSystemTest, TheTurretsGunLostTheRotorBreaksOnceAndTheTurretStays)
{
    WeaponsSystem* boss = place(184.0f, 0.0f, 0.0f);
    runFrame();
    AbstractPlatform* turret = boss->getTurret();
    breakPart(*turret, "gun");
    runFrame();
    runFrame();
    EXPECT_TRUE(boss->isTurretDestroyed());
    EXPECT_FALSE(boss->findPart("rotor")->mVisible);
    EXPECT_TRUE(boss->findPart("turret-bad")->mVisible);
    AbstractPart* left = boss->findPart("rotor-left");
    AbstractPart* right = boss->findPart("rotor-right");
    ASSERT_TRUE(left->mVisible && right->mVisible);
    const float turretX = turret->mX;
    const float gap = std::hypot(left->mX - right->mX, left->mY - right->mY);
    runSeconds(0.2f);
    // 600 px/s each way: 240 px further apart.
    EXPECT_NEAR(std::hypot(left->mX - right->mX, left->mY - right->mY) - gap, 240.0f, 10.0f);
    EXPECT_FLOAT_EQ(turret->mX, turretX) << "no longer carried along";
    EXPECT_EQ(turret, boss->getTurret());
}

TEST_F(WeaponsSystemTest, ItsLastStageLungesKeepsTheStonesFallingAndOnlyItsBorderRemovesIt)
{
    auto* stones = new EnemyDescription();
    stones->mName = "stone";
    stones->mDelay = 0.0f;
    stones->mDuration = 5.0f;
    stones->mClock = 4.5f;
    mScene->mWaves.push_back(stones);
    pointShipAt(512.0f, 700.0f);
    WeaponsSystem* boss = place(184.0f, 0.0f, 0.0f);
    runFrame();
    EXPECT_FLOAT_EQ(stones->mDuration, 9.0f) << "its hidden border keeps them falling";

    breakPart(*boss, "ws-hangar");
    breakPart(*boss, "rocket");
    breakPart(*boss->getTurret(), "gun");
    runSeconds(2.0f);
    ASSERT_TRUE(boss->getVulcan()->findPart("vulcan")->mVisible) << "the vulcan opened and fires";
    EXPECT_FALSE(boss->isBorderStage());
    boss->getVulcan()->destroyGun();
    runFrame();
    runFrame();
    ASSERT_TRUE(boss->isBorderStage());
    EXPECT_TRUE(boss->findPart("border")->mVisible);

    // It lunges at the ship at 300 px/s (its wide ellipse besides).
    const auto distance = [&] {
        return std::hypot(boss->mX + boss->mWidth / 2.0f - 512.0f, boss->mY + boss->mHeight / 2.0f - 700.0f);
    };
    const float before = distance();
    runSeconds(0.5f);
    EXPECT_LT(distance(), before - 80.0f);

    // Off the screen it stays; the border's loss removes it.
    boss->mY = 2000.0f;
    boss->updateScreenState();
    EXPECT_FALSE(boss->isGone());
    boss->mY = 0.0f;
    breakPart(*boss, "border");
    runFrame();
    EXPECT_TRUE(std::find(mScene->mPlatforms.begin(), mScene->mPlatforms.end(), boss) == mScene->mPlatforms.end());
    mScene->mWaves.remove(stones);
    delete stones;
}

TEST_F(WeaponsSystemTest, ALinkedDirectorHearsOfItsEndAndAnUnlinkedOneDoesNot)
{
    EventLog director;
    WeaponsSystem* boss = place(184.0f, 0.0f, 0.0f);
    boss->setSequenceListener(&director);
    takeBack(boss);
    delete boss;
    EXPECT_EQ(director.events, std::vector<std::string>{"explosion-weapons-system"});

    boss = place(184.0f, 0.0f, 0.0f);
    boss->setSequenceListener(&director);
    boss->setSequenceListener(nullptr);
    takeBack(boss);
    delete boss;
    EXPECT_EQ(director.events.size(), 1u);

    boss = place(184.0f, 0.0f, 0.0f);
    boss->setVulcanUpHealth(60);
    EXPECT_FLOAT_EQ(boss->findPart("vulcan-up")->mHealth, 60.0f);
}

TEST_F(WeaponsSystemTest, EnteringTheScreenItsMusicTakesOverOnce)
{
    Stream::instance()->setCurrentMusic("radio-1");
    WeaponsSystem* boss = place(184.0f, -420.0f, 100.0f);
    while (boss->mScreenState != AbstractPlatform::Entering) {
        EXPECT_EQ(Stream::instance()->getCurrentMusicName(), "radio-1");
        runFrame();
    }
    runFrame();
    EXPECT_EQ(Stream::instance()->getCurrentMusicName(), "radio-2");
    Stream::instance()->setCurrentMusic("radio-1");
    runSeconds(0.5f);
    EXPECT_EQ(Stream::instance()->getCurrentMusicName(), "radio-1");
}

TEST_F(WeaponsSystemTest, AChildFileOfTheWrongClassEndsTheProgramNamingFileAndType)
{
    folder().writeText("data\\config\\platforms\\turret-four-barrel.xml",
                       R"(<?xml version="1.0"?><root><platform type="platform-vulcan"/></root>)");
    const std::string message = fatalMessage([&] { place(184.0f, 0.0f, 0.0f); });
    EXPECT_NE(message.find("turret-four-barrel.xml makes \"platform-vulcan\", not a TurretFourBarrel"),
              std::string::npos)
        << message;
}

// What the player sees: the body, the open vulcan under the spinning rotor
// and the turret over both.
TEST_F(WeaponsSystemTest, TheRotorIsDrawnOverTheOpenVulcanAndTheTurretOverTheRotor)
{
    WeaponsSystem* boss = place(184.0f, 0.0f, 0.0f);
    breakPart(*boss, "rocket");
    runSeconds(2.0f);
    ASSERT_TRUE(boss->getVulcan()->mOpened);
    runFrame();
    const int body = firstQuad(sprite("ws-body"));
    const int vulcanLook = std::max(firstQuad(animation("vulcan-fire")), firstQuad(animation("vulcan-up")));
    const int rotor = firstQuad(sprite("ws-rotor"));
    const int turret = firstQuad(sprite("turret-four-barrel-gun"));
    ASSERT_GE(body, 0);
    ASSERT_GE(vulcanLook, 0);
    ASSERT_GE(rotor, 0);
    ASSERT_GE(turret, 0);
    EXPECT_LT(body, vulcanLook);
    EXPECT_LT(vulcanLook, rotor);
    EXPECT_LT(rotor, turret);
    EXPECT_EQ(quadsWith(sprite("ws-border")), 0) << "hidden until the last stage";
    // The rotor's quad turns with it: its corners are not axis-aligned
    // unless it stands at a multiple of 90 degrees.
    const hgetest::DrawCall& quad = calls()[static_cast<std::size_t>(rotor)];
    const float angle = Utils::normalizeAngle(boss->findPart("rotor")->mAngle);
    if (std::fmod(angle, 90.0f) > 1.0f && std::fmod(angle, 90.0f) < 89.0f) {
        EXPECT_GT(std::fabs(quad.v[0].y - quad.v[1].y), 1.0f);
    }
}

}  // namespace

