/*
 * Prepares one mission and tears it down again. The constructor settles the mission clock,
 * setLists() or setItems() then takes over the player's items and picks the first rocket type, and
 * enter() loads the level's resources, lends this state's lists to LevelWorld and builds the user,
 * the UI and the scenery. The later steps read what the earlier ones left in mMissionTime and
 * mFitted, so the order matters. The destructor undoes all this and also copes with a level that
 * was never entered.
 */
#include "state/levelstate.h"

#include "brief/itemlists.h"

#include "brief/itemdata.h"
#include "cursor.h"
#include "explosion/explosion.h"
#include "fpscounter.h"
#include "game.h"
#include "helper/enum.h"
#include "helper/inifiles.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "helper/utilstext.h"
#include "hge/hgesprite.h"
#include "level/bararmor3.h"
#include "level/barenergy.h"
#include "level/barshield.h"
#include "level/bonustimer.h"
#include "level/cosmos.h"
#include "level/dronepair.h"
#include "level/dronewar.h"
#include "level/planet.h"
#include "level/titlemusic.h"
#include "level/uilevel.h"
#include "level/user.h"
#include "levelworld.h"
#include "log.h"
#include "modifier/timermodifier.h"
#include "resourcemanager.h"
#include "enemy/abstractenemy.h"
#include "platform/abstractplatform.h"
#include "bonus/bonus.h"
#include "bonus/bonuscreator.h"
#include "enemy/enemydescription.h"
#include "enemy/platformplacement.h"
#include "weapon/abstractweapon.h"
#include "window/infobox.h"
#include "level/rocketcounts.h"
#include "state/startoffset.h"

#include <guichan/gui.hpp>
#include <guichan/widgets/container.hpp>
#include <hge.h>

#include <cmath>
#include <utility>

namespace {

const char* const kWeaponsEnemy = "data\\config\\weapons-enemy.xml";
const char* const kStreamLevel = "data\\config\\stream-level.xml";

}  // namespace

std::string LevelState::levelText(int levelNumber)
{
    // Built in place: concatenating a literal with the number gives GCC's
    // optimiser a false -Wrestrict alarm.
    std::string text = std::to_string(levelNumber);
    // Level 7 gives "07" and level 12 gives "12", the form used in the level file names.
    if (levelNumber <= 9)
        text.insert(text.begin(), '0');
    return text;
}

LevelState::LevelState(int levelNumber, int money, std::string faction)
    : mLevelNumber(levelNumber), mMoney(money), mFaction(std::move(faction))
{
    Property::setInt("current-planet-id", levelNumber);
    // readStartOffset() tests this flag, so it has to be set before that call.
    mRestarted = false;
    mBonusCreator = std::make_unique<BonusCreator>();
    readStartOffset();
}

void LevelState::readStartOffset()
{
    mMissionTime = 0.0f;
    if (mRestarted)
        return;
    // A test run (options.ini "level") starts its first mission late; the
    // missions it goes on to start from their beginning.
    LevelWorld* world = LevelWorld::instance();
    // exchange() returns the old flag while setting it: the first mission of a test run sees false
    // and reads the offset, the next ones see true and stay at 0. With mStartLevel at 0 the flag
    // is not touched.
    if (world->mStartLevel > 0 && std::exchange(world->mStartOffsetTaken, true))
        return;
    IniFiles::use(mHge, "options.ini");
    const std::string offset = mHge->Ini_GetString("options", "offset", "");
    const std::string settings = Utils::getCurrentDirectory() + "settings.ini";
    // settings.ini is selected again right after the one read from options.ini, before any other
    // code asks for a setting.
    IniFiles::use(mHge, settings);
    if (!offset.empty()) {
        // An empty option leaves the clock at 0; for level 3 the file consulted is level-03.xml.
        const std::string file = "data\\config\\levels\\level-" + levelText(mLevelNumber) + ".xml";
        mMissionTime = StartOffset::checked(offset, StartOffset::lastStart(file));
    }
}

void LevelState::setLists(std::unique_ptr<ItemLists> lists)
{
    // The lists are moved into the member first because setItems() keeps plain pointers into them,
    // which stay valid only as long as mLists holds them.
    mLists = std::move(lists);
    if (mLists)
        setItems(&mLists->fitted, &mLists->hold, &mLists->shop);
}

