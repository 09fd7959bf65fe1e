/*
 * Drives the enemy shots by hand, frame by frame, and checks how they are built, fly, end and
 * bring forth other objects. A shot flies until a hit, a vanish, the edge of the screen or a black
 * hole ends it; it then finishes its effects, and runUntilDead() steps it until it is dead.
 * Offspring come out by three ways: Shot5 puts a mine into its own list of spawned enemies, Shot6
 * returns its copy to the caller, and PlasmaDivision queues its children in the shared LevelWorld.
 * Since that world outlives a single shot, the fixture empties its queues after each test.
 */
#include "weapon_support.h"

#include "enemy/enemy.h"
#include "hge/hgeanim.h"
#include "helper/utilsgeometry.h"
#include "levelworld.h"
#include "weapon/gearwheelweapon.h"
#include "weapon/plasmadivision.h"
#include "weapon/shot1.h"
#include "weapon/shot2.h"
#include "weapon/shot3.h"
#include "weapon/shot4.h"
#include "weapon/shot5.h"
#include "weapon/shot6.h"
#include "weapon/shot7.h"
#include "weapon/shotrequest.h"
#include "weapondescription.h"

#include <hge.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

class EnemyShotTest : public ShotFixture
{
protected:
    void SetUp() override
    {
        ShotFixture::SetUp();
        loadArt();
    }

    // The queues hold plain pointers, so the shots in them are deleted here and the lists cleared,
    // which leaves no dangling pointer behind in the world. This comes before the base class tears
    // down what the shots may still use.
    void TearDown() override
    {
        LevelWorld* world = LevelWorld::instance();
        for (WeaponList* list : {&world->mPendingEnemyShots, &world->mPendingPlayerShots}) {
            for (AbstractWeapon* shot : *list)
                delete shot;
            list->clear();
        }
        ShotFixture::TearDown();
    }
};

TEST_F(EnemyShotTest, EachShotTakesItsKindSizeAndBody)
{
    Shot1 withTrail("shot", "trail", 100.0f, 100.0f, 90.0f);
    Shot1 withoutTrail("shot", "no-such-trail", 100.0f, 100.0f, 90.0f);
    Shot2 ball("body", 100.0f, 100.0f, 90.0f);
    Shot4 wave("shot", "trail", 100.0f, 100.0f, 90.0f);
    Shot5 mine("body", 100.0f, 100.0f, 90.0f);
    Shot6 plasma("shot", "trail", 100.0f, 100.0f, 90.0f);
    // The kind goes with the look: the shots built from a sprite and a trail are 22, those built
    // from a particle body alone are 23.
    EXPECT_EQ(withTrail.mKind, 22);
    EXPECT_EQ(ball.mKind, 23);
    EXPECT_EQ(wave.mKind, 22);
    EXPECT_EQ(mine.mKind, 23);
    EXPECT_EQ(plasma.mKind, 22);
    EXPECT_EQ(plasma.mName, "shot6");
    EXPECT_TRUE(withTrail.getTrail().isFired());
    EXPECT_FALSE(withoutTrail.getTrail().exists()) << "a missing trail is allowed";
    EXPECT_FLOAT_EQ(withTrail.mWidth, 8.0f);
    EXPECT_FLOAT_EQ(ball.mWidth, 10.0f);
    EXPECT_FLOAT_EQ(ball.mHeight, 10.0f);
    EXPECT_EQ(ball.getSprite(), nullptr);
    EXPECT_TRUE(ball.getBody().isFired());
    // Only the bounds are checked, as the distance may differ from shot to shot. A test that needs
    // the value reads it from the shot, as the mine test does.
    EXPECT_GE(mine.mTeleportDistance, 250.0f);
    EXPECT_LE(mine.mTeleportDistance, 650.0f);
}

TEST_F(EnemyShotTest, ShotWithoutTrailStillReachesTheEnd)
{
    Shot1 shot("shot", "no-such-trail", 500.0f, 300.0f, 90.0f);
    shot.setSpeed(100.0f);
    // Must be set before the hit, which otherwise ends the shot without a burst and leaves nothing
    // to wait for.
    shot.mExplode = true;
    shot.hit(nullptr);
    EXPECT_EQ(shot.mState, AbstractWeapon::kFinishing);
    EXPECT_EQ(shot.getSprite(), nullptr);
    const int frames = runUntilDead(shot, 0.01f, 200);
    EXPECT_EQ(shot.mState, AbstractWeapon::kFinished);
    EXPECT_TRUE(shot.mDead);
    // The burst (0.15 s) plays at twice the rate: the target asked for it.
    EXPECT_GE(frames, 7) << "waits for its burst";
    EXPECT_LT(frames, 20);
}

