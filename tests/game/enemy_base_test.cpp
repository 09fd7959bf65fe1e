/*
 * Exercises the ordinary enemy: its picture and hit circle, shot hits and ring alpha, weapon list
 * and timers, banking animations, behaviour queue and removal. Tests take the fixture's ready dart
 * or set just the needed fields on a bare Enemy, then drive it by hand with hitBy, fire, process
 * and update. A kill takes two steps, which sets the order of calls: takeDamage makes isDead true,
 * and the next process sets mDead, which also marks an enemy that merely flew off. One test runs a
 * whole TestScene to follow a kill through to its explosion.
 */
#include "enemy_support.h"

#include "enemy/behaviour/ellipseway.h"
#include "enemy/enemy.h"
#include "explosion/flashenemy.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"
#include "objectfactory.h"
#include "scene/testscene.h"
#include "scene/testshot.h"
#include "weapon/shield.h"
#include "weapondescription.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A dart (64 x 32, hit radius 32) at (500, 300) with 100 of 100 health.
class EnemyBaseTest : public EnemyTest
{
protected:
    std::shared_ptr<Enemy> dart()
    {
        // The dart points into the fixture's lists, so it must not outlive the fixture; in return
        // a test can read new explosions straight from mExplosions.
        auto enemy = std::make_shared<Enemy>();
        enemy->setSprite("dart");
        enemy->setPosition(500.0f, 300.0f);
        // Both are needed: the ring loses alpha by the damage's share of mMaxHealth, so with 100
        // here a damage of 10 is a tenth.
        enemy->mHealth = enemy->mMaxHealth = 100.0f;
        enemy->mExplosions = &mExplosions;
        enemy->mEnemyShots = &mEnemyShots;
        return enemy;
    }
};

// The hot spot is the picture's middle, half of 64 and half of 32. The radius is half the width,
// so the hit circle reaches 16 px past the picture above and below.
TEST_F(EnemyBaseTest, SpriteGivesSizeHotSpotAndRadius)
{
    const auto enemy = dart();
    EXPECT_EQ(enemy->mKind, AbstractEnemy::KindEnemy);
    EXPECT_EQ(enemy->mWidth, 64.0f);
    EXPECT_EQ(enemy->mHeight, 32.0f);
    float hx = 0.0f;
    float hy = 0.0f;
    enemy->getSprite()->GetHotSpot(&hx, &hy);
    EXPECT_EQ(hx, 32.0f);
    EXPECT_EQ(hy, 16.0f);
    EXPECT_EQ(enemy->mRadius, 32.0f);
    EXPECT_EQ(enemy->getTexture(), enemy->getSprite()->GetTexture());
}

TEST_F(EnemyBaseTest, HitTestTakesOnlyLiveShotsStrictlyInsideTheCircle)
{
    struct Case
    {
        const char* what;
        float shotX;
        float scale;
        bool solid;
        bool killed;
        // Goes into mExplode: a shot that is already bursting must not hit a second time.
        bool spent;
        int kind;
        bool hits;
    };
    // The first row is a plain hit and each later row spoils one condition. The dart stands at x
    // 500 with radius 32: a shot at 531 is 31 px away and hits, one at 532 is exactly 32 px away
    // and misses, so the comparison is strict. At 510 the distance alone would give a hit, and the
    // changed field has to prevent it.
    const Case cases[] = {
        {"inside", 531.0f, 1.0f, true, false, false, AbstractWeapon::kVulcan01, true},
        {"on the circle", 532.0f, 1.0f, true, false, false, AbstractWeapon::kVulcan01, false},
        {"shrinking", 510.0f, 0.99f, true, false, false, AbstractWeapon::kVulcan01, false},
        {"not solid", 510.0f, 1.0f, false, false, false, AbstractWeapon::kVulcan01, false},
        {"killed", 510.0f, 1.0f, true, true, false, AbstractWeapon::kVulcan01, false},
        {"spent", 510.0f, 1.0f, true, false, true, AbstractWeapon::kVulcan01, false},
        {"kind 31", 510.0f, 1.0f, true, false, false, 31, false},
        {"kind 32", 510.0f, 1.0f, true, false, false, 32, false},
    };
    for (const Case& c : cases) {
        // A new dart for each row, since a hit costs 10 health and leaves a flash that would spoil
        // the next row's figures.
        const auto enemy = dart();
        enemy->mScale = c.scale;
        enemy->mSolid = c.solid;
        enemy->mDestroyed = c.killed;
        TestShot shot(c.shotX, 300.0f, 270.0f, 0.0f, 10.0f);
        shot.mKind = c.kind;
        shot.mExplode = c.spent;
        enemy->hitBy(&shot);
        EXPECT_EQ(enemy->mHealth, c.hits ? 90.0f : 100.0f) << c.what;
        EXPECT_EQ(enemy->getEffects().size(), c.hits ? 1u : 0u) << c.what;
        // A vulcan shot is used up by its hit; after a miss it stays active and flies on.
        EXPECT_EQ(shot.mActive, !c.hits) << c.what;
    }
}

