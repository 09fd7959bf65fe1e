// bench_explosions [game-folder]
//
// Explosions at the scale of a busy level, on the headless back-end with the
// demo data of the game folder (target gamedata):
//  - 100 creations of the fullest demo explosion ("enemy-explosion-big"):
//    the mean time per creation (the list file is parsed once, before);
//  - one frame of 200 live explosions (update, apply, render), the median
//    over the frames of ten fresh sets, and the heap allocations of frames
//    that create and remove nothing;
//  - the heap bytes one such explosion holds (each emitter owns a copy of
//    its particle system, with room for what its description emits);
//  - the quads drawn in such a frame, and a summary line of the frame.
// The hit tests of composite enemies belong to the enemy benchmark. The
// figures mean something in a Release build.
#include "benchharness.h"
#include "explosion/explosion.h"
#include "explosion/explosionrequest.h"
#include "helper/explosioncreator.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "resourcemanager.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

namespace {

const int kCreations = bench::count(100);
constexpr int kLive = 200;
const int kRounds = bench::count(20);
const int kSets = bench::count(10, 1);
constexpr float kDt = 0.004f;

using bench::Clock;
using bench::microseconds;

}  // namespace

int main(int argc, char** argv)
{
    HGE* hge = bench::startHeadless("bench_explosions", argc, argv);
    if (!hge)
        return 1;
    ResourceManager::instance()->load("data\\config\\weapons-user.xml");
    Property::load("data\\config\\property.xml");
    Stream::instance()->load("data\\config\\stream-level.xml");
    const HTEXTURE texture = hge->Texture_Load("data\\images\\enemy-drone.png");

    ExplosionRequest request;
    request.name = "enemy-explosion-big";
    request.texture = texture;
    request.x = 512.0f;
    request.y = 384.0f;
    request.points.push_back(ExplosionPoint{});
    // The list file is parsed by the first request.
    for (Explosion* explosion : ExplosionCreator::create(request))
        delete explosion;

    // Creations as a level sees them: explosions come and go, so the memory
    // of finished ones is reused. The bytes are those of one creation.
    const long long bytesBefore = bench::gBytes.load();
    double creationMicroseconds = 0.0;
    for (int i = 0; i < kCreations; ++i) {
        const auto from = Clock::now();
        const ExplosionList made = ExplosionCreator::create(request);
        creationMicroseconds += microseconds(from, Clock::now());
        for (Explosion* explosion : made)
            delete explosion;
    }
    const double bytesPerExplosion = double(bench::gBytes.load() - bytesBefore) / kCreations;
    std::size_t piecesPerExplosion = 0;
    for (Explosion* explosion : ExplosionCreator::create(request)) {
        piecesPerExplosion += explosion->pieceCount();
        delete explosion;
    }

    // Frames of 200 live explosions: several sets, each made afresh, warmed
    // up (the pieces that live only a frame or two are gone, the recorder
    // has its room) and timed frame by frame, each frame in a scene of its
    // own. One set's twenty frames say little on a shared machine: the
    // median is over every frame of every set. Every other frame is kept by
    // the headless recorder, which copies the whole frame's vertices for
    // tests to read; the others are only counted, as far as the renderer's
    // door: that is the game's own frame (the window back-end's cost of
    // drawing quads is bench_quads' figure).
    std::vector<Explosion*> live;
    live.reserve(kLive + 64);
    std::vector<double> frameTimes;
    std::vector<double> recordedTimes;
    long long frameAllocations = 0;
    std::size_t piecesBefore = 0;
    std::size_t piecesAfter = 0;
    std::size_t quads = 0;
    double stageMeans[3] = {};
    // Each stage's share, from inside the timed frames.
    double stageTimes[3] = {};
    auto frame = [&] {
        const auto start = Clock::now();
        for (Explosion* explosion : live)
            explosion->apply();
        const auto applied = Clock::now();
        for (Explosion* explosion : live)
            explosion->update(kDt);
        const auto updated = Clock::now();
        for (Explosion* explosion : live)
            explosion->render();
        const auto rendered = Clock::now();
        stageTimes[0] += microseconds(start, applied);
        stageTimes[1] += microseconds(applied, updated);
        stageTimes[2] += microseconds(updated, rendered);
    };
    auto pieces = [&] {
        std::size_t count = 0;
        for (Explosion* explosion : live)
            count += explosion->pieceCount();
        return count;
    };
    for (int set = 0; set < kSets; ++set) {
        while (static_cast<int>(live.size()) < kLive) {
            for (Explosion* explosion : ExplosionCreator::create(request))
                live.push_back(explosion);
        }
        hge->Gfx_BeginScene();
        for (int i = 0; i < 5; ++i)
            frame();
        piecesBefore = pieces();
        std::fill(std::begin(stageTimes), std::end(stageTimes), 0.0);
        const long long allocationsBefore = bench::gAllocations.load();
        for (int round = 0; round < kRounds; ++round) {
            const bool recorded = round % 2 == 0;
            hge->Gfx_EndScene();
            hgetest::keepDrawCalls(recorded);
            hge->Gfx_BeginScene();
            const auto from = Clock::now();
            frame();
            (recorded ? recordedTimes : frameTimes).push_back(microseconds(from, Clock::now()));
        }
        hgetest::keepDrawCalls(true);
        frameAllocations += bench::gAllocations.load() - allocationsBefore;
        for (int stage = 0; stage < 3; ++stage)
            stageMeans[stage] += stageTimes[stage] / kRounds / kSets;
        piecesAfter = pieces();
        quads = hgetest::drawCallCount();
        hge->Gfx_EndScene();
        for (Explosion* explosion : live)
            delete explosion;
        live.clear();
    }
    const bench::Spread frames = bench::spread(frameTimes);
    const bench::Spread recordedFrames = bench::spread(recordedTimes);
    const int timedFrames = kSets * kRounds;

    std::printf("explosion creation (\"%s\"): %.1f us each over %d\n", request.name.c_str(),
                creationMicroseconds / kCreations, kCreations);
    std::printf("heap bytes per explosion: %.0f (%zu pieces)\n", bytesPerExplosion, piecesPerExplosion);
    std::printf("frame of %d live explosions: %.1f us median, %.1f us fastest over %d sets of %d frames "
                "(%zu pieces, %zu after the last set's frames)\n",
                kLive, frames.median, frames.fastest, kSets, kRounds / 2, piecesBefore, piecesAfter);
    std::printf("the same, kept by the headless recorder: %.1f us median, %.1f us fastest\n", recordedFrames.median,
                recordedFrames.fastest);
    std::printf("mean stages of a frame, kept or not: apply %.1f us, update %.1f us, render %.1f us\n", stageMeans[0],
                stageMeans[1], stageMeans[2]);
    std::printf("quads drawn in the last frame: %zu\n", quads);
    std::printf("heap allocations in %d frames: %lld%s\n", timedFrames, frameAllocations,
                piecesAfter == piecesBefore ? "" : " (pieces finished in them)");
    bench::printSummary(frames.median, frames.fastest, double(frameAllocations) / timedFrames);

    ExplosionCreator::forget();
    hge->Texture_Free(texture);
    delete Stream::instance();
    ResourceManager::release();
    bench::stopHeadless(hge);
    return 0;
}
