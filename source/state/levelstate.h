#pragma once

#include "helper/gunfirerequest.h"
#include "level/checkpoint.h"
#include "level/missiontally.h"
#include "level/levelfiles.h"
#include "level/randomenemyentry.h"
#include "level/shothits.h"
#include "levellists.h"
#include "weapondescription.h"
#include "modifier/appearancelistener.h"
#include "modifier/modifiable.h"
#include "state/basestate.h"

#include <guichan/mouselistener.hpp>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class AbstractEnemy;
class AbstractPlatform;
class Appearance;
class Bonus;
class BonusCreator;
class BonusTimer;
class EnemyDescription;
class InfoBox;
class LevelWorld;
class PlatformPlacement;
class TitleMusic;
class UILevel;
class User;
struct DronePair;
struct ItemData;
struct ItemLists;

namespace pugi {
class xml_node;
}

// One mission. It owns every object list of the mission, the player ship,
// the HUD and the bonus machinery, points the level world at them while it
// runs, loads the level's files when it is entered, runs the three frame
// passes, and frees everything when it is deleted.
class LevelState : public BaseState, public Modifiable, public gcn::MouseListener, public AppearanceListener
{
public:
    using ItemList = std::vector<ItemData*>;
    using TemplateMap = std::map<std::string, std::map<std::string, std::unique_ptr<EnemyDescription>>>;

    LevelState(int levelNumber, int money, std::string faction);
    ~LevelState() override;

    // The ship's fitted items, its hold and the shop's stock; borrowed.
    void setItems(ItemList* fitted, ItemList* hold, ItemList* shop);
    // The same lists, owned: a mission of a game in progress holds them
    // until its end hands them on to the next screen.
    void setLists(std::unique_ptr<ItemLists> lists);

    void keyPressed(gcn::KeyEvent& keyEvent) override;
    void keyReleased(gcn::KeyEvent& keyEvent) override {}
    void enter() override;
    void leave() override {}
    void update(float dt) override;
    void render() override;
    void logic() override;
    void action(const gcn::ActionEvent& actionEvent) override;

    void mousePressed(gcn::MouseEvent& mouseEvent) override;
    void mouseReleased(gcn::MouseEvent& mouseEvent) override;
    void mouseWheelMovedUp(gcn::MouseEvent& mouseEvent) override;
    void mouseWheelMovedDown(gcn::MouseEvent& mouseEvent) override;
    void mouseClicked(gcn::MouseEvent& mouseEvent) override {}

    void onAction(const std::string& id) override;
    void onActionParams(std::unique_ptr<AppearanceParams> params) override;

    // The mission clock from options.ini (not for a restarted level).
    void readStartOffset();
    // Selects a rocket type of the fitted launcher; false when there is none
    // of that index.
    bool selectLauncherSlot(unsigned index);
    ItemData* findFittedLauncher() const;
    ItemData* findItemByCategory(int category) const;
    bool hasFittedItem(const std::string& name) const;
    void showLauncherSlots();
    void refreshLauncherCounts();
    void setGoods(const ItemList& goods);
    void setCheckpoints(const std::map<int, Checkpoint>& checkpoints);
    void addInfoBoxMouseListener(InfoBox* box);

    // The level's files.
    void loadRandomEnemyDescriptions();
    // A random enemy of enemy-random.xml with its behaviours found among
    // the templates; a group or behaviour that is not there ends the load.
    RandomEnemyEntry findRandomEnemy(const std::string& name, const std::string& behaviours) const;
    // Reads the files the level's random enemies read while it runs.
    void readRandomEnemyFiles();
    // After loadRandomEnemyDescriptions: the random enemies are found among
    // its templates.
    void loadLevelFile();
    // The backdrop (pure-space-level-NN.xml): the two picture layers, the
    // stars and then the fog, the mists and then the still pictures (drawn
    // over the rest of the backdrop, under everything else); each appends to
    // the construction list.
    void createBackgroundLayers();
    void loadStars();
    void createFog(const std::string& spriteKey);
    void loadMists();
    void addStillPictures(const pugi::xml_node& root, const std::string& path);
    // The ground (construction\NN.xml), appended to the construction list.
    void loadConstructionMap();
    // Builds the installation a construction-map object places and hands it
    // the level's lists and ship.
    void placeMapInstallation(const PlatformPlacement& placement);