TEST_F(EnemyShotTest, ShotLeavingTheScreenStopsItsTrailAndEnds)
{
    Shot1 shot("shot", "trail", 500.0f, 760.0f, 90.0f);
    shot.setSpeed(1000.0f);
    // Each frame moves the shot 20 px, from 760 to 780 and then to 800, below the screen.
    frame(shot, 0.02f);
    frame(shot, 0.02f);
    EXPECT_EQ(shot.mState, AbstractWeapon::kFinishing);
    frame(shot, 0.02f);
    // HGE sets the age of a particle system to -2 when it is stopped; particles already out may
    // live on, so the shot still needs some frames to end.
    EXPECT_FLOAT_EQ(shot.getTrail().getAge(), -2.0f);
    EXPECT_LT(runUntilDead(shot, 0.02f, 100), 100);
}

TEST_F(EnemyShotTest, Shot4FallsStraightDownOnAWavyPathAtAnyHeading)
{
    // The angle given to the constructor must make no difference: the path is the same for all
    // three.
    for (const float angle : {0.0f, 90.0f, 200.0f}) {
        SCOPED_TRACE(angle);
        Shot4 shot("shot", "trail", 500.0f, 0.0f, angle);
        float left = 500.0f;
        float right = 500.0f;
        float leftAt = 0.0f;
        const float dt = 0.0005f;
        // One full swing, 360 / 1100 = 0.3273 s, cut into 654 steps. The steps are this fine so
        // that the outermost sampled positions come close to the true turning points.
        const int frames = static_cast<int>(0.3273f / dt);
        for (int i = 1; i <= frames; ++i) {
            shot.update(dt);
            if (shot.mX < left) {
                left = shot.mX;
                leftAt = i * dt;
            }
            right = std::max(right, shot.mX);
        }
        // No speed is set here, so the 520 px/s are the shot's own: about 170 px in one swing.
        EXPECT_NEAR(shot.mY, 520.0f * frames * dt, 0.05f);
        EXPECT_NEAR(left, 500.0f - 31.25f, 0.2f) << "it swings left first, by 600 / (1100 pi / 180) px";
        // The left turning point comes after a quarter of the swing, 90 / 1100 = 0.0818 s.
        EXPECT_NEAR(leftAt, 0.0818f, 0.002f);
        EXPECT_NEAR(right, 500.0f + 31.25f, 0.2f);
        EXPECT_NEAR(shot.mX, 500.0f, 0.3f) << "one swing takes 360 / 1100 s";
    }
}

TEST_F(EnemyShotTest, VanishNeverShowsABurst)
{
    std::vector<std::unique_ptr<AbstractWeapon>> shots;
    shots.push_back(std::make_unique<Shot1>("shot", "trail", 300.0f, 300.0f, 90.0f));
    shots.push_back(std::make_unique<Shot2>("body", 300.0f, 300.0f, 90.0f));
    shots.push_back(std::make_unique<Shot3>("shot", 300.0f, 300.0f, 90.0f));
    shots.push_back(std::make_unique<Shot4>("shot", "trail", 300.0f, 300.0f, 90.0f));
    shots.push_back(std::make_unique<Shot5>("body", 300.0f, 300.0f, 90.0f));
    shots.push_back(std::make_unique<Shot6>("shot", "trail", 300.0f, 300.0f, 90.0f));
    for (auto& shot : shots) {
        SCOPED_TRACE(std::string(shot->getClassName()));
        // Asks for a burst first, so the test shows that vanish() takes the request back and not
        // merely that none was made.
        shot->mExplode = true;
        shot->vanish();
        EXPECT_FALSE(shot->mExplode);
        EXPECT_FALSE(shot->mActive);
        // The cast is unchecked and holds only for classes derived from Vulcan01. A shot of
        // another family must not be added to this list.
        EXPECT_FALSE(static_cast<Vulcan01&>(*shot).getExplosion().isFired());
        EXPECT_LT(runUntilDead(*shot, 0.01f, 200), 200);
        // Matters for Shot5, whose flight can otherwise end in a mine.
        EXPECT_TRUE(shot->mSpawnedEnemies.empty());
    }
}

