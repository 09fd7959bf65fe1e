// The three frame passes of a mission: logic (scripts, removals, hand-overs,
// collisions, firing, bookkeeping), update (movement and clocks; nothing
// while paused) and render, each over the lists in a fixed order.
#include "state/levelstate.h"

#include "helper/datanumber.h"
#include "brief/itemdata.h"
#include "cursor.h"
#include "explosion/explosion.h"
#include "helper/weaponcreator.h"
#include "helper/enum.h"
#include "level/barenergy.h"
#include "level/bonustimer.h"
#include "level/dronepair.h"
#include "level/dronewar.h"
#include "level/titlemusic.h"
#include "level/uilevel.h"
#include "level/user.h"
#include "levelworld.h"
#include "modifier/appearance.h"
#include "resourcemanager.h"
#include "enemy/abstractenemy.h"
#include "platform/abstractplatform.h"
#include "bonus/bonus.h"
#include "bonus/bonuscreator.h"
#include "weapon/abstractweapon.h"
#include "weapon/fragmentary01.h"

#include <guichan/gui.hpp>
#include <hge.h>

namespace {

// Walks a list in order, deleting and unlinking each object the test finds
// dead in the same walk.
template <class List, class Step, class Dead>
void stepAndRemove(List& list, Step step, Dead dead)
{
    // The death test comes after the step, so an object that dies in its own step is deleted in
    // the same walk. erase() hands back the next position, so the iterator moves on by ++ only
    // when the object stays.
    for (auto it = list.begin(); it != list.end();) {
        step(*it);
        if (dead(*it)) {
            delete *it;
            it = list.erase(it);
        } else {
            ++it;
        }
    }
}

template <class List>
void updateAndRemoveDead(List& list, float dt)
{
    stepAndRemove(list, [dt](auto* object) { object->update(dt); }, [](auto* object) { return object->mDead; });
}

template <class List>
void renderAll(const List& list)
{
    for (const auto& object : list)
        object->render();
}

}  // namespace

// The world pass runs during a pause as well and skips parts of itself; the widgets follow, so
// they get their logic whether or not the game is paused.
void LevelState::logic()
{
    logicWorld();
    mGui->logic();
}

void LevelState::update(float dt)
{
    if (!isPaused())
        updateWorld(dt);
}

void LevelState::logicWorld()
{
    // Asked at each step: the ship can die within the pass (a collision, an
    // installation's fly zone), and a dead ship neither fires nor records a
    // checkpoint.
    const auto alive = [this] { return mUser->mDeathState == User::kAlive; };
    // Taken once, unlike alive(): a pause that begins or ends within this pass counts from the
    // next one.
    const bool paused = isPaused();

    Cursor* cursor = Cursor::instance();
    mHge->Input_GetMousePos(&cursor->mX, &cursor->mY);

    if (alive())
        mBonusTimer->process();
    for (const auto& construction : mConstructions)
        construction->process();
    for (Explosion* explosion : mExplosions)
        explosion->apply();

    // A pause holds back the ship, the installations and, further down, the firing. Bonuses,
    // enemies and shots still get their process(), but no movement, because update() does not
    // reach updateWorld().
    if (!paused) {
        mUser->process();
        const auto process = [](AbstractPlatform* platform) {
            const DataNumber::SourceScope from(platform->origin());
            platform->process();
        };
        // The test also reports: the tally hears of the installation while the object still
        // exists, since stepAndRemove deletes it right after true is returned. That also makes it
        // one report for each removed installation.
        const auto gone = [this](AbstractPlatform* platform) {
            if (!platform->isGone())
                return false;
            mTally.installationRemoved(*platform);
            return true;
        };
        stepAndRemove(mPlatforms, process, gone);
        stepAndRemove(mSpawnedPlatforms, process, gone);
    }

    for (Bonus* bonus : mBonuses)
        bonus->process();

    // Every enemy has its pass; what the spawners released joins the list
    // after the walk and moves from the next pass on.
    EnemyList spawnedFirst;
    EnemyList spawnedLast;
    for (const auto& entry : mEnemies) {
        if (!entry)
            continue;
        AbstractEnemy& enemy = *entry;
        const DataNumber::SourceScope from(enemy.mOrigin);
        enemy.process();
        if (enemy.mChildren.empty())
            continue;
        // What an enemy launches answers to the file that describes it.
        for (const auto& child : enemy.mChildren) {
            // Only an empty origin is filled in; a child that brings its own file keeps it.
            if (child && child->mOrigin.file.empty())
                child->mOrigin = enemy.mOrigin;
        }
        // Each group goes in ahead of the earlier ones but keeps its inner order: if A releases
        // a1, a2 and then B releases b1, b2, spawnedFirst holds b1, b2, a1, a2, while spawnedLast
        // would hold a1, a2, b1, b2. The place matters because render() draws in list order, so
        // earlier enemies lie beneath later ones.
        if (enemy.mChildrenFirst)
            spawnedFirst.insert(spawnedFirst.begin(), enemy.mChildren.begin(), enemy.mChildren.end());
        else
            spawnedLast.insert(spawnedLast.end(), enemy.mChildren.begin(), enemy.mChildren.end());
        // The new lists hold the children now; left here, they would be added again in the next
        // pass.
        enemy.mChildren.clear();
    }
    mEnemies.splice(mEnemies.begin(), spawnedFirst);
    mEnemies.splice(mEnemies.end(), spawnedLast);

    mWorld->flushPending();

    for (AbstractWeapon* hole : mBlackHoles)
        hole->process();

    WeaponList fragments;
    for (WeaponList* shots : {&mPlayerShots, &mExtraPlayerShots}) {
        for (AbstractWeapon* shot : *shots) {
            shot->process();
            if (shot->mKind != AbstractWeapon::kFragmentary)
                continue;
            auto* missile = static_cast<Fragmentary01*>(shot);
            if (!missile->mBurstRequest)
                continue;
            missile->mBurstRequest = false;
            WeaponList burst = WeaponCreator::createFragments(shot->mX, shot->mY, shot->mAngle);
            handOverPlayerWeapons(burst);
            // Kept aside while the shot lists are walked, so fragments are not processed in the
            // pass that creates them. They join mPlayerShots before checkCollisions() runs, even
            // when their missile came from mExtraPlayerShots.
            fragments.splice(fragments.end(), burst);
        }
    }

    for (const auto& effect : mEffects)
        effect->apply();

    mPlayerShots.splice(mPlayerShots.end(), fragments);

    if (mDrones)
        DronePair::logic(*mDrones);

    checkCollisions();

    if (!paused && alive()) {
        if (mFireHeld)
            fireGuns();
        // The order of the tests guards the lookup: the list must exist, and a negative slot must
        // be ruled out before the cast to size_t would turn it into a huge index.
        if (mLaunchHeld && mRockets && mLauncherSlot >= 0 &&
            static_cast<std::size_t>(mLauncherSlot) < mRockets->size() &&
            (*mRockets)[static_cast<std::size_t>(mLauncherSlot)]->mQuantity >= 1) {
            launchRocket();
        }
    }

    mUiLevel->logic();
    checkMissionComplete();
    checkInfoBox();
    checkPauseWindow();
    pruneEllipseGroups();
    mBonusCreator->logic();
    processModifiers();
    mTitleMusic->process();
    if (alive())
        updateCheckpoints();
}

