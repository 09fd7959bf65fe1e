// The enemy creator: hand-built waves, the object factory's enemies, part
// files, the stock paths, and what it refuses.

#include "flyer_support.h"

#include "enemy/behaviour/curve.h"
#include "enemy/behaviour/curvesimple.h"
#include "enemy/behaviour/waypoint.h"
#include "enemy/compositeenemy.h"
#include "enemy/distractship.h"
#include "enemy/distractshiprandom.h"
#include "enemy/distractshipred.h"
#include "enemy/gnat.h"
#include "enemy/horizenemy.h"
#include "enemy/linearenemy.h"
#include "enemy/linearhorenemy.h"
#include "enemy/part/abstractpart.h"
#include "enemy/part/gun.h"
#include "explosion/explosionrequest.h"
#include "enemy/part/viewpart.h"
#include "enemy/piramid02.h"
#include "enemy/piramid05.h"
#include "enemy/randomhalf.h"
#include "enemy/stone.h"
#include "helper/enemycreator.h"
#include "objectfactory.h"
#include "resourcemanager.h"
#include "weapondescription.h"
#include "enemy/interceptorblack.h"

#include <cmath>
#include <typeinfo>

namespace {

class EnemyCreatorTest : public FlyerTest
{
protected:
    // Shape and weapon are left to the caller because they decide whether the creator accepts the
    // wave. The curve is a path below data\config\curve, without its extension.
    static EnemyDescription distractWave(const std::string& shape, const std::string& weapon)
    {
        EnemyDescription wave;
        wave.mName = "distract-ship";
        wave.mSprite = "distract-ship";
        wave.mCurve = "14\\line";
        wave.mShape = shape;
        wave.mWeapon = weapon;
        wave.mSpeed = 200;
        wave.mHealth = 10;
        wave.mShotDelay = 1.5f;
        wave.mDelay = 10;
        wave.mInterval = 0.5f;
        return wave;
    }
};

// The shape "stuff" flies without a weapon, while "V" makes the creator stop with a message that
// names the curve.
TEST_F(EnemyCreatorTest, DistractShipWavesNeedAWeaponForARealFormation)
{
    EnemyDescription stuff = distractWave("stuff", "");
    const EnemyList made = EnemyCreator::createEnemies(stuff);
    ASSERT_EQ(made.size(), 1u);
    auto* ship = dynamic_cast<DistractShip*>(made.front().get());
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->mShapeName, "stuff");
    EXPECT_EQ(ship->mCurveName, "14\\line");
    EXPECT_EQ(ship->mKind, 10);
    EXPECT_EQ(ship->getBehaviourName(), "");
    EXPECT_NE(dynamic_cast<Curve*>(ship->frontBehaviour()), nullptr);

    EnemyDescription v = distractWave("V", "");
    EXPECT_EQ(fatalMessage([&] { EnemyCreator::createEnemies(v); }), "Not specify weapon name for curve 14\\line");
    // rfind with position 0 can match at the start only, so this checks which module the log line
    // opens with.
    EXPECT_EQ(logLines().back().rfind("helper\\enemycreator [", 0), 0u) << logLines().back();
}

TEST_F(EnemyCreatorTest, DifficultyStretchesVolleysAndWeakensParts)
{
    Game::instance()->mDifficulty = 3.0f;
    EnemyDescription wave = distractWave("V", "shot-blue");
    // The creator writes the longer delay back into the wave it is given, so the stretch adds up
    // over the spawns: at difficulty 3 each one adds 2, giving 3.5, 5.5 and 7.5.
    for (int spawn = 0; spawn < 3; ++spawn) {
        wave.mClock = spawnClock(wave, spawn);
        const EnemyList made = EnemyCreator::createEnemies(wave);
        EXPECT_FLOAT_EQ(static_cast<DistractShip&>(*made.front()).mShotDelay, 1.5f + 2.0f * (spawn + 1));
    }
    EXPECT_FLOAT_EQ(wave.mShotDelay, 7.5f);
    // Difficulty lives in the one Game instance and holds until it is set again. At 1 the delay
    // gains nothing.
    Game::instance()->mDifficulty = 1.0f;
    EnemyDescription easy = distractWave("V", "shot-blue");
    EnemyCreator::createEnemies(easy);
    EXPECT_FLOAT_EQ(easy.mShotDelay, 1.5f);

    folder().writeText("data\\config\\enemy\\parts.xml",
                       R"(<root><part name="hull" type="sprite" head="1" health="40" x="50" y="30" hx="50" hy="30"/></root>)");
    struct Case
    {
        float difficulty;
        float health;
    };
    // Below 3 the file's 40 is kept, even at 2.9. From there the loss is 6 at difficulty 3 and 10
    // at 5, which is 2 per unit for this part.
    for (const Case c : {Case{1, 40}, Case{2, 40}, Case{2.9f, 40}, Case{3, 34}, Case{5, 30}}) {
        Game::instance()->mDifficulty = c.difficulty;
        CompositeEnemy enemy;
        EnemyCreator::loadParts(&enemy, "parts.xml");
        ASSERT_EQ(enemy.getParts().size(), 1u);
        EXPECT_FLOAT_EQ(enemy.getParts()[0]->mHealth, c.health) << c.difficulty;
    }
}

