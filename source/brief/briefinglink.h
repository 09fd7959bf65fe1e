#pragma once

#include "helper/enum.h"

#include <functional>
#include <memory>

class BaseState;
struct ItemLists;

// What the galaxy map asks of the briefing that holds it: the fitted
// equipment, the money, the goods to leave behind and the lists a mission
// takes with it. The briefing state implements it.
class BriefingLink
{
public:
    virtual ~BriefingLink() = default;

    // Whether the ship has an item of that category fitted (engine, radar).
    virtual bool hasFitted(ItemCategory category) const = 0;
    virtual int getMoney() const = 0;
    // Empties the goods slots of the hold (goods stay on the planet).
    virtual void dropGoodsSlots() = 0;
    // Hands the ship's fitted items, hold and shop stock to a mission: the
    // shop's staged records go back first; the briefing keeps nothing.
    virtual std::unique_ptr<ItemLists> takeItemsForMission() = 0;
    // The briefing leaves for the mission makeMission makes, as it leaves
    // for any screen: once, so makeMission does not run when the briefing
    // has asked for another screen already.
    virtual void leaveForMission(const std::function<BaseState*()>& makeMission) = 0;
};
