// The item flights of the briefing: a dragged item flying back into its
// slot, and the tooltip picture opening out of a hold slot and closing.

#include "decor_support.h"

#include "appearance/gobackappearance.h"
#include "appearance/tooltipitemholdhide.h"
#include "appearance/tooltipitemholdshow.h"
#include "brief/item.h"
#include "brief/itemdata.h"
#include "brief/itemdrag.h"
#include "hge/hgesprite.h"
#include "helper/property.h"
#include "modifier/appearancelistener.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using decortest::boxOf;

namespace {

// What the tabs hear of landings.
struct Landings : AppearanceListener
{
    void onItemReturnedToHold(ItemData* item) override { heard.push_back({"hold", item}); }
    void onItemReturnedToShip(ItemData* item) override { heard.push_back({"ship", item}); }

    struct Landing
    {
        std::string slot;
        ItemData* item;
    };
    std::vector<Landing> heard;
};

class ItemFlightTest : public DecorTest
{
protected:
    void SetUp() override
    {
        DecorTest::SetUp();
        Property::load(ZARVO_TEST_DATA "profile/property.xml");
    }

    static ItemData* record()
    {
        return new ItemData(ITEM_VULCAN_01, "photo", "tooltip", ItemData::kOwnerPlayer, CATEGORY_WEAPON);
    }

    // A slot of the hold's size.
    static Item* slot(const char* kind, int x, int y)
    {
        auto* item = new Item(kind);
        item->setDimension(gcn::Rectangle(x, y, 126, 66));
        return item;
    }

