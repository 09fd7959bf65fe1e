// The level's description files: the level file with its checkpoints,
// installations, bonuses and waves, and the two random-enemy files.
#include "state/levelstate.h"

#include "helper/datanumber.h"

#include "brief/itemdata.h"
#include "enemy/enemydescription.h"
#include "enemy/platformplacement.h"
#include "game.h"
#include "helper/enum.h"
#include "helper/utilslevel.h"
#include "helper/utilstext.h"
#include "helper/utilsxml.h"
#include "levelworld.h"
#include "log.h"
#include "bonus/bonuscreator.h"

#include <pugixml.hpp>

#include <algorithm>
#include <string_view>

namespace {

std::string levelFilePath(int levelNumber)
{
    return "data\\config\\levels\\level-" + LevelState::levelText(levelNumber) + ".xml";
}

const char* const kRandomDescriptions = "data\\config\\enemy-random-description.xml";
const char* const kRandomEnemies = "data\\config\\enemy-random.xml";
// Where a random enemy comes from, for the fatal lines about it.
const char* const kRandomWhere = " (data\\config\\enemy-random.xml, level ";

// True when the first character is one of 1, t, T, y, Y.
bool readFlag(const pugi::xml_node& element, const char* name)
{
    const char first = element.attribute(name).value()[0];
    return first == '1' || first == 't' || first == 'T' || first == 'y' || first == 'Y';
}

// The child of the root that holds this level: its "id" is the plain number.
pugi::xml_node levelElement(const pugi::xml_document& document, int levelNumber)
{
    const std::string id = std::to_string(levelNumber);
    for (const pugi::xml_node& element : document.child("root").children()) {
        if (element.type() == pugi::node_element && id == element.attribute("id").value())
            return element;
    }
    return {};
}

// The difficulty as the scaling rules see it: 1 (the base) changes nothing.
bool scaled(float difficulty)
{
    return static_cast<int>(difficulty) != 1;
}

float readValue(const pugi::xml_node& behaviour, const char* name)
{
    return Utils::readNumber(behaviour.child(name), "value");
}

constexpr int kFinalLevel = 14;

}  // namespace

std::unique_ptr<EnemyDescription> LevelState::readLevelEnemy(const pugi::xml_node& element, float startOffset) const
{
    std::unique_ptr<EnemyDescription> description = Utils::readEnemyDescription(element);
    fitLevelEnemy(*description, element, startOffset);
    return description;
}

void LevelState::fitLevelEnemy(EnemyDescription& wave, const pugi::xml_node& element, float startOffset) const
{
    const float difficulty = Game::instance()->mDifficulty;
    wave.mSource = levelFilePath(mLevelNumber);

    // A level's curves live in its own folder.
    const std::string folder = levelText(mLevelNumber) + "\\";
    const std::string curve = element.attribute("curve").value();
    const std::string curveEx = element.attribute("curveex").value();
    wave.mCurve = curve.empty() ? curve : folder + curve;
    wave.mCurveEx = curveEx.empty() ? curveEx : folder + curveEx;

    if (readFlag(element, "dependDifficulty"))
        wave.mInterval += (difficulty - 1.0f) / 10.0f;
    wave.mSpawnTimer = wave.mInterval + 1.0f;

    if (startOffset >= wave.mDelay) {
        const float late = startOffset - wave.mDelay;
        wave.mDuration -= late;
        wave.mTimeOffset = late;
    }
    wave.mClock = startOffset;
}