// The flash takes the ring alpha from before the hit, 120, while the ring itself ends at 94.5. It
// is centred on the enemy at (500, 300), not on the shot 20 px below.
TEST_F(EnemyBaseTest, HitFlashTurnsTowardTheShotWithTheRingAlpha)
{
    const auto enemy = dart();
    enemy->mRingAlpha = 120.0f;
    TestShot shot(500.0f, 320.0f, 270.0f, 0.0f, 10.0f);
    enemy->hitBy(&shot);
    ASSERT_EQ(enemy->getEffects().size(), 1u);
    const Shield& flash = *enemy->getEffects()[0];
    EXPECT_EQ(flash.mAlpha, 120.0f);
    EXPECT_EQ(flash.mX, 500.0f);
    EXPECT_EQ(flash.mY, 300.0f);
    // 64 px wide on a 128 px ring picture.
    EXPECT_FLOAT_EQ(flash.mScale, 0.5f);
    // Ring alpha: 10 of 100 health take a tenth of 255.
    EXPECT_FLOAT_EQ(enemy->mRingAlpha, 120.0f - 25.5f);
}

TEST_F(EnemyBaseTest, BlackHoleAndMissilesAreTreatedApart)
{
    const auto enemy = dart();
    TestShot hole(510.0f, 300.0f, 270.0f, 0.0f, 10.0f);
    hole.mKind = AbstractWeapon::kBlackHole;
    // The black hole's shot is used up like any other, but takes no health and leaves no flash.
    enemy->hitBy(&hole);
    EXPECT_FALSE(hole.mActive);
    EXPECT_EQ(enemy->mHealth, 100.0f);
    EXPECT_TRUE(enemy->getEffects().empty());

    TestShot rocket(510.0f, 300.0f, 270.0f, 0.0f, 30.0f);
    rocket.mKind = AbstractWeapon::kRocket;
    enemy->hitBy(&rocket);
    // The rocket's hit shows as mExplode. Its 30 damage counts from the full 100, because the hole
    // before it took nothing.
    EXPECT_TRUE(rocket.mExplode);
    EXPECT_EQ(enemy->mHealth, 70.0f);
}

TEST_F(EnemyBaseTest, DamageFloorsTheRingAndKills)
{
    const auto enemy = dart();
    // Losing the full 100 health would take 255 off the ring alpha; it stops at 50 instead of
    // reaching 0.
    enemy->takeDamage(100.0f);
    EXPECT_EQ(enemy->mRingAlpha, 50.0f);
    EXPECT_TRUE(enemy->isDead());
    EXPECT_FALSE(enemy->mDead) << "removal waits for the next logic pass";
    enemy->process();
    EXPECT_TRUE(enemy->mDead);
    EXPECT_FALSE(enemy->mShell);

    // No maximum yet: the ring drops to its floor instead of dividing by 0.
    Enemy unset;
    unset.mHealth = 20.0f;
    unset.takeDamage(5.0f);
    EXPECT_EQ(unset.mRingAlpha, 50.0f);
    EXPECT_FALSE(std::isnan(unset.mRingAlpha));
    // 20 less 5 leaves 15 health, so the enemy lives: the missing maximum affects the ring, not
    // the kill.
    EXPECT_FALSE(unset.isDead());
}

