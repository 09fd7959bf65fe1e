// The Mite carrier from the demo files: its lights, wings and ships, gun
// batteries and rockets, the damage table, wing breaks at an angle, its hit
// test and the escape.

#include "carrier_support.h"

#include "enemy/distractship.h"
#include "enemy/mite.h"
#include "enemy/part/abstractpart.h"
#include "enemy/part/gun.h"
#include "enemy/parthits.h"
#include "explosion/explosion.h"
#include "explosion/explosionrequest.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "resourcemanager.h"
#include "scene/testshot.h"
#include "weapondescription.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace {

class MiteTest : public CarrierTest
{
protected:
    std::shared_ptr<Mite> spawnMite()
    {
        EnemyDescription description = wave("mite", 1000, 60);
        description.mCurve = "14\\mite-entry";
        description.mCurveEx = "14\\mite-cruise";
        return spawn<Mite>(description);
    }

    // How far a wing has swung either way (angles are kept in 0..360).
    static float swing(const AbstractPart& wing) { return std::min(wing.mAngle, 360.0f - wing.mAngle); }

    static int litOn(const Mite& mite, Mite::Side side)
    {
        int lit = 0;
        for (int i = 0; i < Mite::kLightsPerSide; ++i)
            lit += mite.lights()[side * Mite::kLightsPerSide + i].lit ? 1 : 0;
        return lit;
    }

    static AbstractPart& part(const Mite& mite, int role)
    {
        AbstractPart* found = mite.role(role);
        EXPECT_NE(found, nullptr) << Mite::roleName(role);
        return *found;
    }

    // The part loses its health and the Mite's next logic pass takes it.
    static void destroy(Mite& mite, int role)
    {
        part(mite, role).mHealth = -1.0f;
        mite.process();
    }
};

