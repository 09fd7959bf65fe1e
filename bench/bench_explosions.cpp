// bench_explosions [game-folder]
//
// Explosions at the scale of a busy level, on the headless back-end with the
// demo data of the game folder (target gamedata):
//  - 100 creations of the fullest demo explosion ("enemy-explosion-big"):
//    the mean time per creation (the list file is parsed once, before);
//  - one frame of 200 live explosions (update, apply, render), the median
//    over rounds, and the heap allocations of frames that create and remove
//    nothing;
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

#include <cstdio>
#include <vector>

namespace {

const int kCreations = bench::count(100);
constexpr int kLive = 200;
const int kRounds = bench::count(20);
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

    std::vector<Explosion*> live;
    live.reserve(kLive);
    while (static_cast<int>(live.size()) < kLive) {
        for (Explosion* explosion : ExplosionCreator::create(request))
            live.push_back(explosion);
    }

    hge->Gfx_BeginScene();
    auto frame = [&] {
        for (Explosion* explosion : live)
            explosion->apply();
        for (Explosion* explosion : live)
            explosion->update(kDt);
        for (Explosion* explosion : live)
            explosion->render();
    };
    // Warm up: the pieces that live only a frame or two are gone, the
    // recorder has its room.
    for (int i = 0; i < 5; ++i)
        frame();
    std::size_t piecesBefore = 0;
    for (Explosion* explosion : live)
        piecesBefore += explosion->pieceCount();
    // Single frames, each in a scene of its own.
    const bench::Timing frames = bench::timeRounds(0, kRounds, 1, frame, [hge] {
        hge->Gfx_EndScene();
        hge->Gfx_BeginScene();
    });
    std::size_t piecesAfter = 0;
    for (Explosion* explosion : live)
        piecesAfter += explosion->pieceCount();
    const std::size_t quads = hgetest::drawCalls().size();
    hge->Gfx_EndScene();

    std::printf("explosion creation (\"%s\"): %.1f us each over %d\n", request.name.c_str(),
                creationMicroseconds / kCreations, kCreations);
    std::printf("heap bytes per explosion: %.0f (%zu pieces)\n", bytesPerExplosion,
                live.front()->pieceCount());
    std::printf("frame of %d live explosions: %.1f us median, %.1f us fastest (%zu pieces, %zu after %d frames)\n",
                kLive, frames.median, frames.fastest, piecesBefore, piecesAfter, kRounds);
    std::printf("quads drawn in the last frame: %zu\n", quads);
    std::printf("heap allocations in %d frames: %lld%s\n", kRounds, frames.allocations,
                piecesAfter == piecesBefore ? "" : " (pieces finished in them)");
    bench::printSummary(frames.median, frames.fastest, frames.allocationsPerFrame());

    for (Explosion* explosion : live)
        delete explosion;
    ExplosionCreator::forget();
    hge->Texture_Free(texture);
    delete Stream::instance();
    ResourceManager::release();
    bench::stopHeadless(hge);
    return 0;
}
