// The simple flyers: linear and horizontal enemies, distract ships, stones,
// gnats and pyramids, each through the level's frame passes.

#include "flyer_support.h"

#include "enemy/behaviour/waypoint.h"
#include "enemy/distractship.h"
#include "enemy/piramid01.h"
#include "enemy/distractshipred.h"
#include "enemy/gnat.h"
#include "enemy/horizenemy.h"
#include "enemy/linearenemy.h"
#include "enemy/linearhorenemy.h"
#include "enemy/piramid02.h"
#include "enemy/piramid03.h"
#include "enemy/stone.h"
#include "hge/hgeparticle.h"
#include "scene/testshot.h"
#include "weapondescription.h"

#include <set>

namespace {

class FlyersTest : public FlyerTest
{
protected:
    // A record with one weapon and no shape, engine, interval or clock; tests that depend on those
    // set them afterwards.
    static EnemyDescription wave(const std::string& sprite, float speed)
    {
        EnemyDescription description;
        description.mSprite = sprite;
        description.mSpeed = speed;
        description.mHealth = 20;
        description.mWeapon = "a";
        description.mExplosion = "boom";
        return description;
    }
    // Where the enemy shots made so far started (each weapon here has one
    // centre barrel, "b" one pixel right of the firing point).
    std::vector<std::pair<float, float>> shots() const
    {
        // Reads where the shots are now, which is where they started only as long as nothing has
        // moved them since.
        std::vector<std::pair<float, float>> out;
        for (const AbstractWeapon* shot : mEnemyShots)
            out.emplace_back(shot->mX, shot->mY);
        return out;
    }
};

TEST_F(FlyersTest, LinearEnemyFiresOneVolleyUnlessItHovers)
{
    auto hovering = std::make_shared<LinearEnemy>();
    // Speed 29.9 makes it a hovering enemy and 30, further down, a flying one. The four seconds of
    // flight go well past 2.5 s, the latest moment at which a flying one fires.
    hovering->init(wave("ship-40x20", 29.9f));
    run(*hovering, 4);
    EXPECT_TRUE(mEnemyShots.empty());
    EXPECT_FALSE(hovering->mMayShoot);

    auto flying = std::make_shared<LinearEnemy>();
    flying->init(wave("ship-40x20", 30));
    EXPECT_FLOAT_EQ(flying->mAngle, 90);
    EXPECT_FLOAT_EQ(flying->mY, -20);
    // -1 means not fired yet. The loop ends at the first shot or after 1000 frames of 4 ms, so an
    // enemy that never fires fails the test instead of hanging it.
    float firedAt = -1;
    for (int frame = 1; frame <= 1000 && firedAt < 0; ++frame) {
        step(*flying);
        if (!mEnemyShots.empty())
            firedAt = frame * 0.004f;
    }
    EXPECT_GE(firedAt, 0.4f);
    // The firing moment is not fixed, only its range; the extra 0.01 s allows for the shot waiting
    // for a whole frame.
    EXPECT_LE(firedAt, 2.5f + 0.01f);
    ASSERT_EQ(mEnemyShots.size(), 1u);
    // From the drawn nose: half the height left, half the width up (the
    // enemy has moved on by one frame since).
    EXPECT_FLOAT_EQ(mEnemyShots.front()->mX, flying->mX - 10);
    // One frame at speed 30 is 30 * 0.004 = 0.12 px, taken off to get back to where the enemy
    // stood when it fired.
    EXPECT_FLOAT_EQ(mEnemyShots.front()->mY, flying->mY - 30 * 0.004f - 20);
    // Four more seconds without another shot: the volley is not repeated.
    run(*flying, 4);
    EXPECT_EQ(mEnemyShots.size(), 1u);

    // Gone only once 200 px below the screen.
    flying->setPosition(flying->mX, 950);
    flying->process();
    EXPECT_FALSE(flying->mDead);
    flying->setPosition(flying->mX, 1000);
    flying->process();
    EXPECT_TRUE(flying->mDead);
}

TEST_F(FlyersTest, EngineFlamesFollowTheDrawnCorner)
{
    auto enemy = std::make_shared<LinearEnemy>();
    enemy->init(wave("ship-40x20", 100));
    // The record names no engine, yet one flame exists, so init provides a default; loading an
    // empty name directly is fatal, as the end of this test shows.
    ASSERT_NE(enemy->mEngines.particles(0), nullptr);
    EXPECT_EQ(enemy->mEngines.particles(1), nullptr);
    enemy->setPosition(100, 100);
    enemy->mEngines.follow(*enemy, 0.0f);
    float x = 0;
    float y = 0;
    enemy->mEngines.particles(0)->GetPosition(&x, &y);
    EXPECT_FLOAT_EQ(x, 100);
    EXPECT_FLOAT_EQ(y, 110);
    // Killed: the flame stops emitting, its particles fade out.
    enemy->setDead(true);
    enemy->process();
    // HGE marks a stopped particle system with the age -2.
    EXPECT_FLOAT_EQ(enemy->mEngines.particles(0)->GetAge(), -2);

    auto blind = std::make_shared<LinearEnemy>();
    EXPECT_EQ(fatalMessage([&] { blind->loadEngine(""); }), "In \"linear-enemy\" mandatory attribute engine");
    // rfind with position 0 tests for a prefix: the last log line must begin with the source that
    // reported the error.
    EXPECT_EQ(logLines().back().rfind("enemy\\linearenemy [", 0), 0u) << logLines().back();
}

TEST_F(FlyersTest, DistractShipFiresOneVolleyPerGrant)
{
    auto ship = std::make_shared<DistractShip>("distract-ship", 100, 10);
    EXPECT_FLOAT_EQ(ship->mRadius, 20);
    ship->setWeapons("a,b");
    ship->setPosition(200, 300);
    // Without the grant nothing is fired, however long the ship waits.
    ship->fire(0.004f, mEnemyShots);
    EXPECT_TRUE(mEnemyShots.empty());
    ship->mMayShoot = true;
    ship->fire(0.004f, mEnemyShots);
    using P = std::vector<std::pair<float, float>>;
    // Both weapons fire in the same call, from a point 15 px left of the centre and 20 px above
    // it.
    EXPECT_EQ(shots(), (P{{200 - 15, 300 - 20}, {200 - 15 + 1, 300 - 20}}));
    EXPECT_FALSE(ship->mMayShoot);
    // The volley used up the grant, so ten more seconds bring no shot.
    for (int i = 0; i < 10; ++i)
        ship->fire(1.0f, mEnemyShots);
    EXPECT_EQ(mEnemyShots.size(), 2u);

    // "go-away": off the path, straight down at its speed.
    ship->addBehaviour(std::make_unique<WayPoint>(ship.get(), true, true,
                                                  std::vector<WayPointRecord>{WayPointRecord(0, 0, 0)}));
    ship->onAction("go-away");
    EXPECT_FALSE(ship->hasBehaviours());
    ship->setPosition(200, 300);
    run(*ship, 1.0f);
    EXPECT_NEAR(ship->mX, 200, 1e-3);
    // 100 px in one second; half a pixel of tolerance covers one frame more or less, which is 0.4
    // px.
    EXPECT_NEAR(ship->mY, 400, 0.5f);
}

TEST_F(FlyersTest, RedDistractShipFiresOnItsTimersAlways)
{
    auto ship = std::make_shared<DistractShipRed>();
    EXPECT_EQ(ship->mKind, 10);
    EXPECT_FLOAT_EQ(ship->mWidth, 40);
    EXPECT_FLOAT_EQ(ship->mRadius, 20);
    // The kind, width and radius above were checked before init, so they come from the constructor
    // and not from this record.
    EnemyDescription red = wave("", 150);
    red.mHealth = 40;
    ship->init(red);
    EXPECT_FLOAT_EQ(ship->mMaxHealth, 40);
    EXPECT_EQ(ship->getBehaviourName(), "waypoint");
    ASSERT_EQ(ship->getWeapons().size(), 1u);
    // Sets the interval by hand, so the count below does not depend on the weapon's data.
    ship->getWeapons()[0]->mShotDelay = 2.0f;
    // The flag stays false through all ten calls: unlike the plain distract ship, this one needs
    // no grant.
    ship->mMayShoot = false;
    // Interval 2 with frames of 0.5 s: every fifth call.
    for (int call = 1; call <= 10; ++call)
        ship->fire(0.5f, mEnemyShots);
    EXPECT_EQ(mEnemyShots.size(), 2u);
}

TEST_F(FlyersTest, StoneSizeHealthAndSidewaysExit)
{
    struct Case
    {
        float radius, scale, expected;
    };
    // A radius of -1 or 0.05 is too small to count and gives way to 20 times the scale: 20 at
    // scale 1, 10 at scale 0.5. From 0.1 on the record's own value is used.
    for (const Case c : {Case{-1, 1, 20}, Case{0.05f, 1, 20}, Case{0.1f, 1, 0.1f}, Case{-1, 0.5f, 10}}) {
        Stone stone;
        EnemyDescription rock = wave("stone-50x20", 0);
        rock.mRadius = c.radius;
        rock.mScale = c.scale;
        rock.mAngle = 90;
        stone.init(rock);
        EXPECT_FLOAT_EQ(stone.mRadius, c.expected) << c.radius << " " << c.scale;
        // The record asked for "boom": a stone uses its own explosion whatever the wave names.
        EXPECT_EQ(stone.mExplosionName, "stone-explosion");
        // Straight down: always from above the screen.
        EXPECT_FLOAT_EQ(stone.mY, -20);
        // The record's speed is 0, so the stone picks one at random; the test can only check the
        // range.
        EXPECT_GE(stone.mSpeed, 100);
        EXPECT_LE(stone.mSpeed, 250);
    }
    // A health of 0.5 is replaced by 14, while 1 is accepted as it is. The maximum follows the
    // health in both cases.
    for (const auto& [health, expected] : {std::pair{0.5f, 14.0f}, std::pair{1.0f, 1.0f}}) {
        Stone stone;
        EnemyDescription rock = wave("stone-50x20", 0);
        rock.mHealth = health;
        stone.init(rock);
        EXPECT_FLOAT_EQ(stone.mHealth, expected);
        EXPECT_FLOAT_EQ(stone.mMaxHealth, expected);
    }
    // Both stones have their left edge exactly at the screen's right edge (1064 - 40 and 1056 -
    // 32, both 1024), yet only the first is removed, so reaching that edge is not enough in
    // itself.
    for (const auto& [sprite, x, gone] : {std::tuple{"stone-80x20", 1064.0f, true}, std::tuple{"stone-64x20", 1056.0f, false}}) {
        Stone stone;
        stone.init(wave(sprite, 0));
        stone.setPosition(x, 100);
        stone.process();
        EXPECT_EQ(stone.mDead, gone) << sprite;
    }
}

TEST_F(FlyersTest, StoneTakesShotsButNotBlackHoles)
{
    Stone stone;
    EnemyDescription rock = wave("stone-50x20", 0);
    rock.mHealth = 30;
    stone.init(rock);
    stone.setPosition(300, 300);
    TestShot shot(305, 300, 270, 0, 10);
    stone.hitBy(&shot);
    // 30 - 10 = 20. The shot is marked as exploded, and that mark makes the second hit below do
    // nothing.
    EXPECT_FLOAT_EQ(stone.mHealth, 20);
    EXPECT_TRUE(shot.mExplode);
    // Already exploded: passes through.
    stone.hitBy(&shot);
    EXPECT_FLOAT_EQ(stone.mHealth, 20);

    TestShot hole(300, 300, 270, 0, 10);
    // Turns an ordinary test shot into a black hole. Its damage of 10 must not reach the stone and
    // it must not explode.
    hole.mKind = AbstractWeapon::kBlackHole;
    stone.hitBy(&hole);
    EXPECT_FLOAT_EQ(stone.mHealth, 20);
    EXPECT_FALSE(hole.mExplode);
    EXPECT_TRUE(hole.mDead);  // its hit was called
}

TEST_F(FlyersTest, GnatHitBoxAndBursts)
{
    auto gnat = std::make_shared<Gnat>();
    EnemyDescription swarm = wave("", 300);
    swarm.mEngine = "gnat";
    swarm.mShotDelay = 1.0f;
    // Enough health to outlive the shots below, so the gnat is alive for the checks of its firing
    // rhythm.
    swarm.mHealth = 60;
    swarm.mInterval = 1;
    swarm.mShapePoints = {{400, 200, 0}};
    // Half a second into an interval of 1 s is slot 0, which takes the x of the first shape point;
    // the gnat still starts above the screen.
    swarm.mClock = 0.5f;
    gnat->init(swarm);
    EXPECT_FLOAT_EQ(gnat->mX, 400);
    EXPECT_FLOAT_EQ(gnat->mY, -70);
    EXPECT_EQ(gnat->mExplosionName, "general-explosion2");
    // The record lists one weapon; the gnat adds its side shot as a second.
    ASSERT_EQ(gnat->getWeapons().size(), 2u);
    EXPECT_EQ(gnat->getWeapons()[1]->mName, "shot-gnat-side");

    gnat->setPosition(500, 300);
    struct Case
    {
        float dx, dy;
        bool hit;
    };
    // The box is not centred: it reaches at least 57 px up but less than 37 px down. The right
    // edge is exclusive, with 24.9 inside and 25 outside.
    for (const Case c : {Case{-30, 0, false}, Case{-26, 0, true}, Case{24.9f, 0, true}, Case{25, 0, false},
                         Case{0, -57, true}, Case{0, 37, false}}) {
        // A new shot for each case, because one that has exploded no longer hits and would turn
        // the later cases into misses.
        TestShot shot(500 + c.dx, 300 + c.dy, 270, 0, 1);
        const float before = gnat->mHealth;
        gnat->hitBy(&shot);
        EXPECT_EQ(gnat->mHealth < before, c.hit) << c.dx << ", " << c.dy;
        EXPECT_EQ(shot.mExplode, c.hit);
    }
    TestShot hole(500, 300, 270, 0, 10);
    hole.mKind = AbstractWeapon::kBlackHole;
    const float before = gnat->mHealth;
    gnat->hitBy(&hole);
    EXPECT_FLOAT_EQ(gnat->mHealth, before);
    EXPECT_TRUE(hole.mDead);

    // Shooting for one shot delay after arriving, pausing for the next.
    gnat->onAction("arrived");
    EXPECT_TRUE(gnat->mMayShoot);
    EXPECT_EQ(gnat->getBehaviourName(), "ellipse");
    // Each "fire" action flips the flag. Sending the actions by hand keeps the timer out of this
    // check.
    gnat->onAction("fire");
    EXPECT_FALSE(gnat->mMayShoot);
    gnat->onAction("fire");
    EXPECT_TRUE(gnat->mMayShoot);
}

TEST_F(FlyersTest, HorizontalEnemyShuttlesBetweenTwoPoints)
{
    // Repeated because the points are drawn at random. The second may lie on either side of the
    // first, hence fabs, but the distance between them is 200 each time.
    for (int i = 0; i < 20; ++i) {
        HorizEnemy enemy;
        enemy.init(wave("horiz", 300));
        ASSERT_EQ(enemy.mWayPoints.size(), 2u);
        EXPECT_FLOAT_EQ(std::fabs(enemy.mWayPoints[1].mX - enemy.mWayPoints[0].mX), 200);
        EXPECT_FLOAT_EQ(enemy.mWayPoints[0].mY, enemy.mWayPoints[1].mY);
        EXPECT_FLOAT_EQ(enemy.mX, enemy.mWayPoints[0].mX);
        EXPECT_FLOAT_EQ(enemy.mY, -48);
        ASSERT_NE(enemy.mEngines.particles(1), nullptr);
    }
    // One shape point would leave the second point unset: it counts as none.
    EnemyDescription single = wave("horiz", 300);
    single.mShapePoints = {{400, 150, 0}};
    HorizEnemy lone;
    lone.init(single);
    EXPECT_FLOAT_EQ(std::fabs(lone.mWayPoints[1].mX - lone.mWayPoints[0].mX), 200);
    EnemyDescription pair = wave("horiz", 300);
    pair.mShapePoints = {{400, 150, 0}, {650, 150, 0}};
    HorizEnemy paired;
    // Two points are enough: they are taken as written, 250 px apart, in place of the random pair
    // at 200.
    paired.init(pair);
    EXPECT_FLOAT_EQ(paired.mWayPoints[1].mX, 650);

    // Waiting at a point it never shoots, granted or not.
    paired.onAction("arrived");
    // On arrival the wave's speed of 300 gives way to 70 for the way to the other point.
    EXPECT_FLOAT_EQ(paired.mSpeed, 70);
    EXPECT_EQ(paired.getBehaviourName(), "waypoint");
    paired.setState(0);
    // Grants a shot by hand; the next process takes the grant back before it can be used.
    paired.mMayShoot = true;
    paired.process();
    EXPECT_FALSE(paired.mMayShoot);
}

TEST_F(FlyersTest, HoveringEnemyTakesItsSlotOrARandomPoint)
{
    EnemyDescription line = wave("ship-40x20", 200);
    line.mShotDelay = 2;
    line.mInterval = 1;
    line.mShapePoints = {{100, 50, 0}, {200, 50, 0}, {300, 50, 0}, {400, 50, 0}, {500, 50, 0}};
    // 2.5 s at an interval of 1 s is slot 2, the third of the five points.
    line.mClock = 2.5f;
    LinearHorEnemy third;
    third.init(line);
    EXPECT_FLOAT_EQ(third.mFormationX, 300);
    EXPECT_FLOAT_EQ(third.mY, -20);
    // Slot 5 lies past the last point, index 4, so a random place is chosen. Twenty tries make a
    // value outside the limits likely to show.
    line.mClock = 5.5f;
    for (int i = 0; i < 20; ++i) {
        LinearHorEnemy late;
        late.init(line);
        EXPECT_GE(late.mFormationX, 20 + 80);
        EXPECT_LE(late.mFormationX, 1024 - 40);
        EXPECT_GE(late.mFormationY, 40);
        EXPECT_LE(late.mFormationY, 400);
    }
    // A black hole takes its pending moves and timers with it.
    third.onBlackHole(500, 500);
    // The modifiers are checked after one pass over them. With "arrived" gone, the enemy cannot
    // switch from the pull of the hole to its hovering later on.
    third.processModifiers();
    EXPECT_EQ(third.findModifierById("arrived"), nullptr);
    EXPECT_EQ(third.getBehaviourName(), "wayblackhole");
    // The hole takes the flame as well: it is released, not merely stopped as for a killed enemy.
    EXPECT_EQ(third.mEngines.particles(0), nullptr);
}

TEST_F(FlyersTest, PyramidsShootOnlyWhileWaiting)
{
    auto pyramid = std::make_shared<Piramid02>(200, 10);
    EXPECT_EQ(pyramid->mKind, 7);
    pyramid->setWeapons("shot-piramid");
    // Without waiting there is no grant, although the pyramid has a weapon.
    pyramid->mWaiting = false;
    pyramid->update(0.004f);
    EXPECT_FALSE(pyramid->mMayShoot);
    pyramid->mWaiting = true;
    std::vector<bool> flags;
    for (int i = 0; i < 4; ++i) {
        // With no time passing the flag still flips on each of the four calls, so a grant lasts
        // for one call and is then taken back.
        pyramid->update(0.0f);
        flags.push_back(pyramid->mMayShoot);
    }
    EXPECT_EQ(flags, (std::vector<bool>{true, false, true, false}));
}

}  // namespace

