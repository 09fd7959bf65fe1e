// Waves, random enemies, the installation schedule, the enemies' update and
// deaths, and the hovering groups of the distract ships.
#include "state/levelstate.h"

#include "enemy/compositeenemy.h"

#include "bonus/bonus.h"
#include "bonus/bonuscreator.h"
#include "enemy/abstractenemy.h"
#include "enemy/behaviour/curve.h"
#include "enemy/compositeenemy.h"
#include "enemy/distractship.h"
#include "enemy/enemydescription.h"
#include "enemy/platformplacement.h"
#include "explosion/explosion.h"
#include "explosion/explosionrequest.h"
#include "helper/datanumber.h"
#include "helper/enemycreator.h"
#include "helper/explosioncreator.h"
#include "helper/platformcreator.h"
#include "helper/stream.h"
#include "helper/utilsgeometry.h"
#include "helper/utilstext.h"
#include "levelworld.h"
#include "log.h"
#include "platform/abstractplatform.h"

#include <hge.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kMinimumGap = 1.3f;
constexpr float kEmptyListGap = 4.0f;

// The kind is part of the test because releaseEllipseEnemy() casts what passes to DistractShip.
bool isHovering(const AbstractEnemy& enemy)
{
    return enemy.mKind == AbstractEnemy::KindDistractShip && enemy.getBehaviourName() == "ellipse";
}

}  // namespace

void LevelState::updateWaves(float dt)
{
    for (auto it = mWaves.begin(); it != mWaves.end();) {
        EnemyDescription& wave = **it;
        wave.mClock += dt;
        if (wave.mClock >= wave.mDelay) {
            // The spawning frame adds nothing to the timer. With an interval of 1.0 and frames of
            // 0.25, a timer at 0 fills in four frames and the fifth spawns, so spawns are five
            // frames apart.
            if (wave.mSpawnTimer >= wave.mInterval) {
                wave.mSpawnTimer = 0.0f;
                if (!wave.mMusic.empty()) {
                    Stream* stream = Stream::instance();
                    stream->removeAllModifiers();
                    stream->fadeOutMusic(stream->getCurrentMusicName(), wave.mMusic, 100.0f);
                    stream->setCurrentMusic(wave.mMusic);
                    mCurrentTrack = wave.mMusic;
                }
                spawnWave(wave);
            } else {
                wave.mSpawnTimer += dt;
            }
        }
        // Measured from the end of the delay: with a delay of 2, a duration of 3 and an offset of
        // 0.5 the wave goes once its clock reaches 5.5. The test follows the spawn, so the last
        // frame can still bring enemies.
        if (wave.mClock - wave.mDelay >= wave.mDuration + wave.mTimeOffset) {
            EnemyDescription::deleteWave(*it);
            it = mWaves.erase(it);
        } else {
            ++it;
        }
    }
}

void LevelState::spawnWave(EnemyDescription& wave)
{
    EnemyList enemies = EnemyCreator::createEnemies(wave);
    for (const auto& enemy : enemies) {
        // A wave with its own music brings the mission's boss.
        if (!wave.mMusic.empty()) {
            // The raw pointer serves as an identity for logBossLeaving(), which drops the entry
            // before the enemy is erased.
            mBosses.emplace_back(enemy.get(), wave.mName);
            LOG_INFO("boss " << wave.mName << " arrived at " << static_cast<int>(mMissionTime) << " s");
        }
        enemy->mExplosions = &mExplosions;
        enemy->mEnemyShots = &mEnemyShots;
        enemy->mExtraPlayerShots = &mExtraPlayerShots;
    }
    mEnemies.splice(mEnemies.end(), enemies);
}

void LevelState::updatePlatformSchedule(float dt)
{
    for (auto it = mPlatformSchedule.begin(); it != mPlatformSchedule.end();) {
        PlatformPlacement& placement = **it;
        placement.mClock += dt;
        if (placement.mClock < placement.mDelay) {
            ++it;
            continue;
        }
        if (AbstractPlatform* platform = createPlatform(placement))
            mPlatforms.push_back(platform);
        it = mPlatformSchedule.erase(it);
    }
}

