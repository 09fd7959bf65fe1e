// Checkpoints, the end of a mission (complete, lost, aborted), the shop's
// restock, the checks that close the level's windows and the level's events.
#include "state/levelstate.h"

#include "helper/datanumber.h"

#include "bonus/bonuscreator.h"
#include "brief/itemdata.h"
#include "cursor.h"
#include "game.h"
#include "helper/enum.h"
#include "helper/faction.h"
#include "helper/money.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "helper/utilsitems.h"
#include "helper/utilstext.h"
#include "helper/utilsxml.h"
#include "level/bararmor3.h"
#include "level/barenergy.h"
#include "level/barshield.h"
#include "level/titlemusic.h"
#include "level/uilevel.h"
#include "level/user.h"
#include "levelworld.h"
#include "log.h"
#include "modifier/timermodifier.h"
#include "resourcemanager.h"
#include "brief/itemlists.h"
#include "state/stateroutes.h"
#include "weapon/abstractweapon.h"
#include "weapon/shot6.h"
#include "window/infobox.h"
#include "window/msgboxex.h"
#include "state/levelwindows.h"
#include "level/rocketcounts.h"

#include <guichan/widgets/container.hpp>
#include <pugixml.hpp>

#include <cmath>

namespace {

const char* const kGifts = "data\\config\\gifts.xml";
const char* const kItemShop = "data\\config\\item-shop.xml";

// The child of root whose id is the number, or an empty node.
pugi::xml_node childWithId(const pugi::xml_document& document, int id)
{
    for (pugi::xml_node child : document.child("root").children()) {
        if (DataNumber::readAnyInt(child, "id", -1) == id)
            return child;
    }
    return {};
}

// A record of the named item; an unknown name is fatal.
ItemData* makeItem(const std::string& name, int owner)
{
    const ItemIdentifier identifier = Enum::itemFromName(name);
    auto* item = new ItemData(identifier.id, name, name + "-tooltip", owner, static_cast<ItemCategory>(identifier.category));
    if (const WeaponDescription* weapon = ResourceManager::instance()->getWeapon(name))
        item->shotDelay = weapon->mShotDelay;
    return item;
}

}  // namespace

// ------------------------------------------------------------- checkpoints

void LevelState::updateCheckpoints()
{
    for (auto& [seconds, checkpoint] : mCheckpoints) {
        if (checkpoint.mReached || static_cast<float>(seconds) >= mMissionTime)
            continue;
        checkpoint.mReached = true;
        RocketCounts::record(mRockets, checkpoint.mRocketCounts);
        checkpoint.mArmourDamage = 100 - mUiLevel->mArmor->getPercent();
        checkpoint.mShieldDamage = 100 - mUiLevel->mShield->getPercent();
        checkpoint.mEnergyDamage = 100 - mUiLevel->mEnergy->getPercent();
        checkpoint.mGoodsValue = Utils::getGoodsValue(mGoods);
        checkpoint.mTime = static_cast<float>(seconds);
        LOG_INFO("checkpoint passed: level " << mLevelNumber << " at " << seconds << " s");
    }
}

// ------------------------------------------------------------- mission end

void LevelState::checkMissionComplete()
{
    // Pieces queued in this pass (a plasma ball that burst in its logic
    // step) join the lists only in the next one: they hold the mission too.
    if (!mMissionOver && mEnemyShots.empty() && mEnemies.empty() && mExplosions.empty() && mWaves.empty() &&
        mBonuses.empty() && mEffects.empty() && !mWorld->hasPending() && mUser->mDeathState == User::kAlive) {
        completeMission();
    }
    if (gcn::Widget* box = LevelWindows::gone(mTop, "msgboxex")) {
        mTop->remove(box);
        delete box;
        finishMission();
    }
}