void LevelState::setItems(ItemList* fitted, ItemList* hold, ItemList* shop)
{
    mFitted = fitted;
    mHold = hold;
    if (mHold) {
        // Only the first goods item leaves the hold. Its pointer moves to mGoods, whose remaining
        // items the destructor deletes, so it must not stay in the hold as well. The break is
        // needed because erase() may invalidate the iterator.
        for (auto it = mHold->begin(); it != mHold->end(); ++it) {
            if ((*it)->id == ITEM_GOODS_01) {
                mGoods.push_back(*it);
                mHold->erase(it);
                break;
            }
        }
    }
    mShop = shop;
    // This call and the two below search mFitted, so it must be set by now. The bonus list also
    // receives the mission time, which the constructor has settled, and a null launcher if none is
    // fitted.
    selectLauncherSlot(0);
    mBonusCreator->setShieldFitted(findItemByCategory(CATEGORY_SHIELD) != nullptr);
    mBonusCreator->loadBonusList(findFittedLauncher(), mLevelNumber, mMissionTime);
}

// The first match in list order wins; the result is null both without a match and before
// setItems() has supplied a list.
ItemData* LevelState::findItemByCategory(int category) const
{
    if (!mFitted)
        return nullptr;
    for (ItemData* item : *mFitted) {
        if (item->category == category)
            return item;
    }
    return nullptr;
}

ItemData* LevelState::findFittedLauncher() const
{
    return findItemByCategory(CATEGORY_LAUNCHER);
}

bool LevelState::hasFittedItem(const std::string& name) const
{
    if (!mFitted)
        return false;
    for (const ItemData* item : *mFitted) {
        if (Enum::itemName(item->id) == name)
            return true;
    }
    return false;
}

namespace {

// The launcher's rocket types, or null with a warning when weapons-user.xml
// does not describe the fitted launcher.
MissileList* rocketTypes(const ItemData& launcher)
{
    MissileList* missiles = ResourceManager::instance()->getLauncher(launcher.id);
    if (!missiles) {
        LOG_WARNING("launcher " << Enum::itemName(launcher.id) << " has no rocket types in weapons-user.xml");
    }
    return missiles;
}

}  // namespace

// The two kinds of failure differ: without a launcher the slot becomes -1, while a bad index or
// missing rocket types leave the current choice as it was. With three rocket types, indexes 0 to 2
// are accepted and 3 is refused.
bool LevelState::selectLauncherSlot(unsigned index)
{
    ItemData* launcher = findFittedLauncher();
    if (!launcher) {
        mLauncherSlot = -1;
        return false;
    }
    MissileList* missiles = rocketTypes(*launcher);
    if (!missiles || index >= missiles->size())
        return false;
    // The chosen rocket's delay is copied into the launcher item, and the timer restarts so that
    // time gathered with the previous rocket does not count.
    launcher->fireTimer = 0.0f;
    launcher->shotDelay = (*missiles)[index]->mShotDelay;
    mLauncherSlot = static_cast<int>(index);
    return true;
}

void LevelState::showLauncherSlots()
{
    ItemData* launcher = findFittedLauncher();
    MissileList* missiles = launcher ? rocketTypes(*launcher) : nullptr;
    // Remembered even when null, because refreshLauncherCounts() uses it to tell whether there are
    // slots to update.
    mRockets = missiles;
    if (missiles) {
        for (std::size_t i = 0; i < missiles->size(); ++i) {
            const WeaponDescription& rocket = *(*missiles)[i];
            // Rocket types count from 0 but the UI slots from 1, so type 0 appears in slot 1.
            const int slot = static_cast<int>(i) + 1;
            mUiLevel->setSlotIcon(slot, ResourceManager::instance()->getSprite(rocket.mIcon));
            mUiLevel->setSlotCount(slot, rocket.mQuantity);
        }
    }
    // A restarted mission does not overwrite the saved counts with those of the new attempt.
    if (!mRestarted)
        RocketCounts::record(missiles, mSavedRocketCounts);
    if (!mFitted)
        return;
    // Unlike findFittedLauncher(), which stops at the first, this visits every fitted launcher, so
    // each one gets its timers primed and its list remembered.
    for (const ItemData* item : *mFitted) {
        if (item->category != CATEGORY_LAUNCHER)
            continue;
        if (MissileList* types = ResourceManager::instance()->getLauncher(item->id)) {
            // The first launch is ready at once.
            for (const auto& rocket : *types)
                rocket->mTimer = rocket->mShotDelay + 1.0f;
            mFittedRocketLists.push_back(types);
        }
    }
}

void LevelState::refreshLauncherCounts()
{
    if (!mRockets)
        return;
    for (std::size_t i = 0; i < mRockets->size(); ++i)
        mUiLevel->setSlotCount(static_cast<int>(i) + 1, (*mRockets)[i]->mQuantity);
}

void LevelState::setGoods(const ItemList& goods)
{
    mGoods = goods;
}

void LevelState::setCheckpoints(const std::map<int, Checkpoint>& checkpoints)
{
    mCheckpoints = checkpoints;
}

