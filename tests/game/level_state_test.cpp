#include "level_state_support.h"

#include "brief/itemdata.h"
#include "enemy/enemy.h"
#include "enemy/enemydescription.h"
#include "enemy/platformplacement.h"
#include "cursor.h"
#include "game.h"
#include "helper/enum.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "hge/hgesprite.h"
#include "level/bararmor3.h"
#include "level/barenergy.h"
#include "level/barshield.h"
#include "level/cosmos.h"
#include "level/dronepair.h"
#include "level/launcherslotframe.h"
#include "level/uilevel.h"
#include "level/user.h"
#include "levelworld.h"
#include "resourcemanager.h"
#include "enemy/abstractenemy.h"
#include "bonus/bonuscreator.h"
#include "modifier/modifier.h"
#include "state/levelstate.h"
#include "weapondescription.h"
#include "scene/testshot.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#ifndef ZARVO_GAME_DIR
#error "game_tests needs ZARVO_GAME_DIR, the folder the gamedata target assembles (tests/programs.cmake)"
#endif

namespace {

using levelstatetest::LevelStateTest;

TEST_F(LevelStateTest, EnteringLinksTheMissionAndDeletingLeavesNothingBehind)
{
    enter({item(ITEM_SHIELD_01, CATEGORY_SHIELD), item(ITEM_ARMOR_01, CATEGORY_ARMO)});
    EXPECT_EQ(mLevel->getResourceFileName(), "data\\config\\levels\\level-07-resource.xml");
    EXPECT_EQ(mLevel->mStateName, "levelstate");
    EXPECT_EQ(Property::getInt("current-planet-id"), 7);
    LevelWorld* world = LevelWorld::instance();
    EXPECT_EQ(world->mLevel, mLevel.get());
    EXPECT_EQ(world->mEnemies, &mLevel->mEnemies);
    EXPECT_EQ(world->mWaves, &mLevel->mWaves);
    EXPECT_EQ(world->mUser, mLevel->mUser.get());
    EXPECT_EQ(world->mUiLevel, mLevel->mUiLevel.get());
    EXPECT_EQ(world->mLevelClock, &mLevel->mMissionTime);
    EXPECT_EQ(world->mLevelFiles, &mLevel->mLevelFiles);
    EXPECT_NE(ResourceManager::instance()->getSprite("ui-level", false, false), nullptr);
    EXPECT_FALSE(Cursor::instance()->mVisible);
    EXPECT_EQ(mLevel->mLauncherSlot, -1);

    // Things queued during the last pass go down with the level too.
    Stream::instance()->setCurrentTrackIndex(1);
    mLevel.reset();
    for (const char* key : {"ui-level", "bar-shield", "armo-13", "glow-health"})
        EXPECT_EQ(ResourceManager::instance()->getSprite(key, false, false), nullptr) << key;
    EXPECT_EQ(ResourceManager::instance()->getAnimation("user-fly", false, false), nullptr);
    EXPECT_EQ(ResourceManager::instance()->getParticle("left-side", false, false), nullptr);
    EXPECT_FALSE(Stream::instance()->hasMusic("one"));
    EXPECT_EQ(Stream::instance()->getCurrentTrackIndex(), 0);
    EXPECT_EQ(Stream::instance()->getTrackListener(), nullptr);
    for (const void* link : {static_cast<const void*>(world->mLevel), static_cast<const void*>(world->mEnemies),
                             static_cast<const void*>(world->mGunShots), static_cast<const void*>(world->mExplosions),
                             static_cast<const void*>(world->mBonuses), static_cast<const void*>(world->mPlatforms),
                             static_cast<const void*>(world->mWaves), static_cast<const void*>(world->mUser),
                             static_cast<const void*>(world->mUiLevel), static_cast<const void*>(world->mLevelClock),
                             static_cast<const void*>(world->mBonusCreator),
                             static_cast<const void*>(world->mLevelFiles)}) {
        EXPECT_EQ(link, nullptr);
    }
}

// A carrier's dead eye straightens the registered homing rockets until they
// are loaded again: the level loads the enemy weapons when it is entered and
// unloads them with itself, so the next mission's rockets home again.
TEST_F(LevelStateTest, ANextMissionsHomingRocketsHomeAgain)
{
    folder().writeText("data\\config\\weapons-enemy.xml", R"(<root><weapons>
  <weapon name="mite-rocket-homing-left" type="homing" animation="x" particle="x" speed="220" damage="15" speedRotate="120"><center x="0" y="0" angle="90"/></weapon>
</weapons></root>)");
    ResourceManager* resources = ResourceManager::instance();
    for (int mission = 0; mission < 2; ++mission) {
        SCOPED_TRACE(mission);
        enter({});
        WeaponDescription* rocket = resources->getWeapon("mite-rocket-homing-left");
        ASSERT_NE(rocket, nullptr);
        EXPECT_FLOAT_EQ(rocket->mRotationSpeed, 120.0f);
        // What a dead eye does to it.
        rocket->mRotationSpeed = 0.0f;
        dropLevel();
        EXPECT_EQ(resources->getWeapon("mite-rocket-homing-left"), nullptr);
    }
}

TEST_F(LevelStateTest, TheStartOffsetSetsTheClockAndTheRadio)
{
    folder().writeText("options.ini", "[options]\noffset=45\n");
    enter({});
    EXPECT_FLOAT_EQ(mLevel->mMissionTime, 45.0f);
    EXPECT_EQ(Stream::instance()->getCurrentTrackIndex(), 0);
    const HCHANNEL one = Stream::instance()->getChannel("one");
    ASSERT_NE(one, 0u);
    EXPECT_NEAR(mHge->Channel_GetPos(one), 45.0f, 0.01f);
    const std::string ini = mHge->System_GetState(HGE_INIFILE);
    EXPECT_EQ(ini.substr(ini.size() - 12), "settings.ini");
    mLevel.reset();

    folder().writeText("options.ini", "[options]\noffset=0\n");
    Stream::instance()->setCurrentTrackIndex(1);
    enter({});
    EXPECT_FLOAT_EQ(mLevel->mMissionTime, 0.0f);
    // -1: the current track from its start.
    const HCHANNEL two = Stream::instance()->getChannel("two");
    ASSERT_NE(two, 0u);
    EXPECT_FLOAT_EQ(mHge->Channel_GetPos(two), 0.0f);
}

TEST_F(LevelStateTest, TheLevelFilesFollowTheDifficultyAndTheLateStart)
{
    Game::instance()->mDifficulty = 3.0f;
    makeLevel({item(ITEM_LAUNCHER_01, CATEGORY_LAUNCHER)});
    mLevel->mWorld = LevelWorld::instance();
    mLevel->mMissionTime = 50.0f;
    mLevel->loadRandomEnemyDescriptions();
    mLevel->loadLevelFile();

    // Waves: the ghosts ended before the start; the others in file order.
    ASSERT_EQ(mLevel->mWaves.size(), 3u);
    const EnemyDescription& late = *mLevel->mWaves.front();
    EXPECT_EQ(late.mName, "kamikaze");
    EXPECT_FLOAT_EQ(late.mHealth, 70.0f);
    EXPECT_FLOAT_EQ(late.mShotDelay, 2.6f);
    EXPECT_FLOAT_EQ(late.mDuration, 20.0f);
    EXPECT_FLOAT_EQ(late.mTimeOffset, 10.0f);
    EXPECT_FLOAT_EQ(late.mClock, 50.0f);
    EXPECT_FLOAT_EQ(late.mSpawnTimer, 2.0f);
    EXPECT_EQ(late.mCurve, "07\\wave");
    const EnemyDescription& dense = **std::next(mLevel->mWaves.begin());
    EXPECT_NEAR(dense.mInterval, 0.2f, 1e-6f);
    EXPECT_FLOAT_EQ(dense.mTimeOffset, 0.0f);
    const EnemyDescription& sequence = *mLevel->mWaves.back();
    ASSERT_EQ(sequence.mChildren.size(), 2u);
    EXPECT_EQ(sequence.mChildren[0]->mName, "geo");
    EXPECT_FLOAT_EQ(sequence.mChildren[0]->mHealth, 35.0f);
    ASSERT_EQ(sequence.mChildren[0]->mChildren.size(), 1u);
    EXPECT_EQ(sequence.mChildren[0]->mChildren[0]->mName, "stone");
    EXPECT_EQ(LevelWorld::instance()->mWaves, &mLevel->mWaves);

    // The interval of the homing enemies is 0.2 s at this difficulty, so no warning; the
    // file's own words are checked in the next test.
    ASSERT_EQ(mLevel->mPlatformSchedule.size(), 1u);
    EXPECT_EQ(mLevel->mPlatformSchedule[0]->mFileName, "turret.xml");
    EXPECT_FLOAT_EQ(mLevel->mPlatformSchedule[0]->mClock, 50.0f);

    const auto& bonuses = mLevel->mBonusCreator->mSchedule;
    ASSERT_EQ(bonuses.size(), 2u);
    EXPECT_FLOAT_EQ(bonuses.at("shield")->mPeriod, 10.0f);
    EXPECT_EQ(bonuses.at("shield")->mQuantity, 2);
    EXPECT_TRUE(bonuses.at("shield")->mOneShot);
    EXPECT_EQ(bonuses.at("energy")->mQuantity, 1);

    // Only the first checkpoint element counts; keys are whole seconds.
    ASSERT_EQ(mLevel->mCheckpoints.size(), 2u);
    EXPECT_FLOAT_EQ(mLevel->mCheckpoints.at(20).mX, 100.0f);
    EXPECT_EQ(mLevel->mCheckpoints.at(40).mRocketCounts[0], -1);

    // Random templates: the first of a pair stays.
    const EnemyDescription& stone = *mLevel->mDescriptionEnemyMap.at("stone").at("linear-enemy");
    EXPECT_FLOAT_EQ(stone.mHealth, 40.0f);
    EXPECT_FLOAT_EQ(stone.mShotDelay, 4.0f);
    EXPECT_FLOAT_EQ(stone.mClock, 3.0f);
    EXPECT_FLOAT_EQ(stone.mSpawnTimer, 7.0f);
    EXPECT_EQ(stone.mExplosion, "boom");
    EXPECT_EQ(stone.mWeapon, "shot-blue");
    EXPECT_EQ(mLevel->mDescriptionEnemyMap.count("other"), 0u);
    ASSERT_EQ(mLevel->mRandomEnemies.size(), 1u);
    // Its behaviours, each found among the templates when the level loads.
    const RandomEnemyEntry& random = mLevel->mRandomEnemies[0];
    EXPECT_EQ(random.mName, "stone");
    ASSERT_EQ(random.mChoices.size(), 2u);
    for (const RandomEnemyEntry::Choice& choice : random.mChoices) {
        EXPECT_EQ(choice.mBehaviour, "linear-enemy");
        EXPECT_EQ(choice.mPattern, &stone);
    }
}

TEST_F(LevelStateTest, LauncherOnlyBonusesAndTheEasiestSetting)
{
    // Difficulty 5: a template's health would be 0; it keeps 1.
    Game::instance()->mDifficulty = 5.0f;
    makeLevel({item(ITEM_LAUNCHER_03, CATEGORY_LAUNCHER)});
    mLevel->mWorld = LevelWorld::instance();
    mLevel->loadRandomEnemyDescriptions();
    mLevel->loadLevelFile();
    EXPECT_FLOAT_EQ(mLevel->mDescriptionEnemyMap.at("stone").at("linear-enemy")->mHealth, 1.0f);
    std::vector<std::string> names;
    for (const auto& [name, bonus] : mLevel->mBonusCreator->mSchedule)
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"bomb", "early", "energy", "shield"}));

    // Difficulty 1: an interval of 0 stays 0 and is reported with the file.
    Game::instance()->mDifficulty = 1.0f;
    makeLevel({});
    mLevel->mWorld = LevelWorld::instance();
    mLevel->loadRandomEnemyDescriptions();
    mLevel->loadLevelFile();
    const auto messages = logMessages();
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "WARNING: data\\config\\levels\\level-07.xml: enemy enemy-homing has no interval and spawns every "
                        "frame"),
              messages.end());
    EXPECT_EQ(mLevel->mBonusCreator->mSchedule.size(), 3u);
}