void LevelState::completeMission()
{
    mMissionOver = true;
    // When the sky cleared: a mission held open by enemies nobody reaches
    // shows here, long after its last wave.
    LOG_INFO("mission-cleared: level " << mLevelNumber << " at " << mMissionTime << " s");
    ResourceManager* resources = ResourceManager::instance();
    std::string message;
    std::string nextPage;
    const std::string level = std::to_string(mLevelNumber);
    if (mFaction == "zet" || mFaction == "krig") {
        const std::unique_ptr<pugi::xml_document> gifts = Utils::loadXmlDocument(kGifts);
        const DataNumber::SourceScope from({kGifts, "level", level});
        const std::string gift = childWithId(*gifts, mLevelNumber).attribute("name").as_string();
        if (!gift.empty()) {
            mGoods.push_back(makeItem(gift, ItemData::kOwnerPlayer));
            LOG_INFO("mission gift: " << gift);
        }
        message = resources->getString(mFaction + "-" + level + "-answer", false);
        nextPage = resources->getString(mFaction + "-" + level + "-question", false);
    } else if (mFaction == Faction::kIndependent) {
        message = resources->getString("message-for-completed-mission", true);
    }

    if (message.empty()) {
        finishMission();
        return;
    }
    setPaused();
    Cursor::instance()->mVisible = true;
    mTop->add(new MsgBoxEx(this, nextPage, message));
    resources->playSound("show-msg");
    fadeOutTrack(100.0f);
    Stream::instance()->removeModifierById("stop-track");
}

void LevelState::logTally(int levelNumber) const
{
    LOG_INFO("mission-tally: level " << levelNumber << ", "
                                     << mTally.settled(mEnemies, mPlatforms, mSpawnedPlatforms).text());
}

int LevelState::enemiesDestroyedNow() const
{
    int destroyed = mEnemiesDestroyed;
    for (const auto& enemy : mEnemies)
        destroyed += enemy && MissionTally::isDestroyed(*enemy);
    return destroyed;
}

void LevelState::logComplete(int levelNumber, int reward) const
{
    LOG_INFO("mission-complete: level " << levelNumber << ", reward " << reward << ", next level " << mLevelNumber);
    logTally(levelNumber);
}

void LevelState::fadeOutTrack(float speed)
{
    Stream* stream = Stream::instance();
    const std::string track = mCurrentTrack.empty() ? stream->getCurrentMusicName() : mCurrentTrack;
    stream->fadeOutMusic(track, "", speed);
}

bool LevelState::leaveMission(float fadeInSeconds, float fadeOutSeconds, const std::function<BaseState*()>& makeNext)
{
    return leaveFor(fadeInSeconds, fadeOutSeconds, [&] {
        // Decided: a sky that clears under the fade wins nothing.
        mMissionOver = true;
        return makeNext();
    });
}

void LevelState::finishMission()
{
    leaveMission(0.3f, 0.3f, [this] {
        const int completed = mLevelNumber;
        int reward = mMoney;
        if (mFaction == "zet" || mFaction == "krig") {
            // A reward missing from property.xml is fatal, as every missing
            // property is; read before anything of the win is applied.
            reward = Money::add(mMoney, Property::getFloat(mFaction + "-level-" + std::to_string(completed)));
            ++mLevelNumber;
            restockShop();
        } else if (mFaction == Faction::kIndependent) {
            reward = Money::add(mMoney, Property::getFloat("level-double-success"));
        }

        if (mHold) {
            for (auto it = mHold->begin(); it != mHold->end(); ++it) {
                if ((*it)->id == ITEM_GOODS_01) {
                    delete *it;
                    mHold->erase(it);
                    break;
                }
            }
            mHold->insert(mHold->end(), mGoods.begin(), mGoods.end());
            mGoods.clear();
        }
        // Without a hold the goods stay the level's and go with it.

        const int armourDamage = 100 - mUiLevel->mArmor->getPercent();
        const int repairCost = 2 * armourDamage;
        Property::setInt("invisible-mode", 0);
        Property::setInt("cost-repair-armor", repairCost);
        Property::setInt("damaged-armor", armourDamage);

        LOG_INFO("enemies destroyed: " << enemiesDestroyedNow() << " in level " << completed);
        logComplete(completed, reward);
        MissionResult result{mLevelNumber, reward, mFaction, true, armourDamage, repairCost, std::move(mLists)};
        BaseState* next = makeStateAfterMission(result);
        // Lists the next screen did not take stay with the level until it goes.
        mLists = std::move(result.lists);
        return next;
    });
}

void LevelState::onMissionLost()
{
    // The clock can pass a checkpoint's second in the frame the ship dies,
    // when none is taken: only a checkpoint the living ship passed holds a
    // record to start again from.
    for (auto it = mCheckpoints.rbegin(); it != mCheckpoints.rend(); ++it) {
        if (it->second.mReached) {
            restartFromCheckpoint(it->second);
            return;
        }
    }
    abortMission(true);
}