TEST_F(EnemyBaseTest, FiresOnItsOwnTimerFromTheTurnedCorner)
{
    Enemy enemy;
    enemy.mWidth = 40.0f;
    enemy.mHeight = 20.0f;
    enemy.setPosition(100.0f, 100.0f);
    enemy.setWeapons("single");
    WeaponList shots;
    enemy.fire(0.5f, shots);
    // The timer stands still while mMayShoot is false, so time spent waiting does not count
    // towards the first shot.
    EXPECT_EQ(enemy.getWeapons()[0]->mTimer, 0.0f) << "may not shoot yet";
    enemy.mMayShoot = true;
    // Interval 2 at 0.5 s per call: timer 0, 0.5, 1.0, 1.5, then 2.0 fires.
    for (int call = 0; call < 4; ++call) {
        // Steps of 0.5 add up without rounding in a float, so the timer reaches exactly 2.0 and
        // the call that fires is certain.
        enemy.fire(0.5f, shots);
    }
    EXPECT_TRUE(shots.empty());
    enemy.fire(0.5f, shots);
    ASSERT_EQ(shots.size(), 1u);
    // The request stands at (90, 80), unturned: the barrel (10, 20) puts
    // the shot at (100, 100).
    const AbstractWeapon& shot = *shots.front();
    EXPECT_EQ(shot.getClassName(), "Shot3");
    EXPECT_FLOAT_EQ(shot.mX, 100.0f);
    EXPECT_FLOAT_EQ(shot.mY, 100.0f);
    EXPECT_FLOAT_EQ(shot.mAngle, 90.0f);
    EXPECT_EQ(enemy.getWeapons()[0]->mTimer, 0.0f);
    // The list holds plain pointers and the test owns what fire put there. The reference taken to
    // the first shot is dead after this loop.
    for (AbstractWeapon* made : shots)
        delete made;
    // Half the height comes off x and half the width off y, 100 - 10 and 100 - 20: the corner of
    // the picture turned by a quarter. The description stays null until the caller fills it in.
    const ShotRequest made = enemy.newShotRequest();
    EXPECT_EQ(made.mX, 90.0f);
    EXPECT_EQ(made.mY, 80.0f);
    EXPECT_EQ(made.mDescription, nullptr);
}

TEST_F(EnemyBaseTest, WeaponNamesAreLookedUpOneByOne)
{
    Enemy enemy;
    // The message quotes the whole list as it was passed, not the single name that failed.
    EXPECT_EQ(fatalMessage([&] { enemy.setWeapons("single,nope"); }), "Can not find weapon name single,nope");
    EXPECT_EQ(fatalMessage([&] { enemy.setWeapons("single,,twin"); }), "Can not find weapon name single,,twin");
    // An empty name between two commas is fatal, but a comma at the end is accepted and adds no
    // weapon.
    enemy.setWeapons("single,twin,");
    EXPECT_EQ(enemy.getWeapons().size(), 2u);
    enemy.addWeapons("quick");
    // addWeapons joins with a comma to the string as it stands, so the comma left at the end now
    // shows as a double one.
    EXPECT_EQ(enemy.mWeaponNames, "single,twin,,quick");
    ASSERT_EQ(enemy.getWeapons().size(), 3u);
    // Removal writes the string anew from the weapons still held, which also drops the stray
    // comma. Removing a name it does not have changes nothing.
    enemy.removeWeapon("twin");
    enemy.removeWeapon("absent");
    ASSERT_EQ(enemy.getWeapons().size(), 2u);
    EXPECT_EQ(enemy.getWeapons()[1]->mName, "quick");
    EXPECT_EQ(enemy.mWeaponNames, "single,quick") << "only the weapons it still has";
    // A boss switching a weapon on and off all fight long.
    for (int i = 0; i < 100; ++i) {
        // From single, quick one round gives quick, twin, single and then quick, single. Later
        // rounds end the same way, so neither the list nor the string may grow over the 100
        // rounds.
        enemy.addWeapons("twin");
        enemy.removeWeapon("single");
        enemy.addWeapons("single");
        enemy.removeWeapon("twin");
    }
    EXPECT_EQ(enemy.mWeaponNames, "quick,single");
    ASSERT_EQ(enemy.getWeapons().size(), 2u);
    enemy.removeWeapon("quick");
    enemy.removeWeapon("single");
    EXPECT_EQ(enemy.mWeaponNames, "");
    EXPECT_TRUE(enemy.getWeapons().empty());
    enemy.addWeapons("twin");
    // Joining to an empty string must not put a comma in front.
    EXPECT_EQ(enemy.mWeaponNames, "twin");
    EXPECT_EQ(enemy.getWeapons().size(), 1u);
}