TEST_F(LevelStateTest, TheFittingDecidesShieldArmourDronesAndGoods)
{
    ItemData* goods = item(ITEM_GOODS_01, CATEGORY_GOODS);
    ItemData* second = item(ITEM_GOODS_01, CATEGORY_GOODS);
    enter({item(ITEM_DRONE_WAR_01, CATEGORY_DRONE), item(ITEM_DRONE_MEDIC_01, CATEGORY_DRONE)}, {goods, second});
    EXPECT_EQ(mLevel->mGoods, std::vector<ItemData*>{goods});
    EXPECT_EQ(mHold, std::vector<ItemData*>{second});
    // No shield: an empty bar that never refills; no armour: empty too.
    EXPECT_EQ(mLevel->mUiLevel->mShield->getValue(), 0);
    EXPECT_FLOAT_EQ(mLevel->mUiLevel->mShield->mRegeneration, 0.0f);
    EXPECT_FALSE(mLevel->mBonusCreator->mShieldFitted);
    EXPECT_EQ(mLevel->mUiLevel->mArmor->getValue(), 0);
    // War drones only: the medic drone adds nothing.
    ASSERT_NE(mLevel->mDrones, nullptr);
    EXPECT_FLOAT_EQ(mLevel->mUiLevel->mArmor->mRegeneration, 0.0f);
    EXPECT_EQ(Property::getString("drone"), "war");
    dropLevel();

    Property::setInt("damaged-armor", 50);
    enter({item(ITEM_SHIELD_02, CATEGORY_SHIELD), item(ITEM_ARMOR_03, CATEGORY_ARMO),
           item(ITEM_DRONE_MEDIC_01, CATEGORY_DRONE)});
    EXPECT_EQ(mLevel->mDrones, nullptr);
    EXPECT_EQ(Property::getString("drone"), "none");
    EXPECT_FLOAT_EQ(mLevel->mUser->getShieldFactor(), 0.7f);
    EXPECT_FLOAT_EQ(mLevel->mUiLevel->mShield->mRegeneration, 0.22f);
    EXPECT_FLOAT_EQ(mLevel->mUiLevel->mArmor->mRegeneration, 0.2f);
    EXPECT_FLOAT_EQ(mLevel->mUser->getArmourFactor(), 0.5f);
    EXPECT_EQ(mLevel->mUiLevel->mArmor->getValue(), 3315);
    EXPECT_TRUE(mLevel->mBonusCreator->mShieldFitted);
}

