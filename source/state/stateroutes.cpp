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
#include "state/fadeintransition.h"
#include "state/fadeouttransition.h"
#include "state/levelstate.h"
#include "state/mainmenustate.h"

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

}  // namespace

BaseState* makeBriefing(BriefingStart start)
{
    if (!hasLevelFile(start.levelNumber))
        return new ExitGameState();
    run() = std::move(start.lists);
    return makeLevel(start.levelNumber, start.money, start.faction);
}

BaseState* makeMission(std::unique_ptr<ItemLists> lists, int levelNumber, int money, const std::string& faction)
{
    run() = std::move(lists);
    return makeLevel(levelNumber, money, faction);
}

BaseState* makeMainMenu(std::optional<ShipState> result)
{
    // options.ini "level" starts a test run at that mission, past the menu.
    const int startLevel = LevelWorld::instance()->mStartLevel;
    if (result || startLevel < 1)
        return new MainMenuState(std::move(result));
    const int levelNumber = startLevel;
    if (!hasLevelFile(levelNumber))
        return new ExitGameState();
    const std::unique_ptr<Profile> current = Profile::loadCurrent();
    const Profile profile = current ? *current : Profile();
    BriefingStart start;
    start.lists = ItemLists::fromProfile(profile);
    start.levelNumber = levelNumber;
    start.money = profile.getMoney();
    start.faction = kFaction;
    Game::instance()->mDifficulty = kNewGameDifficulty;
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
    if (result.won && run() && hasLevelFile(result.levelNumber))
        return makeLevel(result.levelNumber, result.money, result.faction);
    return new ExitGameState();
}

void endGameRun()
{
    run().reset();
}