    // "data\config\levels\level-NN-resource.xml".
    const std::string& getResourceFileName() const { return mResourceFile; }
    // NN: two digits.
    static std::string levelText(int levelNumber);
    // The random enemies' behaviour that flies distract ships, along the
    // stock curves data\config\curve\00-<1 to kRandomDistractCurves>.xml.
    static constexpr const char* kRandomDistractShips = "distract-ship";
    static constexpr int kRandomDistractCurves = 11;
    static std::string randomDistractCurve(int number);

    // ---- read and changed by the level's own steps and by tests ----
    int mLevelNumber;
    int mMoney;
    // The scenery, and the casings the guns throw out.
    EffectList mConstructions;
    std::unique_ptr<User> mUser;
    float mSlowFireFactor = 3.0f;
    float mReleaseClock = 0.0f;
    float mNextRelease = 20.0f;
    float mMissionTime = 0.0f;
    std::unique_ptr<UILevel> mUiLevel;
    std::string mResourceFile;
    std::unique_ptr<ItemLists> mLists;
    ItemList* mFitted = nullptr;
    ItemList* mHold = nullptr;
    ItemList* mShop = nullptr;
    EnemyList mEnemies;
    PlatformList mPlatforms;
    PlatformList mSpawnedPlatforms;
    WeaponList mBlackHoles;
    WeaponList mPlayerShots;
    WeaponList mExtraPlayerShots;
    WeaponList mEnemyShots;
    WaveList mWaves;
    TemplateMap mDescriptionEnemyMap;
    // The description files the level builds from while it runs; the
    // placements point into it.
    LevelFiles mLevelFiles;
    std::vector<std::unique_ptr<PlatformPlacement>> mPlatformSchedule;
    ExplosionList mExplosions;
    BonusList mBonuses;
    std::vector<std::unique_ptr<Appearance>> mEffects;
    std::map<int, Checkpoint> mCheckpoints;
    // What the player did, for the lines that close the mission.
    MissionTally mTally;
    // The bosses on the screen (the waves with their own music) and their
    // wave names, for the log's lines when each arrives and leaves.
    std::vector<std::pair<const AbstractEnemy*, std::string>> mBosses;
    // The distract ships hovering on their ellipse, by enemy name: one of
    // them fires each period.
    struct EllipseGroup
    {
        float mPeriod = 0.0f;
        float mTimer = 0.0f;
        std::vector<std::weak_ptr<AbstractEnemy>> mMembers;
    };
    std::map<std::string, EllipseGroup> mEllipseGroups;
    std::vector<RandomEnemyEntry> mRandomEnemies;
    std::string mFaction;
    int mLauncherSlot = -1;
    std::string mCurrentTrack;
    std::unique_ptr<TitleMusic> mTitleMusic;
    int mSavedRocketCounts[4] = {-1, -1, -1, -1};
    std::unique_ptr<DronePair> mDrones;
    std::unique_ptr<BonusCreator> mBonusCreator;
    std::unique_ptr<BonusTimer> mBonusTimer;
    bool mFireHeld = false;
    bool mLaunchHeld = false;
    // Won, or left: the sky clearing decides nothing any more.
    bool mMissionOver = false;
    // Enemies shot down this mission (for the log).
    int mEnemiesDestroyed = 0;
    bool mPauseShown = false;
    bool mRestarted = false;
    bool mAutoGenerate = false;
    ItemList mGoods;
    LevelWorld* mWorld = nullptr;
    // The rocket types of the fitted launcher, and of every fitted launcher,
    // found once when the level is entered: the passes read them every frame.
    MissileList* mRockets = nullptr;
    std::vector<MissileList*> mFittedRocketLists;
    // The player's shots against the enemies and installations, binned
    // once per collision pass.
    ShotHits mShotHits;
    // With mTimeCollisions set, each collision pass adds its CPU time in
    // microseconds to mCollisionMicroseconds (the benchmarks read it).
    bool mTimeCollisions = false;
    double mCollisionMicroseconds = 0.0;

