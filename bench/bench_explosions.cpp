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
//    its particle system, 500 particles).
// The hit tests of composite enemies belong to the enemy benchmark. The
// figures mean something in a Release build.
#include "allocationcounter.h"
#include "explosion/explosion.h"
#include "explosion/explosionrequest.h"
#include "helper/explosioncreator.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "resourcemanager.h"

#include <hge.h>
#include <hgetest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kCreations = 100;
constexpr int kLive = 200;
constexpr int kRounds = 20;
constexpr float kDt = 0.004f;

double microseconds(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration<double, std::micro>(to - from).count();
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : ZARVO_GAME_DIR;
    std::error_code error;
    std::filesystem::current_path(folder, error);
    if (error) {
        std::fprintf(stderr, "bench_explosions: cannot enter %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    hgetest::selectBackend(hgetest::Backend::Headless);
    HGE* hge = hgeCreate(HGE_VERSION);
    hge->System_SetState(HGE_USESOUND, false);
    if (!hge->System_Initiate()) {
        std::fprintf(stderr, "bench_explosions: %s\n", hge->System_GetErrorMessage());
        return 1;
    }
    hge->Random_Seed(1);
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
        const auto from = std::chrono::steady_clock::now();
        const ExplosionList made = ExplosionCreator::create(request);
        creationMicroseconds += microseconds(from, std::chrono::steady_clock::now());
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
    std::vector<double> frameMicroseconds;
    frameMicroseconds.reserve(kRounds);
    const long long allocationsBefore = bench::gAllocations.load();
    std::size_t piecesBefore = 0;
    for (Explosion* explosion : live)
        piecesBefore += explosion->getDebris().size();
    for (int round = 0; round < kRounds; ++round) {
        hge->Gfx_EndScene();
        hge->Gfx_BeginScene();
        const auto from = std::chrono::steady_clock::now();
        frame();
        frameMicroseconds.push_back(microseconds(from, std::chrono::steady_clock::now()));
    }
    const long long frameAllocations = bench::gAllocations.load() - allocationsBefore;
    std::size_t piecesAfter = 0;
    for (Explosion* explosion : live)
        piecesAfter += explosion->getDebris().size();
    hge->Gfx_EndScene();
    std::sort(frameMicroseconds.begin(), frameMicroseconds.end());

    std::printf("explosion creation (\"%s\"): %.1f us each over %d\n", request.name.c_str(),
                creationMicroseconds / kCreations, kCreations);
    std::printf("heap bytes per explosion: %.0f (%zu pieces)\n", bytesPerExplosion,
                live.front()->getDebris().size());
    std::printf("frame of %d live explosions: %.1f us median, %.1f us fastest (%zu pieces, %zu after %d frames)\n",
                kLive, frameMicroseconds[frameMicroseconds.size() / 2], frameMicroseconds.front(), piecesBefore,
                piecesAfter, kRounds);
    std::printf("heap allocations in %d frames: %lld%s\n", kRounds, frameAllocations,
                piecesAfter == piecesBefore ? "" : " (pieces finished in them)");

    for (Explosion* explosion : live)
        delete explosion;
    ExplosionCreator::forget();
    hge->Texture_Free(texture);
    delete Stream::instance();
    ResourceManager::release();
    hge->System_Shutdown();
    hge->Release();
    return 0;
}