void LevelState::placeMapInstallation(const PlatformPlacement& placement)
{
    mPlatforms.push_back(createPlatform(placement));
}

// The caller takes over the raw pointer; both callers put it in mPlatforms, whose finished entries
// logicWorld() deletes. Until release() the unique_ptr keeps hold of it.
AbstractPlatform* LevelState::createPlatform(const PlatformPlacement& placement)
{
    std::unique_ptr<AbstractPlatform> platform = PlatformCreator::create(placement);
    platform->mExplosions = &mExplosions;
    platform->mShots = &mEnemyShots;
    platform->mUser = mUser.get();
    platform->mBonuses = &mBonuses;
    platform->mEnemies = &mEnemies;
    return platform.release();
}

void LevelState::updateEnemies(float dt)
{
    for (auto it = mEnemies.begin(); it != mEnemies.end();) {
        if (!*it) {
            ++it;
            continue;
        }
        AbstractEnemy& enemy = **it;
        const DataNumber::SourceScope from(enemy.mOrigin);
        enemy.fire(dt, mEnemyShots);
        enemy.update(dt);
        if (!enemy.mDead) {
            ++it;
            continue;
        }
        // From here on every use of the enemy has to come before erase(), which may drop the last
        // reference to it.
        const bool destroyed = MissionTally::isDestroyed(enemy);
        if (destroyed)
            ++mEnemiesDestroyed;
        logBossLeaving(enemy, destroyed);
        // Dead does not mean shot down: an enemy that leaves with health above 0 gets no explosion
        // and no bonus here. Composites are left out even at 0.
        if (enemy.mKind != AbstractEnemy::KindComposite && enemy.mHealth <= 0.0f) {
            ExplosionRequest request;
            request.x = enemy.mX;
            request.y = enemy.mY;
            request.texture = enemy.getTexture();
            request.name = enemy.mExplosionName;
            request.origin = enemy.mOrigin;
            request.points.push_back({0.0f, 0.0f, 0.0f});
            mExplosions.splice(mExplosions.end(), ExplosionCreator::create(request));
            if (Bonus* bonus = mBonusCreator->dropBonus(&enemy, static_cast<int>(mEnemies.size())))
                mBonuses.push_back(bonus);
        }
        mTally.enemyRemoved(enemy);
        it = mEnemies.erase(it);
    }

    // Random enemies fill a lull: the count is down to the lingering enemies, a wave is still
    // listed, and both switches allow it. The -1 asks for the gap to be worked out from the next
    // wave.
    if (static_cast<int>(mEnemies.size()) == mWorld->mLingeringEnemies && !mWaves.empty() && mAutoGenerate &&
        mWorld->mAutoGenerate) {
        generateRandomEnemies(-1.0f);
    }
}

void LevelState::logBossLeaving(const AbstractEnemy& enemy, bool destroyed)
{
    for (auto boss = mBosses.begin(); boss != mBosses.end(); ++boss) {
        if (boss->first != &enemy)
            continue;
        LOG_INFO("boss " << boss->second << (destroyed ? " shot down" : " gone") << " at "
                         << static_cast<int>(mMissionTime) << " s");
        mBosses.erase(boss);
        return;
    }
}

// Needs at least one wave. A delay of 10 with the clock at 7 gives 3; once the delay has passed
// the result is 0 or less.
float LevelState::gapBeforeNextWave() const
{
    const EnemyDescription& next = *mWaves.front();
    return next.mDelay - next.mClock;
}

void LevelState::generateRandomEnemies(float gap)
{
    if (gap < 0.0f)
        gap = mWaves.empty() ? kEmptyListGap : gapBeforeNextWave();
    if (gap < kMinimumGap || mRandomEnemies.empty())
        return;

    const RandomEnemyEntry& entry =
        mRandomEnemies[static_cast<std::size_t>(mHge->Random_Int(0, static_cast<int>(mRandomEnemies.size()) - 1))];
    if (entry.mChoices.empty())
        return;
    const RandomEnemyEntry::Choice& choice = entry.mChoices[static_cast<std::size_t>(
        mHge->Random_Int(0, static_cast<int>(entry.mChoices.size()) - 1))];
    const std::string& behaviour = choice.mBehaviour;
    const EnemyDescription& pattern = *choice.mPattern;
    if (pattern.mInterval <= 0.0f) {
        // Its waves would need a spawn count of remaining time / interval.
        LOG_WARNING("random enemy \"" << entry.mName << "\" behaviour \"" << behaviour
                                      << "\" has no interval above 0: skipped");
        return;
    }
    if (behaviour == kRandomDistractShips)
        insertDistractWaves(pattern);
    else
        insertRandomWaves(pattern);
}

