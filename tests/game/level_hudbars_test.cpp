/*
 * Checks how the HUD bars turn damage, repair and regeneration into a stored value and into the
 * alpha of their segment sprites. The value and the picture are compared separately, because a
 * loss can change the value at once while the segments follow over later steps. Most tests build a
 * bar directly, change it by a percentage and step logic() through runFrames; the energy test goes
 * through UILevel with mouse events instead. The expected numbers rest on 255 units a segment, so
 * the 26-segment bars hold 6630.
 */
#include "level_support.h"

#include "hge/hgesprite.h"
#include "level/bararmo.h"
#include "level/bararmor3.h"
#include "level/barenergy.h"
#include "level/barshield.h"
#include "level/uilevel.h"

#include <guichan/mouseevent.hpp>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

class HudBarsTest : public LevelTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, and the art is loaded before a test body constructs its
        // bars.
        LevelTest::SetUp();
        loadShipAndHudArt();
    }

    // Reads what is drawn, not what is stored: the top byte of each sprite's ARGB colour is its
    // alpha, 0 for an empty segment and 255 for a full one.
    static std::vector<int> alphas(const BarArmo& bar)
    {
        std::vector<int> result;
        for (int i = 0; i < bar.getSegmentCount(); ++i)
            result.push_back(static_cast<int>(bar.getSegment(i).sprite->GetColor() >> 24));
        return result;
    }

    static int sum(const std::vector<int>& values)
    {
        int total = 0;
        for (int value : values)
            total += value;
        return total;
    }

    // Matches whole messages, so the "repair" count does not take in the "repair1" lines.
    int count(const std::string& message) const
    {
        const auto messages = logMessages();
        return static_cast<int>(std::count(messages.begin(), messages.end(), message));
    }
};

TEST_F(HudBarsTest, ALossOnTheShieldDropsTheValueAtOnceAndDrainsTheSegments)
{
    BarShield shield;
    // Regeneration would refill the bar while it drains and upset the exact numbers below.
    shield.mRegeneration = 0.0f;
    shield.damage(10.0f);
    EXPECT_EQ(shield.getValue(), 6630 - 663);
    EXPECT_EQ(shield.mPendingChange, 663);
    EXPECT_EQ(sum(alphas(shield)), 6630);

    // 6 segments a second: after 0.1 s the bottom segment lost 153.
    runFrames(10, 0.01f, [&](float) { shield.logic(); });
    // 6 x 255 x 0.01 is 15.3 a step, but whole units are taken: ten steps give 150, not 153.
    EXPECT_EQ(alphas(shield).back(), 255 - 150);

    runFrames(100, 0.01f, [&](float) { shield.logic(); });
    const auto shown = alphas(shield);
    EXPECT_EQ(shown[25], 0);
    EXPECT_EQ(shown[24], 0);
    EXPECT_EQ(shown[23], 255 - 153);
    EXPECT_EQ(shown[22], 255);
    EXPECT_EQ(shield.mPendingChange, 0);
    EXPECT_EQ(shield.getPercent(), 90);
}

TEST_F(HudBarsTest, ExtremeLossesAndRefillsStayInsideTheBar)
{
    BarShield shield;
    // A negative loss on a full bar must not lift it above its maximum.
    shield.damage(-20.0f);
    EXPECT_EQ(shield.getValue(), 6630);
    runFrames(5, 0.01f, [&](float) { shield.logic(); });
    EXPECT_EQ(sum(alphas(shield)), 6630);
    EXPECT_EQ(shield.mPendingChange, 0);

    shield.damage(150.0f);
    EXPECT_EQ(shield.getValue(), 0);
    EXPECT_EQ(shield.mPendingChange, 0);
    // No logic() call comes between the damage and this check, so the segments must empty at once
    // here.
    EXPECT_EQ(sum(alphas(shield)), 0);
}

