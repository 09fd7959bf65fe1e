// The hangar carrier from the demo files: it hovers from the start on its
// own timers, its wings open in turn and launch their ships, and its nine
// milestones expose the core, whose hits flash the whole carrier on its own
// copies of the engine and turbines.

#include "carrier_support.h"

#include "enemy/distractship.h"
#include "enemy/mitehangar.h"
#include "enemy/part/abstractpart.h"
#include "levelworld.h"
#include "hge/hgeanim.h"
#include "modifier/redmodifier.h"
#include "resourcemanager.h"
#include "scene/testshot.h"
#include "weapon/homingenemy.h"
#include "weapondescription.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

class MiteHangarTest : public CarrierTest
{
protected:
    std::shared_ptr<MiteHangar> spawnHangar()
    {
        auto mite = spawn<MiteHangar>(EnemyDescription());
        mite->setPosition(512.0f, 200.0f);
        return mite;
    }

    static float swing(const AbstractPart& wing) { return std::min(wing.mAngle, 360.0f - wing.mAngle); }

    static void destroy(MiteHangar& mite, int role)
    {
        AbstractPart* part = mite.role(role);
        ASSERT_NE(part, nullptr) << Mite::roleName(role);
        part->mHealth = -1.0f;
        mite.process();
    }

    // The turn rates of the homing rockets the carrier fires now from both
    // pods, taken off the scene's enemy shots.
    std::vector<float> homingTurnRates(Mite& mite)
    {
        deleteAll(mScene->mEnemyShots);
        mite.fireHomingRocket(Mite::Left);
        mite.fireHomingRocket(Mite::Right);
        std::vector<float> rates;
        for (AbstractWeapon* shot : mScene->mEnemyShots) {
            if (auto* homing = dynamic_cast<HomingEnemy*>(shot))
                rates.push_back(homing->mTurnRate);
        }
        return rates;
    }

    static int modifiersNamed(const Modifiable& owner, std::string_view name)
    {
        int count = 0;
        for (const Modifier* modifier : owner.allModifiers())
            count += modifier->getName() == name ? 1 : 0;
        return count;
    }
};

TEST_F(MiteHangarTest, HoversOnItsOwnTimersOpensItsWingsAndLaunchesTenShips)
{
    auto mite = spawnHangar();
    // Its third turbine turns backwards, round and round, not stuck on a frame.
    const hgeAnimation* turbine = mite->decoration(Mite::Turbine2).animation.get();
    ASSERT_NE(turbine, nullptr);
    EXPECT_EQ(turbine->GetMode(), HGEANIM_REV | HGEANIM_LOOP);
    EXPECT_EQ(mite->decoration(Mite::Turbine1).animation->GetMode(), HGEANIM_FWD | HGEANIM_LOOP);
    EXPECT_FLOAT_EQ(mite->mHealth, -1.0f);
    EXPECT_FLOAT_EQ(mite->mSpeed, 10.0f);
    EXPECT_EQ(mite->mDropCode, 14);
    // The fire timers of its own, not the Mite's path.
    const struct
    {
        const char* event;
        float seconds;
    } timers[] = {{"light-right", 3}, {"light-left", 3}, {"shot-gun-right", 4}, {"shot-gun-left", 5},
                  {"shot-rocket-simple-left", 9}, {"shot-rocket-homing-left", 10},
                  {"shot-rocket-simple-right", 12}, {"shot-rocket-homing-right", 14}};
    for (const auto& armed : timers)
        EXPECT_FLOAT_EQ(timer(*mite, armed.event), armed.seconds) << armed.event;
    EXPECT_FALSE(mite->hasBehaviours());

    float firstLight = -1.0f;
    float opened = -1.0f;
    std::vector<float> launches;
    std::vector<std::shared_ptr<AbstractEnemy>> seen;
    for (int frame = 1; frame <= 4050; ++frame) {
        runFrame();
        const float now = static_cast<float>(frame) * 0.004f;
        if (firstLight < 0.0f && std::any_of(mite->lights().begin(), mite->lights().end(),
                                             [](const Mite::Light& light) { return light.lit; }))
            firstLight = now;
        const AbstractPart* wing = mite->role(Mite::sideRole(Mite::Left, Mite::WingOk));
        ASSERT_NE(wing, nullptr);
        if (opened < 0.0f && swing(*wing) >= 79.99f)
            opened = now;
        for (const auto& enemy : mScene->mEnemies) {
            if (dynamic_cast<DistractShip*>(enemy.get()) && std::find(seen.begin(), seen.end(), enemy) == seen.end()) {
                seen.push_back(enemy);
                launches.push_back(now);
            }
        }
        // It stays in its upper band (the band plus its ellipse).
        EXPECT_LT(std::abs(mite->mY - 250.0f), 200.0f) << now;
    }
    EXPECT_NEAR(firstLight, 3.0f, 0.01f);
    // Lights 2 s, blinks and 3.2 s more, then 80 degrees at 25 a second.
    EXPECT_NEAR(opened, 8.7f + 3.2f, 0.05f);
    // Five a side, 1 s apart, the first at the end of the opening.
    ASSERT_EQ(launches.size(), 10u);
    EXPECT_NEAR(launches.front(), 11.9f, 0.05f);
    EXPECT_NEAR(launches.back() - launches.front(), 4.0f, 0.05f);
    // The fifth closes at once: the wings swing back without a pause.
    runSeconds(0.5f);
    EXPECT_LT(swing(*mite->role(Mite::sideRole(Mite::Left, Mite::WingOk))), 80.0f - 10.0f);
    EXPECT_EQ(mite->sideRecord(Mite::Left).shipsLaunched, 0);
}

