/*
 * Checks the level's HUD through the quads it draws and the fields it exposes. The fixture loads
 * the art, builds a new UILevel for each test and drops it before the base class tears down. The
 * tests change slots, the shake clock or the bars directly, let time pass through update() and
 * compare positions, fades and readings. Recorded quads are picked by index, so the order of
 * drawing is part of what is checked.
 */
#include "level_support.h"

#include "hge/hgesprite.h"
#include "level/bararmor3.h"
#include "level/barenergy.h"
#include "level/barshield.h"
#include "level/launcherslotframe.h"
#include "level/uilevel.h"
#include "resourcemanager.h"

#include <guichan/key.hpp>
#include <guichan/keyevent.hpp>

#include <cmath>
#include <memory>

namespace {

class UILevelTest : public LevelTest
{
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        loadShipAndHudArt();
        mHud = std::make_unique<UILevel>();
    }
    void TearDown() override
    {
        mHud.reset();
        LevelTest::TearDown();
    }

    std::unique_ptr<UILevel> mHud;
};

TEST_F(UILevelTest, TheHudDrawsBarsStatusFrameAndSlotsInOrder)
{
    hgeSprite* icon = ResourceManager::instance()->getSprite("icon-rocket");
    mHud->setSlotIcon(2, icon);
    mHud->setSlotCount(2, 5);
    // There is no slot 5: the call has to be ignored and must not end up in slot 4, whose count is
    // read last.
    mHud->setSlotCount(5, 7);
    newScene();
    mHud->render();

    // 26 + 24 + 26 segments, the status picture, the frame picture, then
    // slot 1's frame (selected), slot 2's icon and its one-digit count.
    ASSERT_EQ(calls().size(), 26u + 24u + 26u + 1u + 1u + 1u + 1u + 1u);
    // First corner of the i-th quad. The bars take quads 0 to 25, 26 to 49 and 50 to 75, so index
    // 25 is the last segment of the first bar, at y = 61 + 175 = 236.
    const auto at = [&](std::size_t i) { return std::pair{calls()[i].v[0].x, calls()[i].v[0].y}; };
    EXPECT_EQ(at(0), std::pair(13.0f, 61.0f));
    EXPECT_EQ(at(25), std::pair(13.0f, 61.0f + 7.0f * 25.0f));
    EXPECT_EQ(at(26), std::pair(29.0f, 67.0f));
    EXPECT_EQ(at(50), std::pair(50.0f, 61.0f));
    EXPECT_EQ(at(76), std::pair(18.0f, 18.0f));
    EXPECT_EQ(at(77), std::pair(2.0f, -5.0f));
    // "frame-active" is 60 x 40 about its centre.
    EXPECT_EQ(at(78), std::pair(43.0f - 30.0f, 297.0f - 20.0f));
    EXPECT_EQ(at(79), std::pair(16.0f, 345.0f));
    EXPECT_EQ(at(80).first, 15.0f);
    // Slot numbers outside 1..4 change nothing.
    EXPECT_EQ(mHud->getSlot(4)->mCount, -1);
}

TEST_F(UILevelTest, SelectingASlotFadesTheOldFrameAndFlashesTheNewOne)
{
    mHud->selectSlot(3);
    LauncherSlotFrame* first = mHud->getSlot(1);
    LauncherSlotFrame* third = mHud->getSlot(3);
    EXPECT_TRUE(third->mSelected);
    EXPECT_EQ(first->mFading, 1);

    // -1 stands for "not seen yet", so that only the first frame meeting each condition is kept.
    float fadeEnds = -1.0f;
    float flashEnds = -1.0f;
    float clock = 0.0f;
    runFrames(100, 0.01f, [&](float dt) {
        mHud->update(dt);
        clock += dt;
        if (fadeEnds < 0.0f && first->mFading == 0)
            fadeEnds = clock;
        if (flashEnds < 0.0f && !third->mFlash)
            flashEnds = clock;
    });
    // The clock is read once per 0.01 s frame, so an end may be noticed one frame late; the
    // tolerance is just above that.
    EXPECT_NEAR(fadeEnds, 0.6375f, 0.011f);
    EXPECT_NEAR(flashEnds, 0.42f, 0.011f);
    // The top byte of an HGE colour is its alpha: the old frame ends fully transparent.
    EXPECT_EQ(first->mFrame->GetColor() >> 24, 0u);

    // Selecting it again only restarts its flash.
    mHud->selectSlot(3);
    EXPECT_TRUE(third->mFlash);
    EXPECT_EQ(third->mFading, 0);
    EXPECT_EQ(first->mFading, 0);

    // Keys "1".."4" select too.
    gcn::KeyEvent key(nullptr, false, false, false, false, gcn::KeyEvent::PRESSED, false, gcn::Key('2'));
    mHud->keyPressed(key);
    EXPECT_TRUE(mHud->getSlot(2)->mSelected);
}

TEST_F(UILevelTest, AHullHitShakesEveryPartForAMoment)
{
    // At the start the HUD does not shake.
    runFrames(3, 0.01f, [&](float dt) { mHud->update(dt); });
    EXPECT_EQ(mHud->getShakeX(), 0.0f);

    // A zero clock starts the shake without needing a hull hit.
    mHud->mShakeClock = 0.0f;
    int shaken = 0;
    runFrames(20, 0.01f, [&](float dt) {
        mHud->update(dt);
        const float x = mHud->getShakeX();
        const float y = mHud->getShakeY();
        if (x != 0.0f || y != 0.0f) {
            ++shaken;
            EXPECT_GE(std::fabs(x), 3.0f);
            EXPECT_LE(std::fabs(x), 6.0f);
            EXPECT_GE(std::fabs(y), 3.0f);
            EXPECT_LE(std::fabs(y), 6.0f);
            EXPECT_EQ(mHud->mShield->mDrawOffsetX, x);
            EXPECT_EQ(mHud->getSlot(4)->mShakeY, y);
            newScene();
            mHud->render();
            // Quad 76 is the status picture, which sits at x = 18 when nothing shakes.
            EXPECT_EQ(calls()[76].v[0].x, 18.0f + x);
        }
    });
    // The passes until 0.08 s have summed up shake; the next one is still.
    EXPECT_NEAR(static_cast<float>(shaken) * 0.01f, 0.08f, 0.011f);
    EXPECT_EQ(mHud->mArmor->mDrawOffsetY, 0.0f);
}

TEST_F(UILevelTest, ReadingsAreWholePercents)
{
    mHud->damageShield(10.0f);
    EXPECT_EQ(mHud->mShield->getPercent(), 90);
    // The alpha follows the whole percent: 90 gives 229.5 of 255.
    EXPECT_FLOAT_EQ(mHud->getShieldAlpha(), 255.0f * 90.0f / 100.0f);
    mHud->mArmor->setDamagePercent(33.0f);
    EXPECT_EQ(mHud->getArmorPercent(), 67);
}

}  // namespace
