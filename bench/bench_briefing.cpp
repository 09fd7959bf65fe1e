// bench_briefing [game-folder]
//
// The briefing between missions at its fullest on the headless back-end: all
// 12 hold slots, the 14 stock slots and the 8 buy and sell slots filled, the
// shop tab shown with its balance recomputed every pass, and a dragged item
// following the mouse, which moves every frame. Prints the CPU time of a
// frame (logic, update and drawing of the real BriefState) and the heap
// allocations per frame: no record moves and the balance stays the same, so
// a frame should allocate nothing. The figures mean something in a Release
// build.
#include "benchharness.h"

#include "brief/itemdata.h"
#include "brief/itemdrag.h"
#include "brief/itemhold.h"
#include "brief/itemlists.h"
#include "brief/itemshop.h"
#include "brief/tabshop.h"
#include "helper/enum.h"
#include "helper/property.h"
#include "resourcemanager.h"
#include "state/briefstate.h"

#include <guichan/widgets/container.hpp>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr float kDt = 0.004f;

const char* const kItems[] = {"vulcan-01", "vulcan-02", "laser-01",  "gauss-01",   "engine-01", "radar-01",  "armor-01",
                              "armor-02",  "armor-03",  "launcher-01", "shield-01", "shield-02", "goods-01"};

ItemData* record(const char* name, int owner)
{
    const ItemIdentifier identifier = Enum::itemFromName(name);
    return new ItemData(identifier.id, name, std::string(name) + "-tooltip", owner,
                        static_cast<ItemCategory>(identifier.category));
}

}  // namespace

int main(int argc, char** argv)
{
    HGE* hge = bench::startHeadless("bench_briefing", argc, argv);
    if (!hge)
        return 1;
    ResourceManager::instance()->load("data\\config\\items-resource.xml");
    Property::load("data\\config\\property.xml");

    bench::Timing timing{};
    {
        auto lists = std::make_unique<ItemLists>();
        for (int i = 0; i < 12; ++i)
            lists->hold.push_back(record(kItems[i], ItemData::kOwnerPlayer));
        BriefState state(std::move(lists), 2);
        state.mMoney = 100000;
        state.enter();
        state.getStrip()->setX(-1024);
        TabShop* shop = state.getShopTab();
        // Straight into the slots: every stock slot, buy and sell slot full.
        for (std::size_t i = 0; i < shop->getStock().size(); ++i)
            shop->getStock()[i]->put(record(kItems[i % 13], ItemData::kOwnerShop));
        for (ItemHold* slot : shop->getBuySlots())
            slot->put(record("laser-01", ItemData::kOwnerShop));
        // The sell slots show hold records; the ship tab owns them.
        for (std::size_t i = 0; i < shop->getSellSlots().size(); ++i)
            shop->getSellSlots()[i]->put(shop->getHoldView()[i]->take());
        // A record under the mouse, as a drag carries it.
        shop->getDrag()->put(record("gauss-01", ItemData::kOwnerShop));
        int frame = 0;
        auto step = [&] {
            ++frame;
            const float angle = static_cast<float>(frame) * 0.05f;
            hge->Input_SetMousePos(512.0f + 200.0f * std::cos(angle), 384.0f + 150.0f * std::sin(angle));
            hge->Gfx_BeginScene();
            state.logic();
            state.update(kDt);
            state.render();
            hge->Gfx_EndScene();
        };
        // The icons settle first.
        for (int i = 0; i < 300; ++i)
            step();
        timing = bench::timeRounds(100, 10, 100, step);
        std::printf("briefing, shop tab full, one item dragged: %.1f us per frame (fastest round), %.1f us (median)\n",
                    timing.fastest, timing.median);
        std::printf("heap allocations per frame: %.3f\n", timing.allocationsPerFrame());
        std::printf("balance shown: %s\n", shop->getSumText().c_str());
        // The sell slots let go of what the ship tab owns before the end.
        for (std::size_t i = 0; i < shop->getSellSlots().size(); ++i)
            shop->getHoldView()[i]->put(shop->getSellSlots()[i]->take());
    }
    bench::stopHeadless(hge);
    return 0;
}