    static float distance(const gcn::Widget& widget, float x, float y)
    {
        return std::hypot(static_cast<float>(widget.getX()) - x, static_cast<float>(widget.getY()) - y);
    }
};

TEST_F(ItemFlightTest, AFlightSlowsDownAsItArrivesAndLandsTheItemInItsSlot)
{
    Item* hold = add(slot("itemhold", 300, 200));
    hold->setLocked(true);
    ItemDrag* dragged = add(new ItemDrag());
    ItemData* item = record();
    dragged->put(item);
    dragged->setFlying(true);
    EXPECT_TRUE(dragged->isVisible());
    Landings landings;
    GoBackAppearance flight(hold, dragged, &landings);
    EXPECT_EQ(flight.getName(), "gobackappearance");

    // The centres meet: the 226 x 226 drag widget stops 50 and 80 pixels up
    // and left of the 126 x 66 slot.
    const float targetX = 250.0f;
    const float targetY = 120.0f;
    float before = distance(*dragged, targetX, targetY);
    float lastStep = 1e9f;
    int passes = 0;
    while (passes < 500) {
        ++passes;
        flight.update(kFrame);
        flight.apply();
        if (flight.isFinished()) {
            break;
        }
        // Whole pixels: near the end a pass may not move the widget.
        const float now = distance(*dragged, targetX, targetY);
        EXPECT_LE(now, before);
        // Speed is twelve times the distance left per second.
        if (before > 50.0f) {
            EXPECT_NEAR(before - now, before * 12.0f * kFrame, 1.5f);
        }
        EXPECT_LE(before - now, lastStep + 1.5f);
        lastStep = before - now;
        before = now;
    }
    // ln(3 / 291) / ln(1 - 12 x 0.004): about 94 passes.
    EXPECT_GE(passes, 90);
    EXPECT_LE(passes, 98);
    EXPECT_LE(distance(*dragged, targetX, targetY), 4.5f);

    EXPECT_EQ(hold->getItem(), item);
    EXPECT_FALSE(hold->isLocked());
    EXPECT_EQ(dragged->getItem(), nullptr);
    EXPECT_FALSE(dragged->isFlying());
    EXPECT_FALSE(dragged->isVisible());
    ASSERT_EQ(landings.heard.size(), 1u);
    EXPECT_EQ(landings.heard[0].slot, "hold");
    EXPECT_EQ(landings.heard[0].item, item);

    // An owner that applies it once more lands nothing twice.
    flight.apply();
    EXPECT_EQ(hold->getItem(), item);
    EXPECT_EQ(landings.heard.size(), 1u);
}

TEST_F(ItemFlightTest, TheSlotKindChoosesTheReport)
{
    const struct
    {
        const char* kind;
        const char* heard;
    } cases[] = {{"itemhold", "hold"}, {"itemship", "ship"}, {"itemshop", ""}, {"itemsell", ""}};
    for (const auto& c : cases) {
        std::unique_ptr<Item> target(slot(c.kind, 40, 60));
        ItemDrag dragged;
        // Already where it lands: the first pass ends the flight.
        dragged.setPosition(40 - 50, 60 - 80);
        ItemData* item = record();
        dragged.put(item);
        Landings landings;
        GoBackAppearance flight(target.get(), &dragged, &landings);
        EXPECT_EQ(runAppearance(flight, kFrame, 1), 1) << c.kind;
        EXPECT_EQ(target->getItem(), item) << c.kind;
        if (*c.heard) {
            ASSERT_EQ(landings.heard.size(), 1u) << c.kind;
            EXPECT_EQ(landings.heard[0].slot, c.heard);
            EXPECT_EQ(landings.heard[0].item, item);
        } else {
            EXPECT_TRUE(landings.heard.empty()) << c.kind;
        }
    }

    // Without a listener it lands all the same.
    std::unique_ptr<Item> target(slot("itemhold", 0, 0));
    ItemDrag dragged;
    dragged.put(record());
    GoBackAppearance flight(target.get(), &dragged);
    EXPECT_GT(runAppearance(flight, kFrame, 500), 1);
    EXPECT_NE(target->getItem(), nullptr);
}

TEST_F(ItemFlightTest, ADelayedFlightWaitsBeforeItMoves)
{
    Item* hold = add(slot("itemhold", 500, 300));
    ItemDrag* dragged = add(new ItemDrag());
    dragged->put(record());
    GoBackAppearance flight(hold, dragged);
    flight.setDelay(0.45f);
    int still = 0;
    while (dragged->getX() == 0 && dragged->getY() == 0 && still < 500) {
        flight.update(kFrame);
        flight.apply();
        ASSERT_FALSE(flight.isFinished());
        ++still;
    }
    EXPECT_NEAR(still * kFrame, 0.45f, 0.01f);
    EXPECT_GT(runAppearance(flight, kFrame, 500), 0);
    EXPECT_NE(hold->getItem(), nullptr);
}

class ToolTipTest : public ItemFlightTest
{
protected:
    void SetUp() override
    {
        ItemFlightTest::SetUp();
        auto* panel = add(new gcn::Container());
        panel->setDimension(gcn::Rectangle(50, 40, 900, 700));
        mSlot = slot("itemhold", 400, 300);
        mSlot->put(record());
        panel->add(mSlot);
        mPanelSlot.reset(mSlot);
        mOnRender = [this] {
            if (mRunning) {
                mRunning->render();
            }
        };
    }

    void TearDown() override
    {
        mOnRender = nullptr;
        // Deleting the slot takes it off the panel.
        mPanelSlot.reset();
        DecorTest::TearDown();
    }

    // One frame in which the owner runs the tooltip and the screen shows it.
    bool pass(Appearance& tooltip)
    {
        mRunning = &tooltip;
        tooltip.update(kFrame);
        tooltip.apply();
        const bool finished = tooltip.isFinished();
        runFrames(1);
        mRunning = nullptr;
        return finished;
    }

    hgeSprite* tip() const { return mSlot->getItem()->tooltip; }