void LevelState::updateWorld(float dt)
{
    // Taken before the ship is updated, so the frame in which it dies still counts towards
    // mMissionTime; after that the mission clock stands while the ship is not alive.
    const bool alive = mUser->mDeathState == User::kAlive;

    mUser->update(dt);

    for (auto it = mConstructions.begin(); it != mConstructions.end();) {
        (*it)->update(dt);
        if ((*it)->mDead)
            it = mConstructions.erase(it);
        else
            ++it;
    }

    stepAndRemove(
        mExplosions, [dt](Explosion* explosion) { explosion->update(dt); },
        [](Explosion* explosion) { return explosion->isFinished(); });

    for (AbstractWeapon* shot : mEnemyShots)
        shot->update(dt);

    updateAndRemoveDead(mBonuses, dt);
    updateAndRemoveDead(mBlackHoles, dt);
    updateAndRemoveDead(mPlayerShots, dt);
    updateAndRemoveDead(mExtraPlayerShots, dt);

    // Waves and schedule come before the walks over installations and enemies, so whatever appears
    // now gets its first update with the same dt.
    updateWaves(dt);
    updatePlatformSchedule(dt);

    for (const PlatformList* platforms : {&mPlatforms, &mSpawnedPlatforms}) {
        for (AbstractPlatform* platform : *platforms) {
            const DataNumber::SourceScope from(platform->origin());
            platform->update(dt);
        }
    }

    updateEnemies(dt);
    groupEllipseEnemies(dt);
    releaseEllipseEnemy(dt);

    advanceReloadTimers(dt);

    for (auto it = mEffects.begin(); it != mEffects.end();) {
        (*it)->update(dt);
        if ((*it)->isFinished())
            it = mEffects.erase(it);
        else
            ++it;
    }

    if (mDrones) {
        mDrones->mLeft->update(dt);
        if (mDrones->mRight)
            mDrones->mRight->update(dt);
    }

    mBonusCreator->update(dt);

    if (alive) {
        refreshLauncherCounts();
        mUiLevel->update(dt);
        mMissionTime += dt;
    }

    updateModifiers(dt);
    mTitleMusic->update(dt);
    mBonusTimer->update(dt);
}

float LevelState::reloadFactor() const
{
    return mUiLevel->mEnergy->getPercent() <= 0 ? mSlowFireFactor : 1.0f;
}

void LevelState::advanceReloadTimers(float dt)
{
    // An empty energy bar makes the guns three times slower; rockets are
    // launched on the plain reload time, so they never wait longer.
    const float factor = reloadFactor();
    for (MissileList* missiles : mFittedRocketLists) {
        for (const auto& rocket : *missiles) {
            // The timer stops once it has reached the limit, so waiting longer stores up no extra
            // shots. With a factor of 3, a shotDelay of 0.5 has to fill up to 1.5.
            if (rocket->mTimer < rocket->mShotDelay * factor)
                rocket->mTimer += dt;
        }
    }
    if (!mFitted)
        return;
    for (ItemData* item : *mFitted) {
        // Launchers are left out because the rockets above carry timers of their own.
        if (item->category != CATEGORY_LAUNCHER && item->fireTimer < item->shotDelay * factor)
            item->fireTimer += dt;
    }
}

// Later draws cover earlier ones, so the order is the depth: installations lie under enemies,
// shots over both, and the widgets on top of everything.
void LevelState::render()
{
    for (const auto& construction : mConstructions)
        construction->render();
    renderAll(mPlatforms);
    renderAll(mBlackHoles);
    renderAll(mSpawnedPlatforms);
    for (const auto& enemy : mEnemies) {
        if (enemy)
            enemy->render();
    }
    renderAll(mPlayerShots);
    renderAll(mExtraPlayerShots);
    renderAll(mEnemyShots);
    renderAll(mExplosions);
    renderAll(mBonuses);
    for (const auto& effect : mEffects)
        effect->render();
    mUser->render();
    if (mDrones) {
        mDrones->mLeft->render();
        if (mDrones->mRight)
            mDrones->mRight->render();
    }
    mUiLevel->render();
    mTitleMusic->render();
    mBonusTimer->render();
    mGui->draw();
}
