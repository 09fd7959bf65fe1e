// The Mosquito, Geo and Geo2, the falling pyramid, Plasmer and Poganka, the
// ship launcher, and the registry rows of the last enemies.

#include "last_enemy_support.h"

#include "enemy/catamaran.h"
#include "enemy/geo.h"
#include "enemy/geo2.h"
#include "enemy/mosquito.h"
#include "enemy/piramidrotate.h"
#include "enemy/plasmer.h"
#include "enemy/poganka.h"
#include "enemy/runway.h"
#include "enemy/shiplaunch.h"
#include "entity/entityscalable.h"
#include "explosion/explosion.h"
#include "game.h"
#include "helper/utilsgeometry.h"
#include "hge/hgesprite.h"
#include "modifier/movemodifier.h"
#include "modifier/rotationmodifier.h"
#include "objectfactory.h"
#include "weapondescription.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Adds nothing to LastEnemyTest; the separate type only gives these tests a suite name of their
// own.
class SplitterTest : public LastEnemyTest
{
};

// ----------------------------------------------------------------- Mosquito

TEST_F(SplitterTest, TheMosquitoBeamHangsFromItsBodyAndGrowsWithItsScale)
{
    auto gnat = spawn<Mosquito>(wave("mosquito", 1, 120));
    runFrame();
    AbstractPart* body = gnat->findPart("gnat-fly");
    ASSERT_NE(body, nullptr);
    const float x = body->screenX();
    const float y = body->screenY();
    // The four limits fit a beam length of 50 + 512 * scale: 50 px at scale 0 and 50 + 2 * 512 =
    // 1074 px at scale 2, with the far end itself outside. A beam of scale 0 therefore still
    // covers a short stretch below the body.
    gnat->laser()->mScaleV = 0.0f;
    // The beam is not centred on the body's screen x: 10 px to the left is inside while 10 px to
    // the right is already outside.
    EXPECT_TRUE(gnat->beamContains(x - 10.0f, y));
    EXPECT_FALSE(gnat->beamContains(x + 10.0f, y));
    EXPECT_TRUE(gnat->beamContains(x, y + 49.0f));
    EXPECT_FALSE(gnat->beamContains(x, y + 50.0f));
    EXPECT_FALSE(gnat->beamContains(x, y - 1.0f));
    gnat->laser()->mScaleV = 2.0f;
    EXPECT_TRUE(gnat->beamContains(x, y + 1073.0f));
    EXPECT_FALSE(gnat->beamContains(x, y + 1074.0f));
}

TEST_F(SplitterTest, TheMosquitoChargesFiresAndPausesByDifficulty)
{
    // The higher difficulty value brings the longer pause, 3.6 s at 3 against 2.2 s at 1, so the
    // scale runs from hard to easy and not the other way.
    for (const auto& [difficulty, pause] : {std::pair{1.0f, 2.2f}, std::pair{3.0f, 3.6f}}) {
        // Set before the spawn and left alone for the whole cycle, so it does not matter at which
        // moment the enemy reads it.
        Game::instance()->mDifficulty = difficulty;
        auto gnat = spawn<Mosquito>(wave("mosquito", 1, 120));
        // The three looks fall at about 2.05, 3.35 and 6.65 s of one cycle: the charging sphere
        // alone, then the beam, then neither of them with the next "fire" timer in place.
        runSeconds(2.05f);
        EXPECT_TRUE(gnat->sphere()->mVisible);
        EXPECT_FALSE(gnat->laser()->mVisible);
        runSeconds(1.3f);
        EXPECT_TRUE(gnat->laser()->mVisible);
        runSeconds(2.0f + 1.3f);
        EXPECT_FALSE(gnat->laser()->mVisible);
        EXPECT_FALSE(gnat->sphere()->mVisible);
        EXPECT_NEAR(timer(*gnat, "fire"), pause, 1e-4f) << difficulty;
        // Takes this mosquito out of the scene before the next difficulty spawns another; the
        // local pointer lets go of it at the end of the pass.
        mScene->mEnemies.clear();
    }
}

