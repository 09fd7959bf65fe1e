// The stones and debris that throwing installations share.
#include "platform_support.h"

#include "enemy/stone.h"
#include "entity/entity.h"
#include "modifier/modifiable.h"
#include "modifier/timermodifier.h"
#include "platform/throwing.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

// The least thrower: its debris comes at (10, 20) whenever its timer says.
struct Thrower : AbstractPlatform
{
    void onAction(const std::string& name) override
    {
        if (name == Throwing::kDebrisEvent) {
            ++mThrows;
            mSpray.throwPiece(*this, mTimers, 10.0f, 20.0f);
        }
    }
    // One frame as a thrower runs it: timers and pieces.
    void frame(float dt)
    {
        mTimers.processModifiers();
        mSpray.follow(mX, mY);
        mSpray.process();
        mSpray.removeFaded();
        mSpray.update(dt);
        mTimers.updateModifiers(dt);
    }

    Throwing::DebrisSpray mSpray;
    Modifiable mTimers;
    int mThrows = 0;
};

class ThrowingTest : public PlatformTest
{
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        folder().writePng("data\\art\\stone16.png", 16, 16);
        folder().writePng("data\\art\\stone14.png", 14, 14);
        folder().writeText(kThrowArt, R"(<?xml version="1.0"?>
<root>
  <sprites><sprite name="stone14" file="data\art\stone14.png"/></sprites>
  <animations><animation name="stone16" file="data\art\stone16.png" frames="1" width="16" height="16" fps="1"/></animations>
</root>
)");
        ResourceManager::instance()->load(kThrowArt);
        mThrower = std::make_unique<Thrower>();
        mThrower->mX = 300.0f;
        mThrower->mY = 200.0f;
        mThrower->mEnemies = &mEnemies;
    }

    void TearDown() override
    {
        mThrower.reset();
        mEnemies.clear();
        PlatformTest::TearDown();
    }

    static constexpr const char* kThrowArt = "data\\config\\throw-art.xml";
    std::unique_ptr<Thrower> mThrower;
};

TEST_F(ThrowingTest, AStoneGrowsOutOfNothingSpinsAndFliesAlongItsAngleForEver)
{
    struct Case
    {
        Throwing::StoneKind kind;
        float angle;
    };
    const Case cases[] = {{Throwing::kLightStone, 20.0f}, {Throwing::kHeavyStone, 200.0f},
                          {Throwing::kLightStone, 355.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        mEnemies.clear();
        Throwing::throwStone(*mThrower, c.kind, 30.0f, 40.0f, c.angle);
        ASSERT_EQ(mEnemies.size(), 1u);
        auto stone = std::dynamic_pointer_cast<Stone>(mEnemies.back());
        ASSERT_NE(stone, nullptr);
        EXPECT_FLOAT_EQ(stone->mHealth, c.kind.health);
        EXPECT_EQ(stone->mExplosionName, "stone-explosion");
        EXPECT_FLOAT_EQ(stone->mX, 330.0f);
        EXPECT_FLOAT_EQ(stone->mY, 240.0f);

        const float startAngle = stone->mAngle;
        const float dt = 0.004f;
        for (int i = 0; i < 13; ++i) {  // 0.052 s
            stone->process();
            stone->update(dt);
        }
        EXPECT_NEAR(stone->mScale, 0.5f, 0.06f);
        for (int i = 0; i < 237; ++i) {  // 1 s in all
            stone->process();
            stone->update(dt);
        }
        EXPECT_FLOAT_EQ(stone->mScale, 1.0f);
        EXPECT_FALSE(stone->isDead());
        const float dx = stone->mX - 330.0f;
        const float dy = stone->mY - 240.0f;
        const float speed = std::hypot(dx, dy);  // over one second
        EXPECT_GE(speed, 79.0f);
        EXPECT_LE(speed, 351.0f);
        const float heading = std::atan2(dy, dx) * 180.0f / 3.14159265f;
        EXPECT_NEAR(std::remainder(heading - c.angle, 360.0f), 0.0f, 0.5f);
        // 210 degrees a second either way.
        const float turned = std::fabs(std::remainder(stone->mAngle - startAngle, 360.0f));
        EXPECT_NEAR(turned, 150.0f, 2.0f);
        // The move, the spin and nothing else remain: the growth is over.
        EXPECT_EQ(stone->activeModifierCount(), 2u);
    }
}

TEST_F(ThrowingTest, WithoutAnEnemyListNoStoneIsMade)
{
    mThrower->mEnemies = nullptr;
    Throwing::throwStone(*mThrower, Throwing::kLightStone, 0.0f, 0.0f, 0.0f);
    EXPECT_TRUE(mEnemies.empty());
}

TEST_F(ThrowingTest, DebrisComesEveryEightyMillisecondsAndLeavesOnceFaded)
{
    const float dt = 0.004f;
    mThrower->mTimers.addModifier(new TimerModifier(Throwing::kDebrisEvent, mThrower.get(), 0.1f));
    std::size_t most = 0;
    for (int i = 0; i < 750; ++i) {  // 3 s
        mThrower->frame(dt);
        most = std::max(most, mThrower->mSpray.size());
        for (const auto& piece : mThrower->mSpray.pieces()) {
            // Each piece starts at the thrower's point and moves with it.
            ASSERT_FLOAT_EQ(piece->mOffsetX, mThrower->mX);
            ASSERT_FLOAT_EQ(piece->mOffsetY, mThrower->mY);
        }
        mThrower->mY += 0.1f;
    }
    // 2.9 s at one piece each 0.08 s (and a frame for each new timer).
    EXPECT_GE(mThrower->mThrows, 33);
    EXPECT_LE(mThrower->mThrows, 37);
    // A piece fades in 0.64 to 0.85 s: about eight to eleven fly at once.
    EXPECT_GE(most, 7u);
    EXPECT_LE(most, 12u);
    const Entity& last = *mThrower->mSpray.pieces().back();
    EXPECT_GE(last.mScale, 0.65f);
    EXPECT_LE(last.mScale, 0.8f);

    // Without new throws every piece is gone after its fade.
    mThrower->mTimers.removeAllModifiers();
    for (int i = 0; i < 160; ++i)  // 0.64 s
        mThrower->frame(dt);
    for (int i = 0; i < 60 && mThrower->mSpray.size() > 0; ++i) {  // up to 0.88 s
        // A piece stays only while its fade runs.
        for (const auto& piece : mThrower->mSpray.pieces())
            EXPECT_EQ(piece->activeModifierCount(), 3u);
        mThrower->frame(dt);
    }
    EXPECT_EQ(mThrower->mSpray.size(), 0u);
}

}  // namespace