TEST_F(MiteTest, SidesCountDownBlinkOpenAndLaunchFiveShipsIntoTheirSlots)
{
    auto mite = spawnMite();
    std::vector<float> lights[2];
    float firstBlink[2] = {-1, -1};
    float opening[2] = {-1, -1};
    float opened[2] = {-1, -1};
    int lastLit[2] = {0, 0};
    std::vector<std::pair<float, std::shared_ptr<DistractShip>>> ships;
    for (int frame = 1; frame <= 5250; ++frame) {
        runFrame();
        const float now = frame * 0.004f;
        for (const Mite::Side side : {Mite::Left, Mite::Right}) {
            const int lit = litOn(*mite, side);
            if (lit > lastLit[side] && firstBlink[side] < 0)
                lights[side].push_back(now);
            if (lit < lastLit[side] && firstBlink[side] < 0)
                firstBlink[side] = now;
            lastLit[side] = lit;
            const float angle = swing(*mite->role(Mite::sideRole(side, Mite::WingOk)));
            if (angle > 0.0f && opening[side] < 0)
                opening[side] = now;
            if (angle >= 79.99f && opened[side] < 0)
                opened[side] = now;
        }
        for (const auto& enemy : mScene->mEnemies) {
            auto ship = std::dynamic_pointer_cast<DistractShip>(enemy);
            if (!ship)
                continue;
            const bool known = std::any_of(ships.begin(), ships.end(), [&](const auto& s) { return s.second == ship; });
            if (!known)
                ships.emplace_back(now, ship);
        }
    }
    // Each timer armed by a report starts one frame later (reports come in
    // the logic pass): a chain of n timers drifts by up to n frames.
    const auto drift = [](int chain) { return 0.005f + 0.0041f * static_cast<float>(chain); };
    for (const Mite::Side side : {Mite::Left, Mite::Right}) {
        ASSERT_EQ(lights[side].size(), 5u) << side;
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(lights[side][i], 3.0f + 0.5f * i, drift(i + 1)) << "light " << i << " of side " << side;
        EXPECT_NEAR(firstBlink[side], 5.9f, drift(7));
        EXPECT_NEAR(opening[side], 8.7f, drift(8));
        // 80 degrees at 25 a second.
        EXPECT_NEAR(opened[side], 8.7f + 3.2f, drift(9));
    }
    // Five per side, at the opening's end and then 1 s apart.
    ASSERT_EQ(ships.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(ships[i].first, 11.9f + static_cast<float>(i / 2), drift(10 + i / 2)) << i;
    for (int i = 2; i < 10; ++i)
        EXPECT_NEAR(ships[i].first - ships[i - 2].first, 1.0f, 0.0081f) << i;
    // By now they hover in their slots: right (640 + 80 k, 446), left
    // (406 - 80 k, 448), within the 12 x 7 hover.
    int right = 0;
    int left = 0;
    for (const auto& [time, ship] : ships) {
        EXPECT_FALSE(ship->mFlyBack);
        EXPECT_FLOAT_EQ(timer(*ship, "go-away"), 17.0f);
        EXPECT_EQ(ship->getBehaviourName(), "ellipse");
        const bool onRight = ship->mX > 512.0f;
        const int k = onRight ? right++ : left++;
        const float slotX = onRight ? 640.0f + 80.0f * k : 406.0f - 80.0f * k;
        const float slotY = onRight ? 446.0f : 448.0f;
        EXPECT_NEAR(ship->mX, slotX, 18.0f) << "ship " << k << (onRight ? " right" : " left");
        EXPECT_NEAR(ship->mY, slotY, 11.0f) << "ship " << k << (onRight ? " right" : " left");
    }
    EXPECT_EQ(right, 5);
    EXPECT_EQ(left, 5);
    // The wings closed again (another 3.2 s after the fifth ship) and the
    // launch counters are back at 0; never sent away by the level.
    for (const Mite::Side side : {Mite::Left, Mite::Right}) {
        EXPECT_NEAR(swing(*mite->role(Mite::sideRole(side, Mite::WingOk))), 0.0f, 0.5f);
        EXPECT_EQ(mite->sideRecord(side).shipsLaunched, 0);
    }
}

TEST_F(MiteTest, BatteryFiresSeventeenShotsAlongItsRowThenPauses)
{
    auto mite = spawnMite();
    mite->removeModifierById("shot-gun-right");
    std::vector<std::pair<float, float>> muzzles;
    for (int shot = 1; shot <= 17; ++shot) {
        const std::size_t before = mScene->mEnemyShots.size();
        mite->fireRightGun();
        ASSERT_EQ(mScene->mEnemyShots.size(), before + 1);
        const AbstractWeapon* fired = mScene->mEnemyShots.back();
        muzzles.emplace_back(fired->mX - mite->originX(), fired->mY - mite->originY());
        EXPECT_FLOAT_EQ(fired->mAngle, 90.0f);
        EXPECT_FLOAT_EQ(timer(*mite, "shot-gun-right"), shot == 17 ? 10.0f : 0.3f) << shot;
        mite->removeModifierById("shot-gun-right");
    }
    // Seven along y 247 from x 382, then ten along y 255 from 377, 10 apart.
    for (int k = 0; k < 17; ++k) {
        EXPECT_NEAR(muzzles[k].first, k < 7 ? 382.0f + 10.0f * k : 377.0f + 10.0f * (k - 7), 0.01f) << k;
        EXPECT_NEAR(muzzles[k].second, k < 7 ? 247.0f : 255.0f, 0.01f) << k;
    }
    // The row starts again.
    mite->fireRightGun();
    EXPECT_NEAR(mScene->mEnemyShots.back()->mX - mite->originX(), 382.0f, 0.01f);
    // The left battery mirrors it.
    mite->fireLeftGun();
    EXPECT_NEAR(mScene->mEnemyShots.back()->mX - mite->originX(), 197.0f, 0.01f);
}

TEST_F(MiteTest, RocketsReArmByDifficulty)
{
    Game::instance()->mDifficulty = 2.0f;
    auto mite = spawnMite();
    float lowest = 100.0f;
    float highest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        mite->removeModifierById("shot-rocket-simple-left");
        const std::size_t before = mScene->mEnemyShots.size();
        mite->onAction("shot-rocket-simple-left");
        EXPECT_GT(mScene->mEnemyShots.size(), before);
        const float again = timer(*mite, "shot-rocket-simple-left");
        lowest = std::min(lowest, again);
        highest = std::max(highest, again);
    }
    EXPECT_GE(lowest, 2.5f);
    EXPECT_LE(highest, 4.0f);
    EXPECT_LT(lowest, 2.8f);
    EXPECT_GT(highest, 3.7f);
}