TEST_F(SplitterTest, TheMosquitoSplitsIntoTumblingHalvesThatCannotBeHit)
{
    auto gnat = spawn<Mosquito>(wave("mosquito", 1, 120));
    runFrame();
    // A negative health stands in for a kill, so the split is reached through the ordinary frames
    // without aiming a shot at the body.
    gnat->findPart("gnat-fly")->mHealth = -1.0f;
    runFrame();
    runFrame();
    AbstractPart* up = gnat->findPart("gnat-up");
    AbstractPart* down = gnat->findPart("gnat-down");
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_TRUE(up->mVisible);
    EXPECT_TRUE(down->mVisible);
    EXPECT_FALSE(gnat->mSolid);
    EXPECT_FALSE(gnat->laser()->mVisible);
    // Starting from 0 makes a half that has no RotationModifier fail the comparison with 140 or
    // 120 degrees per second.
    float upSpin = 0.0f;
    float downSpin = 0.0f;
    // A part keeps modifiers of several kinds behind one base pointer, so the cast picks out the
    // rotation and skips the others.
    for (Modifier* modifier : up->allModifiers()) {
        if (auto* spin = dynamic_cast<RotationModifier*>(modifier))
            upSpin = spin->getDegreesPerSecond();
    }
    for (Modifier* modifier : down->allModifiers()) {
        if (auto* spin = dynamic_cast<RotationModifier*>(modifier))
            downSpin = spin->getDegreesPerSecond();
    }
    EXPECT_FLOAT_EQ(upSpin, 140.0f);
    EXPECT_FLOAT_EQ(downSpin, 120.0f);
    const float health = up->mHealth;
    // The shot is put on the middle of the upper half, where it would strike a solid part.
    // Unchanged health then comes from the enemy being no longer solid, not from a miss.
    const PathPoint middle = middleOf(*gnat, *up);
    auto shot = shotAt(middle.x, middle.y);
    gnat->hitBy(shot.get());
    EXPECT_FLOAT_EQ(up->mHealth, health);
    // The halves do not end together: 0.75 s later the upper one is gone while the lower one
    // remains, and 0.3 s after that the whole enemy has left the scene.
    runSeconds(0.75f);
    EXPECT_EQ(gnat->findPart("gnat-up"), nullptr);
    EXPECT_NE(gnat->findPart("gnat-down"), nullptr);
    runSeconds(0.3f);
    // The local shared pointer keeps the mosquito alive after the scene has dropped it, so it can
    // still be compared with the entries of the list.
    EXPECT_TRUE(std::find(mScene->mEnemies.begin(), mScene->mEnemies.end(), gnat) == mScene->mEnemies.end());
}

// --------------------------------------------------------------- Geo, Geo2

TEST_F(SplitterTest, GeoFiresItsFractionTwoSecondsOfEverySix)
{
    auto geo = spawn<Geo>(wave("geo", 5, 180));
    // Searches the current list at each call, because the enemy adds and removes this weapon as
    // its cycle runs.
    const auto hasWeapon = [&](const char* name) {
        for (const auto& weapon : geo->getWeapons()) {
            if (weapon->mName == name)
                return true;
        }
        return false;
    };
    // The looks fall at 3.9, 4.1, 6.1 and 10.1 s. The weapon comes at 4 s, goes at 6 s and is back
    // at 10 s, which gives a period of six seconds with two of fire.
    runSeconds(3.9f);
    EXPECT_FALSE(hasWeapon("shot-geo-fraction"));
    runSeconds(0.2f);
    EXPECT_TRUE(hasWeapon("shot-geo-fraction"));
    runSeconds(2.0f);
    EXPECT_FALSE(hasWeapon("shot-geo-fraction"));
    runSeconds(4.0f);
    EXPECT_TRUE(hasWeapon("shot-geo-fraction"));
}

