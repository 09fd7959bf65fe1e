// Items a pilot can tell apart, drawn with the shipped pictures: every kind
// of item shows its own icon in the hold, and every item its own tooltip.
#include "brief_support.h"

#include "brief/itemhold.h"
#include "brief/tabship.h"
#include "hge/hgesprite.h"

#include <cmath>
#include <iterator>
#include <set>
#include <tuple>
#include <vector>

namespace {

// One of each kind the hold can carry.
const char* const kKinds[] = {"laser-01",    "armor-02",  "shield-02",    "launcher-02",
                              "radar-02",    "engine-01", "drone-war-01", "goods-01"};

using Look = std::tuple<HTEXTURE, long, long>;

// The texture and the corner of the picture on it: sprites may share a sheet.
Look lookOf(const hgeVertex* corners, HTEXTURE texture)
{
    return {texture, std::lround(corners[0].tx * 100000.0f), std::lround(corners[0].ty * 100000.0f)};
}

Look lookOf(const hgeSprite* sprite)
{
    return lookOf(sprite->GetQuad().v, sprite->GetTexture());
}

std::set<Look> drawnLooks()
{
    std::set<Look> looks;
    for (const hgetest::DrawCall& call : hgetest::drawCalls())
        looks.insert(lookOf(call.v, call.tex));
    return looks;
}

class BriefItemLookTest : public BriefTest
{
protected:
    TabShip* openShipWithEveryKind()
    {
        auto lists = std::make_unique<ItemLists>();
        for (const char* name : kKinds)
            lists->hold.push_back(record(name));
        open(std::move(lists));
        show(2);
        runFrames(1);
        return mState->getShipTab();
    }
};

}  // namespace

TEST_F(BriefItemLookTest, EveryKindOfItemShowsItsOwnIconInTheHold)
{
    openShipWithEveryKind();
    const std::set<Look> drawn = drawnLooks();
    std::set<Look> icons;
    for (const char* name : kKinds) {
        const Look icon = lookOf(ResourceManager::instance()->getSprite(name));
        EXPECT_TRUE(drawn.count(icon)) << name << "'s icon was not drawn";
        EXPECT_TRUE(icons.insert(icon).second) << name << " looks like another kind";
    }
}

TEST_F(BriefItemLookTest, EachItemOpensItsOwnTooltip)
{
    TabShip* ship = openShipWithEveryKind();
    std::set<Look> tooltips;
    for (std::size_t i = 0; i < std::size(kKinds); ++i) {
        SCOPED_TRACE(kKinds[i]);
        ItemHold* slot = ship->getHoldSlots()[i];
        ASSERT_FALSE(slot->isEmpty());
        float x = 0.0f;
        float y = 0.0f;
        centre(slot, x, y);
        hgetest::pushInput(guiinput::mouseEvent(INPUT_MOUSEMOVE, x, y));
        // The wait, then the picture's zoom.
        runFrames(250);
        const Look tooltip = lookOf(ResourceManager::instance()->getSprite(std::string(kKinds[i]) + "-tooltip"));
        EXPECT_TRUE(drawnLooks().count(tooltip)) << "its tooltip was not drawn";
        EXPECT_TRUE(tooltips.insert(tooltip).second) << "the same tooltip as another item";
        // Away from the hold, so the next slot's wait starts afresh.
        hgetest::pushInput(guiinput::mouseEvent(INPUT_MOUSEMOVE, 400.0f, 20.0f));
        runFrames(150);
    }
}