TEST_F(MiteTest, BrokenWingShowsItsLooksAtItsAngleAndExplodesAlongIt)
{
    auto mite = spawnMite();
    runFrame();
    AbstractPart& wing = part(*mite, Mite::sideRole(Mite::Left, Mite::WingOk));
    wing.mAngle = 40.0f;
    wing.mAngleRad = Utils::toRadians(40.0f);
    const PathPoint hinge{wing.mOriginX + wing.mX, wing.mOriginY + wing.mY, 0};
    const auto points = wing.getExplosionPoints();
    const float originX = wing.mOriginX;
    const float originY = wing.mOriginY;
    AbstractPart& bad = part(*mite, Mite::sideRole(Mite::Left, Mite::WingBad));
    AbstractPart& dead = part(*mite, Mite::sideRole(Mite::Left, Mite::WingDead));
    mScene->mExplosions.clear();
    destroy(*mite, Mite::sideRole(Mite::Left, Mite::WingOk));
    // Broken and, being later in the list, destroyed in the same pass.
    EXPECT_EQ(mite->role(Mite::sideRole(Mite::Left, Mite::WingOk)), nullptr);
    EXPECT_EQ(mite->role(Mite::sideRole(Mite::Left, Mite::WingBad)), nullptr);
    EXPECT_TRUE(dead.mVisible);
    EXPECT_FLOAT_EQ(dead.mAngle, 40.0f);
    EXPECT_EQ(mite->destructionCount(), 1);
    mite->processModifiers();
    EXPECT_EQ(timer(*mite, "light-left"), 0.0f);
    (void)bad;
    // Both wings' explosions lie along the wing turned by 40 degrees about
    // its hinge: the first point of each, turned by hand.
    std::vector<std::pair<float, float>> expected;
    for (const ExplosionPoint& point : points) {
        const float dx = point.x + originX - hinge.x;
        const float dy = point.y + originY - hinge.y;
        const float c = std::cos(Utils::toRadians(40.0f));
        const float s = std::sin(Utils::toRadians(40.0f));
        expected.emplace_back(hinge.x + dx * c - dy * s, hinge.y + dx * s + dy * c);
    }
    int found = 0;
    for (const Explosion* explosion : mScene->mExplosions) {
        for (const auto& [x, y] : expected)
            found += std::fabs(explosion->mX - x) < 0.5f && std::fabs(explosion->mY - y) < 0.5f ? 1 : 0;
    }
    EXPECT_EQ(found, 2 * static_cast<int>(points.size()));
    // The right side goes on.
    EXPECT_GT(timer(*mite, "light-right"), 0.0f);
}

TEST_F(MiteTest, DamageTableShowsLooksCountsFinalsAndStopsTimers)
{
    auto mite = spawnMite();
    runFrame();
    using M = Mite;
    struct Row
    {
        int destroyed;
        int shown;
        int count;
        const char* stoppedTimer;
    };
    const Row rows[] = {
        {M::sideRole(M::Right, M::GunOk), M::sideRole(M::Right, M::GunBad), 0, nullptr},
        {M::sideRole(M::Right, M::GunBad), M::sideRole(M::Right, M::GunDead), 1, "shot-gun-right"},
        {M::sideRole(M::Left, M::RocketOk), M::sideRole(M::Left, M::RocketBad), 1, nullptr},
        {M::sideRole(M::Left, M::RocketBad), M::sideRole(M::Left, M::RocketDead), 2, "shot-rocket-homing-left"},
        {M::sideRole(M::Left, M::UpperGun), M::sideRole(M::Left, M::UpperDamaged), 3, nullptr},
        {M::EyeOk, M::EyeBad, 3, nullptr},
        {M::EyeBad, M::EyeDead, 4, nullptr},
        {M::sideRole(M::Right, M::WingOk), M::sideRole(M::Right, M::WingDead), 5, "light-right"},
        {M::sideRole(M::Left, M::GunOk), M::sideRole(M::Left, M::GunBad), 5, nullptr},
        {M::sideRole(M::Left, M::GunBad), M::sideRole(M::Left, M::GunDead), 6, "shot-gun-left"},
        {M::sideRole(M::Right, M::RocketOk), M::sideRole(M::Right, M::RocketBad), 6, nullptr},
        {M::sideRole(M::Right, M::RocketBad), M::sideRole(M::Right, M::RocketDead), 7, "shot-rocket-simple-right"},
        {M::sideRole(M::Right, M::UpperGun), M::sideRole(M::Right, M::UpperDamaged), 8, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(Mite::roleName(row.destroyed)));
        AbstractPart& next = part(*mite, row.shown);
        EXPECT_FALSE(next.mVisible);
        destroy(*mite, row.destroyed);
        EXPECT_TRUE(next.mVisible);
        EXPECT_EQ(mite->destructionCount(), row.count);
        if (row.stoppedTimer) {
            mite->processModifiers();
            EXPECT_EQ(mite->findModifierById(row.stoppedTimer), nullptr);
        }
        EXPECT_EQ(mite->findModifierById("stop-scale-down"), nullptr);
    }
    // After the eye: upper guns left alone stop following, and the
    // registered homing rockets, which this Mite fires, fly straight until
    // they are loaded again (the hangar carrier's tests follow them there).
    for (const char* name : {"mite-rocket-homing-left", "mite-rocket-homing-right"})
        EXPECT_EQ(ResourceManager::instance()->getWeapon(name)->mRotationSpeed, 0.0f) << name;
    EXPECT_EQ(mite->sideRecord(Mite::Left).homingRocket, ResourceManager::instance()->getWeapon("mite-rocket-homing-left"));
    // The ninth final destruction starts the escape.
    destroy(*mite, Mite::sideRole(Mite::Left, Mite::WingOk));
    EXPECT_EQ(mite->destructionCount(), 9);
    EXPECT_NE(mite->findModifierById("stop-scale-down"), nullptr);
    EXPECT_FLOAT_EQ(mite->mScale, 1.0f);
    EXPECT_FLOAT_EQ(mite->mSpeed, 20.0f);
    EXPECT_EQ(mite->getBehaviourName(), "ellipse");
    EXPECT_TRUE(mite->decoration(Mite::TurbineFire1).shown);
    // It shrinks to 0.3, then grows from 0.1 to 0.8 and speeds toward 700.
    float smallest = 1.0f;
    for (int i = 0; i < 250; ++i) {
        runFrame();
        smallest = std::min(smallest, mite->mScale);
    }
    EXPECT_NEAR(smallest, 0.1f, 0.03f);
    EXPECT_NEAR(mite->mScale, 0.8f, 0.001f);
    EXPECT_GT(mite->mSpeed, 20.0f);
    // Shots pass a shrunk Mite.
    TestShot shot(mite->mX, mite->mY, 270, 0, 10);
    mite->hitBy(&shot);
    EXPECT_FALSE(shot.mExplode);
}