TEST_F(LevelStateTest, LauncherSlotsShowTheRocketTypes)
{
    enter({item(ITEM_LAUNCHER_01, CATEGORY_LAUNCHER)});
    EXPECT_EQ(mLevel->mLauncherSlot, 0);
    UILevel& hud = *mLevel->mUiLevel;
    EXPECT_EQ(hud.getSlot(1)->mCount, 5);
    EXPECT_EQ(hud.getSlot(2)->mCount, 3);
    EXPECT_EQ(hud.getSlot(3)->mCount, -1);
    EXPECT_EQ(hud.getSlot(1)->mIcon, ResourceManager::instance()->getSprite("icon-rocket"));
    EXPECT_EQ(mLevel->mSavedRocketCounts[1], 3);
    EXPECT_EQ(mLevel->mSavedRocketCounts[2], -1);
    MissileList& rockets = *ResourceManager::instance()->getLauncher(ITEM_LAUNCHER_01);
    EXPECT_FLOAT_EQ(rockets[1]->mTimer, 2.5f);

    EXPECT_TRUE(mLevel->selectLauncherSlot(1));
    EXPECT_FLOAT_EQ(mFitted[0]->shotDelay, 1.5f);
    EXPECT_FALSE(mLevel->selectLauncherSlot(2));
    EXPECT_EQ(mLevel->mLauncherSlot, 1);
}

