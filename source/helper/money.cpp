#include "helper/money.h"

#include <cmath>
#include <limits>

namespace Money {

std::int32_t add(std::int32_t money, double amount)
{
    if (std::isnan(amount))
        return money;
    // A double holds every int32 sum exactly; the clamp keeps the
    // conversion back defined.
    const double sum = static_cast<double>(money) + std::trunc(amount);
    if (sum >= kMost)
        return kMost;
    if (sum <= std::numeric_limits<std::int32_t>::lowest())
        return std::numeric_limits<std::int32_t>::lowest();
    return static_cast<std::int32_t>(sum);
}

bool fits(std::int32_t money, double amount)
{
    if (std::isnan(amount))
        return true;
    const double sum = static_cast<double>(money) + std::trunc(amount);
    return sum <= kMost && sum >= std::numeric_limits<std::int32_t>::lowest();
}

}  // namespace Money
