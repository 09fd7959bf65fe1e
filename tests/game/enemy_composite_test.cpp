/*
 * Tests an enemy assembled from separate parts and guarded by a shell. A shot first meets the
 * shell, a circle with its own health; once that has broken, shots are matched against the part
 * polygons and wear down the part they strike. Hits, or the test itself, change health and flags,
 * and the next process() turns these into removals, explosions, bonus requests and the death of
 * the whole enemy. update() brings derived positions such as the bounding box in line.
 */
#include "enemy_support.h"

#include "cursor.h"
#include "enemy/behaviour/ellipseway.h"
#include "enemy/compositeenemy.h"
#include "enemy/part/partsprite.h"
#include "explosion/explosionrequest.h"
#include "explosion/flashenemy.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeparticle.h"
#include "modifier/timermodifier.h"
#include "scene/testshot.h"
#include "weapon/shieldoff.h"

#include <memory>

namespace {

// A composite 100 x 60 at (500, 300), origin (450, 270): a head "hull"
// covering the whole box and two wings; the shell holds 50.
class CompositeTest : public EnemyTest
{
protected:
    // The hull goes in first, so it is getParts()[0]. The wings stick out of the box: the left one
    // covers x 410 to 450 and the right one x 550 to 590, both y 280 to 310. Several tests aim at
    // these areas, so moving a part means recomputing their coordinates.
    std::shared_ptr<CompositeEnemy> ship()
    {
        auto enemy = std::make_shared<CompositeEnemy>();
        enemy->mWidth = 100.0f;
        enemy->mHeight = 60.0f;
        enemy->mRadius = 50.0f;
        enemy->setPosition(500.0f, 300.0f);
        enemy->mHealth = enemy->mMaxHealth = 50.0f;
        enemy->mExplosions = &mExplosions;
        enemy->mEnemyShots = &mEnemyShots;
        auto hull = part("hull", 0.0f, 0.0f, 100.0f, 60.0f);
        hull->mHead = true;
        enemy->addPart(std::move(hull));
        enemy->addPart(part("wing-left", -40.0f, 10.0f, 40.0f, 30.0f));
        enemy->addPart(part("wing-right", 100.0f, 10.0f, 40.0f, 30.0f));
        // The bounding box and the parts' origins come with the first update.
        enemy->update(0.0f);
        return enemy;
    }

    // A sprite part at the offset, hit by a rectangle in the owner's frame.
    static std::unique_ptr<PartSprite> part(const std::string& name, float x, float y, float w, float h)
    {
        auto made = std::make_unique<PartSprite>(name == "hull" ? "hull" : "wing");
        made->mName = name;
        made->setPosition(x, y);
        CollisionShape shape;
        // The part's position does not shift the shape, so the offset goes into the vertices as
        // well. The left wing runs from (-40, 10) to (0, 40).
        shape.beginPolygon(x, y);
        shape.addVertex(x + w, y);
        shape.addVertex(x + w, y + h);
        shape.addVertex(x, y + h);
        shape.finalize();
        made->addShape(shape);
        made->mExplosionName = "part-boom";
        made->setExplosionPoints({ExplosionPoint{0.0f, 0.0f, 0.0f}});
        return made;
    }

