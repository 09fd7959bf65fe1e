#pragma once

// The side a mission is flown for, as the level, the briefing and the
// profile pass it on.
namespace Faction {

// A flight without a task card ("Passage"), and a pilot who flies for no
// side: no task cards are offered, a win pays the fixed reward.
inline constexpr const char* kIndependent = "independent";

}  // namespace Faction
