#pragma once

#include "helper/shipstate.h"

#include <memory>
#include <optional>
#include <string>

class BaseState;
struct ItemLists;

// Where screens hand over to screens that are built elsewhere. The comics
// lead to the main menu; until the briefing exists, the menu's new game
// starts the profile's mission and a won mission starts the next one, each
// only when its level file exists; every other road ends the game.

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

// The briefing between missions. Until it exists, the mission it would lead
// to starts at once.
BaseState* makeBriefing(BriefingStart start);
// A mission chosen on the galaxy map: the lists go with the game in
// progress, the mission borrows them.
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
// stored) is marked as having finished the campaign and saved, and the
// ending follows.
void finishCampaign();
// The screen after a mission has ended.
BaseState* makeStateAfterMission(const MissionResult& result);
// Frees the lists of the game in progress (none: nothing happens).
void endGameRun();