TEST_F(EnemyCreatorTest, PartFilesBuildTheirParts)
{
    folder().writeText("data\\config\\enemy\\ship.xml", R"(<root>
  <part name="wing" type="sprite" head="1" health="10"/>
  <part name="hull" id="core" type="sprite" head="1" health="50" canDamage="0" x="5" y="6" hx="50" hy="30"
        weapon="single" explosion="boom">
    <poly x="0,100,100,0" y="0,0,60,60"/>
    <explosion x="1,2" y="3,4" name="other"/>
    <view><point x="7" y="8" percent="50" animation="engine" hx="2"/></view>
  </part>
  <part name="engine" type="anim" visible="0" body="yes"><explosion name="puff"/></part>
  <part name="gun" type="sprite" sprite="gun" rotateWeapon="0"/>
</root>)");
    CompositeEnemy enemy;
    EnemyCreator::loadParts(&enemy, "ship.xml");
    ASSERT_EQ(enemy.getParts().size(), 4u);
    // The later head part decides the size and the hit radius.
    EXPECT_FLOAT_EQ(enemy.mWidth, 100);
    EXPECT_FLOAT_EQ(enemy.mHeight, 60);
    EXPECT_FLOAT_EQ(enemy.mRadius, 50);
    // The id takes the place of the name in lookups: the file calls this part "hull", and it is
    // found as "core".
    AbstractPart* core = enemy.findPart("core");
    ASSERT_NE(core, nullptr);
    EXPECT_FLOAT_EQ(core->mWidth, 100);
    EXPECT_FALSE(core->mCanDamage);
    // The part's own explosion attribute wins over the name in the nested tag, so "other" is not
    // used. The engine further down has no such attribute and takes "puff" from its tag.
    EXPECT_EQ(core->mExplosionName, "boom");
    // The tag holds comma lists, x "1,2" and y "3,4", so one tag yields two points.
    EXPECT_EQ(core->getExplosionPoints().size(), 2u);
    EXPECT_EQ(core->getWeapons().size(), 1u);
    EXPECT_FLOAT_EQ(core->mX, 5);
    ASSERT_EQ(core->getShapes().size(), 1u);
    ASSERT_EQ(core->getViews().size(), 1u);
    // The file gives a percentage and the view stores health: 50 percent of the part's 50 is 25.
    // The view starts hidden.
    EXPECT_FLOAT_EQ(core->getViews()[0]->mThreshold, 25);
    EXPECT_FALSE(core->getViews()[0]->mVisible);
    AbstractPart* engine = enemy.findPart("engine");
    ASSERT_NE(engine, nullptr);
    EXPECT_FALSE(engine->mVisible);
    EXPECT_TRUE(engine->mBody);
    EXPECT_EQ(engine->mExplosionName, "puff");
    AbstractPart* gun = enemy.findPart("gun");
    ASSERT_NE(gun, nullptr);
    EXPECT_NE(dynamic_cast<Gun*>(gun), nullptr);
    EXPECT_FALSE(gun->mRotateWeapon);
}