TEST_F(LevelStateTest, ALauncherWithoutRocketTypesIsReported)
{
    enter({item(ITEM_LAUNCHER_03, CATEGORY_LAUNCHER)});
    EXPECT_EQ(mLevel->mLauncherSlot, -1);
    EXPECT_EQ(mLevel->mUiLevel->getSlot(1)->mCount, -1);
    const auto messages = logMessages();
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "WARNING: launcher launcher-03 has no rocket types in weapons-user.xml"),
              messages.end());
}

}  // namespace

namespace {

using levelstatetest::LevelStateTest;

TEST_F(LevelStateTest, AHintPictureWaitsForTheHintBoxExceptAfterARestart)
{
    folder().writeText("data\\config\\info.xml", R"(<root><sprites>
  <sprite name="info-7" file="data\images\icon.png"/>
</sprites></root>)");
    ResourceManager::instance()->load("data\\config\\info.xml");
    enter({});
    EXPECT_NE(mLevel->findModifierById("show-info-box"), nullptr);
    EXPECT_NE(mLevel->findModifierById("timer-off-auto-generate-enemy"), nullptr);
    EXPECT_FALSE(mLevel->mAutoGenerate);
    // No music yet: it starts with the hint box.
    EXPECT_EQ(Stream::instance()->getChannel("one"), 0u);
    mLevel.reset();

    // A restart: no hint, the saved counts and checkpoints stay, and the
    // saved shield and energy damage is taken.
    Property::setInt("damaged-shield", 50);
    Property::setInt("damaged-energy", 25);
    makeLevel({item(ITEM_SHIELD_01, CATEGORY_SHIELD), item(ITEM_LAUNCHER_01, CATEGORY_LAUNCHER)});
    mLevel->mRestarted = true;
    mLevel->mSavedRocketCounts[0] = 2;
    mLevel->setCheckpoints({{90, Checkpoint{}}});
    mLevel->enter();
    EXPECT_EQ(mLevel->findModifierById("show-info-box"), nullptr);
    EXPECT_EQ(mLevel->mSavedRocketCounts[0], 2);
    ASSERT_EQ(mLevel->mCheckpoints.size(), 1u);
    EXPECT_EQ(mLevel->mCheckpoints.count(90), 1u);
    EXPECT_EQ(mLevel->mUiLevel->mShield->getValue(), 3315);
    EXPECT_EQ(mLevel->mUiLevel->mEnergy->getValue(), 6120 - 1530);
    Property::setInt("damaged-shield", 0);
    Property::setInt("damaged-energy", 0);
}

TEST_F(LevelStateTest, AMissingOrBrokenLevelFileEndsTheProgramNamingIt)
{
    const std::string file = "data\\config\\levels\\level-07.xml";
    const std::filesystem::path onDisk = folder().path() / "data/config/levels/level-07.xml";
    enum class Kind { Missing, Broken, Folder, Empty };
    struct Case {
        Kind kind;
        // The first line of the report; "" where the parser's own words
        // only need to name the file.
        std::string reason;
    };
    const Case cases[] = {
        {Kind::Missing, ""},
        {Kind::Broken, ""},
        {Kind::Folder, "Not a regular file \"" + file + "\""},
        {Kind::Empty, "Empty file \"" + file + "\""},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(onDisk);
        if (c.kind == Kind::Broken)
            folder().writeText(file, "<root><enemy name=\"x\"</root>");
        else if (c.kind == Kind::Empty)
            folder().writeText(file, "");
        else if (c.kind == Kind::Folder)
            std::filesystem::create_directories(onDisk);
        makeLevel({});
        mLevel->mWorld = LevelWorld::instance();
        const std::string last = fatalMessage([&] { mLevel->loadLevelFile(); });
        if (!c.reason.empty()) {
            EXPECT_EQ(last, c.reason);
        }
        const auto lines = logLines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("level-07.xml") != std::string::npos;
        })) << static_cast<int>(c.kind);
    }
}