    // One frame of the level: logic, then update.
    static void frame(CompositeEnemy& enemy, float dt = 0.01f)
    {
        // process() settles what health and flags ask for, then update() refreshes the box, so
        // both can be checked after a frame.
        enemy.process();
        enemy.update(dt);
    }
};

// With the head flag cleared, process() removes the visible hull and right wing, one explosion for
// each. The hidden left wing stays until it is shown, and the enemy dies when the part list runs
// empty.
TEST_F(CompositeTest, WithoutAHeadEveryVisiblePartGoesInTheFirstLogicPass)
{
    const auto enemy = ship();
    enemy->findPart("hull")->mHead = false;
    enemy->findPart("wing-left")->mVisible = false;
    enemy->process();
    ASSERT_EQ(enemy->getParts().size(), 1u);
    EXPECT_EQ(enemy->getParts()[0]->mName, "wing-left") << "hidden parts wait";
    EXPECT_EQ(mExplosions.size(), 2u);
    EXPECT_FALSE(enemy->mDead);
    enemy->getParts()[0]->mVisible = true;
    enemy->process();
    EXPECT_TRUE(enemy->getParts().empty());
    EXPECT_TRUE(enemy->mDead) << "no part left";
}

TEST_F(CompositeTest, ShellBreaksOnceItsHealthIsDownToATenth)
{
    const auto enemy = ship();
    enemy->mHealth = 5.0f;
    TestShot first(510.0f, 300.0f, 270.0f, 0.0f, 10.0f);
    enemy->hitBy(&first);
    EXPECT_EQ(enemy->mHealth, -5.0f);
    EXPECT_FALSE(enemy->mShell);
    EXPECT_EQ(enemy->mRadius, 25.0f);
    ASSERT_EQ(enemy->getEffects().size(), 2u);
    EXPECT_NE(dynamic_cast<ShieldOff*>(enemy->getEffects()[1].get()), nullptr);
    // Scaled to the enemy's larger side on the 128-px animation.
    EXPECT_FLOAT_EQ(enemy->getEffects()[1]->mScale, 100.0f / 128.0f);

    TestShot second(510.0f, 350.0f, 270.0f, 0.0f, 10.0f);
    enemy->hitBy(&second);
    EXPECT_EQ(enemy->mHealth, -5.0f) << "the shell takes no more damage";

    struct Case
    {
        float health;
        bool breaks;
    };
    // A shot of zero damage leaves the health alone and so exposes the limit itself: 0.1 breaks
    // the shell and 0.11 does not. The limit is a fixed amount, not a share of the maximum of 50.
    for (const Case c : {Case{0.1f, true}, Case{0.11f, false}}) {
        const auto other = ship();
        other->mHealth = c.health;
        TestShot touch(500.0f, 300.0f, 270.0f, 0.0f, 0.0f);
        other->hitBy(&touch);
        EXPECT_EQ(!other->mShell, c.breaks) << c.health;
    }
}

TEST_F(CompositeTest, ShellTakesDamageOnlyFromShotsItStopped)
{
    const auto enemy = ship();
    enemy->mRingAlpha = 100.0f;
    // The shot is 49 right of and 30 below the centre, about 57.5 away, so it is past the radius
    // of 50 though the box reaches to (550, 330).
    TestShot outside(549.0f, 330.0f, 270.0f, 0.0f, 10.0f);
    enemy->hitBy(&outside);
    EXPECT_TRUE(outside.mActive) << "in the box but outside the circle";

    TestShot shot(500.0f, 290.0f, 270.0f, 0.0f, 10.0f);
    enemy->hitBy(&shot);
    EXPECT_EQ(enemy->mHealth, 40.0f);
    // 10 of 50: a fifth of 255.
    EXPECT_FLOAT_EQ(enemy->mRingAlpha, 49.0f);
    // A further 100 would take 510 off the alpha, far more than the 49 left, so the ring has to
    // stop at zero.
    enemy->takeDamage(100.0f);
    EXPECT_EQ(enemy->mRingAlpha, 0.0f) << "the shell's ring fades out fully";
    EXPECT_FALSE(enemy->isDead()) << "shell damage never kills";
}

TEST_F(CompositeTest, WithTheShellDownShotsDamageThePartsTheyHit)
{
    const auto enemy = ship();
    enemy->mHealth = 0.0f;
    frame(*enemy);
    // (440, 300) is outside the box, on the left wing.
    TestShot outside(440.0f, 300.0f, 270.0f, 0.0f, 10.0f);
    enemy->hitBy(&outside);
    EXPECT_TRUE(outside.mActive) << "a point-test shot outside the box is ignored";
    // Without the point test the box no longer rules the shot out, and the wing's own polygon
    // decides.
    outside.mPointTest = false;
    enemy->hitBy(&outside);
    EXPECT_FALSE(outside.mActive);
    AbstractPart* wing = enemy->findPart("wing-left");
    // Parts start with 30 here, so a hit of 10 leaves 20 while the hull keeps its 30: damage goes
    // to the part struck and is not shared.
    EXPECT_EQ(wing->mHealth, 20.0f);
    EXPECT_EQ(wing->mTint, 0.0f);
    EXPECT_EQ(mExplosions.size(), 1u) << "damage shards where the shot hit";
    EXPECT_TRUE(outside.mExplode);
    EXPECT_EQ(enemy->findPart("hull")->mHealth, 30.0f);

    // The wings end at x 450 and begin again at x 550, so the hull is the part that can take this
    // hit.
    TestShot between(520.0f, 320.0f, 270.0f, 0.0f, 10.0f);
    enemy->hitBy(&between);
    EXPECT_EQ(enemy->findPart("hull")->mHealth, 20.0f);
}

TEST_F(CompositeTest, APartDeathExplodesWhereThePartStood)
{
    const auto enemy = ship();
    enemy->mDropCode = AbstractEnemy::kDropPerPart;
    enemy->addBehaviour(std::make_unique<EllipseWay>(enemy.get(), 1.0f, 1.0f));
    enemy->addBehaviour(std::make_unique<EllipseWay>(enemy.get(), 2.0f, 2.0f));
    enemy->render();
    enemy->findPart("wing-left")->mExplosionName = "";
    enemy->findPart("wing-left")->mHealth = 0.0f;
    enemy->process();
    EXPECT_FALSE(enemy->hasPart("wing-left"));
    EXPECT_TRUE(mExplosions.empty()) << "no explosion name: gone quietly";
    EXPECT_EQ(mBonusCreator.mRequests, 0);
    EXPECT_NE(enemy->frontBehaviour(), nullptr);

    Behaviour* before = enemy->frontBehaviour();
    enemy->findPart("wing-right")->mHealth = -1.0f;
    enemy->process();
    ASSERT_EQ(mExplosions.size(), 1u);
    // At the origin the part stored when it was last drawn.
    EXPECT_EQ(mExplosions.front()->mX, 450.0f);
    // This is the enemy's corner, 500 - 50 and 300 - 30; the wing's own offset of (100, 10) is not
    // in it.
    EXPECT_EQ(mExplosions.front()->mY, 270.0f);
    EXPECT_EQ(mBonusCreator.mRequests, 1);
    EXPECT_EQ(mBonusCreator.mLastEnemy, enemy.get());
    EXPECT_NE(enemy->frontBehaviour(), before) << "the path gives way to a hover";
    EXPECT_EQ(enemy->getBehaviourName(), "ellipse");
    EXPECT_EQ(enemy->findBehaviour("ellipse"), enemy->frontBehaviour());
    // Speeds 30 and 10: after a second at 90 degrees per second the hover
    // has moved 30 / (pi / 2) right and 10 / (pi / 2) down.
    for (int step = 0; step < 100; ++step) {
        enemy->frontBehaviour()->update(0.01f);
    }
    // 60 / pi is about 19.1 and 20 / pi about 6.4, so the enemy stands near (519.1, 306.4). The
    // tolerance leaves room for the hundred finite steps.
    EXPECT_NEAR(enemy->mX, 500.0f + 60.0f / 3.14159f, 0.2f);
    EXPECT_NEAR(enemy->mY, 300.0f + 20.0f / 3.14159f, 0.2f);

    // The head explodes centred on the enemy and leaves the path alone.
    before = enemy->frontBehaviour();
    // No draw or update follows the move, so the expected 600 - 50 and 400 - 30 have to come from
    // the enemy's current position.
    enemy->setPosition(600.0f, 400.0f);
    enemy->findPart("hull")->mHealth = 0.0f;
    enemy->process();
    ASSERT_EQ(mExplosions.size(), 2u);
    EXPECT_EQ(mExplosions.back()->mX, 550.0f);
    EXPECT_EQ(mExplosions.back()->mY, 370.0f);
    EXPECT_EQ(enemy->frontBehaviour(), before);
    EXPECT_TRUE(enemy->mDead);
}

TEST_F(CompositeTest, PartsFireFromTheEnemysOrigin)
{
    const auto enemy = ship();
    AbstractPart* wing = enemy->findPart("wing-right");
    wing->setWeapons("quick");
    wing->setHotSpot(4.0f, 6.0f);
    // The move puts the origin at y 170, so a stale place left over from ship() would fail the
    // checks below.
    enemy->setPosition(500.0f, 200.0f);
    frame(*enemy);
    // The request stands at the muzzle (450 + 100, 170 + 10) with the hot
    // spot (4, 6) as offsets; the barrel of "quick" adds nothing, and the
    // part's turning barrels turn the point about the muzzle by 90 degrees.
    ASSERT_EQ(pendingShots().size(), 1u);
    const PathPoint muzzle{450.0f + 100.0f, 170.0f + 10.0f, 0};
    const PathPoint shot = Utils::rotateAround(muzzle, PathPoint{muzzle.x - 4.0f, muzzle.y - 6.0f, 0}, 90.0f);
    EXPECT_FLOAT_EQ(pendingShots().front()->mX, shot.x);
    EXPECT_FLOAT_EQ(pendingShots().front()->mY, shot.y);
    const hgeRect& box = enemy->getBoundingRect();
    EXPECT_EQ(box.x1, 450.0f);
    EXPECT_EQ(box.y2, 230.0f);

    const ShotRequest request = enemy->newShotRequest();
    EXPECT_EQ(request.mX, 450.0f);
    EXPECT_EQ(request.mY, 170.0f);
    EXPECT_FALSE(request.mRotate);
}

TEST_F(CompositeTest, NearestTargetIsTheClosestArmedPart)
{
    const auto enemy = ship();
    PathPoint point{-1.0f, -1.0f, 0};
    EXPECT_EQ(enemy->findNearestTarget(point), "") << "no armed part";
    EXPECT_EQ(point.x, -1.0f);
    enemy->findPart("wing-left")->setWeapons("single");
    enemy->findPart("wing-right")->setWeapons("single");
    // The ship's centre at (700, 300): the right wing is nearer.
    Cursor::instance()->mX = 668.0f;
    Cursor::instance()->mY = 268.0f;
    // Distances run to the middle of a part: (570, 295) is about 130 from (700, 300) and (430,
    // 295) about 270, so the right wing wins.
    EXPECT_EQ(enemy->findNearestTarget(point), "wing-right");
    EXPECT_FLOAT_EQ(point.x, 450.0f + 100.0f + 20.0f);
    EXPECT_FLOAT_EQ(point.y, 270.0f + 10.0f + 15.0f);
    enemy->findPart("wing-right")->mCanDamage = false;
    EXPECT_EQ(enemy->findNearestTarget(point), "wing-left");
    Cursor::instance()->mX = 5000.0f;
    EXPECT_EQ(enemy->findNearestTarget(point), "") << "farther than 2000";
}

TEST_F(CompositeTest, BlackHoleDestroysLimbsAndShrinksTheBodyAboutItsMiddle)
{
    const auto enemy = ship();
    // No time passes in this test, so a modifier good for 5 s can vanish only because of the black
    // hole.
    enemy->addModifier(new TimerModifier("later", nullptr, 5.0f));
    enemy->onBlackHole(500.0f, 700.0f);
    EXPECT_EQ(enemy->getBehaviourName(), "wayblackhole");
    EXPECT_EQ(enemy->findPart("wing-left")->mHealth, -10.0f);
    EXPECT_EQ(enemy->findPart("wing-left")->mTint, 0.0f);
    AbstractPart* hull = enemy->findPart("hull");
    // The hot spot moves to the hull's middle and the position by the same (50, 30), so the
    // picture stays in place while scaling works about the middle.
    EXPECT_EQ(hull->mHotSpotX, 50.0f);
    EXPECT_EQ(hull->mHotSpotY, 30.0f);
    EXPECT_EQ(hull->mX, 50.0f);
    EXPECT_EQ(hull->mY, 30.0f);
    EXPECT_EQ(hull->mHealth, 30.0f);
    enemy->process();
    EXPECT_FALSE(enemy->hasModifiers());
    EXPECT_FALSE(enemy->hasPart("wing-left"));
    EXPECT_EQ(enemy->getBehaviourName(), "wayblackhole") << "losing its limbs does not free it";
    enemy->setScale(0.5f);
    EXPECT_EQ(hull->mScale, 0.5f) << "the body shrinks with the enemy";
    EXPECT_EQ(enemy->mScale, 0.5f);

    // Applying the hole twice would shift the hull by another 50, to x 100.
    enemy->onBlackHole(100.0f, 100.0f);
    EXPECT_EQ(hull->mX, 50.0f) << "a second hole changes nothing";
}

TEST_F(CompositeTest, KillAllPartsAndSetDeadLeaveTheDeathsToThePartLogic)
{
    const auto enemy = ship();
    // Killing only lowers the health; the parts stay in the list, not yet destroyed, until
    // process() collects them.
    enemy->killAllParts();
    for (const auto& part : enemy->getParts()) {
        EXPECT_EQ(part->mHealth, -10.0f);
        EXPECT_FALSE(part->mDestroyed);
    }
    enemy->process();
    EXPECT_TRUE(enemy->getParts().empty());

    const auto other = ship();
    // Here the parts are marked destroyed at once, yet the enemy does not count as dead while no
    // logic pass has run.
    other->setDead(false);
    for (const auto& part : other->getParts()) {
        EXPECT_TRUE(part->mDestroyed);
    }
    EXPECT_FALSE(other->isDead());
}

TEST_F(CompositeTest, DrawsVisiblePartsFromItsOrigin)
{
    const auto enemy = ship();
    enemy->findPart("wing-right")->mVisible = false;
    newScene();
    enemy->render();
    // Two calls for three parts: the hidden wing draws nothing, and the others come in the order
    // they were added.
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_FLOAT_EQ(calls()[0].v[0].x, 450.0f);
    EXPECT_FLOAT_EQ(calls()[0].v[0].y, 270.0f);
    EXPECT_FLOAT_EQ(calls()[1].v[0].x, 410.0f);
    EXPECT_FLOAT_EQ(calls()[1].v[0].y, 280.0f);
}

TEST_F(CompositeTest, MuzzleFlashesAreMeasuredFromTheEnemysMiddle)
{
    const auto enemy = ship();
    ShotRequest request = enemy->newShotRequest();
    request.mDescription = ResourceManager::instance()->getWeapon("twin");
    enemy->addMuzzleFlashes(request);
    ASSERT_EQ(mExplosions.size(), 2u);
    ASSERT_EQ(mExplosions.back()->enemyFlashes().size(), 1u);
    const FlashEnemy* flash = &mExplosions.back()->enemyFlashes().front();
    float x = 0.0f;
    float y = 0.0f;
    flash->getParticles()->GetPosition(&x, &y);
    // The middle plus the offset (24, 32) less half the size gives (474, 302), the same point as
    // that offset counted from the request's origin (450, 270).
    EXPECT_FLOAT_EQ(x, 500.0f + 24.0f - 50.0f);
    EXPECT_FLOAT_EQ(y, 300.0f + 32.0f - 30.0f);
}

}  // namespace