TEST_F(MiteTest, EyeDeathStopsTheUpperGunsAiming)
{
    auto mite = spawnMite();
    runFrame();
    auto* left = dynamic_cast<Gun*>(mite->role(Mite::sideRole(Mite::Left, Mite::UpperGun)));
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->isAiming());
    part(*mite, Mite::EyeOk).mAngle = -30.0f;
    destroy(*mite, Mite::EyeOk);
    part(*mite, Mite::EyeBad).mAngle = -30.0f;
    destroy(*mite, Mite::EyeBad);
    EXPECT_FALSE(left->isAiming());
    EXPECT_FLOAT_EQ(part(*mite, Mite::EyeDead).mAngle, 330.0f);
}

TEST_F(MiteTest, HitsTestTheBoxEdgesAndEveryOverlappingPart)
{
    auto mite = spawnMite();
    runFrame();
    mite->clearBehaviours();
    // The shared loop looks at the parts only inside the box: left edge in,
    // right edge out.
    struct Counter : PartHits::Hook
    {
        mutable int offered = 0;
        bool takes(const AbstractPart&) const override
        {
            ++offered;
            return false;
        }
        void onHit(AbstractPart&, AbstractWeapon&) override {}
    };
    const hgeRect& box = mite->getBoundingRect();
    for (const auto& [x, inside] : {std::pair{box.x1, true}, std::pair{box.x2, false}}) {
        Counter counter;
        TestShot shot(x, mite->mY, 270, 0, 10);
        PartHits::run(*mite, shot, counter);
        EXPECT_EQ(counter.offered > 0, inside) << x;
    }
    // The hull and the left battery overlap at (150, 250): both are hit.
    AbstractPart& hull = *mite->findPart("mite-body");
    AbstractPart& gun = part(*mite, Mite::sideRole(Mite::Left, Mite::GunOk));
    const float hullHealth = hull.mHealth;
    const float gunHealth = gun.mHealth;
    TestShot shot(mite->originX() + 150, mite->originY() + 250, 270, 0, 10);
    mite->hitBy(&shot);
    EXPECT_FLOAT_EQ(hull.mHealth, hullHealth - 10);
    EXPECT_FLOAT_EQ(gun.mHealth, gunHealth - 10);
    EXPECT_FLOAT_EQ(gun.mTint, 0.0f);
    // A wing is tested as drawn: turned 80 degrees, its tip is no longer
    // where it hung.
    AbstractPart& wing = part(*mite, Mite::sideRole(Mite::Left, Mite::WingOk));
    const float wingHealth = wing.mHealth;
    TestShot tip(wing.mOriginX + 30, wing.mOriginY + 170, 270, 0, 10);
    mite->hitBy(&tip);
    EXPECT_FLOAT_EQ(wing.mHealth, wingHealth - 10);
    wing.mAngle = 80.0f;
    TestShot again(wing.mOriginX + 30, wing.mOriginY + 170, 270, 0, 10);
    mite->hitBy(&again);
    EXPECT_FLOAT_EQ(wing.mHealth, wingHealth - 10);
    // A black hole does nothing.
    mite->onBlackHole(mite->mX, mite->mY);
    EXPECT_FALSE(mite->hasBehaviours());
    EXPECT_NE(mite->findModifierById("light-left"), nullptr);
}