// A broken installation file ends the program when the level loads, with
// the line the creator gives, also when the start passed its installation;
// a sound one is read then and once: the installation that arrives later is
// built from what was read, with the file gone from the disk.
TEST_F(LevelStateTest, TheLevelReadsItsInstallationFilesWhenItLoads)
{
    const std::string turret = "data\\config\\platforms\\turret.xml";
    folder().writeText(turret, R"(<root><platform type="platform">
  <explosionable><zone action="blast"><explosion x="1"/></zone></explosionable>
</platform></root>)");
    for (const float start : {0.0f, 60.0f}) {
        makeLevel({});
        mLevel->mWorld = LevelWorld::instance();
        mLevel->mMissionTime = start;
        EXPECT_EQ(fatalMessage([&] { mLevel->loadLevelFile(); }),
                  "Can't find sprite resource \"\" (data\\config\\platforms\\turret.xml, zone \"blast\")")
            << start;
    }

    folder().writeText(turret, R"(<root><platform type="platform" id="as-loaded"/></root>)");
    makeLevel({});
    mLevel->mWorld = LevelWorld::instance();
    mLevel->loadRandomEnemyDescriptions();
    mLevel->loadLevelFile();
    folder().remove(turret);
    mLevel->updatePlatformSchedule(51.0f);
    ASSERT_EQ(mLevel->mPlatforms.size(), 2u);
    EXPECT_EQ(mLevel->mPlatforms.front()->mName, "as-loaded");
}

// When the level loads, also when the start has passed the wave: not when
// its wave comes.
TEST_F(LevelStateTest, AWaveOfATypeNoCreatorKnowsEndsTheLoadNamingTypeAndFile)
{
    folder().writeText("data\\config\\levels\\level-07.xml",
                       R"(<root><enemy name="nowhere-ship" delay="0" duration="1" interval="1"/></root>)");
    for (const float start : {0.0f, 500.0f}) {
        makeLevel({});
        mLevel->mWorld = LevelWorld::instance();
        mLevel->mMissionTime = start;
        EXPECT_EQ(fatalMessage([&] { mLevel->loadLevelFile(); }),
                  "Can not create enemy \"nowhere-ship\" of data\\config\\levels\\level-07.xml: no such enemy type")
            << start;
    }
}