TEST_F(SplitterTest, AGeoWithoutItsLeftWingFiresOnlyItsRightTurbine)
{
    auto geo = spawn<Geo>(wave("geo", 5, 180));
    const auto hasWeapon = [&](const char* name) {
        for (const auto& weapon : geo->getWeapons()) {
            if (weapon->mName == name)
                return true;
        }
        return false;
    };
    // The wing is killed before the first frame, so no turbine phase can run while it is still
    // there.
    geo->findPart("geo-wing-left")->mHealth = -1.0f;
    bool right = false;
    bool left = false;
    // Eight wags of a second, a tilt, then two seconds of turbine.
    for (int frame = 0; frame < 3000; ++frame) {
        runFrame();
        // Each flag stays set once it has been true. A turbine is in the weapon list for only part
        // of the cycle, so a single look after the loop could miss either side.
        right = right || hasWeapon("shot-geo-turbine-right");
        left = left || hasWeapon("shot-geo-turbine-left");
    }
    EXPECT_TRUE(right);
    EXPECT_FALSE(left);
}

TEST_F(SplitterTest, Geo2WithoutATimeOfItsOwnLeavesAtOnce)
{
    // The two curves are filled in but no time is added to the description, which is the case
    // under test.
    EnemyDescription description = wave("geo2", 5, 180);
    description.mCurve = "06\\geo2-entry";
    description.mCurveEx = "06\\geo2-cruise";
    auto geo = spawn<Geo2>(description);
    runFrame();
    runFrame();
    // Two frames are enough: the enemy has no behaviour left to wait for and already has its
    // leaving speed of 80.
    EXPECT_FALSE(geo->hasBehaviours());
    EXPECT_FLOAT_EQ(geo->mSpeed, 80.0f);
}

// ------------------------------------------------------------------ pyramid

TEST_F(SplitterTest, ThePyramidFallsPastTheScreenUntilThirteenHundred)
{
    auto pyramid = spawn<PiramidRotate>(wave("piramid-rotate", 1, 400));
    EXPECT_EQ(pyramid->getTexture(), sprite("piramid-rotate2"));
    // A lost gun does not stop the fall.
    pyramid->findPart("piramid-rotate-gun")->mHealth = -1.0f;
    bool pastBottom = false;
    // The bound ends the loop if the pyramid stays in the scene for good; normally the break below
    // ends it.
    for (int frame = 0; frame < 3000; ++frame) {
        runFrame();
        const bool inScene =
            std::find(mScene->mEnemies.begin(), mScene->mEnemies.end(), pyramid) != mScene->mEnemies.end();
        // The window lies below the visible screen and stops 10 px short of the 1300 limit, so
        // being in the scene here shows that the enemy outlives the screen edge.
        if (pyramid->mY > 900.0f && pyramid->mY < 1290.0f)
            pastBottom = pastBottom || inScene;
        if (!inScene)
            break;
    }
    EXPECT_TRUE(pastBottom);
    // The loop stopped on the frame that removed the pyramid, so mY still holds its last value.
    // One frame's fall may carry it a little past 1300, hence the 10 px allowance.
    EXPECT_GT(pyramid->mY, 1300.0f);
    EXPECT_LT(pyramid->mY, 1310.0f);
    // Without its body the texture is the plain square.
    pyramid->removePart("piramid-rotate2");
    EXPECT_EQ(pyramid->getTexture(), sprite("empty-square-128"));
}

// --------------------------------------------------------- Plasmer, Poganka

class PlasmerTest : public LastEnemyTest
{
protected:
    // Builds a Plasmer from its part file without a wave: init first, then position and speed,
    // then the scene. The scene and the caller share ownership, so a test may go on reading the
    // enemy after the scene lets it go.
    std::shared_ptr<Plasmer> launch(float x, float y)
    {
        auto plasmer = std::make_shared<Plasmer>();
        EnemyDescription description;
        description.mName = "plasmer.xml";
        plasmer->init(description);
        plasmer->setPosition(x, y);
        plasmer->setSpeed(150.0f);
        mScene->addEnemy(plasmer);
        return plasmer;
    }
};