TEST_F(MiteTest, LeavesByItsOwnLimits)
{
    auto mite = spawnMite();
    runFrame();
    mite->clearBehaviours();
    struct Case
    {
        float bottom;
        bool gone;
    };
    for (const Case& c : {Case{-599, false}, Case{-601, true}, Case{1300, false}}) {
        mite->mDead = false;
        mite->setPosition(512, c.bottom - mite->mHeight / 2);
        mite->update(0.0f);
        EXPECT_EQ(mite->mDead, c.gone) << c.bottom;
    }
    mite->mDead = false;
    mite->setPosition(512, 1025 + mite->mHeight / 2);
    mite->update(0.0f);
    EXPECT_TRUE(mite->mDead);
}

TEST_F(MiteTest, PartsMissingFromItsFileSkipTheirSteps)
{
    // Without wings or a gun-class upper gun.
    folder().writeText("data\\config\\enemy\\mite.xml", R"(<root>
  <part name="mite-body" type="sprite" head="1" health="1000" x="0" y="0"><poly x="0,580,580,0" y="0,0,300,300"/></part>
  <part name="mite-gun-upper" id="mite-gun-left-upper" type="sprite" health="10" x="230" y="60" explosion="mite-part-explosion">
    <poly x="215,245,245,215" y="45,45,75,75"/></part>
  <part name="mite-eye-ok" type="sprite" health="10" x="290" y="170" explosion="mite-part-explosion">
    <poly x="260,320,320,260" y="150,150,190,190"/></part>
</root>)");
    auto mite = spawnMite();
    runSeconds(13.0f);
    EXPECT_EQ(mite->role(Mite::sideRole(Mite::Left, Mite::WingOk)), nullptr);
    int ships = 0;
    for (const auto& enemy : mScene->mEnemies)
        ships += dynamic_cast<DistractShip*>(enemy.get()) ? 1 : 0;
    EXPECT_EQ(ships, 0);
    // The lights count down and blink, but no wing opens.
    EXPECT_EQ(mite->findModifierById("finish-open-left"), nullptr);
    destroy(*mite, Mite::sideRole(Mite::Left, Mite::UpperGun));
    EXPECT_EQ(mite->destructionCount(), 1);
    mite->findPart("mite-eye-ok")->mHealth = -1;
    mite->process();
    EXPECT_FALSE(mite->mDead);
}

TEST_F(MiteTest, MissingGunDescriptionIsFatalNamingIt)
{
    // The enemy weapons are not loaded.
    ResourceManager::instance()->unload("data\\config\\weapons-enemy.xml");
    const std::string text = fatalMessage([&] { spawnMite(); });
    ResourceManager::instance()->load("data\\config\\weapons-enemy.xml");
    EXPECT_NE(text.find("mite-shot-gun"), std::string::npos) << text;
}

}  // namespace