void LevelState::addInfoBoxMouseListener(InfoBox* box)
{
    box->addMouseListener(this);
}

void LevelState::enter()
{
    mStateName = "levelstate";
    mGui->addGlobalKeyListener(this);
    mTop->addMouseListener(this);

    mSlowFireFactor = 3.0f;
    mFireHeld = false;
    mLaunchHeld = false;
    mMissionOver = false;
    mPauseShown = false;
    mReleaseClock = 0.0f;
    mNextRelease = 20.0f;

    // LevelWorld receives addresses, not copies: other code reaches the mission's own lists and
    // clock through it. They must therefore stay in place until the destructor has called
    // clearLevel().
    mWorld = LevelWorld::instance();
    mWorld->mEnemies = &mEnemies;
    mWorld->mGunShots = &mPlayerShots;
    mWorld->mExtraPlayerShots = &mExtraPlayerShots;
    mWorld->mEnemyShots = &mEnemyShots;
    mWorld->mExplosions = &mExplosions;
    mWorld->mBonuses = &mBonuses;
    mWorld->mPlatforms = &mPlatforms;
    mWorld->mSpawnedPlatforms = &mSpawnedPlatforms;
    mWorld->mBonusCreator = mBonusCreator.get();
    mWorld->mLevelClock = &mMissionTime;
    mWorld->mLevelFiles = &mLevelFiles;

    loadRandomEnemyDescriptions();

    ResourceManager* resources = ResourceManager::instance();
    resources->load(kWeaponsEnemy);
    // From here on a filled mResourceFile also marks the level as entered; the destructor relies
    // on it to decide what to unload.
    mResourceFile = "data\\config\\levels\\level-" + levelText(mLevelNumber) + "-resource.xml";
    resources->load(mResourceFile);
    Stream* stream = Stream::instance();
    stream->load(mResourceFile);
    stream->load(kStreamLevel);

    stream->setCurrentMusic("");
    Game::instance()->addPausable(stream);
    stream->setTrackListener(this);

    mTitleMusic = std::make_unique<TitleMusic>();
    mUser = std::make_unique<User>(this);
    mBonusTimer = std::make_unique<BonusTimer>();
    mWorld->mBonusTimer = mBonusTimer.get();
    mWorld->mUser = mUser.get();

    createBackgroundLayers();
    mConstructions.push_back(std::make_unique<Cosmos>());
    loadStars();
    // The level's planet drifts by early in the mission only.
    const std::string planet = "planet-" + std::to_string(mLevelNumber);
    if (mMissionTime < 30.0f && resources->getSprite(planet, false, false)) {
        // A late start puts the planet where its drift of 15 px/s would have taken it: at 10 s
        // that is 570 + 150 = 720.
        mConstructions.push_back(std::make_unique<Planet>(planet, 850.0f, 570.0f + 15.0f * mMissionTime, 15.0f, 0.0f));
    }
    loadMists();
    loadConstructionMap();

    Cursor::instance()->mVisible = false;

    mUiLevel = std::make_unique<UILevel>();
    mBonusCreator->setUiLevel(mUiLevel.get());
    mWorld->mUiLevel = mUiLevel.get();

    // Both mUser and mUiLevel are dereferenced in there, so they must exist before this call.
    applyFitting();

    mUser->mUiLevel = mUiLevel.get();
    mTop->addMouseListener(mUiLevel.get());

    Property::setString("drone", "none");
    mDrones.reset();
    // The two drones exclude each other: if both are fitted, the war drones win and the medic
    // bonus is not given.
    if (hasFittedItem("drone-war-01")) {
        mDrones = std::make_unique<DronePair>();
        DronePair::createPair(*mDrones, &mPlayerShots, &mEnemies);
        Property::setString("drone", "war");
    } else if (hasFittedItem("drone-medic-01")) {
        // This adds to what applyFitting() has set, for example 0.15 + 0.05 = 0.20 with
        // ITEM_ARMOR_03. Done earlier, the assignment there would wipe it out.
        mUiLevel->mArmor->mRegeneration += 0.05f;
    }

    loadLevelFile();
    showLauncherSlots();

    // On a first start with an info picture the box comes up after 0.1 s and no track is started
    // here; otherwise the music begins at once.
    if (resources->getSprite("info-" + std::to_string(mLevelNumber), false, false) && !mRestarted) {
        addModifier(new TimerModifier("show-info-box", this, 0.1f));
    } else {
        // A mission time of exactly 0 is passed as -1, any other is cut to whole seconds, so 42.7
        // becomes 42.
        const float second = mMissionTime == 0.0f ? -1.0f : std::trunc(mMissionTime);
        const std::string title = stream->playTrackAt(second, 150.0f);
        if (!title.empty())
            mTitleMusic->show(title);
    }

    mAutoGenerate = false;
    addModifier(new TimerModifier("timer-off-auto-generate-enemy", this, 0.5f));
    mWorld->mLevel = this;
}

