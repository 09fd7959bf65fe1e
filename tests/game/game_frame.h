#pragma once

// One frame of the Game as the engine's frame function runs it, for the
// test fixtures that hand the Game a scene.

#include "game.h"

#include <hge.h>

namespace gameframe {

// Logic, update and drawing; `drawn`, if given, reads the frame's draw calls
// before the scene ends. Always false: the engine goes on until its frame
// limit.
inline bool play(void (*drawn)() = nullptr)
{
    HGE* hge = hgeCreate(HGE_VERSION);
    Game* game = Game::instance();
    hge->Gfx_BeginScene(0);
    game->logic();
    game->update(hge->Timer_GetDelta());
    game->render();
    if (drawn)
        drawn();
    hge->Gfx_EndScene();
    hge->Release();
    return false;
}

}  // namespace gameframe
