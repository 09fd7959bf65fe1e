// Lasers: the side shots that laser-02 and laser-03 spray while they fly,
// the four beams of a laser-03 split, and their drawing.

#include "guns_support.h"

#include "entity/abstractentity.h"
#include "weapon/laser02.h"
#include "weapon/laser03.h"
#include "weapon/laser03child.h"
#include "resourcemanager.h"
#include "weapon/shot3.h"

#include <cmath>

namespace {

// Fixture for lasers that the tests build directly: it loads the sprites and particle systems but
// no weapon descriptions, so a test sets the speed and the explode flag itself where it depends on
// them.
class LaserTest : public GunsTest
{
protected:
    void SetUp() override
    {
        GunsTest::SetUp();
        writeResources("");
    }

    struct Pair
    {
        float time;
        std::vector<std::unique_ptr<AbstractWeapon>> shots;
    };

    // Flies the laser for the given time at 250 frames a second and collects
    // the side shots it queues, with the flight time at which they came.
    std::vector<Pair> fly(AbstractWeapon& laser, float seconds)
    {
        std::vector<Pair> pairs;
        const float dt = 0.004f;
        // Rounded because float division may land just under a whole number: 0.5 s at 0.004 s is
        // 125 frames, and truncation could lose one.
        const int frames = static_cast<int>(std::lround(seconds / dt));
        for (int frame = 0; frame < frames; ++frame) {
            laser.process();
            // Emptying the queue each frame keeps one entry to the shots of one frame. The update
            // comes last, so frame * dt is the time already flown: a pair taken in frame 25 is
            // stamped 0.1 s.
            auto shots = takePending();
            if (!shots.empty())
                pairs.push_back({frame * dt, std::move(shots)});
            laser.update(dt);
        }
        return pairs;
    }
};

}  // namespace

