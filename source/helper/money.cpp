#include "helper/money.h"

#include <cmath>
#include <limits>

namespace Money {

namespace {

// money + amount with the amount's fraction dropped, not yet held within the
// purse: a double holds every such sum exactly. No number adds nothing.
double uncut(std::int32_t money, double amount)
{
    if (std::isnan(amount))
        return money;
    return static_cast<double>(money) + std::trunc(amount);
}

}  // namespace

std::int32_t add(std::int32_t money, double amount)
{
    // The clamp keeps the conversion back defined.
    const double sum = uncut(money, amount);
    if (sum >= kMost)
        return kMost;
    if (sum <= std::numeric_limits<std::int32_t>::lowest())
        return std::numeric_limits<std::int32_t>::lowest();
    return static_cast<std::int32_t>(sum);
}

bool fits(std::int32_t money, double amount)
{
    const double sum = uncut(money, amount);
    return sum <= kMost && sum >= std::numeric_limits<std::int32_t>::lowest();
}

}  // namespace Money
