#include "state/stateroutes.h"

#include "brief/itemlists.h"
#include "game.h"
#include "helper/packer.h"
#include "helper/profile.h"
#include "levelworld.h"
#include "log.h"
#include "state/bezierstate.h"
#include "state/endingstate.h"
#include "state/exitgamestate.h"
#include "state/briefstate.h"
#include "state/fadeintransition.h"
#include "state/fadeouttransition.h"
#include "state/levelstate.h"
#include "brief/itemdata.h"
#include "helper/property.h"
#include "resourcemanager.h"

#include <hgepath.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

// The game in progress: its item lists, borrowed by each mission.
std::unique_ptr<ItemLists>& run()
{
    static std::unique_ptr<ItemLists> lists;
    return lists;
}

constexpr float kNewGameDifficulty = 4.0f;
const char* const kFaction = "zet";

// A level starts only when it has a level file, loose or packed.
bool hasLevelFile(int levelNumber)
{
    const std::string file = "data\\config\\levels\\level-" + LevelState::levelText(levelNumber) + ".xml";
    return std::filesystem::exists(hgeResolvePath(file)) || Packer::instance()->contains(file);
}

LevelState* makeLevel(int levelNumber, int money, const std::string& faction)
{
    ItemLists& lists = *run();
    auto* level = new LevelState(levelNumber, money, faction);
    level->setItems(&lists.fitted, &lists.hold, &lists.shop);
    return level;
}

// options.ini "level": a test run goes from mission to mission.
bool testRun()
{
    return LevelWorld::instance()->mStartLevel > 0;
}

// The briefing takes the lists of the mission back; a won mission also
// brings the armour's damage and saves the profile.
BaseState* briefingAfterMission(const MissionResult& result)
{
    BriefingStart start;
    start.lists = std::move(run());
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
    LOG_INFO("mission-start: level " << levelNumber << ", money " << money);
    run() = std::move(lists);
    return makeLevel(levelNumber, money, faction);
}

BaseState* makeMainMenu(std::optional<ShipState> result)
{
    if (result)
        return new ExitGameState();
    const std::unique_ptr<Profile> current = Profile::loadCurrent();
    // options.ini "level" starts a test run at that mission; else the pilot
    // goes on from the profile's progress. A game folder without that
    // mission has nothing to go on to.
    const int levelNumber =
        testRun() ? LevelWorld::instance()->mStartLevel : (current ? std::max(1, current->getMissionCount()) : 1);
    if (!hasLevelFile(levelNumber))
        return new ExitGameState();
    const Profile profile = current ? *current : Profile();
    // The profile a won mission saves; none for the default record.
    Property::setString("name-profile", current ? current->getName() : "");
    BriefingStart start;
    start.lists = ItemLists::fromProfile(profile);
    start.levelNumber = levelNumber;
    start.money = profile.getMoney();
    start.faction = kFaction;
    start.armourDamage = profile.getArmorDamage();
    start.repairCost = profile.getRepairPrice();
    Game::instance()->mDifficulty = kNewGameDifficulty;
    if (testRun())
        return makeMission(std::move(start.lists), start.levelNumber, start.money, start.faction);
    return makeBriefing(std::move(start));
}

BaseState* makeMainMenuState()
{
    return makeMainMenu(std::nullopt);
}

BaseState* makeEditorState(const std::string& backEditor)
{
    return new BezierState(backEditor);
}

void finishCampaign()
{
    // The next new game of this pilot starts the campaign afresh.
    if (std::unique_ptr<Profile> current = Profile::loadCurrent()) {
        current->setCampaignCompleted(true);
        LOG_INFO("campaign finished: " << current->getName());
        if (Profile::save(*current))
            LOG_INFO("profile saved: " << current->getName() << ", level " << current->getMissionCount()
                                       << ", money " << current->getMoney());
        else
            LOG_WARNING("profile.dat could not be written: the finished campaign of " << current->getName()
                                                                                       << " is not stored");
    } else {
        LOG_INFO("campaign finished: no current profile");
    }
    Game::instance()->changeState(new FadeInTransition(1.0f, 0.0f), new FadeOutTransition(0.3f),
                                  new EndingState());
}

BaseState* makeStateAfterMission(const MissionResult& result)
{
    if (testRun()) {
        if (result.won && run() && hasLevelFile(result.levelNumber))
            return makeLevel(result.levelNumber, result.money, result.faction);
        return new ExitGameState();
    }
    // A mission started outside a game in progress has no lists to hand on.
    if (!run())
        return new ExitGameState();
    return briefingAfterMission(result);
}

void endGameRun()
{
    run().reset();
}