void LevelState::loadLevelFile()
{
    const float start = mMissionTime;
    const std::string path = levelFilePath(mLevelNumber);
    const auto document = Utils::loadXmlDocument(path);
    const DataNumber::FileScope numbersOf(path);
    const pugi::xml_node root = document->child("root");

    if (!mRestarted) {
        for (const pugi::xml_node& value : root.child("checkpoint").children("value")) {
            Checkpoint checkpoint;
            checkpoint.mX = Utils::readNumber(value, "x");
            checkpoint.mY = Utils::readNumber(value, "y");
            mCheckpoints[static_cast<int>(DataNumber::readLevelTime(value, "seconds"))] = checkpoint;
        }
    }

    for (const pugi::xml_node& platform : root.children("platform")) {
        // Read now, also when the start passed it: the level's files are
        // checked whole, whatever the start.
        const pugi::xml_document& description = mLevelFiles.read(platform.attribute("name").value());
        const float delay = DataNumber::readLevelTime(platform, "delay");
        if (delay < start)
            continue;
        auto placement = std::make_unique<PlatformPlacement>();
        placement->mX = Utils::readNumber(platform, "x");
        placement->mY = Utils::readNumber(platform, "y");
        placement->mDelay = delay;
        placement->mSpeed = Utils::readNumber(platform, "speed");
        placement->mClock = start;
        placement->mFileName = platform.attribute("name").value();
        placement->mDescription = &description;
        mPlatformSchedule.push_back(std::move(placement));
    }

    const ItemData* launcher = findFittedLauncher();
    const int launcherId = launcher ? launcher->id : -1;
    for (const pugi::xml_node& bonus : root.children("bonus")) {
        // What it drops is read whatever the start and the launcher.
        mLevelFiles.readBonus(bonus.attribute("name").value());
        const float delay = DataNumber::readLevelTime(bonus, "delay");
        if (delay < start)
            continue;
        const std::string name = bonus.attribute("name").value();
        const int count = DataNumber::readQuantity(bonus, "quantity", 1);
        // Only the launcher that fires them needs these.
        if (name == "bomb" && launcherId != ITEM_LAUNCHER_03)
            continue;
        if (name == "deflatener" && launcherId != ITEM_LAUNCHER_04)
            continue;
        mBonusCreator->scheduleBonus(delay - start, name, count);
    }

    // The final mission ends only through its director.
    if (mLevelNumber == kFinalLevel && !root.find_child_by_attribute("enemy", "name", "sequence-enemy"))
        LOG_WARNING(path << ": no \"sequence-enemy\" wave: the final battle has no director and no ending");
    for (const pugi::xml_node& element : root.children("enemy")) {
        // Its times are read once, with the rest of it: what the late start
        // compares is what the wave runs by, and a bad time is said once.
        std::unique_ptr<EnemyDescription> wave = Utils::readEnemyDescription(element);
        // Its type and the files it reads while it runs, read also when the
        // start passed it, as the installations' files.
        mLevelFiles.readWave(element, levelText(mLevelNumber) + "\\", path);
        const float delay = wave->mDelay;
        const float duration = wave->mDuration;
        // A late start skips the waves it passed, never the director: without
        // it the final battle would have no steps and no end. One started
        // late begins at once, as if its time had just come.
        const bool director = std::string_view(element.attribute("name").value()) == "sequence-enemy";
        if (start > delay + duration && !director)
            continue;
        fitLevelEnemy(*wave, element, director ? std::min(start, delay) : start);
        if (wave->mInterval <= 0.0f && wave->mDuration > 0.0f) {
            LOG_WARNING(path << ": enemy " << DataNumber::key(wave->mName)
                             << " has no interval and spawns every frame");
        }
        if (wave->mName == "sequence-enemy") {
            // Steps are read as the level's own waves (its curve folder, its
            // file named in reports), each with its clock at 0: a step's wave
            // starts when the director starts it.
            for (const pugi::xml_node& step : element.children("enemy")) {
                EnemyDescription* member = readLevelEnemy(step, 0.0f).release();
                if (const pugi::xml_node child = step.child("child"))
                    member->mChildren.push_back(readLevelEnemy(child, 0.0f).release());
                wave->mChildren.push_back(member);
            }
        }
        mWaves.push_back(wave.release());
    }
    mWorld->mWaves = &mWaves;

    const auto random = Utils::loadXmlDocument(kRandomEnemies);
    const DataNumber::FileScope randomNumbersOf(kRandomEnemies);
    for (const pugi::xml_node& enemy : levelElement(*random, mLevelNumber).children("enemy"))
        mRandomEnemies.push_back(findRandomEnemy(enemy.attribute("name").value(), enemy.attribute("behaviour").value()));
    readRandomEnemyFiles();
    for (const auto& [name, entry] : mBonusCreator->mSchedule)
        mLevelFiles.readBonus(name);
}

