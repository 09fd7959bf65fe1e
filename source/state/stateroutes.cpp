#include "state/stateroutes.h"

#include "brief/itemlists.h"
#include "game.h"
#include "helper/enum.h"
#include "helper/packer.h"
#include "helper/profile.h"
#include "levelworld.h"
#include "log.h"
#include "state/bezierstate.h"
#include "state/endingstate.h"
#include "state/exitgamestate.h"
#include "state/briefstate.h"
#include "state/levelstate.h"
#include "state/mainmenustate.h"
#include "brief/itemdata.h"
#include "helper/property.h"
#include "resourcemanager.h"

#include <hgepath.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

constexpr float kNewGameDifficulty = 4.0f;
const char* const kFaction = "zet";

// A level starts only when it has a level file, loose or packed.
bool hasLevelFile(int levelNumber)
{
    const std::string file = "data\\config\\levels\\level-" + LevelState::levelText(levelNumber) + ".xml";
    return std::filesystem::exists(hgeResolvePath(file)) || Packer::instance()->contains(file);
}

// "vulcan-01@center,armor-01,...": the fitted items, a gun with its mount.
std::string fittedList(const ItemLists& lists)
{
    std::string list;
    for (const ItemData* item : lists.fitted) {
        if (!list.empty())
            list += ',';
        list += Enum::itemName(item->id);
        if (item->category == CATEGORY_WEAPON)
            list += '@' + Enum::mountPositionName(item->mount);
    }
    return list;
}

LevelState* makeLevel(std::unique_ptr<ItemLists> lists, int levelNumber, int money, const std::string& faction)
{
    auto* level = new LevelState(levelNumber, money, faction);
    level->setLists(std::move(lists));
    return level;
}

// options.ini "level": a test run goes from mission to mission.
bool testRun()
{
    return LevelWorld::instance()->mStartLevel > 0;
}

// The briefing takes the lists of the mission back; a won mission also
// brings the armour's damage and saves the profile.
BaseState* briefingAfterMission(MissionResult& result)
{
    BriefingStart start;
    start.lists = std::move(result.lists);
    start.levelNumber = result.levelNumber;
    start.money = result.money;
    start.faction = result.faction;
    if (result.won) {
        start.armourDamage = result.armourDamage;
        start.repairCost = result.repairCost;
    }
    const MissileList* rockets = nullptr;
    for (const ItemData* item : start.lists->fitted) {
        if (item->category == CATEGORY_LAUNCHER)
            rockets = ResourceManager::instance()->getLauncher(item->id);
    }
    auto* briefing = static_cast<BriefState*>(makeBriefing(std::move(start)));
    if (result.won && !Property::getString("name-profile").empty())
        briefing->saveProfile(rockets);
    return briefing;
}

}  // namespace

BaseState* makeBriefing(BriefingStart start)
{
    auto* briefing = new BriefState(std::move(start.lists), start.levelNumber);
    briefing->mMoney = start.money;
    briefing->mFaction = start.faction;
    briefing->mDamagedArmor = start.armourDamage;
    briefing->mRepairCost = start.repairCost;
    return briefing;
}

BaseState* makeMission(std::unique_ptr<ItemLists> lists, int levelNumber, int money, const std::string& faction)
{
    if (!hasLevelFile(levelNumber)) {
        LOG_WARNING("No level file for mission " << levelNumber << "; the game ends");
        return new ExitGameState();
    }
    // What the ship flies with, so that a run's log tells a weak fitting
    // from a hard mission.
    LOG_INFO("mission-start: level " << levelNumber << ", money " << money << ", fitted "
                                     << (lists ? fittedList(*lists) : std::string()));
    return makeLevel(std::move(lists), levelNumber, money, faction);
}

BaseState* makeMainMenu(std::optional<ShipState> result)
{
    // options.ini "level" starts a test run at that mission, past the menu;
    // a game folder without that mission has nothing to go on to.
    if (result || !testRun())
        return new MainMenuState(std::move(result));
    const int levelNumber = LevelWorld::instance()->mStartLevel;
    if (!hasLevelFile(levelNumber))
        LOG_FATAL("options.ini: level=" << levelNumber << " names no mission: there is no data\\config\\levels\\level-"
                                        << LevelState::levelText(levelNumber) << ".xml");
    // Without a pilot the ship is fitted as a pilot who reached that mission
    // would have it, not with the new player's single vulcan.
    const std::unique_ptr<Profile> current = Profile::loadCurrent();
    Profile profile = current ? *current : Profile();
    if (!current)
        profile.applyLevelPreset(levelNumber, static_cast<int>(kNewGameDifficulty));
    Game::instance()->mDifficulty = kNewGameDifficulty;
    return makeMission(ItemLists::fromProfile(profile), levelNumber, profile.getMoney(), kFaction);
}

BaseState* makeMainMenuState()
{
    return makeMainMenu(std::nullopt);
}

BaseState* makeEditorState(const std::string& backEditor)
{
    return new BezierState(backEditor);
}

BaseState* finishCampaign()
{
    // The next new game of this pilot starts the campaign afresh; a level=N
    // run only borrowed the pilot and writes nothing.
    if (std::unique_ptr<Profile> current = Profile::loadCurrent()) {
        current->setCampaignCompleted(true);
        LOG_INFO("campaign finished: " << current->getName() << (testRun() ? " (a level run: nothing stored)" : ""));
        if (!testRun() && !Profile::save(*current))
            LOG_WARNING("profile.dat could not be written: the finished campaign of " << current->getName()
                                                                                       << " is not stored");
    } else {
        LOG_INFO("campaign finished: no current profile");
    }
    return new EndingState();
}

BaseState* makeStateAfterMission(MissionResult& result)
{
    // A mission started outside a game in progress has no lists to hand on.
    if (!result.lists)
        return new ExitGameState();
    if (testRun()) {
        if (result.won && hasLevelFile(result.levelNumber))
            return makeLevel(std::move(result.lists), result.levelNumber, result.money, result.faction);
        return new ExitGameState();
    }
    return briefingAfterMission(result);
}