TEST_F(HudBarsTest, SavedDamageEmptiesSegmentsFromTheEnd)
{
    BarArmor3 armour;
    armour.setDamagePercent(50.0f);
    EXPECT_EQ(armour.getValue(), 3315);
    const auto shown = alphas(armour);
    // 3315 is 13 x 255, so the halves split exactly on a segment border.
    EXPECT_EQ(std::count(shown.begin(), shown.begin() + 13, 255), 13);
    EXPECT_EQ(std::count(shown.begin() + 13, shown.end(), 0), 13);

    // 10 % of 6630 is 663: two whole segments and 153 of the next.
    BarShield shield;
    shield.setDamagePercent(10.0f);
    EXPECT_EQ(alphas(shield)[23], 102);
    EXPECT_EQ(alphas(shield)[24], 0);
}

TEST_F(HudBarsTest, WithoutRegenerationABarNeverRefills)
{
    BarArmor3 armour;
    armour.setDamagePercent(30.0f);
    const int value = armour.getValue();
    runFrames(200, 0.02f, [&](float) { armour.logic(); });
    EXPECT_EQ(armour.getValue(), value);

    BarShield shield;
    shield.setDamagePercent(30.0f);
    runFrames(200, 0.02f, [&](float) { shield.logic(); });
    // 1989 is 30 % of 6630; the shield keeps its default regeneration here.
    EXPECT_GT(shield.getValue(), 6630 - 1989);
}

TEST_F(HudBarsTest, HoldingTheLeftButtonEmptiesTheEnergyInAboutTwentySeconds)
{
    UILevel hud;
    gcn::MouseEvent press(nullptr, false, false, false, false, gcn::MouseEvent::PRESSED, gcn::MouseEvent::LEFT, 0,
                          0, 1);
    hud.mousePressed(press);

    // The flag reaches the bar after its step: the first pass drains nothing.
    runFrames(1, 0.02f, [&](float dt) { hud.update(dt); });
    EXPECT_EQ(hud.mEnergy->getValue(), 6120);

    float held = 0.02f;
    // The 40 s limit ends the loop if the energy never reaches 0.
    while (hud.mEnergy->getValue() > 0 && held < 40.0f) {
        runFrames(1, 0.02f, [&](float dt) { hud.update(dt); });
        held += 0.02f;
    }
    // 6120 / (255 x 1.2) s, plus the remainder each segment leaves behind.
    EXPECT_NEAR(held, 20.0f, 1.0f);
    EXPECT_EQ(hud.mEnergy->getPercent(), 0);

    // Still held at 0: no drain and no regeneration.
    runFrames(50, 0.02f, [&](float dt) { hud.update(dt); });
    EXPECT_EQ(hud.mEnergy->getValue(), 0);

    gcn::MouseEvent release(nullptr, false, false, false, false, gcn::MouseEvent::RELEASED, gcn::MouseEvent::LEFT,
                            0, 0, 1);
    hud.mouseReleased(release);
    runFrames(50, 0.02f, [&](float dt) { hud.update(dt); });
    EXPECT_GT(hud.mEnergy->getValue(), 0);
}

TEST_F(HudBarsTest, AFullRepairRefillsSegmentBySegmentAndFlashesOnce)
{
    BarArmo bar;
    bar.setDamagePercent(50.0f);
    // The ship tab's full repair.
    bar.mAnimatedChange = 0;
    bar.mPendingChange = -1;

    // 18 segments a second: 45 units per 0.01 s step.
    runFrames(1, 0.01f, [&](float) { bar.logic(); });
    EXPECT_EQ(alphas(bar)[6], 128 + 45);

    bool flashed = false;
    // The flash is looked for after every step, since it may be over by the last one. Refilling
    // takes about 39 steps: 3 for segment 6, then 6 for each of the six empty ones.
    runFrames(60, 0.01f, [&](float) {
        bar.logic();
        flashed = flashed || bar.getRepairFlash() != nullptr;
    });
    EXPECT_TRUE(bar.isFull());
    EXPECT_EQ(bar.getValue(), bar.getMaximum());
    EXPECT_EQ(bar.mPendingChange, 0);
    EXPECT_TRUE(flashed);
    // Seven segments were refilled: six empty ones and the partly full one.
    EXPECT_EQ(count("WARNING: Can not find effect \"repair1\""), 7);
    EXPECT_EQ(count("WARNING: Can not find effect \"repair\""), 1);
}

}  // namespace
