#pragma once

// The pilot's money and what is added to it (rewards, a trade's balance):
// a sum never overflows, it stops at the most a pilot can hold. A record
// with more money than that was never written by the game.

#include <cstdint>

namespace Money {

// Nine digits: thousands of times what the whole campaign pays.
inline constexpr std::int32_t kMost = 999999999;

// money + amount with the amount's fraction dropped, held within
// [lowest int32, kMost]; an amount that is no number adds nothing.
std::int32_t add(std::int32_t money, double amount);
// add gives money + amount uncut: the sum lies within [lowest int32, kMost].
// A trade that would lose money to the cap is refused instead.
bool fits(std::int32_t money, double amount);

}  // namespace Money