TEST_F(LaserTest, SideShotsComeInPairsEachSideOfTheHeading)
{
    struct Case
    {
        bool third;
        const char* sprite;
        float spread;
        float leftDamage;
        float rightDamage;
        float period;
    };
    const Case cases[] = {
        {false, "weapon-laser-02", 5.0f, 1.0f, 1.0f, 0.1f},
        {true, "weapon-laser-03", 7.0f, 2.0f, 1.5f, 0.08f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        // Laser03 derives from Laser02, so one pointer type serves both. Heading 270 is up the
        // screen, towards smaller y.
        std::unique_ptr<Laser02> laser(c.third ? new Laser03(500, 700, 270) : new Laser02(500, 700, 270));
        laser->setSpeed(90);
        auto pairs = fly(*laser, 0.5f);
        ASSERT_GE(pairs.size(), 3u);
        // The first pair after 0.1 s, then one each period (the re-armed
        // timer joins the modifier cycle one frame later).
        EXPECT_NEAR(pairs[0].time, 0.1f, 0.0041f);
        // The margin is just over one 0.004 s frame, so a pair that slips by a frame still passes;
        // 0.1 s is 25 frames and 0.08 s is 20.
        EXPECT_NEAR(pairs[1].time - pairs[0].time, c.period, 0.0041f);
        EXPECT_NEAR(pairs[2].time - pairs[1].time, c.period, 0.0041f);
        ASSERT_EQ(pairs[0].shots.size(), 2u);
        // The order in the queue matters: the smaller angle comes first, 265 then 275 degrees for
        // laser-02 and 263 then 277 for laser-03.
        auto* left = dynamic_cast<Shot3*>(pairs[0].shots[0].get());
        auto* right = dynamic_cast<Shot3*>(pairs[0].shots[1].get());
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
        EXPECT_FLOAT_EQ(left->mAngle, 270.0f - c.spread);
        EXPECT_FLOAT_EQ(right->mAngle, 270.0f + c.spread);
        EXPECT_FLOAT_EQ(left->mDamage, c.leftDamage);
        EXPECT_FLOAT_EQ(right->mDamage, c.rightDamage);
        EXPECT_FLOAT_EQ(left->mSpeed, 60.0f);
        EXPECT_FLOAT_EQ(left->mScale, 0.5f);
        EXPECT_EQ(left->getSprite(), ResourceManager::instance()->getSprite(c.sprite));
        // Where the laser was when it sprayed.
        EXPECT_NEAR(left->mY, 700.0f - 90.0f * 0.1f, 0.5f);
    }
}

TEST_F(LaserTest, Laser02FlyingTenPeriodsSpraysTwentySideShots)
{
    Laser02 laser(500, 700, 270);
    laser.setSpeed(90);
    // These 260 frames put the last logic pass at 1.036 s. That covers a tenth pair due at 1.0 s
    // even if each of the nine periods before it slips by a frame, and stops short of an eleventh
    // at 1.1 s.
    auto pairs = fly(laser, 1.04f);
    std::size_t shots = 0;
    for (const Pair& pair : pairs)
        shots += pair.shots.size();
    EXPECT_EQ(shots, 20u);
}

TEST_F(LaserTest, TheFirstHitEndsTheSpray)
{
    Laser02 laser(500, 700, 270);
    laser.setSpeed(90);
    // Without the flag the hit would finish the laser at once, and the silence afterwards would
    // not show that the hit itself stops the spray.
    laser.mExplode = true;
    // Half the delay before the first pair, so the timer is still running when the hit comes.
    fly(laser, 0.05f);
    laser.hit(nullptr);
    EXPECT_TRUE(fly(laser, 0.5f).empty());
}

TEST_F(LaserTest, Laser03HitSplitsIntoFourBeamsThatSpareItsTarget)
{
    AbstractEntity target;
    Laser03 laser(300, 200, 270);
    laser.mExplode = true;
    laser.hit(&target);
    EXPECT_EQ(laser.mState, 1);
    EXPECT_TRUE(laser.getExplosion().isFired());
    EXPECT_TRUE(laser.getFlare().isFired());
    auto beams = takePending();
    ASSERT_EQ(beams.size(), 4u);
    int right = 0;
    int left = 0;
    for (auto& beam : beams) {
        auto* child = dynamic_cast<Laser03Child*>(beam.get());
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->getClassName(), "Laser03Child");
        EXPECT_EQ(child->mName, "laser03child");
        EXPECT_EQ(child->mKind, 9);
        EXPECT_FLOAT_EQ(child->mDamage, 1.5f);
        EXPECT_FLOAT_EQ(child->mSpeed, 1000.0f);
        EXPECT_FLOAT_EQ(child->mScale, 0.5f);
        EXPECT_FLOAT_EQ(child->mX, 300.0f);
        EXPECT_TRUE(child->isIgnored(&target));
        // The remainder folds the difference into -180 to 180, so headings on both sides of the
        // wrap count alike: 355 gives -5 and 5 gives 5, both 5 degrees off.
        const float offRight = std::fabs(std::remainder(child->mAngle, 360.0f));
        const float offLeft = std::fabs(std::remainder(child->mAngle - 180.0f, 360.0f));
        right += offRight <= 10.0f;
        left += offLeft <= 10.0f;
    }
    EXPECT_EQ(right, 2);
    EXPECT_EQ(left, 2);

    // The beams fly off along their headings by their move.
    AbstractWeapon& beam = *beams[0];
    // Three frames of 0.01 s at speed 1000 make 30 px along the heading. The beams lie within 10
    // degrees of horizontal, so x alone shows nearly all of it.
    const float heading = beam.mAngle * 3.14159265f / 180.0f;
    run(beam, 0.01f, 3);
    EXPECT_NEAR(beam.mX, 300.0f + std::cos(heading) * 1000.0f * 0.03f, 0.5f);

    // Without the explode flag the laser itself is gone at once, but still
    // splits.
    Laser03 plain(300, 200, 270);
    plain.hit(&target);
    EXPECT_TRUE(plain.mDead);
    EXPECT_EQ(takePending().size(), 4u);
}

TEST_F(LaserTest, LasersDrawUnscaled)
{
    Laser02 second(100, 100, 0);
    Laser03 third(100, 200, 0);
    // If the scale were applied, the widths would be 108 and 10 px instead of the sprites' own 36
    // and 40. At heading 0 the quad is upright, so its first two corners span the full width.
    second.setScale(3.0f);
    third.setScale(0.25f);
    newScene();
    second.render();
    third.render();
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_NEAR(calls()[0].v[1].x - calls()[0].v[0].x, 36.0f, 0.01f);
    EXPECT_NEAR(calls()[1].v[1].x - calls()[1].v[0].x, 40.0f, 0.01f);
}