namespace {

TEST_F(FlyersTest, Piramid03LetsABlackHoleCatchItOnlyOnItsPath)
{
    auto pyramid = std::make_shared<Piramid03>(200, 10);
    EXPECT_EQ(pyramid->mKind, 8);
    EXPECT_EQ(pyramid->getBehaviourName(), "waypoint");
    pyramid->onBlackHole(500, 500);
    EXPECT_EQ(pyramid->getBehaviourName(), "wayblackhole");
    const Behaviour* pull = pyramid->frontBehaviour();
    // A second hole while the first pulls queues nothing.
    pyramid->onBlackHole(100, 100);
    // Compares the object and not its name, since a second pull would carry the same name.
    EXPECT_EQ(pyramid->frontBehaviour(), pull);

    // With an empty queue it keeps flying as it was.
    auto idle = std::make_shared<Piramid03>(200, 10);
    // A pyramid without a path is not caught: the hole adds no behaviour to an empty queue.
    idle->clearBehaviours();
    idle->onBlackHole(500, 500);
    EXPECT_FALSE(idle->hasBehaviours());
}

TEST_F(FlyersTest, AWaveWithoutIntervalPutsEveryoneInTheFirstSlot)
{
    EnemyDescription line = wave("ship-40x20", 200);
    line.mShapePoints = {{100, 50, 0}, {200, 50, 0}};
    // Seven seconds in, far beyond two slots at an ordinary interval, but without one the slot
    // stays 0 and the first point is taken.
    line.mClock = 7.0f;
    LinearHorEnemy first;
    first.init(line);
    EXPECT_FLOAT_EQ(first.mFormationX, 100);
    EXPECT_FLOAT_EQ(first.mFormationY, 50);
}

}  // namespace

