#include "state/stateroutes.h"

#include "state/exitgamestate.h"

BaseState* makeMainMenuState()
{
    return new ExitGameState();
}

BaseState* makeEditorState(const std::string& backEditor)
{
    return new ExitGameState();
}
