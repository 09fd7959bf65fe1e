#include "random.h"

#include <chrono>
#include <cstdlib>

namespace hgeimpl {

namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;

uint64_t seedFromEnvironmentOrClock() {
    if (const char* text = std::getenv("HGE_SEED"); text && *text) {
        char* end = nullptr;
        long long value = std::strtoll(text, &end, 10);
        if (end != text) return static_cast<uint64_t>(value);
    }
    return static_cast<uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
}  // namespace

void Random::seed(int seed) {
    uint64_t value = seed != 0 ? static_cast<uint64_t>(static_cast<int64_t>(seed))
                               : seedFromEnvironmentOrClock();
    // The usual PCG seeding: one step, add the seed, one more step.
    mState = 0;
    next();
    mState += value;
    next();
}

uint32_t Random::next() {
    uint64_t old = mState;
    mState = old * kMultiplier + kIncrement;
    auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

int Random::nextInt(int min, int max) {
    if (max <= min) return min;
    // The span can be 2^32 (INT_MIN..INT_MAX); the 64-bit product maps a
    // 32-bit draw onto it without a division.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
    uint64_t offset = (static_cast<uint64_t>(next()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(offset));
}

float Random::nextFloat(float min, float max) {
    // min + (max - min) * u whatever the order of the bounds: particles that
    // shrink, fade or slow down ask for a range from a larger to a smaller
    // value and must keep their variation.
    if (min == max) return min;
    // Dividing by 2^32 - 1 lets the draw reach both ends.
    double unit = static_cast<double>(next()) / 4294967295.0;
    auto value = static_cast<float>(min + (static_cast<double>(max) - min) * unit);
    const float low = min < max ? min : max;
    const float high = min < max ? max : min;
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

}  // namespace hgeimpl