TEST_F(EnemyBaseTest, KilledEnemyWithoutPictureGivesNoTextureAndAWarning)
{
    // What the factory makes for "enemy": no sprite, no animation.
    const ObjectFactory::MakeEnemy make = ObjectFactory::instance()->findEnemy("enemy");
    ASSERT_NE(make, nullptr);
    // The factory returns a plain pointer that the caller has to own.
    std::unique_ptr<AbstractEnemy> bare(make());
    ASSERT_NE(dynamic_cast<Enemy*>(bare.get()), nullptr);
    bare->mName = "enemy";
    EXPECT_EQ(bare->getTexture(), 0u);
    ASSERT_FALSE(logMessages().empty());
    // Finding the text at position 0 means that the message starts with it; what follows is free
    // to differ.
    EXPECT_EQ(logMessages().back().rfind("WARNING: getTexture", 0), 0u) << logMessages().back();

    Enemy animated;
    auto flying = std::unique_ptr<hgeAnimation>(ResourceManager::instance()->getAnimation("engine", true));
    // Read before the move below, which leaves the pointer empty.
    const HTEXTURE texture = flying->GetTexture();
    animated.mStateAnimations[0] = std::move(flying);
    EXPECT_EQ(animated.getTexture(), texture);
}

TEST_F(EnemyBaseTest, LevelGivesAKilledEnemyWithoutPictureAnExplosionWithoutShards)
{
    TestScene scene;
    scene.enter();
    std::shared_ptr<AbstractEnemy> bare(ObjectFactory::instance()->findEnemy("enemy")());
    bare->mExplosionName = "part-boom";
    bare->mHealth = bare->mMaxHealth = 10.0f;
    scene.addEnemy(bare);
    // The kill is only marked here. The scene's logic pass and update after it take the enemy out
    // and put the explosion in.
    bare->takeDamage(10.0f);
    scene.logicWorld();
    scene.updateWorld(0.004f);
    EXPECT_TRUE(scene.mEnemies.empty());
    ASSERT_EQ(scene.mExplosions.size(), 1u);
    EXPECT_EQ(scene.mExplosions.front()->pieceCount(), 0u) << "no picture, no shards";
    // A kill without a picture still asks for its bonus, and asks once.
    EXPECT_EQ(scene.mBonusCreator.mRequests, 1);
    const auto messages = logMessages();
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](const std::string& message) {
        return message.rfind("WARNING: getTexture", 0) == 0;
    }));
    scene.leave();
}

TEST_F(EnemyBaseTest, BankingAnimationsRestartOnlyWhenTheBankChanges)
{
    Enemy enemy;
    for (int state : {0, 1, 2}) {
        enemy.mStateAnimations[state].reset(ResourceManager::instance()->getAnimation("engine", true));
        // Stopped first, so that a playing animation later proves that setState started it.
        enemy.mStateAnimations[state]->Stop();
    }
    enemy.setState(2);
    EXPECT_TRUE(enemy.mStateAnimations[2]->IsPlaying()) << "2 from 0";
    enemy.setState(1);
    EXPECT_TRUE(enemy.mStateAnimations[1]->IsPlaying()) << "1 from 2";
    enemy.mStateAnimations[1]->Stop();
    enemy.setState(1);
    EXPECT_FALSE(enemy.mStateAnimations[1]->IsPlaying()) << "1 from 1";
    EXPECT_EQ(enemy.mPreviousState, 1);
    // Going back to state 0 starts nothing, even though the state did change.
    enemy.setState(0);
    EXPECT_FALSE(enemy.mStateAnimations[0]->IsPlaying());

    // The state-0 animation advances, the current state's is drawn.
    enemy.setState(2);
    enemy.mStateAnimations[0]->Play();
    enemy.mStateAnimations[2]->Play();
    // The first update after Play only starts the frame clock.
    enemy.update(0.01f);
    enemy.update(0.1f);
    EXPECT_EQ(enemy.mStateAnimations[0]->GetFrame(), 1);
    EXPECT_EQ(enemy.mStateAnimations[2]->GetFrame(), 0);
}

TEST_F(EnemyBaseTest, DrawsTurnedAndScaledWithItsFlashes)
{
    const auto enemy = dart();
    enemy->setAngle(90.0f);
    newScene();
    enemy->render();
    ASSERT_EQ(calls().size(), 1u);
    // Turned nose down: the 64 x 32 picture stands 32 wide and 64 high.
    const auto& quad = calls()[0];
    // Corners 0 and 2 lie diagonally opposite. The absolute value is taken because the turn can
    // swap which of them has the larger coordinate.
    EXPECT_NEAR(std::fabs(quad.v[2].x - quad.v[0].x), 32.0f, 0.01f);
    EXPECT_NEAR(std::fabs(quad.v[2].y - quad.v[0].y), 64.0f, 0.01f);

    TestShot first(510.0f, 300.0f, 270.0f, 0.0f, 1.0f);
    TestShot second(490.0f, 300.0f, 270.0f, 0.0f, 1.0f);
    enemy->hitBy(&first);
    enemy->hitBy(&second);
    newScene();
    enemy->render();
    // One call for the enemy and one for each of the two flashes; newScene has started the count
    // afresh.
    EXPECT_EQ(calls().size(), 3u);
    // Both flashes fade out in the same update and both go.
    enemy->update(1.0f);
    EXPECT_TRUE(enemy->getEffects().empty());
}