void LevelState::insertRandomWaves(const EnemyDescription& pattern)
{
    const int n = mHge->Random_Int(2, 7);
    float remaining = mWaves.empty() ? kEmptyListGap : gapBeforeNextWave();
    if (remaining <= 0.0f)
        return;
    float start = 0.0f;
    auto position = mWaves.begin();
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<EnemyDescription> wave = EnemyDescription::copyTemplate(pattern);
        // A tiny interval from data makes a huge quotient: clamped before
        // it becomes an int.
        const int count =
            std::min(DataNumber::clampToInt(std::trunc(double(remaining) / pattern.mInterval), 0), mHge->Random_Int(5, 12));
        // Worked through with 6 seconds left, an interval of 0.5 and a draw of 8: the count is
        // min(12, 8) = 8, the length 8 * 0.5 - 0.1 = 3.9, and 2.1 seconds remain. The next wave
        // then gets a delay of 7.8, twice that length.
        const float length = static_cast<float>(count) * pattern.mInterval - 0.1f;
        if (length < remaining) {
            wave->mDuration = length;
            remaining -= length;
        } else {
            wave->mDuration = remaining;
            remaining = -1.0f;
        }
        wave->mDelay = start;
        // Moving past the new wave keeps the inserted ones in the order they are made, all ahead
        // of the waves already waiting. release() hands the wave to the list; updateWaves()
        // deletes it when it has run out.
        position = std::next(mWaves.insert(position, wave.release()));
        start += 2.0f * length;
    }
}

std::string LevelState::randomDistractCurve(int number)
{
    return "00-" + std::to_string(number);
}

void LevelState::insertDistractWaves(const EnemyDescription& pattern)
{
    int curve = mHge->Random_Int(1, kRandomDistractCurves);
    // The level sets the upper limit, held between 1 and 4: level 2 gives one or two waves, level
    // 9 up to four.
    const int n = mHge->Random_Int(1, std::clamp(mLevelNumber, 1, 4));
    float remaining = kEmptyListGap;
    if (!mWaves.empty()) {
        remaining = gapBeforeNextWave();
        if (remaining <= 0.0f)
            return;
    }
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<EnemyDescription> wave = EnemyDescription::copyTemplate(pattern);
        // A tiny interval from data makes a huge quotient: clamped before
        // it becomes an int.
        const int count =
            std::min(DataNumber::clampToInt(std::trunc(double(remaining) / pattern.mInterval), 0), mHge->Random_Int(5, 12));
        wave->mCurve = randomDistractCurve(curve);
        const float length = static_cast<float>(count) * pattern.mInterval - 0.1f;
        if (length < remaining) {
            wave->mDuration = length;
            remaining -= length;
            // Steps to the next curve and wraps round: the modulo turns the last number into 0 and
            // the + 1 makes it 1, so the result stays within 1 to kRandomDistractCurves.
            curve = curve % kRandomDistractCurves + 1;
        } else {
            wave->mDuration = remaining;
            remaining = -1.0f;
        }
        // Unlike in insertRandomWaves(), the waves end up in reverse order and get no staggered
        // delay.
        mWaves.push_front(wave.release());
    }
}

// ------------------------------------------------------- hovering groups