// A name as long as a broken file may hold is quoted cut in every line:
// the log and the terminal get its first 80 characters, not megabytes.
TEST_F(LevelStateTest, ALongEnemyNameIsQuotedCut)
{
    const std::string name(1 << 20, 'x');
    folder().writeText("data\\config\\levels\\level-07.xml",
                       "<root><enemy name=\"" + name + "\" delay=\"0\" duration=\"1\" interval=\"0\"/></root>");
    makeLevel({});
    mLevel->mWorld = LevelWorld::instance();
    const std::string cut = "\"" + name.substr(0, 80) + "...\"";
    const std::string fatal = fatalMessage([&] { mLevel->loadLevelFile(); });
    EXPECT_TRUE(fatal == "Can not create enemy " + cut + " of data\\config\\levels\\level-07.xml: no such enemy type")
        << fatal.substr(0, 200);
    const auto lines = logLines();
    for (const std::string& line : lines)
        EXPECT_LT(line.size(), 400u) << line.substr(0, 200);
}

// A wave's times are read once, by the reader its description is read
// with: the late start compares what the wave then runs by. "200000px" is
// the bound, with one warning, as "200000" would be.
TEST_F(LevelStateTest, AWaveTimeIsReadOnceAndTheLateStartComparesIt)
{
    folder().writeText("data\\config\\levels\\level-07.xml",
                       R"(<root><enemy name="stone" delay="200000px" duration="5" interval="1"/></root>)");
    makeLevel({});
    mLevel->mWorld = LevelWorld::instance();
    mLevel->mMissionTime = 50.0f;
    mLevel->loadRandomEnemyDescriptions();
    mLevel->loadLevelFile();
    ASSERT_EQ(mLevel->mWaves.size(), 1u);
    const EnemyDescription& wave = *mLevel->mWaves.front();
    EXPECT_FLOAT_EQ(wave.mDelay, 100000.0f);
    EXPECT_FLOAT_EQ(wave.mDuration, 5.0f);
    EXPECT_FLOAT_EQ(wave.mTimeOffset, 0.0f);
    const auto messages = logMessages();
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) {
                                return m.rfind("WARNING: data\\config\\levels\\level-07.xml: ", 0) == 0 &&
                                       m.find("\"200000px\"") != std::string::npos;
                            }),
              1);
}

// The mission clock is a float: from 131,072 s on it stands still, so a time
// a level file sets beyond 100,000 s would never come. Each such time is
// kept at the bound with a warning naming the file, as other numbers are;
// a time before the start is 0.
TEST_F(LevelStateTest, LevelTimesStayWithinWhatTheMissionClockReaches)
{
    folder().writeText("data\\config\\levels\\level-07.xml", R"(<root>
  <checkpoint>
    <value seconds="5000000" x="1" y="1"/>
    <value seconds="20" x="2" y="2"/>
  </checkpoint>
  <platform name="turret.xml" delay="10000000" speed="30" x="100" y="-50"/>
  <platform name="early.xml" delay="-5" speed="30" x="100" y="-50"/>
  <bonus name="shield" delay="200000"/>
  <enemy name="stone" delay="1e7" duration="1000001" interval="1"/>
  <enemy name="stone" delay="100000" duration="100000" interval="1"/>
</root>
)");
    makeLevel({});
    mLevel->mWorld = LevelWorld::instance();
    mLevel->loadRandomEnemyDescriptions();
    mLevel->loadLevelFile();

    std::vector<int> seconds;
    for (const auto& [time, checkpoint] : mLevel->mCheckpoints)
        seconds.push_back(time);
    EXPECT_EQ(seconds, (std::vector<int>{20, 100000}));
    ASSERT_EQ(mLevel->mPlatformSchedule.size(), 2u);
    EXPECT_FLOAT_EQ(mLevel->mPlatformSchedule[0]->mDelay, 100000.0f);
    EXPECT_FLOAT_EQ(mLevel->mPlatformSchedule[1]->mDelay, 0.0f);
    EXPECT_FLOAT_EQ(mLevel->mBonusCreator->mSchedule.at("shield")->mPeriod, 100000.0f);
    ASSERT_EQ(mLevel->mWaves.size(), 2u);
    for (const EnemyDescription* wave : mLevel->mWaves) {
        EXPECT_FLOAT_EQ(wave->mDelay, 100000.0f) << wave->mName;
        EXPECT_FLOAT_EQ(wave->mDuration, 100000.0f) << wave->mName;
    }

    const char* const outside[] = {"seconds \"5000000\"", "delay \"10000000\"", "delay \"-5\"",
                                   "delay \"200000\"",    "delay \"1e7\"",      "duration \"1000001\""};
    const auto messages = logMessages();
    for (const char* value : outside) {
        EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                                [&](const std::string& m) {
                                    return m.rfind("WARNING: data\\config\\levels\\level-07.xml: ", 0) == 0 &&
                                           m.find(value) != std::string::npos &&
                                           m.find("is outside 0 to 100000") != std::string::npos;
                                }),
                  1)
            << value;
    }
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) { return m.find("WARNING") != std::string::npos; }),
              6)
        << "the bound itself is a time a level may set";
}

}  // namespace

