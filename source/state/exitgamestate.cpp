#include "state/exitgamestate.h"

#include "game.h"

ExitGameState::ExitGameState()
{
    mStateName = "ExitGameState";
    Game::instance()->addTransitionListener(this);
}

ExitGameState::~ExitGameState()
{
    Game::instance()->removeTransitionListener(this);
}

void ExitGameState::enter()
{
    // Entered without a fade-out (as the first state, or through a change
    // without one), no fade-out end would ever reach it: quit at once.
    Game* game = Game::instance();
    if (!game->getFadeOut()) {
        game->mQuit = true;
    }
}

void ExitGameState::onTransitionOutFinished()
{
    Game::instance()->mQuit = true;
}
