#pragma once

#include <string>

class BaseState;

// Where the opening screens hand over to screens that are built elsewhere.
// Until the main menu and the curve editor exist, both roads end the game.

// The screen that follows the comics (and Escape on them).
BaseState* makeMainMenuState();
// The first screen of the "editor" command line; backEditor names the
// picture the editor shows behind the curves ("" for the default backdrop).
BaseState* makeEditorState(const std::string& backEditor);