namespace {

TEST_F(FlyersTest, HoveringEnemiesKeepTheirRhythm)
{
    EnemyDescription line = wave("ship-40x20", 200);
    line.mShotDelay = 0.5f;
    line.mShapePoints = {{300, 200, 0}};
    auto hovering = std::make_shared<LinearHorEnemy>();
    hovering->init(line);
    // Sent by hand, which skips the flight to the slot and starts the firing rhythm here.
    hovering->onAction("arrived");
    // A volley at once, then one every shot delay.
    run(*hovering, 2.1f);
    // Volleys at 0, 0.5, 1, 1.5 and 2 s make five; the extra 0.1 s keeps the last one clear of
    // frame rounding.
    EXPECT_EQ(mEnemyShots.size(), 5u);
    EXPECT_EQ(hovering->getBehaviourName(), "ellipse");

    EnemyDescription swarm = wave("", 300);
    swarm.mEngine = "gnat";
    swarm.mShotDelay = 0.5f;
    auto gnat = std::make_shared<Gnat>();
    gnat->init(swarm);
    gnat->onAction("arrived");
    std::vector<bool> shooting;
    for (int quarter = 0; quarter < 4; ++quarter) {
        // The first quarter second moves the samples to the middle of each half-second phase
        // (0.25, 0.75, 1.25 and 1.75 s), away from the moments when the flag flips.
        run(*gnat, quarter == 0 ? 0.25f : 0.5f);
        shooting.push_back(gnat->mMayShoot);
    }
    EXPECT_EQ(shooting, (std::vector<bool>{true, false, true, false}));
}

}  // namespace