TEST_F(MiteHangarTest, NineMilestonesExposeTheCoreWhoseHitsFlashTheWholeCarrier)
{
    auto mite = spawnHangar();
    runFrame();
    AbstractPart* basis = mite->findPart("mite-basis");
    ASSERT_NE(basis, nullptr);
    EXPECT_FALSE(basis->mCanDamage);
    const float basisHealth = basis->mHealth;
    using M = Mite;
    const int milestones[] = {
        M::sideRole(M::Right, M::GunOk),    M::sideRole(M::Right, M::GunBad),  M::sideRole(M::Left, M::GunOk),
        M::sideRole(M::Left, M::GunBad),    M::sideRole(M::Right, M::RocketOk), M::sideRole(M::Right, M::RocketBad),
        M::sideRole(M::Left, M::RocketOk),  M::sideRole(M::Left, M::RocketBad), M::EyeOk,
        M::EyeBad,                          M::sideRole(M::Left, M::UpperGun), M::sideRole(M::Right, M::UpperGun),
        M::sideRole(M::Right, M::WingOk),
    };
    for (const int role : milestones) {
        SCOPED_TRACE(std::string(Mite::roleName(role)));
        ASSERT_FALSE(mite->isBasisVulnerable());
        destroy(*mite, role);
    }
    EXPECT_EQ(mite->destructionCount(), 8);
    EXPECT_FALSE(mite->isBasisVulnerable());
    // The left gun deck, its battery dead: the core does not take shots yet.
    const float deckX = mite->originX() + 150.0f;
    const float deckY = mite->originY() + 250.0f;
    {
        TestShot shot(deckX, deckY, 270, 0, 10);
        mite->hitBy(&shot);
        EXPECT_FALSE(shot.mExplode);
        EXPECT_FLOAT_EQ(basis->mHealth, basisHealth);
    }
    // The ninth: the left wing, broken and destroyed at once.
    destroy(*mite, M::sideRole(M::Left, M::WingOk));
    mite->process();
    EXPECT_EQ(mite->destructionCount(), 9);
    EXPECT_TRUE(mite->isBasisVulnerable());
    EXPECT_TRUE(basis->mCanDamage);
    // It does not escape as the Mite does.
    EXPECT_EQ(mite->findModifierById("stop-scale-down"), nullptr);
    EXPECT_FLOAT_EQ(mite->mScale, 1.0f);

    // Two hits: every part flashes, and the red of the turbines and the
    // engine restarts instead of piling up.
    for (AbstractPart* part : {basis, mite->role(M::sideRole(M::Left, M::GunDead))})
        part->mTint = 255.0f;
    for (int hit = 0; hit < 2; ++hit) {
        TestShot shot(deckX, deckY, 270, 0, 10);
        mite->hitBy(&shot);
        EXPECT_TRUE(shot.mExplode);
        mite->processModifiers();
    }
    EXPECT_FLOAT_EQ(basis->mHealth, basisHealth - 20.0f);
    for (const auto& part : mite->getParts())
        EXPECT_FLOAT_EQ(part->mTint, 0.0f) << part->mName;
    for (const char* name : {"turbineRight", "turbineLeft", "engine"})
        EXPECT_EQ(modifiersNamed(*mite, name), 1) << name;
    // On its own engine copy: the registered look keeps its colour.
    EXPECT_NE(mite->engine(), ResourceManager::instance()->getAnimation("mite-engine"));
    EXPECT_EQ(ResourceManager::instance()->getAnimation("mite-engine")->GetColor(), 0xFFFFFFFFu);

    // Shot away, the core takes the carrier with it.
    basis->mHealth = -1.0f;
    for (int i = 0; i < 5 && !mite->mDead; ++i) {
        mite->process();
        mite->update(0.004f);
    }
    EXPECT_TRUE(mite->getParts().empty());
    EXPECT_TRUE(mite->mDead);
}