void LevelState::logLoss() const
{
    LOG_INFO("mission-lost: level " << mLevelNumber << " at " << mMissionTime << " s");
    logTally(mLevelNumber);
}

void LevelState::restartFromCheckpoint(const Checkpoint& checkpoint)
{
    // Logged only when taken: a loss after the level has asked for another
    // screen (left from the pause window in the same frame, say) is none.
    const bool restarted = leaveMission(0.3f, 0.3f, [&] {
        logLoss();
        fadeOutTrack(400.0f);
        Stream::instance()->setCurrentMusic("");
        RocketCounts::restore(mRockets, checkpoint.mRocketCounts);

        auto* level = new LevelState(mLevelNumber, mMoney, mFaction);
        Property::setInt("damaged-armor", checkpoint.mArmourDamage);
        Property::setInt("damaged-energy", checkpoint.mEnergyDamage);
        Property::setInt("damaged-shield", checkpoint.mShieldDamage);
        std::copy(std::begin(mSavedRocketCounts), std::end(mSavedRocketCounts), std::begin(level->mSavedRocketCounts));
        level->mRestarted = true;
        // What was still flying is gone with this level; the figures go on.
        level->mTally = mTally.settled(mEnemies, mPlatforms, mSpawnedPlatforms);
        level->setCheckpoints(mCheckpoints);
        level->mMissionTime = checkpoint.mTime;
        Utils::setGoodsValue(mGoods, checkpoint.mGoodsValue);
        level->setGoods(mGoods);
        // The goods now belong to the new level.
        mGoods.clear();
        if (mLists)
            level->setLists(std::move(mLists));
        else
            level->setItems(mFitted, mHold, mShop);

        Property::setInt("invisible-mode", 0);
        LOG_INFO("checkpoint restart: level " << mLevelNumber << " from " << checkpoint.mTime << " s");
        return level;
    });
    if (restarted)
        mHge->Input_SetMousePos(checkpoint.mX, checkpoint.mY);
}

void LevelState::abortMission(bool lost)
{
    // Asked once: a second abort would replace the next screen, and with it
    // the ship's lists the level still reads.
    leaveMission(0.3f, 0.5f, [this, lost] {
        if (lost) {
            logLoss();
            Property::setInt("invisible-mode", 0);
        }
        for (ItemData* goods : mGoods)
            delete goods;
        mGoods.clear();
        fadeOutTrack(400.0f);
        RocketCounts::restore(mRockets, mSavedRocketCounts);
        LOG_INFO("mission-aborted: level " << mLevelNumber);
        logTally(mLevelNumber);
        MissionResult result{mLevelNumber, mMoney, mFaction, false, 0, 0, std::move(mLists)};
        BaseState* next = makeStateAfterMission(result);
        mLists = std::move(result.lists);
        return next;
    });
}

void LevelState::winCampaign(int finalLevel)
{
    leaveMission(1.0f, 0.3f, [this, finalLevel] {
        LOG_INFO("enemies destroyed: " << enemiesDestroyedNow() << " in level " << finalLevel);
        LOG_INFO("final battle won: level " << finalLevel);
        // The portal flight earns nothing: the money goes on as it was.
        logComplete(finalLevel, mMoney);
        return finishCampaign();
    });
}

// -------------------------------------------------------------------- shop

void LevelState::restockShop()
{
    if (!mShop)
        return;
    const std::unique_ptr<pugi::xml_document> shop = Utils::loadXmlDocument(kItemShop);
    const std::string level = std::to_string(mLevelNumber);
    const DataNumber::SourceScope from({kItemShop, "level", level});
    std::vector<std::string> names;
    Utils::split(childWithId(*shop, mLevelNumber).attribute("weapon").as_string(), ",", names);
    std::vector<ItemData*> brought;
    for (const std::string& name : names) {
        if (!name.empty())
            brought.push_back(makeItem(name, ItemData::kOwnerShop));
    }
    mShop->insert(mShop->end(), brought.begin(), brought.end());
    // What the shop gains and loses, so that a run's log accounts for every
    // item a pilot's record holds.
    LOG_INFO("shop restock: level " << mLevelNumber << " brings " << Utils::itemNameList(brought, ", "));
    pruneShop();
}

bool LevelState::shopHasItem(const std::string& name) const
{
    for (const ItemData* item : *mShop) {
        if (Enum::itemName(item->id) == name)
            return true;
    }
    return false;
}

