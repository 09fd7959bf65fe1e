#include "helper/utilslevel.h"

#include "helper/datanumber.h"

#include "enemy/enemydescription.h"
#include "game.h"
#include "helper/utilsshape.h"
#include "level/wavewatch.h"

#include <pugixml.hpp>

#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace Utils {

StartOffsetPlacement advanceByStartOffset(float initial, float speed, float firstDelay,
                                          float height, float pause, float startOffset)
{
    StartOffsetPlacement placement;
    if (firstDelay >= startOffset) {
        placement.position = initial;
        placement.wait = firstDelay - startOffset;
        return placement;
    }
    float d = startOffset - firstDelay;
    // One crossing covers the object and the 768 pixels of the screen.
    const float crossing = (height + 768.0f) / speed;
    // Bounded: a level never starts more than a few crossings late, and a
    // speed of 0 or below must not loop for ever.
    for (int i = 0; i < 20; ++i) {
        if (d <= crossing) {
            placement.position = d * speed;
            return placement;
        }
        d -= crossing;
        // The pause is only compared with what is left, never taken off it.
        if (d <= pause) {
            placement.position = initial;
            placement.wait = pause - d;
            return placement;
        }
    }
    return StartOffsetPlacement{};
}

// The most common delay between an enemy's shots in the level files.
constexpr float kDefaultEnemyShotDelay = 1.5f;

// Junk ("nan", "12px", 1e30) gives 0 with a warning, so that no wave
// carries a number that poisons every later sum.
float readNumber(const pugi::xml_node& element, const char* name)
{
    return DataNumber::readAny(element, name);
}

namespace {

// Level files keep their curves in the folder of the first planet.
std::string curvePath(const char* name)
{
    const std::string text = name;
    return text.empty() ? text : "14\\" + text;
}

}  // namespace

std::unique_ptr<EnemyDescription> readEnemyDescription(const pugi::xml_node& element)
{
    auto description = std::make_unique<EnemyDescription>();
    const Game* game = Game::instance();
    description->mName = element.attribute("name").value();
    description->mWeapon = element.attribute("weapon").value();
    description->mDelay = DataNumber::readLevelTime(element, "delay");
    description->mEngine = element.attribute("engine").value();
    description->mDuration = DataNumber::readLevelTime(element, "duration");
    description->mTimeOffset = 0.0f;
    description->mHealth = game->decreaseByDifficulty(readNumber(element, "health"));
    description->mInterval = readNumber(element, "interval");
    description->mSpawnTimer = description->mInterval + 1.0f;
    description->mSpeed = readNumber(element, "speed");
    description->mCurve = curvePath(element.attribute("curve").value());
    description->mCurveEx = curvePath(element.attribute("curveex").value());
    description->mBehaviour = element.attribute("behaviour").value();
    description->mSprite = element.attribute("sprite").value();
    description->mExplosion = element.attribute("explosion").value();
    description->mAngle = readNumber(element, "angle");
    description->mScale = readNumber(element, "scale");
    description->mRadius = readNumber(element, "radius");
    description->mShape = element.attribute("shape").value();
    if (element.attribute("delayBeforGoAway")) {
        description->mDelayBeforeGoAway = readNumber(element, "delayBeforGoAway");
    }
    description->mMusic = element.attribute("music").value();
    if (const pugi::xml_attribute bonus = element.attribute("bonus")) {
        description->mBonus = bonus.as_bool();
    }
    if (!description->mShape.empty()) {
        loadShapePoints(description->mShapePoints, description->mShape);
    }
    // An enemy without a weapon has no delay; a shooter's unreadable one is
    // an ordinary shooter's.
    const float shotDelay =
        element.attribute("shotDelay") ? DataNumber::readDelay(element, "shotDelay", kDefaultEnemyShotDelay) : 0.0f;
    description->mShotDelay = game->increaseByDifficulty(shotDelay);
    return description;
}

void extendWave(WaveWatch& waves, float seconds, bool force)
{
    const std::vector<EnemyDescription*>& found = waves.waves();
    if (found.empty()) {
        return;
    }
    EnemyDescription& description = *found.back();
    if (force || description.mDelay + description.mDuration - 1.0f <= description.mClock) {
        description.mDuration += seconds;
    }
}

}  // namespace Utils