// Its dead eye turns the registered homing rockets straight: every carrier,
// the Mite as well, fires them straight until they are loaded again, as a
// later mission loads them, whose carriers home again.
TEST_F(MiteHangarTest, ADeadEyeStraightensEveryCarriersHomingRocketsUntilTheyAreLoadedAgain)
{
    ResourceManager* resources = ResourceManager::instance();
    const char* const names[] = {"mite-rocket-homing-left", "mite-rocket-homing-right"};
    std::vector<float> fileRates;
    for (const char* name : names) {
        ASSERT_NE(resources->getWeapon(name), nullptr) << name;
        fileRates.push_back(resources->getWeapon(name)->mRotationSpeed);
        ASSERT_GT(fileRates.back(), 0.0f) << name;
    }
    auto hangar = spawnHangar();
    EnemyDescription description = wave("mite", 1000, 60);
    description.mCurve = "14\\mite-entry";
    description.mCurveEx = "14\\mite-cruise";
    auto mite = spawn<Mite>(description);
    auto second = spawnHangar();
    runFrame();
    for (Mite* carrier : {static_cast<Mite*>(hangar.get()), static_cast<Mite*>(mite.get())})
        EXPECT_EQ(homingTurnRates(*carrier), fileRates);

    destroy(*hangar, Mite::EyeOk);
    destroy(*hangar, Mite::EyeBad);
    for (const char* name : names)
        EXPECT_FLOAT_EQ(resources->getWeapon(name)->mRotationSpeed, 0.0f) << name;
    for (Mite* carrier : {static_cast<Mite*>(hangar.get()), static_cast<Mite*>(mite.get()), static_cast<Mite*>(second.get())})
        EXPECT_EQ(homingTurnRates(*carrier), (std::vector<float>{0.0f, 0.0f}));
    // A second eye changes nothing more; what is put back is the file's turn.
    destroy(*second, Mite::EyeOk);
    destroy(*second, Mite::EyeBad);
    deleteAll(mScene->mEnemyShots);

    // The mission's end leaves them straight; the next mission loads the
    // enemy weapons again and its carrier homes.
    LevelWorld::instance()->clearLevel();
    for (const char* name : names)
        EXPECT_FLOAT_EQ(resources->getWeapon(name)->mRotationSpeed, 0.0f) << name;
    resources->unload("data\\config\\weapons-enemy.xml");
    resources->load("data\\config\\weapons-enemy.xml");
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_FLOAT_EQ(resources->getWeapon(names[i])->mRotationSpeed, fileRates[i]) << names[i];
    mScene->enter();
    auto later = spawnHangar();
    EXPECT_EQ(homingTurnRates(*later), fileRates);
}

TEST_F(MiteHangarTest, NeverCapturedAndIgnoresTheMiteOwnPathEvents)
{
    auto mite = spawnHangar();
    runFrame();
    const float x = mite->mX;
    mite->onBlackHole(x + 100.0f, 300.0f);
    mite->onAction("finish-curve");
    mite->onAction("stop-scale-down");
    EXPECT_FALSE(mite->hasBehaviours());
    EXPECT_FLOAT_EQ(mite->mScale, 1.0f);
    EXPECT_FLOAT_EQ(mite->mSpeed, 10.0f);
}

TEST_F(MiteHangarTest, AWaveBringsItDownAlongTheWaveCurveWhileCallersThatPlaceItFindItAboveTheScreen)
{
    // The director and the hangar ship pass no description and place it
    // after init: until then it waits above the middle, already hovering.
    auto placed = spawn<MiteHangar>(EnemyDescription());
    EXPECT_FLOAT_EQ(placed->mX, 512.0f);
    EXPECT_FLOAT_EQ(placed->mY, -placed->mHeight);
    EXPECT_FALSE(placed->isEntering());
    EXPECT_FLOAT_EQ(placed->mSpeed, 10.0f);

    EnemyDescription description = wave("mite-hangar", -1, 60);
    description.mCurve = "14\\mite-entry";
    auto mite = spawn<MiteHangar>(description);
    runFrame();
    EXPECT_TRUE(mite->isEntering());
    EXPECT_FLOAT_EQ(mite->mSpeed, 60.0f);
    EXPECT_NEAR(mite->mX, 512.0f, 1.0f);
    EXPECT_LT(mite->mY, -100.0f) << "from above the screen, not from the corner";
    float clock = 0.0f;
    while (mite->isEntering() && clock < 30.0f) {
        runFrame();
        clock += 0.004f;
        EXPECT_NEAR(mite->mX, 512.0f, 1.0f) << clock;
    }
    ASSERT_FALSE(mite->isEntering());
    EXPECT_NEAR(mite->mY, 190.0f, 10.0f) << "about the curve's end";
    EXPECT_FLOAT_EQ(mite->mSpeed, 10.0f);
    EXPECT_FALSE(mite->hasBehaviours());
    for (int frame = 0; frame < 2500; ++frame) {
        runFrame();
        ASSERT_LT(std::abs(mite->mY - 250.0f), 200.0f) << "it hovers in its band";
    }
}

}  // namespace

