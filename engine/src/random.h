// The engine's random numbers: a PCG32 generator, so a seed gives the same
// sequence on every machine.
#pragma once

#include <cstdint>

namespace hgeimpl {

class Random {
public:
    Random() { seed(0); }

    // Seed 0 takes HGE_SEED from the environment when set, else the clock.
    void seed(int seed);
    // Both bounds included; max below min gives min.
    int nextInt(int min, int max);
    float nextFloat(float min, float max);

private:
    uint32_t next();

    uint64_t mState = 0;
};

}  // namespace hgeimpl