TEST_F(PlasmerTest, StepsRightOnlyFromTheUpperLeftQuarter)
{
    struct Case
    {
        float x;
        float y;
        // In degrees, with 0 to the right and 180 to the left.
        float heading;
    };
    // Only (100, 100) lies in the quarter. The value 512 is already outside it on either axis, and
    // so is an x left of the screen, so the other three cases step left.
    for (const Case& c : {Case{100.0f, 100.0f, 0.0f}, Case{512.0f, 100.0f, 180.0f}, Case{100.0f, 512.0f, 180.0f},
                          Case{-5.0f, 100.0f, 180.0f}}) {
        auto plasmer = launch(c.x, c.y);
        plasmer->onAction("start-move");
        runSeconds(2.1f);
        // The step has begun: the enemy moves along its heading.
        const float x = plasmer->mX;
        runFrame();
        // Recovers the heading from one frame of movement: a larger x reads as 0, anything else as
        // 180.
        const float heading = plasmer->mX > x ? 0.0f : 180.0f;
        EXPECT_FLOAT_EQ(heading, c.heading) << c.x << ", " << c.y;
        mScene->mEnemies.clear();
    }
}

TEST_F(PlasmerTest, TheFactoryStartSlowsItOnce)
{
    auto plasmer = launch(600.0f, 300.0f);
    plasmer->onAction("start-move-from-factory");
    EXPECT_FLOAT_EQ(plasmer->mSpeed, 100.0f);
    // The factory start has brought the 150 from launch() down to 100; an ordinary start after it
    // must leave that speed alone.
    plasmer->onAction("start-move");
    EXPECT_FLOAT_EQ(plasmer->mSpeed, 100.0f);
}

TEST_F(PlasmerTest, TurnedPiecesExplodeWhereTheyWereDrawnAndTheBodyGivesNoBonus)
{
    auto plasmer = launch(400.0f, 300.0f);
    runFrame();
    plasmer->findPart("plasmer")->mHealth = -1.0f;
    runFrame();
    runFrame();
    AbstractPart* right = plasmer->findPart("plasmer-part-right");
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(right->mVisible);
    EXPECT_FALSE(plasmer->mSolid);
    // Turned a quarter about its middle, its point 25 px right of the middle
    // lies 25 px below it.
    right->removeAllModifiers();
    runFrame();
    right->mAngle = 90.0f;
    const float cx = right->screenX();
    const float cy = right->screenY();
    const std::size_t before = mScene->mExplosions.size();
    plasmer->onAction("need-explode-part-right");
    runFrame();
    // Also guards back(), which must not be called on an empty list, and makes sure that the last
    // entry is a new explosion.
    ASSERT_GT(mScene->mExplosions.size(), before);
    const Explosion* blast = mScene->mExplosions.back();
    EXPECT_NEAR(blast->mX, cx, 1.0f);
    EXPECT_NEAR(blast->mY, cy + 25.0f, 1.0f);
}

TEST_F(PlasmerTest, PogankaCannotBeHitUntilItHasGrown)
{
    auto poganka = std::make_shared<Poganka>();
    EnemyDescription description;
    description.mName = "poganka.xml";
    poganka->init(description);
    // The enemy starts out untouchable, and the "scale-up-finish" event sent at the end of its
    // growth makes it solid.
    poganka->mSolid = false;
    ShipLaunch::Record record;
    record.speed = 140.0f;
    record.part = "poganka";
    record.growFrom = 0.5f;
    record.grownEvent = "scale-up-finish";
    ShipLaunch::launch(*poganka, 500.0f, 600.0f, record);
    mScene->addEnemy(poganka);
    AbstractPart* body = poganka->findPart("poganka");
    ASSERT_NE(body, nullptr);
    runSeconds(0.3f);
    const float health = body->mHealth;
    // Both shots are made at the enemy's position of that moment, so only its solidity differs: at
    // 0.3 s the health stays, at 0.6 s it drops.
    auto early = shotAt(poganka->mX, poganka->mY);
    poganka->hitBy(early.get());
    EXPECT_FLOAT_EQ(body->mHealth, health);
    runSeconds(0.3f);
    EXPECT_TRUE(poganka->mSolid);
    auto late = shotAt(poganka->mX, poganka->mY);
    poganka->hitBy(late.get());
    EXPECT_LT(body->mHealth, health);
}