namespace {

TEST_F(FlyersTest, DistractShipShowsItsCurveNameOnlyInDebugMode)
{
    auto drawCalls = [&](int debug, const std::string& curve) {
        Property::setInt("debug", debug);
        auto ship = std::make_shared<DistractShip>("distract-ship", 100, 10);
        ship->mCurveName = curve;
        ship->setPosition(300, 300);
        // A fresh scene for each ship, so the count covers this one render.
        newScene();
        ship->render();
        return calls().size();
    };
    EXPECT_EQ(drawCalls(0, "14\\line"), 1u);
    // Debug mode alone adds nothing: without a curve name there is no label to draw.
    EXPECT_EQ(drawCalls(1, ""), 1u);
    // The ship and the label's letters.
    EXPECT_GT(drawCalls(1, "14\\line"), 4u);
    // The property is shared, so it is switched off again for the tests that follow.
    Property::setInt("debug", 0);
}

}  // namespace

namespace {

TEST_F(FlyersTest, Piramid01WaitsFoldsOutItsWingsAndFliesOff)
{
    auto pyramid = std::make_shared<Piramid01>(200, 10);
    EXPECT_EQ(pyramid->mKind, 6);
    EXPECT_FLOAT_EQ(pyramid->mWidth, 48);
    EXPECT_FLOAT_EQ(pyramid->mRadius, 24);
    // The constructor leaves the pyramid without a path; it needs start before it can move.
    EXPECT_FALSE(pyramid->hasBehaviours());
    pyramid->start();
    EXPECT_FLOAT_EQ(pyramid->mY, -24);
    std::set<int> states;
    bool waited = false;
    int frames = 0;
    // The limit of 5000 frames is 20 s of flight, so a pyramid that never leaves fails the test
    // instead of looping for good.
    while (!pyramid->mDead && frames < 5000) {
        step(*pyramid);
        // States are collected in every frame, because the ones passed through on the way cannot
        // be seen at the end.
        states.insert(pyramid->mState);
        waited = waited || pyramid->mWaiting;
        ++frames;
    }
    EXPECT_TRUE(pyramid->mDead) << "still there after " << frames << " frames";
    EXPECT_TRUE(waited);
    EXPECT_TRUE(states.count(3));
    EXPECT_TRUE(states.count(4));
    EXPECT_FLOAT_EQ(pyramid->mSpeed, 750);
    // Gone below the screen, not killed: no death explosion for it.
    EXPECT_GT(pyramid->mY, 768);
    // mDead only says that the object may be removed; isDead stays false for one that left by
    // itself, and that keeps the two endings apart.
    EXPECT_FALSE(pyramid->isDead());
    EXPECT_TRUE(mEnemyShots.empty());
}

TEST_F(FlyersTest, SlantedStonesComeFromTheRightAboutOnceInThree)
{
    int fromTheRight = 0;
    for (int i = 0; i < 300; ++i) {
        Stone stone;
        EnemyDescription rock = wave("stone-50x20", 0);
        // One degree off straight down is enough to count as slanted; at exactly 90 a stone comes
        // from above.
        rock.mAngle = 91;
        stone.init(rock);
        // Half the width of 50 outside the right edge. The sum is a whole number that a float
        // holds exactly, so == is reliable here.
        if (stone.mX == 1024 + 25) {
            ++fromTheRight;
            EXPECT_GE(stone.mY, 10);
            EXPECT_LE(stone.mY, 200);
        } else {
            EXPECT_FLOAT_EQ(stone.mY, -20);
        }
    }
    // About 100 of 300 are expected, with a standard deviation near 8. The limits lie almost five
    // deviations away on either side, so chance alone hardly ever fails the test.
    EXPECT_GT(fromTheRight, 60);
    EXPECT_LT(fromTheRight, 140);
}

}  // namespace