    // Waves and random enemies.
    void spawnWave(EnemyDescription& wave);
    // A new installation of the placement, wired to the level's lists.
    AbstractPlatform* createPlatform(const PlatformPlacement& placement);
    // gap below 0: the time until the next wave starts.
    void generateRandomEnemies(float gap);
    void insertRandomWaves(const EnemyDescription& pattern);
    void insertDistractWaves(const EnemyDescription& pattern);
    void removeFromEllipseGroup(EllipseGroup& group, const AbstractEnemy* enemy);
    bool ellipseGroupContains(const EllipseGroup& group, const AbstractEnemy* enemy) const;

    // Combat.
    void applyBonus(Bonus& bonus);
    void firePlasmaRing(const Bonus& bonus);
    // The "turret" bonus: an allied Turret5 unfolds where it was taken.
    void dropAlliedTurret(const Bonus& bonus);
    ItemData* findGoods(const ItemList& items) const;
    void selectNextLoadedSlot();
    void resumeFromPause();
    // A key press of the digit, as if typed (selects a rocket type).
    void pressDigit(int digit);

    // Mission end. Every end leaves through leaveMission, once.
    bool leaveMission(float fadeInSeconds, float fadeOutSeconds, const std::function<BaseState*()>& makeNext);
    void completeMission();
    void finishMission();
    void onMissionLost();
    void logLoss() const;
    void restartFromCheckpoint(const Checkpoint& checkpoint);
    // Back to the briefing (or the game's end); lost: the ship was lost.
    void abortMission(bool lost = false);
    // The final battle won: the campaign is stored and the ending follows.
    void winCampaign(int finalLevel);
    void restockShop();
    bool shopHasItem(const std::string& name) const;
    void removeShopItem(const std::string& name);
    void pruneShop();
    // The level's music from the mission clock, with its title.
    void startLevelMusic();
    // Fades the current track out at the speed, with nothing after it.
    void fadeOutTrack(float speed);
    // Each plasma shot of the ring splits in two.
    void splitPlasma();
    // The line "mission-tally: level N, <figures>" that follows each line
    // closing a mission, with what is still in the lists counted in.
    void logTally(int levelNumber) const;
    // "mission-complete: level N, reward R, next level M" and its tally:
    // the won mission's lines, the final battle's too.
    void logComplete(int levelNumber, int reward) const;
    // Enemies shot down so far: those gone from the list and those still in
    // it whose end came this frame (the tally counts both at the end).
    int enemiesDestroyedNow() const;

    // ---- the mission's steps, run by the frame passes (and by tests) ----
    void updateWaves(float dt);
    void updatePlatformSchedule(float dt);
    void updateEnemies(float dt);
    // The log's line for a boss leaving the enemy list, shot down or not.
    void logBossLeaving(const AbstractEnemy& enemy, bool destroyed);
    void groupEllipseEnemies(float dt);
    void releaseEllipseEnemy(float dt);
    void pruneEllipseGroups();
    void checkCollisions();
    void fireGuns();
    void launchRocket();
    void checkMissionComplete();
    void checkInfoBox();
    void checkPauseWindow();
    void updateCheckpoints();
    // Sorts the fragments of a burst into the lists (homing ones pick a
    // target, a black hole goes to the black-hole list); what stays in the
    // list joins the player shots at the end of the pass.
    void handOverPlayerWeapons(WeaponList& weapons);

private:
    float gapBeforeNextWave() const;
    void logicWorld();
    void updateWorld(float dt);
    void advanceReloadTimers(float dt);
    // How much longer the guns take to reload: slower with an empty energy bar.
    float reloadFactor() const;
    // The shield and armour items change the ship and the bars, and the
    // saved damage is taken into them.
    void applyFitting();

    // One enemy element of the level file, as the loader adjusts it.
    std::unique_ptr<EnemyDescription> readLevelEnemy(const pugi::xml_node& element, float startOffset) const;
    // The level's part of that: its file, curve folder, difficulty and late
    // start, on a wave read as any enemy element.
    void fitLevelEnemy(EnemyDescription& wave, const pugi::xml_node& element, float startOffset) const;
};