// ------------------------------------------------------------------ registry

TEST(LastEnemyRegistry, EveryKeyMakesItsClass)
{
    ObjectFactory* factory = ObjectFactory::instance();
    // Looks the keys up without creating anything, so a plain TEST with no game folder is enough.
    // The key is printed because the loop shares one expectation.
    for (const char* key : {"catamaran", "geored", "geo", "geo2", "runway", "mosquito", "piramid-rotate"})
        EXPECT_NE(factory->findEnemy(key), nullptr) << key;
    for (const char* key : {"gun-turret4", "gun-turret8", "gun-turret11", "gun-turret13", "gun-tank"})
        EXPECT_NE(factory->findGun(key), nullptr) << key;
    for (const char* key : {"factory02", "hangar"})
        EXPECT_NE(factory->findPlatform(key), nullptr) << key;
}

}  // namespace

// ----------------------------------------------------------------- bad input

class LastEnemyBadInputTest : public LastEnemyTest
{
};

TEST_F(LastEnemyBadInputTest, MissingWeaponsAndPartsAreFatalNamingThem)
{
    // A salvo, vulcan or fraction weapon nobody registered, and an event
    // that reaches the carrier's weapon fallback with no description.
    auto catamaran = spawn<Catamaran>(wave("catamaran", 1, 160));
    // The call is wrapped in a lambda so that the fatal error is raised inside fatalMessage, which
    // hands back its text for comparison.
    EXPECT_EQ(fatalMessage([&] { catamaran->fireNamed("shot-catamaran-rocket-left-9"); }),
              "Can not find weapon name shot-catamaran-rocket-left-9");
    auto runway = spawn<RunWay>(wave("runway", 1, 100));
    // An event the carrier does not know is taken as a weapon name, so the message repeats the
    // event.
    EXPECT_EQ(fatalMessage([&] { runway->onAction("no-such-event"); }), "Can not find weapon name no-such-event");
    // The event that nothing raises is ignored by name.
    runway->onAction("change-side-to-fly");

    // A gnat and a Plasmer whose part files lack a split piece.
    folder().writeText("data\\config\\enemy\\gnat.xml", R"(<root>
  <part name="mosquito-fly" id="gnat-fly" type="anim" health="45" x="50" y="139" hx="50" hy="139"/>
  <part name="gnat-up" type="sprite" head="1" visible="0" health="20" x="50" y="75"/>
</root>)");
    // The file above replaces gnat.xml in the test's own folder. It has the body and the upper
    // half, so the lookup gets as far as the lower one.
    EXPECT_EQ(fatalMessage([&] { std::make_shared<Mosquito>()->init(wave("mosquito", 1, 120)); }),
              "Can not find part \"gnat-down\" in gnat.xml");
    folder().writeText("data\\config\\enemy\\plasmer-bad.xml", R"(<root>
  <part name="plasmer" type="sprite" health="8" x="40" y="40" hx="40" hy="40"/>
  <part name="plasmer-part-left" type="sprite" head="1" visible="0" health="4" x="40" y="40"/>
</root>)");
    EnemyDescription plasmer;
    // The message takes its file name from here, so a name of its own also shows that the text is
    // not fixed to plasmer.xml.
    plasmer.mName = "plasmer-bad.xml";
    EXPECT_EQ(fatalMessage([&] { std::make_shared<Plasmer>()->init(plasmer); }),
              "Can not find part \"plasmer-part-right\" in plasmer-bad.xml");
}