RandomEnemyEntry LevelState::findRandomEnemy(const std::string& name, const std::string& behaviours) const
{
    RandomEnemyEntry entry{name, {}};
    std::vector<std::string> names;
    Utils::split(behaviours, ",", names);
    // An entry without behaviours is never generated.
    if (names.empty())
        return entry;
    const auto group = mDescriptionEnemyMap.find(name);
    if (group == mDescriptionEnemyMap.end())
        LOG_FATAL("Can not find nameEnemy=" << DataNumber::quoted(name) << " in mDescriptionEnemyMap"
                  << kRandomWhere << mLevelNumber << ")");
    for (const std::string& behaviour : names) {
        const auto found = group->second.find(behaviour);
        if (found == group->second.end())
            LOG_FATAL("Can not find behaviour=" << DataNumber::quoted(behaviour) << " in mDescriptionEnemyMap"
                      << kRandomWhere << mLevelNumber << ")");
        entry.mChoices.push_back({behaviour, found->second.get()});
    }
    return entry;
}

void LevelState::readRandomEnemyFiles()
{
    for (const auto& [group, behaviours] : mDescriptionEnemyMap) {
        for (const auto& [behaviour, pattern] : behaviours) {
            if (behaviour != kRandomDistractShips) {
                mLevelFiles.readWave(*pattern, kRandomDescriptions);
                continue;
            }
            // Its waves fly the stock curves in turn.
            for (int curve = 1; curve <= kRandomDistractCurves; ++curve) {
                std::unique_ptr<EnemyDescription> wave = EnemyDescription::copyTemplate(*pattern);
                wave->mCurve = randomDistractCurve(curve);
                mLevelFiles.readWave(*wave, kRandomDescriptions);
            }
        }
    }
}

void LevelState::loadRandomEnemyDescriptions()
{
    const float difficulty = Game::instance()->mDifficulty;
    const auto document = Utils::loadXmlDocument(kRandomDescriptions);
    const DataNumber::FileScope numbersOf(kRandomDescriptions);
    for (const pugi::xml_node& enemy : levelElement(*document, mLevelNumber).children("enemy")) {
        auto& group = mDescriptionEnemyMap[enemy.attribute("name").value()];
        for (const pugi::xml_node& behaviour : enemy.children("behaviour")) {
            auto description = std::make_unique<EnemyDescription>();
            description->mName = behaviour.attribute("name").value();
            description->mClock = readValue(behaviour, "timer");
            description->mDelay = readValue(behaviour, "delay");
            description->mDuration = readValue(behaviour, "duration");
            float health = readValue(behaviour, "health");
            float shotDelay = readValue(behaviour, "shotDelay");
            if (scaled(difficulty)) {
                // The easiest setting would leave no health at all: such an
                // enemy would die unhit when it leaves the screen.
                health = std::max(1.0f, health - health * difficulty / 5.0f);
                shotDelay += difficulty - 1.0f;
            }
            description->mHealth = health;
            description->mShotDelay = shotDelay;
            description->mInterval = readValue(behaviour, "interval");
            description->mSpawnTimer = description->mInterval + 1.0f;
            description->mSpeed = readValue(behaviour, "speed");
            description->mSprite = behaviour.child("sprite").attribute("value").value();
            description->mExplosion = behaviour.child("nameExplosion").attribute("value").value();
            description->mWeapon = behaviour.child("nameWeapon").attribute("value").value();
            // The first template of a pair stays.
            group.try_emplace(behaviour.attribute("name").value(), std::move(description));
        }
    }
}