// The HUD's column at the screen's left is open sky for the mission: enemies
// and shots fly there, drawn over the backdrop, whose still picture (from
// the shipped backdrop file) hides the twinkles in the column; the HUD draws
// nothing opaque over them but its own bars and slots.
namespace {

namespace fs = std::filesystem;
using levelstatetest::LevelStateTest;

// Where the HUD's panels stand in the column, and where a few things fly
// between its bars and slots.
constexpr float kColumnLeft = 3.0f;
constexpr float kColumnRight = 78.0f;
constexpr float kColumnTop = 13.0f;
constexpr float kColumnBottom = 560.0f;
constexpr float kInColumnX = 40.0f;

class LevelHudColumnTest : public LevelStateTest
{
protected:
    // Mission 7's shipped still pictures, with their images, in the plainest
    // backdrop; their sprite names.
    std::vector<std::string> useShippedStillPictures()
    {
        const fs::path shipped = fs::path(ZARVO_GAME_DIR) / "data";
        pugi::xml_document backdrop;
        pugi::xml_document registry;
        EXPECT_TRUE(backdrop.load_file((shipped / "config" / "levels" / "pure-space-level-07.xml").c_str()));
        EXPECT_TRUE(registry.load_file((shipped / "config" / "levels" / "level-07-resource.xml").c_str()));
        std::ostringstream pictures;
        std::ostringstream sprites;
        std::vector<std::string> names;
        for (pugi::xml_node picture : backdrop.child("root").children("picture")) {
            picture.print(pictures);
            names.push_back(picture.attribute("name").as_string());
            const pugi::xml_node sprite =
                registry.child("root").child("sprites").find_child_by_attribute("sprite", "name", names.back().c_str());
            EXPECT_TRUE(sprite) << names.back();
            sprite.print(sprites);
            std::string file = sprite.attribute("file").as_string();
            std::replace(file.begin(), file.end(), '\\', '/');
            fs::copy_file(fs::path(ZARVO_GAME_DIR) / file, folder().path() / file, fs::copy_options::overwrite_existing);
        }
        folder().writeText("data\\config\\levels\\pure-space-level-07.xml",
                           "<root name=\"fog\">" + pictures.str() + "</root>");
        folder().writeText("data\\config\\column.xml", R"(<root><sprites>
  <sprite name="column-enemy" file="data\images\column-enemy.png"/>
  <sprite name="column-shot" file="data\images\column-shot.png"/>
)" + sprites.str() + "</sprites></root>");
        folder().writePng("data\\images\\column-enemy.png", 24, 24);
        folder().writePng("data\\images\\column-shot.png", 6, 12);
        // The shipped frame, see-through between its outlines.
        fs::copy_file(shipped / "images" / "ui-level.png", folder().path() / "data" / "images" / "ui.png",
                      fs::copy_options::overwrite_existing);
        ResourceManager::instance()->load("data\\config\\column.xml");
        return names;
    }
};

TEST_F(LevelHudColumnTest, EnemiesAndShotsUnderTheHudShowOverTheBackdropsStillPicture)
{
    const std::vector<std::string> names = useShippedStillPictures();
    ASSERT_EQ(names.size(), 1u) << "mission 7's backdrop has one still picture";
    enter({});
    ResourceManager* resources = ResourceManager::instance();
    const HTEXTURE picture = resources->getSprite(names.front())->GetTexture();
    const HTEXTURE enemyLook = resources->getSprite("column-enemy")->GetTexture();
    const HTEXTURE shotLook = resources->getSprite("column-shot")->GetTexture();

    auto enemy = std::make_shared<Enemy>();
    enemy->setSprite("column-enemy");
    enemy->setPosition(kInColumnX, 380.0f);
    mLevel->mEnemies.push_back(enemy);
    // Still: a player's shot and an enemy's, apart from the enemy.
    mLevel->mPlayerShots.push_back(new TestShot(kInColumnX, 450.0f, 270.0f, 0.0f, 1.0f, "column-shot"));
    mLevel->mEnemyShots.push_back(new TestShot(kInColumnX, 520.0f, 90.0f, 0.0f, 1.0f, "column-shot"));

    DrawnTexels texels;
    int hidden = 0;
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE(frame);
        // The twinkles fall on between the frames.
        for (const auto& construction : mLevel->mConstructions)
            construction->update(0.05f);
        newScene();
        mLevel->render();
        const auto& drawn = calls();
        const auto pictureCall = std::find_if(drawn.begin(), drawn.end(),
                                              [&](const hgetest::DrawCall& call) { return call.tex == picture; });
        ASSERT_NE(pictureCall, drawn.end()) << "the still picture is not drawn";
        std::vector<std::size_t> objects;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i].tex == enemyLook || drawn[i].tex == shotLook)
                objects.push_back(i);
        }
        ASSERT_EQ(objects.size(), 3u) << "the enemy and both shots are drawn";
        ASSERT_LT(static_cast<std::size_t>(pictureCall - drawn.begin()), objects.front())
            << "the still picture comes over the game objects";

        // The twinkles in the column are drawn first and hidden by the picture.
        for (auto call = drawn.begin(); call != pictureCall; ++call) {
            if (call->kind != hgetest::DrawCall::Line)
                continue;
            for (int end = 0; end < 2; ++end) {
                const float x = call->v[end].x;
                const float y = call->v[end].y;
                if (x < kColumnLeft || x >= kColumnRight || y < kColumnTop || y >= kColumnBottom)
                    continue;
                ++hidden;
                ASSERT_TRUE(texels.opaqueAt(*pictureCall, x, y)) << "a twinkle shows at " << x << "," << y;
            }
        }
        // Nothing after an object hides its middle.
        for (std::size_t object : objects) {
            const hgeVertex* corners = drawn[object].v;
            const float x = (corners[0].x + corners[2].x) / 2.0f;
            const float y = (corners[0].y + corners[2].y) / 2.0f;
            ASSERT_GE(x, kColumnLeft);
            ASSERT_LT(x, kColumnRight);
            for (std::size_t later = object + 1; later < drawn.size(); ++later) {
                ASSERT_FALSE(texels.opaqueAt(drawn[later], x, y))
                    << "call " << later << " covers the object of call " << object << " at " << x << "," << y;
            }
        }
    }
    EXPECT_GT(hidden, 100);
}