void LevelState::applyFitting()
{
    BarShield& shield = *mUiLevel->mShield;
    const ItemData* shieldItem = findItemByCategory(CATEGORY_SHIELD);
    if (!shieldItem) {
        // Clearing the bar is not enough: with its regeneration left on it could fill up again
        // without a shield.
        shield.clear();
        shield.mRegeneration = 0.0f;
    } else if (shieldItem->id == ITEM_SHIELD_01) {
        mUser->mShieldFactor = 1.0f;
    } else if (shieldItem->id == ITEM_SHIELD_02) {
        mUser->mShieldFactor = 0.7f;
        shield.mRegeneration = 0.22f;
    } else if (shieldItem->id == ITEM_SHIELD_03) {
        mUser->mShieldFactor = 0.5f;
        shield.mRegeneration = 0.3f;
    }

    BarArmor3& armour = *mUiLevel->mArmor;
    const ItemData* armourItem = findItemByCategory(CATEGORY_ARMO);
    if (!armourItem) {
        armour.clear();
    } else {
        if (armourItem->id == ITEM_ARMOR_03)
            armour.mRegeneration = 0.15f;
        mUser->setArmourFactor(armourItem->id);
    }

    // Armour damage is applied at every start, shield and energy damage only after a restart. This
    // follows the choice of items above, so the damage lands on bars that are already set up.
    armour.setDamagePercent(static_cast<float>(Property::getInt("damaged-armor")));
    if (mRestarted) {
        shield.setDamagePercent(static_cast<float>(Property::getInt("damaged-shield")));
        mUiLevel->mEnergy->setDamagePercent(static_cast<float>(Property::getInt("damaged-energy")));
    }
}

LevelState::~LevelState()
{
    ResourceManager* resources = ResourceManager::instance();
    Stream* stream = Stream::instance();
    // A level replaced before it was ever entered loaded nothing.
    const bool entered = !mResourceFile.empty();
    if (entered)
        resources->unload(kWeaponsEnemy);
    mGui->removeGlobalKeyListener(this);

    if (entered) {
        resources->unload(mResourceFile);
        stream->unload(kStreamLevel);
        stream->unload(mResourceFile);
    }
    stream->setCurrentTrackIndex(0);
    stream->removeAllModifiers();
    // Another object may have registered itself in the meantime, and its registration must survive
    // this level's end.
    if (stream->getTrackListener() == this)
        stream->setTrackListener(nullptr);

    // The UI must be off the listener list before it is freed below, or mTop would keep a dangling
    // pointer.
    if (mUiLevel)
        mTop->removeMouseListener(mUiLevel.get());
    mBonusTimer.reset();
    mUser.reset();
    mUiLevel.reset();
    mBonusCreator.reset();
    mTitleMusic.reset();

    // What the pause window took is given back: the next screen must not
    // start with every sound paused and the radio locked.
    if (mPauseShown) {
        stream->setResumeLock(false);
        Game::instance()->resumeAll();
        mPauseShown = false;
    }
    for (const char* id : {"pausewnd", "infobox", "msgboxex"}) {
        if (gcn::Widget* window = mTop->findWidgetById(id)) {
            // Removing a widget from its container does not free it, so both steps are needed, in
            // this order.
            mTop->remove(window);
            delete window;
        }
    }

    mDrones.reset();

    // Goods not handed on by the mission's end are the level's.
    for (ItemData* goods : mGoods)
        delete goods;
    mGoods.clear();

    // Whatever is still queued goes into the lists first, so that it is
    // freed with them; then nothing points at the mission any more.
    if (mWorld)
        mWorld->clearLevel();

    // The waves are held as plain pointers, so clearing the list alone would leak them.
    for (EnemyDescription* wave : mWaves)
        EnemyDescription::deleteWave(wave);
    mWaves.clear();
    mConstructions.clear();
    deleteAll(mPlatforms);
    deleteAll(mSpawnedPlatforms);
    deleteAll(mPlayerShots);
    deleteAll(mBlackHoles);
    mEnemies.clear();
    mBosses.clear();
    deleteAll(mExtraPlayerShots);
    deleteAll(mEnemyShots);
    deleteAll(mExplosions);
    deleteAll(mBonuses);
    mEffects.clear();
    mDescriptionEnemyMap.clear();
    mRandomEnemies.clear();
    mPlatformSchedule.clear();

    // The registration from enter() is undone only now, after resumeAll() above has run with the
    // stream still registered.
    Game::instance()->removePausable(stream);
    FpsCounter::destroy();
}
