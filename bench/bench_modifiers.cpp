// The modifier cycle at the scale of a busy level: 10,000 entities, each
// with three running modifiers (an endless move, an endless spin and a
// repeating pair of timers whose events reach a listener), driven through
// the logic and update passes at 250 frames per second. Prints the cost per
// entity per frame and the heap allocations made per frame once running.
#include "benchrun.h"
#include "entity/entity.h"
#include "modifier/movemodifier.h"
#include "modifier/repeatsequencemodifier.h"
#include "modifier/rotationmodifier.h"
#include "modifier/timermodifier.h"

#include "allocationcounter.h"

#include <hge.h>
#include <hgetest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {

class Ship : public Entity, public AppearanceListener {
public:
    void onAction(const std::string& name) override
    {
        if (name == "fire-left") {
            ++mShots;
        } else if (name == "fire-right") {
            --mShots;
        }
    }

    long long mShots = 0;
};

}  // namespace

int main()
{
    constexpr int kEntities = 10000;
    const int kWarmUpFrames = bench::count(100);
    const int kRounds = bench::count(10);
    const int kFramesPerRound = bench::count(100);
    constexpr float kDt = 0.004f;

    hgetest::selectBackend(hgetest::Backend::Headless);
    HGE* hge = hgeCreate(HGE_VERSION);
    hge->Random_Seed(1);

    std::vector<std::unique_ptr<Ship>> ships;
    ships.reserve(kEntities);
    for (int i = 0; i < kEntities; ++i) {
        auto ship = std::make_unique<Ship>();
        ship->setPosition(static_cast<float>(i % 1024), static_cast<float>(i / 1024));
        ship->addModifier(new MoveModifier(ship.get(), 60.0f, static_cast<float>(i % 360), -1.0f));
        ship->addModifier(new RotationModifier(ship.get(), 90.0f, -1.0f));
        auto* guns = new RepeatSequenceModifier;
        // Staggered so that some ship reports in almost every frame.
        guns->addModifier(new TimerModifier("fire-left", ship.get(), 0.1f + 0.0001f * (i % 97)));
        guns->addModifier(new TimerModifier("fire-right", ship.get(), 0.15f));
        ship->addModifier(guns);
        ships.push_back(std::move(ship));
    }

    auto frame = [&] {
        for (auto& ship : ships) {
            ship->process();
        }
        for (auto& ship : ships) {
            ship->update(kDt);
        }
    };

    for (int i = 0; i < kWarmUpFrames; ++i) {
        frame();
    }
    // Rounds of frames: the fastest shows the cost itself, the median what a
    // busy machine makes of it.
    std::vector<double> roundNanoseconds;
    roundNanoseconds.reserve(kRounds);
    const long long allocationsBefore = bench::gAllocations.load();
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kFramesPerRound; ++i) {
            frame();
        }
        const auto stop = std::chrono::steady_clock::now();
        roundNanoseconds.push_back(std::chrono::duration<double, std::nano>(stop - start).count() /
                                   kFramesPerRound / kEntities);
    }
    const long long allocations = bench::gAllocations.load() - allocationsBefore;
    std::sort(roundNanoseconds.begin(), roundNanoseconds.end());

    long long shots = 0;
    for (const auto& ship : ships) {
        shots += ship->mShots;
    }
    std::printf("bench_modifiers: %d entities x 3 modifiers, %d rounds of %d frames of %.3f s\n",
                kEntities, kRounds, kFramesPerRound, kDt);
    std::printf("  %.1f ns per entity per frame (fastest round; median %.1f)\n",
                roundNanoseconds.front(), roundNanoseconds[roundNanoseconds.size() / 2]);
    std::printf("  heap allocations per frame in steady state: %.2f\n",
                static_cast<double>(allocations) / (kRounds * kFramesPerRound));
    std::printf("  (checksum %lld)\n", shots);

    ships.clear();
    hge->Release();
    return allocations == 0 ? 0 : 1;
}