// The twinkles fall over the screen's whole width, the HUD's column too
// (there the still picture hides them), and never off it. They are the
// level's only lines, all drawn before the HUD; a twinkle's triangle
// reaches a pixel either side of its point.
TEST_F(LevelHudColumnTest, TheTwinklesSpanTheScreensWidth)
{
    enter({});
    Cosmos* twinkles = nullptr;
    for (const auto& construction : mLevel->mConstructions) {
        if (auto* cosmos = dynamic_cast<Cosmos*>(construction.get()))
            twinkles = cosmos;
    }
    ASSERT_NE(twinkles, nullptr);
    const HTEXTURE hudFrame = ResourceManager::instance()->getSprite("ui-level")->GetTexture();

    float leftmost = 1024.0f;
    float rightmost = 0.0f;
    // Long enough for every point to fall off the bottom and start again at
    // a new place many times over.
    for (int frame = 0; frame < 200; ++frame) {
        SCOPED_TRACE(frame);
        twinkles->update(1.0f);
        newScene();
        mLevel->render();
        const auto& drawn = calls();
        const auto hud = std::find_if(drawn.begin(), drawn.end(),
                                      [&](const hgetest::DrawCall& call) { return call.tex == hudFrame; });
        ASSERT_NE(hud, drawn.end()) << "the HUD's frame is not drawn";
        int lines = 0;
        for (auto call = drawn.begin(); call != drawn.end(); ++call) {
            if (call->kind != hgetest::DrawCall::Line)
                continue;
            ASSERT_LT(call, hud) << "a line over the HUD";
            ++lines;
            for (int end = 0; end < 2; ++end) {
                leftmost = std::min(leftmost, call->v[end].x + 1.0f);
                rightmost = std::max(rightmost, call->v[end].x - 1.0f);
            }
        }
        ASSERT_EQ(lines, Cosmos::kPoints * 3);
        ASSERT_GE(leftmost, 0.0f) << "a twinkle left of the screen";
        ASSERT_LE(rightmost, 1024.0f) << "a twinkle right of the screen";
    }
    // From the screen's left edge to its right one.
    EXPECT_LT(leftmost, 8.0f);
    EXPECT_GT(rightmost, 1016.0f);
}

}  // namespace
