// bench_scenery [game-folder or "" for the built one] [level]
//
// The scenery of a demo mission on the headless back-end: the backdrop
// (picture layers, points, stars of every kind, fog, mists) and the ground
// of the level's construction map, built by the level's own loaders from the
// game folder (target gamedata) and run through the construction list's
// passes (process, update, render) for 60 s of 4 ms frames. Prints the CPU
// time per frame and the heap allocations per frame; the scenery creates
// nothing while it runs, so every frame should allocate nothing. The
// figures mean something in a Release build.
#include "benchrun.h"
#include "allocationcounter.h"
#include "entity/abstractentity.h"
#include "game.h"
#include "helper/property.h"
#include "levelworld.h"
#include "resourcemanager.h"
#include "state/levelstate.h"

#include <hge.h>
#include <hgetest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr float kDt = 0.004f;
const int kFrames = bench::count(15000);

}  // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 && *argv[1] ? argv[1] : ZARVO_GAME_DIR;
    const int level = argc > 2 ? std::atoi(argv[2]) : 1;
    std::error_code error;
    std::filesystem::current_path(folder, error);
    if (error) {
        std::fprintf(stderr, "bench_scenery: cannot enter %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    hgetest::selectBackend(hgetest::Backend::Headless);
    HGE* hge = hgeCreate(HGE_VERSION);
    hge->System_SetState(HGE_USESOUND, false);
    if (!hge->System_Initiate()) {
        std::fprintf(stderr, "bench_scenery: %s\n", hge->System_GetErrorMessage());
        return 1;
    }
    hge->Random_Seed(1);
    ResourceManager* resources = ResourceManager::instance();
    // What the program and the level load before the level's own file.
    for (const char* file : {"data\\config\\strings.xml", "data\\config\\items-resource.xml",
                             "data\\config\\weapons-user.xml", "data\\config\\weapons-enemy.xml"}) {
        resources->load(file);
    }
    const std::string resourceFile = "data\\config\\levels\\level-" + LevelState::levelText(level) + "-resource.xml";
    resources->load(resourceFile);
    Property::load("data\\config\\property.xml");

    std::size_t pieces = 0;
    double time = 0.0;
    long long allocations = 0;
    long long worst = 0;
    {
        // Only the loaders of the scenery run: the level is never entered.
        LevelState state(level, 0, "zet");
        state.createBackgroundLayers();
        state.loadStars();
        state.loadMists();
        state.loadConstructionMap();
        auto& scenery = state.mConstructions;
        pieces = scenery.size();

        hge->Gfx_BeginScene();
        for (int frame = 0; frame < kFrames; ++frame) {
            hge->Gfx_EndScene();
            hge->Gfx_BeginScene();
            const long long before = bench::gAllocations.load();
            const auto from = std::chrono::steady_clock::now();
            for (const auto& entity : scenery)
                entity->process();
            for (const auto& entity : scenery)
                entity->update(kDt);
            for (const auto& entity : scenery)
                entity->render();
            time += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - from).count();
            const long long spent = bench::gAllocations.load() - before;
            allocations += spent;
            worst = std::max(worst, spent);
        }
        hge->Gfx_EndScene();
    }

    std::printf("level %d: %zu scenery objects, %d frames of %.0f ms\n", level, pieces, kFrames, kDt * 1000.0f);
    std::printf("%.1f us per frame, %.3f heap allocations per frame (at most %lld in one frame)\n", time / kFrames,
                double(allocations) / kFrames, worst);

    resources->unload(resourceFile);
    LevelWorld::destroy();
    Game::destroy();
    ResourceManager::release();
    hge->System_Shutdown();
    hge->Release();
    return 0;
}