TEST_F(EnemyShotTest, Shot5ReleasesOneMineWithinItsTeleportDistance)
{
    Shot5 shot("body", 500.0f, 0.0f, 90.0f);
    shot.setSpeed(400.0f);
    const float distance = shot.mTeleportDistance;
    int frames = 0;
    // At 4 px a frame the limit of 300 frames allows 1200 px, well beyond the longest teleport
    // distance of 650.
    while (shot.mSpawnedEnemies.empty() && frames < 300) {
        frame(shot, 0.01f);
        ++frames;
    }
    ASSERT_EQ(shot.mSpawnedEnemies.size(), 1u);
    EXPECT_GT(shot.mY, distance);
    // The mine comes in the first frame past the distance, so the shot is at most one step of 4 px
    // beyond it; the 0.1 is for rounding.
    EXPECT_LT(shot.mY, distance + 4.1f);
    EXPECT_FLOAT_EQ(shot.mSpeed, 0.0f);
    EXPECT_TRUE(shot.mExplode);
    EXPECT_TRUE(shot.getExplosion().isFired()) << "the teleport burst";
    auto& mine = static_cast<Enemy&>(*shot.mSpawnedEnemies.front());
    EXPECT_FLOAT_EQ(mine.mX, shot.mX);
    EXPECT_FLOAT_EQ(mine.mY, shot.mY);
    EXPECT_FALSE(mine.mHomingTarget) << "homing missiles leave mines alone";
    EXPECT_GT(mine.mHealth, 0.0f) << "it can be shot";
    // "mine-round" fades in from transparent at 300 a second.
    hgeAnimation& look = *mine.mStateAnimations.at(0);
    EXPECT_EQ(GETA(look.GetColor()), 0u);
    // The fade is read after a second process(), once an update of 0.1 s has passed: 0.1 x 300 =
    // 30.
    mine.process();
    mine.update(0.1f);
    mine.process();
    EXPECT_NEAR(static_cast<float>(GETA(look.GetColor())), 30.0f, 1.0f);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"turret4-mine-show"});

    // A black hole's pull clears the flag again far from the start: still
    // only the one mine.
    shot.mSpawnedEnemies.clear();
    shot.onBlackHole(500.0f, 900.0f);
    EXPECT_LT(runUntilDead(shot, 0.01f, 300), 300);
    EXPECT_TRUE(shot.mSpawnedEnemies.empty());
}

TEST_F(EnemyShotTest, Shot5ThatHitsFirstReleasesNone)
{
    Shot5 shot("body", 500.0f, 0.0f, 90.0f);
    shot.setSpeed(400.0f);
    // Only 40 px flown, far short of the smallest teleport distance of 250, so the hit comes first
    // for any shot.
    frame(shot, 0.1f);
    shot.hit(nullptr);  // the ship, without a burst
    EXPECT_FALSE(shot.mActive);
    EXPECT_FLOAT_EQ(shot.mSpeed, 0.0f);
    shot.onBlackHole(500.0f, 900.0f);  // even when pulled far away
    EXPECT_LT(runUntilDead(shot, 0.01f, 300), 300);
    EXPECT_TRUE(shot.mSpawnedEnemies.empty());
}

TEST_F(EnemyShotTest, Shot6SplitsAtCountsOneToFour)
{
    Shot6 shot("shot", "trail", 500.0f, 400.0f, 270.0f);
    shot.mDamage = 7.0f;
    shot.setSpeed(300.0f);
    // The copies belong to the caller. Declared after the shot, they are destroyed before it,
    // which matters because they use the same sprite.
    std::vector<std::unique_ptr<Shot6>> copies;
    // split() returns null once the count has passed four, and that ends the loop: the splits at
    // 1, 2, 3 and 4 leave the count at 5.
    while (Shot6* copy = shot.split())
        copies.emplace_back(copy);
    ASSERT_EQ(copies.size(), 4u);
    EXPECT_EQ(shot.mSplitCount, 5);
    EXPECT_NEAR(shot.mScale, 1.0f / (1.5f * 1.5f * 1.5f * 1.5f), 1e-5);
    // Each split turns the shot itself by +60 and its copy by -60 from the heading before the
    // split. Four turns make 270 + 240 = 510, the same heading as 150.
    EXPECT_FLOAT_EQ(shot.mAngle, Utils::normalizeAngle(270.0f + 4 * 60.0f));
    // The first copy: taken at count 2, turned -60 from 270.
    const Shot6& first = *copies.front();
    EXPECT_EQ(first.mSplitCount, 2);
    EXPECT_FLOAT_EQ(first.mAngle, 210.0f);
    EXPECT_NEAR(first.mScale, 1.0f / 1.5f, 1e-5);
    // A copy does not keep the kind 22 that a newly built Shot6 has.
    EXPECT_EQ(first.mKind, 10);
    EXPECT_EQ(first.mName, "shot6");
    EXPECT_FLOAT_EQ(first.mDamage, 7.0f);
    EXPECT_FLOAT_EQ(first.mSpeed, 300.0f);
    EXPECT_EQ(first.getSprite(), shot.getSprite());
    EXPECT_TRUE(first.getTrail().isFired());

    Shot6 hitShot("shot", "trail", 500.0f, 400.0f, 270.0f);
    hitShot.hit(nullptr);
    EXPECT_EQ(hitShot.split(), nullptr) << "a shot that lost its sprite no longer splits";
}