namespace {

// The engine flame is each Mite's own: two Mites do not step one animation
// twice, and one's escape does not speed up the next Mite's.
TEST_F(MiteTest, EachMiteRunsItsOwnEngineAndTheEscapeSpeedsUpOnlyItsOwn)
{
    const hgeAnimation* shared = ResourceManager::instance()->getAnimation("mite-engine");
    const float speed = shared->GetSpeed();
    const int frame = shared->GetFrame();
    auto first = spawnMite();
    auto second = spawnMite();
    ASSERT_NE(first->engine(), nullptr);
    EXPECT_NE(first->engine(), shared);
    EXPECT_NE(first->engine(), second->engine());
    for (int i = 0; i < 7; ++i) {
        first->update(0.02f);
        second->update(0.02f);
    }
    EXPECT_EQ(first->engine()->GetFrame(), second->engine()->GetFrame());
    EXPECT_EQ(shared->GetFrame(), frame);

    first->escape();
    for (int i = 0; i < 200; ++i) {
        first->process();
        first->update(0.02f);
    }
    EXPECT_NE(first->engine()->GetSpeed(), speed);
    EXPECT_FLOAT_EQ(second->engine()->GetSpeed(), speed);
    EXPECT_FLOAT_EQ(shared->GetSpeed(), speed);
    auto later = spawnMite();
    EXPECT_FLOAT_EQ(later->engine()->GetSpeed(), speed);
}

// The turbines rest in the animation's own mode, the second on frame 5, and
// turn forward once the escape starts them.
TEST_F(MiteTest, TheSecondTurbineRestsOnFrameFiveAndBothTurnForwardAtTheEscape)
{
    const hgeAnimation* loaded = ResourceManager::instance()->getAnimation("mite-turbine");
    ASSERT_GT(loaded->GetFrames(), 6);
    auto mite = spawnMite();
    const hgeAnimation* turbine1 = mite->decoration(Mite::Turbine1).animation.get();
    const hgeAnimation* turbine2 = mite->decoration(Mite::Turbine2).animation.get();
    runSeconds(1.0f);
    for (const hgeAnimation* turbine : {turbine1, turbine2}) {
        EXPECT_EQ(turbine->GetMode(), loaded->GetMode());
        EXPECT_FALSE(turbine->IsPlaying());
        EXPECT_TRUE(mite->decoration(turbine == turbine1 ? Mite::Turbine1 : Mite::Turbine2).shown);
    }
    EXPECT_EQ(turbine2->GetFrame(), 5);
    EXPECT_EQ(turbine1->GetFrame(), loaded->GetFrame());

    mite->escape();
    for (const hgeAnimation* turbine : {turbine1, turbine2}) {
        ASSERT_TRUE(turbine->IsPlaying());
        std::vector<int> frames{turbine->GetFrame()};
        for (int i = 0; i < 100 && frames.size() < 3; ++i) {
            mite->update(0.004f);
            if (turbine->GetFrame() != frames.back())
                frames.push_back(turbine->GetFrame());
        }
        ASSERT_EQ(frames.size(), 3u);
        EXPECT_EQ(frames[1], (frames[0] + 1) % loaded->GetFrames());
        EXPECT_EQ(frames[2], (frames[1] + 1) % loaded->GetFrames());
    }
}

TEST_F(MiteTest, ASideNamedInDataIsLeftOrRightElseFatalNamingIt)
{
    EXPECT_EQ(Mite::sideFromText("left", "x.xml"), Mite::Left);
    EXPECT_EQ(Mite::sideFromText("right", "x.xml"), Mite::Right);
    EXPECT_EQ(fatalMessage([&] { Mite::sideFromText("rigth", "data\\config\\enemy\\hangar.xml, effect 2"); }),
              "data\\config\\enemy\\hangar.xml, effect 2: side \"rigth\" is neither \"left\" nor \"right\"");
}

class MiteTargetTest : public CarrierTest
{
};

TEST_F(MiteTargetTest, HomingMissilesAimAtTheArmedPartNearestTheShip)
{
    EnemyDescription description = wave("mite", 1000, 60);
    description.mCurve = "14\\mite-entry";
    description.mCurveEx = "14\\mite-cruise";
    auto mite = spawn<Mite>(description);
    runFrame();
    mite->clearBehaviours();
    // Only the upper guns carry weapons; with a hot spot they are aimed at
    // where they stand: (230, 60) and (350, 60) from the top-left corner.
    for (const auto& [shipX, name, x] : {std::tuple{0.0f, "mite-gun-left-upper", 230.0f},
                                         std::tuple{1000.0f, "mite-gun-right-upper", 350.0f}}) {
        pointShipAt(mite->originX() + shipX, mite->originY() + 60);
        PathPoint point{-1, -1, 0};
        EXPECT_EQ(mite->findNearestTarget(point), name);
        EXPECT_FLOAT_EQ(point.x, mite->originX() + x);
        EXPECT_FLOAT_EQ(point.y, mite->originY() + 60);
    }
    // Without armed parts the point stays as it was.
    mite->role(Mite::sideRole(Mite::Left, Mite::UpperGun))->mVisible = false;
    mite->role(Mite::sideRole(Mite::Right, Mite::UpperGun))->mVisible = false;
    PathPoint point{-1, -1, 0};
    EXPECT_EQ(mite->findNearestTarget(point), "");
    EXPECT_FLOAT_EQ(point.x, -1.0f);
}

}  // namespace