    Item* mSlot = nullptr;
    std::unique_ptr<Item> mPanelSlot;
    Appearance* mRunning = nullptr;
};

TEST_F(ToolTipTest, OpensFromTheSlotCentreGrowingAndStopsWhenFullyGrown)
{
    // Far enough that the picture is fully grown before it gets there.
    mSlot->setTooltipOffsets(400, 0);
    ToolTipItemHoldShow show(mSlot);
    EXPECT_EQ(show.getName(), "tooltipitemholdshow");
    // From the slot's centre on the screen.
    EXPECT_EQ(show.getX(), 50.0f + 400.0f + 63.0f);
    EXPECT_EQ(show.getY(), 40.0f + 300.0f + 33.0f);

    ItemData* item = mSlot->getItem();
    int passes = 0;
    while (show.getScale() < 1.0f && passes < 200) {
        EXPECT_FALSE(pass(show));
        ++passes;
        // The closing tooltip will start where the record says.
        if (show.getScale() < 1.0f) {
            EXPECT_EQ(item->x, static_cast<int>(show.getX()));
            EXPECT_EQ(item->y, static_cast<int>(show.getY()));
            EXPECT_FLOAT_EQ(item->tooltipScale, show.getScale());
        }
    }
    // 1 / 2.92 s.
    EXPECT_NEAR(passes * kFrame, 0.3425f, 0.005f);
    EXPECT_EQ(show.getAlpha(), 255.0f);
    EXPECT_EQ(GETA(tip()->GetColor()), 255u);
    // 700 px/s to the left and a little up, towards (450 - 400, 340).
    EXPECT_NEAR(show.getX(), 513.0f - 0.3425f * 700.0f * 463.0f / 464.2f, 4.0f);

    const float x = show.getX();
    const float y = show.getY();
    for (int i = 0; i < 50; ++i) {
        EXPECT_FALSE(pass(show));
    }
    EXPECT_EQ(show.getX(), x);
    EXPECT_EQ(show.getY(), y);
    const auto quads = quadsOf(tip());
    ASSERT_EQ(quads.size(), 1u);
    // The 40 x 30 picture about its centre, at whole pixels.
    EXPECT_FLOAT_EQ(boxOf(quads[0]).left, std::trunc(x) - 20.0f);
    EXPECT_FLOAT_EQ(boxOf(quads[0]).top, std::trunc(y) - 15.0f);
}

TEST_F(ToolTipTest, FadesInWhileItOpens)
{
    ToolTipItemHoldShow show(mSlot);
    EXPECT_FALSE(pass(show));
    EXPECT_EQ(GETA(tip()->GetColor()), static_cast<DWORD>(950.0f * kFrame));
    int passes = 1;
    while (show.getAlpha() < 255.0f && passes < 200) {
        pass(show);
        ++passes;
    }
    // 255 / 950 s.
    EXPECT_NEAR(passes * kFrame, 0.268f, 0.005f);
}

TEST_F(ToolTipTest, ClosesBackIntoTheSlotFromWhereTheOpeningLeftIt)
{
    ToolTipItemHoldShow show(mSlot);
    for (int i = 0; i < 60; ++i) {
        pass(show);
    }
    ItemData* item = mSlot->getItem();
    const int leftX = item->x;
    const int leftY = item->y;
    const float leftScale = item->tooltipScale;
    ASSERT_GT(leftScale, 0.5f);

    ToolTipItemHoldHide hide(mSlot);
    EXPECT_EQ(hide.getName(), "tooltipitemholdhide");
    EXPECT_EQ(hide.getX(), static_cast<float>(leftX));
    EXPECT_EQ(hide.getY(), static_cast<float>(leftY));
    EXPECT_EQ(hide.getScale(), leftScale);
    EXPECT_EQ(hide.getAlpha(), 255.0f);

    const float centreX = 513.0f;
    const float centreY = 373.0f;
    float before = std::hypot(hide.getX() - centreX, hide.getY() - centreY);
    int passes = 0;
    bool finished = false;
    while (!finished && passes < 200) {
        finished = pass(hide);
        ++passes;
        const float now = std::hypot(hide.getX() - centreX, hide.getY() - centreY);
        EXPECT_LE(now, before);
        before = now;
    }
    EXPECT_TRUE(finished);
    // Shrinking at 2.92 per second ends it first.
    EXPECT_NEAR(passes * kFrame, leftScale / 2.92f, 0.01f);
    EXPECT_EQ(hide.getScale(), 0.0f);
    EXPECT_NEAR(hide.getAlpha(), 255.0f - 550.0f * passes * kFrame, 1.0f);
    // The closing does not write the record.
    EXPECT_EQ(item->x, leftX);
    EXPECT_EQ(item->y, leftY);
}

TEST_F(ToolTipTest, ClosingFromTheCentreEndsAtOnce)
{
    ItemData* item = mSlot->getItem();
    item->x = 513;
    item->y = 373;
    item->tooltipScale = 1.0f;
    ToolTipItemHoldHide hide(mSlot);
    EXPECT_TRUE(hide.isFinished());
}

}  // namespace