void LevelState::groupEllipseEnemies(float dt)
{
    // Groups are keyed by the enemy's name, and this walk runs with each world update: hovering
    // ships are added once, ships that have changed to another behaviour are taken out.
    for (const auto& enemy : mEnemies) {
        if (!enemy || enemy->mKind != AbstractEnemy::KindDistractShip)
            continue;
        if (enemy->getBehaviourName() == "ellipse") {
            auto [it, created] = mEllipseGroups.try_emplace(enemy->mName);
            EllipseGroup& group = it->second;
            // The first ship sets the period for the whole group; later members do not change it.
            if (created)
                group.mPeriod = static_cast<DistractShip&>(*enemy).mShotDelay;
            if (!ellipseGroupContains(group, enemy.get()))
                group.mMembers.push_back(enemy);
        } else {
            const auto it = mEllipseGroups.find(enemy->mName);
            if (it == mEllipseGroups.end())
                continue;
            if (!it->second.mMembers.empty())
                removeFromEllipseGroup(it->second, enemy.get());
            else
                mEllipseGroups.erase(it);
        }
    }

    for (auto& [name, group] : mEllipseGroups) {
        // With a period of 2 and frames of 0.5 the fourth frame fills the timer, resets it and
        // picks a shooter. A group of one resets too but gets no permission from here.
        if (group.mPeriod <= group.mTimer)
            continue;
        group.mTimer += dt;
        if (group.mTimer < group.mPeriod)
            continue;
        group.mTimer = 0.0f;
        if (group.mMembers.size() < 2)
            continue;
        const auto pick = static_cast<std::size_t>(mHge->Random_Int(0, static_cast<int>(group.mMembers.size()) - 1));
        // The group holds weak pointers, so the picked ship may be gone or dead; then the turn is
        // lost and no other ship is picked.
        if (auto member = group.mMembers[pick].lock(); member && !member->isDead())
            member->mMayShoot = true;
    }
}

void LevelState::pruneEllipseGroups()
{
    for (auto it = mEllipseGroups.begin(); it != mEllipseGroups.end();) {
        // A member expires once its last owner lets go. Removing an empty group also forgets its
        // timer and period, so a later ship of that name starts afresh.
        std::erase_if(it->second.mMembers, [](const std::weak_ptr<AbstractEnemy>& member) { return member.expired(); });
        if (it->second.mMembers.empty())
            it = mEllipseGroups.erase(it);
        else
            ++it;
    }
}

void LevelState::removeFromEllipseGroup(EllipseGroup& group, const AbstractEnemy* enemy)
{
    for (auto it = group.mMembers.begin(); it != group.mMembers.end();) {
        const auto member = it->lock();
        if (!member) {
            it = group.mMembers.erase(it);
            continue;
        }
        if (member.get() == enemy) {
            group.mMembers.erase(it);
            return;
        }
        ++it;
    }
}

bool LevelState::ellipseGroupContains(const EllipseGroup& group, const AbstractEnemy* enemy) const
{
    return std::any_of(group.mMembers.begin(), group.mMembers.end(), [enemy](const std::weak_ptr<AbstractEnemy>& member) {
        const auto live = member.lock();
        return live && live.get() == enemy;
    });
}

void LevelState::releaseEllipseEnemy(float dt)
{
    if (mReleaseClock < mNextRelease) {
        mReleaseClock += dt;
        return;
    }
    // Release times lie 5 seconds apart on mReleaseClock. Setting the clock back to the due time
    // drops the overshoot: at 5.02 with 5.0 due it becomes 5.0 and the next release is due at
    // 10.0, whether or not a ship is found.
    mReleaseClock = mNextRelease;
    mNextRelease += 5.0f;

    int count = 0;
    for (const auto& enemy : mEnemies) {
        if (enemy && isHovering(*enemy))
            ++count;
    }
    if (count == 0)
        return;
    int pick = mHge->Random_Int(0, count - 1);
    for (const auto& enemy : mEnemies) {
        // The countdown runs only for hovering ships, as || stops at the first true test: with
        // pick at 1 the first hovering ship makes it 0 and the second is chosen.
        if (!enemy || !isHovering(*enemy) || pick-- != 0)
            continue;
        auto& ship = static_cast<DistractShip&>(*enemy);
        if (!ship.mFlyBack)
            return;
        ship.clearBehaviours();
        std::vector<std::vector<PathPoint>> path;
        Utils::makeExitPath(path, ship.mX, ship.mY);
        ship.addBehaviour(std::make_unique<Curve>(&ship, true, std::move(path)));
        return;
    }
}