void LevelState::removeShopItem(const std::string& name)
{
    for (auto it = mShop->begin(); it != mShop->end(); ++it) {
        if (Enum::itemName((*it)->id) == name) {
            delete *it;
            mShop->erase(it);
            LOG_INFO("shop restock: " << name << " leaves the shop");
            return;
        }
    }
}

void LevelState::pruneShop()
{
    for (const char* family : {"laser", "vulcan", "gauss", "gatling", "armor", "shield", "launcher"}) {
        const std::string name = family;
        if (shopHasItem(name + "-02") || shopHasItem(name + "-03"))
            removeShopItem(name + "-01");
    }
    if (shopHasItem("launcher-04"))
        removeShopItem("launcher-02");
    if (shopHasItem("launcher-04") && shopHasItem("armor-02"))
        removeShopItem("armor-02");
    for (const char* name :
         {"launcher-01", "armor-01", "shield-01", "goods-01", "radar-01", "engine-01", "vulcan-01", "armor-01"})
        removeShopItem(name);
}

// ----------------------------------------------------------------- windows

void LevelState::checkInfoBox()
{
    gcn::Widget* box = LevelWindows::gone(mTop, "infobox");
    if (!box)
        return;
    mTop->remove(box);
    delete box;
    Game::instance()->resumeAll();
    clearPaused();
    Cursor* cursor = Cursor::instance();
    cursor->restoreSavedPosition();
    cursor->mVisible = false;
    // The box's own button never reaches the level: the music starts here.
    startLevelMusic();
}

void LevelState::checkPauseWindow()
{
    gcn::Widget* window = LevelWindows::gone(mTop, "pausewnd");
    if (!window)
        return;
    mTop->remove(window);
    delete window;
    clearPaused();
}

void LevelState::startLevelMusic()
{
    const float second = mMissionTime == 0.0f ? -1.0f : std::trunc(mMissionTime);
    const std::string title = Stream::instance()->playTrackAt(second, 150.0f);
    if (!title.empty())
        mTitleMusic->show(title);
}

void LevelState::action(const gcn::ActionEvent& actionEvent)
{
    const std::string& id = actionEvent.getId();
    if (id == "continue") {
        resumeFromPause();
    } else if (id == "main-menu") {
        ResourceManager::instance()->playSound("btn-click");
        // The next screen must not inherit paused sounds.
        Stream::instance()->setResumeLock(false);
        Game::instance()->resumeAll();
        abortMission();
    }
}

// ------------------------------------------------------------------ events

void LevelState::onAction(const std::string& id)
{
    if (id == "mission-lost") {
        onMissionLost();
    } else if (id == "show-info-box") {
        Game::instance()->pauseAll();
        Cursor* cursor = Cursor::instance();
        cursor->mSavedX = cursor->mX;
        cursor->mSavedY = cursor->mY;
        setPaused();
        hgeSprite* picture = ResourceManager::instance()->getSprite("info-" + std::to_string(mLevelNumber));
        ResourceManager::instance()->playSound("show-msg");
        auto* box = new InfoBox(picture);
        addInfoBoxMouseListener(box);
        mTop->add(box);
        cursor->mVisible = true;
    } else if (id == "disjoint") {
        splitPlasma();
    } else if (id == "stop-disjoint") {
        removeModifierByName("disjoint");
    } else if (id == "timer-off-auto-generate-enemy") {
        mAutoGenerate = true;
    }
}

void LevelState::splitPlasma()
{
    WeaponList copies;
    for (AbstractWeapon* shot : mPlayerShots) {
        if (shot->mName != "shot6")
            continue;
        // Spent shots have lost their sprite: they do not split.
        if (Shot6* copy = static_cast<Shot6*>(shot)->split())
            copies.push_back(copy);
    }
    if (copies.empty())
        return;
    mPlayerShots.splice(mPlayerShots.end(), copies);
    addModifier(new TimerModifier("disjoint", this, 0.16f));
}

void LevelState::onActionParams(std::unique_ptr<AppearanceParams> params)
{
    if (!params)
        return;
    const auto action = params->find("actionId");
    const auto track = params->find("track");
    if (action != params->end() && action->second == "change-track" && track != params->end() &&
        !track->second.empty())
        mTitleMusic->show(track->second);
}