TEST_F(EnemyBaseTest, LeavesOnceOffTheScreenAfterHavingBeenOnIt)
{
    Enemy enemy;
    enemy.mWidth = enemy.mHeight = 20.0f;
    enemy.setPosition(500.0f, -100.0f);
    enemy.process();
    EXPECT_FALSE(enemy.mDead) << "not yet on the screen";
    enemy.setPosition(500.0f, 300.0f);
    // This pass notes that the enemy has been on the screen. Without it the enemy would count as
    // still arriving and would stay.
    enemy.process();
    enemy.setPosition(500.0f, 900.0f);
    enemy.process();
    EXPECT_TRUE(enemy.mDead);
    EXPECT_FALSE(enemy.isDead()) << "left, not killed";
}

TEST_F(EnemyBaseTest, BehaviourQueueStartsTheNextFrontOnly)
{
    Enemy enemy;
    enemy.setPosition(100.0f, 100.0f);
    // The first behaviour is never started; a finished front leaves and the
    // next one starts from where the enemy stands.
    struct Once : Behaviour
    {
        explicit Once(AbstractEnemy* owner) : Behaviour(owner) { mTypeName = "once"; }
        void update(float) override {}
        void render() override {}
        void apply() override {}
        // Finished from the outset, so the first process already drops it from the front.
        bool isFinished() override { return true; }
        void start() override { ++started; }
        int started = 0;
    };
    auto once = std::make_unique<Once>(&enemy);
    // The queue takes ownership below, so this pointer may be used only until process removes the
    // behaviour.
    Once* first = once.get();
    enemy.addBehaviour(std::move(once));
    // Made while the enemy stands at (100, 100) but started only after the move, which is what the
    // last position check tells apart.
    enemy.addBehaviour(std::make_unique<EllipseWay>(&enemy, 10.0f, 10.0f));
    EXPECT_EQ(enemy.getBehaviourName(), "once");
    EXPECT_EQ(first->started, 0);
    enemy.setPosition(300.0f, 200.0f);
    enemy.process();
    EXPECT_EQ(enemy.getBehaviourName(), "ellipse");
    // 100 frames of 0.01 s make 1 s, a quarter of the 4 s round, where the sideways swing is at
    // its widest: 10 / (pi / 2), about 6.4 px.
    for (int frame = 0; frame < 100; ++frame) {
        enemy.update(0.01f);
    }
    EXPECT_NEAR(enemy.mX, 300.0f + 20.0f / 3.14159f, 0.2f) << "started at the new place";
    enemy.clearBehaviours();
    EXPECT_EQ(enemy.getBehaviourName(), "");
}

TEST_F(EnemyBaseTest, MuzzleFlashesFollowTheEnemyFromEachCentreBarrel)
{
    const auto enemy = dart();
    ShotRequest request = enemy->newShotRequest();
    request.mDescription = ResourceManager::instance()->getWeapon("twin");
    enemy->addMuzzleFlashes(request);
    // One explosion for each of the two centre barrels.
    ASSERT_EQ(mExplosions.size(), 2u);
    // Barrel (8, 32) less half the height along x and half the width along y.
    ASSERT_EQ(mExplosions.front()->pieceCount(), 1u);
    ASSERT_EQ(mExplosions.front()->enemyFlashes().size(), 1u);
    const FlashEnemy* flash = &mExplosions.front()->enemyFlashes().front();
    float x = 0.0f;
    float y = 0.0f;
    flash->getParticles()->GetPosition(&x, &y);
    // The request's corner is (484, 268), and the barrel (8, 32) added to it gives (492, 300).
    EXPECT_FLOAT_EQ(x, 500.0f + 8.0f - 16.0f);
    EXPECT_FLOAT_EQ(y, 300.0f + 32.0f - 32.0f);

    WeaponDescription sideOnly;
    sideOnly.mBarrels[0].push_back(Barrel{});
    request.mDescription = &sideOnly;
    enemy->addMuzzleFlashes(request);
    EXPECT_EQ(mExplosions.size(), 2u) << "no centre barrel, no flash";
}

}  // namespace
