// What every benchmark program shares, whatever it measures: the smoke run
// and the summary line.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace bench {

// Set (to anything) by the test run: each program does a token amount of
// its work, which proves that it still starts, runs and prints, not what it
// measures.
inline bool quick()
{
    static const bool set = std::getenv("ZARVO_BENCH_QUICK") != nullptr;
    return set;
}

// The count to run: `full`, or at most `least` in the smoke run.
inline int count(int full, int least = 2)
{
    return quick() ? std::min(full, least) : full;
}

// The last line of the frame benchmarks, read by scripts: the whole frame's
// median and minimum over the rounds in microseconds, and the heap
// allocations per quiet frame.
inline void printSummary(double median, double fastest, double quietAllocations)
{
    std::printf("summary: frame %.1f us, min %.1f us, quiet-frame allocations %.2f\n", median, fastest,
                quietAllocations);
}

// The median and the minimum of a set of figures (sorted in place).
struct Spread
{
    double median = 0.0;
    double fastest = 0.0;
};

inline Spread spread(std::vector<double>& figures)
{
    if (figures.empty())
        return {};
    std::sort(figures.begin(), figures.end());
    return {figures[figures.size() / 2], figures.front()};
}

}  // namespace bench