TEST_F(EnemyCreatorTest, UnknownNamesAndEmptyCurvesAreFatal)
{
    EnemyDescription wave;
    wave.mName = "no-such-enemy";
    EXPECT_EQ(fatalMessage([&] { EnemyCreator::createEnemies(wave); }),
              "Can not create enemy \"no-such-enemy\": no such enemy type");

    folder().writeText("data\\config\\enemy\\odd-gun.xml",
                       R"(<root><part name="gun" type="sprite" sprite="gun" clazz="gun-nowhere"/></root>)");
    CompositeEnemy enemy;
    EXPECT_EQ(fatalMessage([&] { EnemyCreator::loadParts(&enemy, "odd-gun.xml"); }),
              "Can not create gun \"gun-nowhere\" of data\\config\\enemy\\odd-gun.xml: no such gun type");

    EnemyDescription flat = distractWave("stuff", "");
    flat.mCurve = "14\\flat";
    EXPECT_EQ(fatalMessage([&] { EnemyCreator::createEnemies(flat); }),
              "Curve file \"data\\config\\curve\\14\\flat.xml\" has no curve groups");

    // A weapon is given so that the wave passes the check for armed formations and gets as far as
    // the shape lookup. The curve code makes that lookup, as the log prefix shows.
    EnemyDescription lost = distractWave("nowhere", "shot-blue");
    EXPECT_EQ(fatalMessage([&] { EnemyCreator::createEnemies(lost); }), "not found shape nowhere");
    EXPECT_EQ(logLines().back().rfind("enemy\\behaviour\\curve [", 0), 0u) << logLines().back();

    EnemyDescription light;
    light.mName = "interceptor-black-light.xml";
    light.mCurve = "waypoint";
    // With a readable part file in place, the curve name is what gets refused.
    folder().writeText("data\\config\\enemy\\interceptor-black-light.xml",
                       R"(<root><part name="hull" type="sprite" head="1"/></root>)");
    EXPECT_EQ(fatalMessage([&] { EnemyCreator::createEnemies(light); }), "waypoint is not implement");
    // As a level file names it: the loader has put the level's folder first.
    light.mCurve = "10\\waypoint";
    EXPECT_EQ(fatalMessage([&] { EnemyCreator::createEnemies(light); }), "waypoint is not implement");
    // Without a curve the message takes the level file from mSource, so that field has to be set
    // for the text to name it.
    light.mCurve.clear();
    light.mSource = "data\\config\\levels\\level-10.xml";
    EXPECT_EQ(fatalMessage([&] { EnemyCreator::createEnemies(light); }),
              "Wave \"interceptor-black-light.xml\" of data\\config\\levels\\level-10.xml has no curve");
}

TEST_F(EnemyCreatorTest, SecondWayPointLiesOnTheOtherHalf)
{
    struct Case
    {
        int x1;
        float margin;
        int low, high;
    };
    // The pyramids' margin is half their width, the stock path's the width.
    const Case cases[] = {{511, 48, 674, 976}, {512, 48, 48, 350}, {0, 24, 674, 1000}, {1023, 24, 24, 350}};
    HGE* hge = hgeCreate(HGE_VERSION);
    // The result is random, so its range is checked over 40 draws. The screen is split at 512: 511
    // counts as left and gets 1024 - 350 = 674 up to 1024 - 48 = 976, while 512 counts as right
    // and gets 48 up to 350.
    for (const Case& c : cases) {
        for (int i = 0; i < 40; ++i) {
            const int x2 = RandomHalf::oppositeX(hge, c.x1, c.margin);
            EXPECT_GE(x2, c.low) << c.x1;
            EXPECT_LE(x2, c.high) << c.x1;
        }
    }
    // hgeCreate() counts a reference, which Release() gives back.
    hge->Release();

    auto ship = std::make_shared<DistractShip>("distract-ship", 100, 10);
    for (int i = 0; i < 30; ++i) {
        // Clearing first makes sure that the front behaviour is the path added in this round.
        ship->clearBehaviours();
        EnemyCreator::addWayPointBehaviour(ship.get(), "tag");
        auto* path = dynamic_cast<WayPoint*>(ship->frontBehaviour());
        ASSERT_NE(path, nullptr);
        ASSERT_EQ(path->records().size(), 2u);
        const WayPointRecord& first = path->records()[0];
        const WayPointRecord& second = path->records()[1];
        // The path is level: both points share one height between 115 and 320 and differ in x.
        EXPECT_FLOAT_EQ(first.mY, second.mY);
        EXPECT_GE(first.mY, 115);
        EXPECT_LE(first.mY, 320);
        EXPECT_FLOAT_EQ(first.mWait, 1.5f);
        EXPECT_EQ(second.mName, "tag");
        EXPECT_TRUE(second.mFlag);
        // The margin to the screen edge is 40 here, so a first point on the left asks for a second
        // one from 674 to 984.
        if (first.mX < 512) {
            EXPECT_GE(second.mX, 674);
            EXPECT_LE(second.mX, 1024 - 40);
        } else {
            EXPECT_GE(second.mX, 40);
            EXPECT_LE(second.mX, 350);
        }
    }
}

