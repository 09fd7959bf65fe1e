#pragma once

// The galaxy map without the briefing: a stand-in for the briefing's side of
// the link that writes down what the map asks, and a bare screen that holds
// nothing but the map.

#include "brief/briefinglink.h"
#include "brief/itemlists.h"
#include "brief/tabmap.h"
#include "helper/enum.h"
#include "state/basestate.h"

#include <guichan/gui.hpp>
#include <guichan/widgets/container.hpp>

#include <functional>
#include <memory>
#include <string>

namespace tabmaptest {

// What the map asks of the briefing, written down.
class FakeBriefing : public BriefingLink
{
public:
    bool hasFitted(ItemCategory category) const override
    {
        return category == CATEGORY_ENGINE ? engine : category == CATEGORY_RADAR ? radar : false;
    }
    int getMoney() const override { return 777; }
    void dropGoodsSlots() override { ++drops; }
    std::unique_ptr<ItemLists> takeItemsForMission() override
    {
        ++takes;
        return std::make_unique<ItemLists>();
    }
    // The screen holding the map leaves, as the briefing would.
    void leaveForMission(const std::function<BaseState*()>& makeMission) override { leave(makeMission); }

    bool engine = true;
    bool radar = true;
    int drops = 0;
    int takes = 0;
    std::function<void(const std::function<BaseState*()>&)> leave;
};

// A screen holding nothing but the map.
class MapScreen : public BaseState
{
public:
    MapScreen(FakeBriefing* link, int level, const std::string& faction)
        : mLink(link), mLevel(level), mFaction(faction)
    {
        mStateName = "MapScreen";
        link->leave = [this](const std::function<BaseState*()>& makeMission) { leaveFor(0.3f, 0.3f, makeMission); };
    }
    ~MapScreen() override
    {
        mLink->leave = nullptr;
        mTop->clear();
        mMap.reset();
    }
    void enter() override
    {
        mMap = std::make_unique<TabMap>(mLink, mLevel, mFaction, nullptr, mTop);
        mTop->add(mMap.get());
    }
    void leave() override {}
    void update(float) override {}
    void logic() override { mGui->logic(); }
    void render() override { mGui->draw(); }

    std::unique_ptr<TabMap> mMap;

private:
    FakeBriefing* mLink;
    int mLevel;
    std::string mFaction;
};

}  // namespace tabmaptest
