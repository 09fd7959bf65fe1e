// bench_frontend [game-folder]
//
// The front end's busiest screens on the headless back-end: a frame of the
// curve editor holding 20 segments of 25 points each, drawn at the step
// 0.04 (logic and render), and a frame of the ending scene after its
// meteorites and credits have started (logic, update and render). Prints
// the CPU time per frame and the heap allocations per frame; both should
// allocate nothing. The figures mean something in a Release build.
#include "benchharness.h"

#include "cursor.h"
#include "game.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "resourcemanager.h"
#include "state/bezierstate.h"
#include "state/endingstate.h"

#include <guichan/mouseevent.hpp>

#include <cstdio>

namespace {

constexpr float kDt = 0.004f;

void click(BezierState& editor, int x, int y)
{
    gcn::MouseEvent press(nullptr, false, false, false, false, gcn::MouseEvent::PRESSED, gcn::MouseEvent::LEFT, x, y, 1);
    editor.mousePressed(press);
    gcn::MouseEvent release(nullptr, false, false, false, false, gcn::MouseEvent::RELEASED, gcn::MouseEvent::LEFT, x,
                            y, 1);
    editor.mouseReleased(release);
}

void frame(HGE* hge)
{
    hge->Gfx_BeginScene();
    Game* game = Game::instance();
    game->logic();
    game->update(kDt);
    game->render();
    hge->Gfx_EndScene();
}

void print(const char* what, const bench::Timing& timing, double goal)
{
    std::printf("%-40s %8.1f us fastest, %8.1f us median (goal %.0f us), %.2f allocations a frame\n", what,
                timing.fastest, timing.median, goal, timing.allocationsPerFrame());
}

}  // namespace

int main(int argc, char** argv)
{
    HGE* hge = bench::startHeadless("bench_frontend", argc, argv);
    if (!hge)
        return 1;
    ResourceManager* resources = ResourceManager::instance();
    resources->load("data\\config\\strings.xml");
    Property::load("data\\config\\property.xml");

    auto* editor = new BezierState("");
    Game::instance()->changeState(nullptr, nullptr, editor);
    for (int s = 0; s < 20; ++s) {
        for (int p = 0; p < 25; ++p)
            click(*editor, 20 + p * 40, 30 + s * 35 + (p % 2) * 20);
        editor->runCommand("break");
    }
    frame(hge);
    print("curve editor, 20 x 25 points, step 0.04", bench::timeRounds(50, 7, 200, [&] { frame(hge); }), 1000.0);

    Game::instance()->changeState(nullptr, nullptr, new EndingState());
    frame(hge);
    // Past the launches and the credits, before the first rest.
    for (int i = 0; i < 6 * 250; ++i)
        frame(hge);
    print("ending scene", bench::timeRounds(50, 7, 200, [&] { frame(hge); }), 300.0);

    Game::destroy();
    delete Stream::instance();
    Cursor::destroy();
    ResourceManager::release();
    bench::stopHeadless(hge);
    return 0;
}