TEST_F(EnemyCreatorTest, EveryRegisteredKeyMakesItsClass)
{
    const ObjectFactory* factory = ObjectFactory::instance();
    struct Case
    {
        const char* key;
        // type_info cannot be copied, so the table keeps references; the objects behind them live
        // as long as the program.
        const std::type_info& type;
    };
    const Case cases[] = {
        {"distract-ship-red", typeid(DistractShipRed)}, {"distract-ship-random", typeid(DistractShipRandom)},
        {"linear-enemy", typeid(LinearEnemy)},          {"linear-hor-enemy", typeid(LinearHorEnemy)},
        {"horiz-enemy", typeid(HorizEnemy)},            {"stone", typeid(Stone)},
        {"gnat", typeid(Gnat)},
    };
    for (const Case& c : cases) {
        const ObjectFactory::MakeEnemy make = factory->findEnemy(c.key);
        ASSERT_NE(make, nullptr) << c.key;
        // The maker returns a bare pointer, which the unique_ptr takes over and frees after each
        // round.
        std::unique_ptr<AbstractEnemy> enemy(make());
        // typeid compares the exact class; a dynamic_cast would also accept a class derived from
        // the expected one.
        EXPECT_EQ(typeid(*enemy), c.type) << c.key;
    }
}

TEST_F(EnemyCreatorTest, CurveSimpleReportsItsIdAtTheEnd)
{
    EnemyDescription wave = distractWave("", "");
    auto ship = std::make_shared<DistractShip>("distract-ship", 400, 10);
    auto curve = EnemyCreator::createCurveSimple("14\\line", wave, ship.get(), false);
    EXPECT_FLOAT_EQ(ship->mAngle, 90);
    EXPECT_EQ(curve->path().shapeName(), "stuff");
    // The id is the text the listener receives when the curve ends. Id and listener are set before
    // the curve is moved into the ship, as the local pointer is empty afterwards.
    curve->setId("landed");
    struct Listener : AppearanceListener
    {
        void onAction(const std::string& name) override { names.push_back(name); }
        std::vector<std::string> names;
    } listener;
    curve->setListener(&listener);
    ship->addBehaviour(std::move(curve));
    run(*ship, 5);
    // Comparing the whole list also shows that the end is reported once, not again on later
    // frames.
    EXPECT_EQ(listener.names, std::vector<std::string>{"landed"});
    // No hover after a curve flown once.
    EXPECT_FALSE(ship->hasBehaviours());
}

TEST_F(EnemyCreatorTest, InterceptorsTakeTheirPathFromTheCurveName)
{
    folder().writeText("data\\config\\enemy\\interceptor-black.xml",
                       R"(<root><part name="hull" type="sprite" head="1" health="40"/></root>)");
    EnemyDescription wave;
    wave.mName = "interceptor-black.xml";
    wave.mSpeed = 120;
    wave.mHealth = 150;
    // No curve is set yet, which selects the arrival: the ship starts above the screen with an
    // "arrive" modifier. Below, a curve name with "waypoint" in its middle selects the wandering
    // path, and "14\line" a curve from file.
    auto arriving = EnemyCreator::createEnemies(wave).front();
    EXPECT_NE(dynamic_cast<InterceptorBlack*>(arriving.get()), nullptr);
    EXPECT_EQ(arriving->mDropCode, 4);
    // The enemy's maximum is the wave's 150; the 40 in the file belongs to the hull.
    EXPECT_FLOAT_EQ(arriving->mMaxHealth, 150);
    // One full height above the screen.
    EXPECT_FLOAT_EQ(arriving->mY, -arriving->mHeight);
    EXPECT_NE(static_cast<CompositeEnemy&>(*arriving).findModifierById("arrive"), nullptr);

    wave.mCurve = "14\\my-waypoint-path";
    auto wandering = EnemyCreator::createEnemies(wave).front();
    EXPECT_EQ(wandering->getBehaviourName(), "waypoint");

    wave.mCurve = "14\\line";
    auto curving = EnemyCreator::createEnemies(wave).front();
    EXPECT_NE(dynamic_cast<Curve*>(curving->frontBehaviour()), nullptr);
}

}  // namespace

