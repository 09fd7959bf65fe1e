#pragma once

#include "helper/shipstate.h"

#include <memory>
#include <optional>
#include <string>

class BaseState;
struct ItemLists;

// Where screens hand over to screens that are built elsewhere. The comics
// lead to the main menu, its new game to the briefing, the briefing's map to
// a mission and a mission's end back to the briefing. options.ini "level"
// skips the screens between missions: the opening starts that mission and a
// won one starts the next, each only when its level file exists.

// How a mission ended, as the briefing would receive it.
struct MissionResult
{
    // The level the player goes on with (raised by a won faction mission).
    int levelNumber = 1;
    int money = 0;
    std::string faction;
    bool won = false;
    int armourDamage = 0;
    int repairCost = 0;
    // The lists of the game in progress, when the mission had them.
    std::unique_ptr<ItemLists> lists;
};

// What the briefing starts with: the lists it owns from now on and the
// pilot's standing.
struct BriefingStart
{
    std::unique_ptr<ItemLists> lists;
    int levelNumber = 1;
    int money = 0;
    std::string faction;
    int armourDamage = 0;
    int repairCost = 0;
};

// The briefing between missions; it owns the lists from now on.
BaseState* makeBriefing(BriefingStart start);
// The mission the galaxy map starts, with the lists the briefing hands it
// (the game in progress keeps them while it runs).
BaseState* makeMission(std::unique_ptr<ItemLists> lists, int levelNumber, int money, const std::string& faction);
// The main menu, with the ship the briefing hands back when the player
// leaves it (nothing after the opening). With options.ini "level" set, the
// opening goes straight to that mission with the current profile's ship
// (else the default record), skipping the menu.
BaseState* makeMainMenu(std::optional<ShipState> result);

// The screen that follows the comics (and Escape on them).
BaseState* makeMainMenuState();
// The first screen of the "editor" command line; backEditor names the
// picture the editor shows behind the curves ("" for the default backdrop).
BaseState* makeEditorState(const std::string& backEditor);
// The end of the final battle: the current profile (none: nothing is
// stored) is marked as having finished the campaign and saved; gives the
// ending, the screen that follows.
BaseState* finishCampaign();
// The screen after a mission has ended; it takes the result's lists when it
// goes on with them, and a mission without lists ends the game.
BaseState* makeStateAfterMission(MissionResult& result);