TEST_F(EnemyShotTest, PlasmaDivisionBurstsIntoEightEnemyOrPlayerShots)
{
    WeaponDescription description;
    description.mParticle = "body";
    // The request only points to the description, so the description has to stay alive while a
    // ball is set up from it.
    ShotRequest request;
    request.mDescription = &description;
    for (const bool reflected : {false, true}) {
        SCOPED_TRACE(reflected);
        PlasmaDivision ball;
        ball.mDamage = 20.0f;
        ball.setSpeed(100.0f);
        ball.mAngle = 90.0f;
        ball.setPosition(500.0f, 384.0f);
        ball.init(&request);
        if (reflected) {
            // The ball is turned round in place: reflect() hands back the same object and not a
            // new shot that would need an owner.
            EXPECT_EQ(ball.reflect(270.0f), &ball);
        }
        EXPECT_FLOAT_EQ(ball.mSpeed, 100.0f) << "a reflection keeps the speed";
        LevelWorld* world = LevelWorld::instance();
        // A reflected ball counts as the player's, and so do its children. As the two rounds fill
        // different lists, the eight left from the first cannot end the wait of the second.
        WeaponList& children = reflected ? world->mPendingPlayerShots : world->mPendingEnemyShots;
        float clock = 0.0f;
        while (children.empty() && clock < 3.0f) {
            frame(ball, 0.01f);
            clock += 0.01f;
        }
        EXPECT_GE(clock, 1.0f);
        EXPECT_LE(clock, 2.53f);
        ASSERT_EQ(children.size(), 8u);
        // Eight headings 45 degrees apart, from 0 to 315, in the order in which the children were
        // queued.
        float heading = 0.0f;
        for (AbstractWeapon* child : children) {
            EXPECT_EQ(child->getClassName(), "Shot2");
            EXPECT_FLOAT_EQ(child->mAngle, heading);
            EXPECT_FLOAT_EQ(child->mSpeed, 200.0f);
            EXPECT_FLOAT_EQ(child->mDamage, 10.0f);
            EXPECT_FLOAT_EQ(child->mX, children.front()->mX);
            EXPECT_NEAR(child->mX, ball.mX, 6.0f) << "where the ball was a frame ago";
            heading += 45.0f;
        }
        EXPECT_FALSE(ball.mActive) << "the ball fades out";
        EXPECT_NE(ball.findModifierByName("ellipse"), nullptr) << "it wobbled from 0.4 s on";
        EXPECT_LT(runUntilDead(ball, 0.01f, 300), 300);
    }
    // One sound for each burst, not one for each child.
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"shot1", "shot1"}));
}

TEST_F(EnemyShotTest, ShotsWhoseEndThePullTakesAwayAreGoneInTheHole)
{
    WeaponDescription description;
    description.mSprite = "shot";
    description.mParticle = "body";
    ShotRequest request;
    request.mDescription = &description;
    std::vector<std::unique_ptr<AbstractWeapon>> shots;
    shots.push_back(std::make_unique<Shot7>());
    shots.push_back(std::make_unique<PlasmaDivision>());
    shots.push_back(std::make_unique<GearWheelWeapon>());
    for (auto& shot : shots) {
        SCOPED_TRACE(std::string(shot->getClassName()));
        shot->setSpeed(100.0f);
        shot->setPosition(500.0f, 500.0f);
        shot->init(&request);
        // One frame of ordinary flight first, so the pull takes hold of a shot already under way.
        frame(*shot, 0.01f);
        shot->onBlackHole(500.0f, 300.0f);
        const int frames = runUntilDead(*shot, 0.01f, 200);
        EXPECT_TRUE(shot->mDead);
        EXPECT_NEAR(shot->mY, 300.0f, 8.0f) << "at the hole";
        // The hole is 200 px away and the pull works at 700 px/s, so the way takes about 0.29 s or
        // 29 frames. At its own 100 px/s a shot would need 2 s. The tolerance is three frames.
        EXPECT_NEAR(frames * 0.01f, 200.0f / 700.0f, 0.03f);
    }
}

}  // namespace