namespace {

// An easier level slows each interceptor's own gun by the same step; the
// registered description that every later one copies stays as it was.
TEST_F(EnemyCreatorTest, EveryInterceptorIsSlowedOnceAndTheSharedShotStays)
{
    // Read before anything is created, so that a change to the registered description would show
    // up at the end.
    const float base = ResourceManager::instance()->getWeapon("shot4-interceptor-black")->mShotDelay;
    folder().writeText("data\\config\\enemy\\interceptor-black.xml",
                       R"(<root><part name="hull" type="sprite" head="1" health="40" weapon="shot4-interceptor-black"/></root>)");
    Game::instance()->mDifficulty = 3.0f;
    EnemyDescription wave;
    wave.mName = "interceptor-black.xml";
    wave.mSpeed = 120;
    wave.mHealth = 150;
    // Difficulty 3 adds 2, as it does for waves, but here it must not add up. If the guns shared
    // one description, the rounds would give base + 2, base + 4 and base + 6.
    for (int i = 0; i < 3; ++i) {
        auto interceptor = std::static_pointer_cast<CompositeEnemy>(EnemyCreator::createEnemies(wave).front());
        ASSERT_EQ(interceptor->getParts().front()->getWeapons().size(), 1u);
        EXPECT_FLOAT_EQ(interceptor->getParts().front()->getWeapons().front()->mShotDelay, base + 2.0f) << i;
    }
    EXPECT_FLOAT_EQ(ResourceManager::instance()->getWeapon("shot4-interceptor-black")->mShotDelay, base);
    // Game outlives this test, so the difficulty goes back to 1 for whichever test runs next.
    Game::instance()->mDifficulty = 1.0f;
}

TEST_F(EnemyCreatorTest, TheInterceptorStandInPatrolsOnArrival)
{
    folder().writeText("data\\config\\enemy\\interceptor-black.xml",
                       R"(<root><part name="hull" type="sprite" head="1" health="40"/></root>)");
    EnemyDescription wave;
    wave.mName = "interceptor-black.xml";
    wave.mSpeed = 120;
    wave.mHealth = 150;
    auto interceptor = std::static_pointer_cast<CompositeEnemy>(EnemyCreator::createEnemies(wave).front());
    // The test reports the arrival itself instead of flying the ship in. The report replaces the
    // wave's speed of 120 with 100.
    interceptor->onAction("arrive");
    EXPECT_FLOAT_EQ(interceptor->mSpeed, 100);
    interceptor->processModifiers();
    // Without the sway and the arrival, the patrol: it stands its pause of
    // 1 s, then flies at 100 px/s.
    interceptor->removeModifierByName("ellipse");
    interceptor->removeModifierById("arrive");
    interceptor->processModifiers();
    const float x = interceptor->mX;
    const float y = interceptor->mY;
    // The pause uses up exactly this second, so all of the next half second is flight: 0.5 s at
    // 100 px/s makes 50 px.
    interceptor->updateModifiers(1.0f);
    EXPECT_FLOAT_EQ(interceptor->mX, x);
    interceptor->updateModifiers(0.5f);
    // The test does not fix the patrol's direction, so it measures the straight distance instead
    // of x or y alone.
    EXPECT_NEAR(std::hypot(interceptor->mX - x, interceptor->mY - y), 50, 0.01);
    // And without the patrol it stays.
    interceptor->removeModifierByName("FlyAcrossScreen");
    interceptor->processModifiers();
    const float stopX = interceptor->mX;
    interceptor->updateModifiers(1.0f);
    EXPECT_FLOAT_EQ(interceptor->mX, stopX);
}

}  // namespace
