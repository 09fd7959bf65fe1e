/*
 * Runs a fight in alternating passes over shared lists: logicWorld processes objects, tests hits
 * and runs the script, updateWorld moves things by dt and removes finished ones, and render draws
 * what is left. enter() publishes the lists through LevelWorld and leave() withdraws them, so
 * objects that look there find this scene only in between. Shots, platforms, explosions and
 * bonuses are raw pointers owned by their list, so whoever erases one must delete it first;
 * enemies are shared pointers.
 */
#include "scene/testscene.h"
#include "bonus/bonus.h"

#include "cursor.h"
#include "enemy/abstractenemy.h"
#include "entity/abstractentity.h"
#include "explosion/explosion.h"
#include "explosion/explosionrequest.h"
#include "helper/explosioncreator.h"
#include "helper/weaponcreator.h"
#include "levelworld.h"
#include "modifier/appearance.h"
#include "platform/abstractplatform.h"
#include "resourcemanager.h"
#include "weapon/abstractweapon.h"
#include "weapon/blackhole.h"
#include "weapon/fragmentary01.h"
#include "weapon/homing01.h"

#include <guichan/gui.hpp>

namespace {

// Update and render every object; the dead ones are deleted in the walk.
void updateShots(WeaponList& shots, float dt)
{
    for (auto shot = shots.begin(); shot != shots.end();) {
        (*shot)->update(dt);
        if ((*shot)->mDead) {
            delete *shot;
            shot = shots.erase(shot);
        } else {
            ++shot;
        }
    }
}

}  // namespace

TestScene::TestScene()
{
    mStateName = "testscene";
}

TestScene::~TestScene()
{
    // Leaves only if LevelWorld still points here; otherwise another scene's lists would be
    // withdrawn. It comes before the deletions because leaving may still bring queued objects home
    // to these lists.
    if (LevelWorld::instance()->mEnemies == &mEnemies) {
        leave();
    }
    mEnemies.clear();
    deleteAll(mPlatforms);
    deleteAll(mBlackHoles);
    deleteAll(mGunShots);
    deleteAll(mExtraPlayerShots);
    deleteAll(mEnemyShots);
    deleteAll(mExplosions);
    mEffects.clear();
    mAppearances.clear();
    // Installations drop bonuses; the scene's bonus creator never does.
    deleteAll(mBonuses);
    // Unloaded last, so that the scene's objects are gone before the resources they were built
    // from.
    for (const std::string& path : mResourceFiles) {
        ResourceManager::instance()->unload(path);
    }
}

void TestScene::loadResources(const std::string& path)
{
    ResourceManager::instance()->load(path);
    // Recorded once per load, so a path loaded twice is also unloaded twice.
    mResourceFiles.push_back(path);
}

bool TestScene::hasLevelResources() const
{
    for (const std::string& path : mResourceFiles) {
        // Matches on the name alone: "level-01-resource.xml" counts, "weapons-enemy.xml" does not.
        if (path.find("-resource.xml") != std::string::npos)
            return true;
    }
    return false;
}

void TestScene::enter()
{
    LevelWorld* world = LevelWorld::instance();
    world->mLevelClock = &mClock;
    world->mEnemies = &mEnemies;
    world->mGunShots = &mGunShots;
    world->mExtraPlayerShots = &mExtraPlayerShots;
    world->mEnemyShots = &mEnemyShots;
    world->mExplosions = &mExplosions;
    world->mBonuses = &mBonuses;
    world->mPlatforms = &mPlatforms;
    world->mWaves = &mWaves;
    world->mBonusCreator = &mBonusCreator;
}

void TestScene::leave()
{
    LevelWorld* world = LevelWorld::instance();
    world->clearLevel();
    world->mWaves = nullptr;
    world->mBonusCreator = nullptr;
}

void TestScene::addEnemy(const std::shared_ptr<AbstractEnemy>& enemy)
{
    // The enemy keeps raw pointers to these lists, so it must not use them after the scene is
    // gone. Spawned children are wired separately in logicWorld; a list added here is needed there
    // too.
    enemy->mEnemyShots = &mEnemyShots;
    enemy->mExtraPlayerShots = &mExtraPlayerShots;
    enemy->mExplosions = &mExplosions;
    mEnemies.push_back(enemy);
}

void TestScene::addPlatform(AbstractPlatform* platform)
{
    platform->mExplosions = &mExplosions;
    platform->mShots = &mEnemyShots;
    platform->mBonuses = &mBonuses;
    platform->mEnemies = &mEnemies;
    mPlatforms.push_back(platform);
}

void TestScene::launch(WeaponList missiles)
{
    for (AbstractWeapon* missile : missiles) {
        switch (missile->mKind) {
        case AbstractWeapon::kHoming01:
        case AbstractWeapon::kHoming02: {
            // The cast relies on mKind naming the real class. Targets are set before steer(),
            // which picks from them.
            auto* homing = static_cast<Homing01*>(missile);
            homing->mTargets = &mEnemies;
            homing->steer();
            mGunShots.push_back(missile);
            break;
        }
        case AbstractWeapon::kBlackHole: {
            auto* hole = static_cast<BlackHole*>(missile);
            hole->mEnemies = &mEnemies;
            hole->mEnemyShots = &mEnemyShots;
            // Kept out of mGunShots, so checkCollisions never offers a black hole to a platform or
            // enemy as a shot.
            mBlackHoles.push_back(missile);
            break;
        }
        default:
            mGunShots.push_back(missile);
            break;
        }
    }
}

void TestScene::logicWorld()
{
    // Counted before anything runs, so the script sees frame 1 on the first pass.
    ++mFrame;
    for (Explosion* explosion : mExplosions) {
        explosion->apply();
    }
    for (auto platform = mPlatforms.begin(); platform != mPlatforms.end();) {
        (*platform)->process();
        if ((*platform)->isGone()) {
            delete *platform;
            platform = mPlatforms.erase(platform);
        } else {
            ++platform;
        }
    }
    for (auto entry = mEnemies.begin(); entry != mEnemies.end(); ++entry) {
        AbstractEnemy* enemy = entry->get();
        if (!enemy) {
            continue;
        }
        enemy->process();
        if (enemy->mChildren.empty()) {
            continue;
        }
        // The children join the list; the enemies behind the spawner wait
        // for the next pass.
        EnemyList children;
        // The swap empties the spawner's own list; otherwise the same children would join again on
        // the next pass.
        children.swap(enemy->mChildren);
        for (const auto& child : children) {
            child->mEnemyShots = &mEnemyShots;
            child->mExtraPlayerShots = &mExtraPlayerShots;
            child->mExplosions = &mExplosions;
        }
        // List order is also drawing order: children put first are drawn beneath the other
        // enemies, those put last above them.
        if (enemy->mChildrenFirst) {
            mEnemies.splice(mEnemies.begin(), children);
        } else {
            mEnemies.splice(mEnemies.end(), children);
        }
        // Without this stop, children appended at the end would be processed in the pass that
        // created them. It also means that at most one spawner hands over its children per pass.
        break;
    }
    LevelWorld::instance()->flushPending();
    for (AbstractWeapon* hole : mBlackHoles) {
        hole->process();
    }
    // Fragments of the missiles that burst join the player shots at the
    // end of the pass.
    WeaponList fragments;
    for (AbstractWeapon* shot : mGunShots) {
        shot->process();
        if (shot->mKind != AbstractWeapon::kFragmentary)
            continue;
        auto* missile = static_cast<Fragmentary01*>(shot);
        if (missile->mBurstRequest) {
            // Cleared at once so that one burst yields one set of fragments. They gather in a
            // separate list because appending to mGunShots inside this loop would make it process
            // them too.
            missile->mBurstRequest = false;
            fragments.splice(fragments.end(), WeaponCreator::createFragments(shot->mX, shot->mY, shot->mAngle));
        }
    }
    for (AbstractWeapon* shot : mExtraPlayerShots) {
        shot->process();
    }
    for (const auto& effect : mEffects) {
        effect->process();
    }
    for (const auto& appearance : mAppearances) {
        appearance->apply();
    }
    // Launched before the collision check, so fragments can already hit in the pass in which they
    // appear.
    launch(std::move(fragments));
    checkCollisions();
    // Runs after the collisions, so a shot the script adds is first tested for hits on the next
    // pass.
    if (mScript) {
        mScript(*this);
    }
}

void TestScene::checkCollisions()
{
    // Hits remove nothing from the lists here: a spent player shot stays until updateWorld deletes
    // it, and a killed enemy until updateEnemies erases it. Platforms get each shot before the
    // enemies do.
    for (AbstractWeapon* shot : mGunShots) {
        for (AbstractPlatform* platform : mPlatforms) {
            if (platform->mScreenState != AbstractPlatform::Above) {
                platform->hitBy(shot);
            }
        }
    }
    for (AbstractWeapon* shot : mGunShots) {
        for (const auto& enemy : mEnemies) {
            if (enemy) {
                enemy->hitBy(shot);
            }
        }
    }
    for (AbstractWeapon* shot : mExtraPlayerShots) {
        for (const auto& enemy : mEnemies) {
            if (enemy) {
                enemy->hitBy(shot);
            }
        }
    }
    // No ship to hit: the enemy shots only run their logic, hand over what
    // they released and leave once dead.
    for (auto shot = mEnemyShots.begin(); shot != mEnemyShots.end();) {
        (*shot)->process();
        // Handed over before the shot can be deleted below. The player shots have already been
        // tested, so these enemies can't be hit until the next pass.
        for (const auto& released : (*shot)->mSpawnedEnemies) {
            addEnemy(released);
        }
        (*shot)->mSpawnedEnemies.clear();
        if ((*shot)->mDead) {
            delete *shot;
            shot = mEnemyShots.erase(shot);
        } else {
            ++shot;
        }
    }
}

void TestScene::update(float dt)
{
    // A pause stops movement and mClock, but this check does not hold back logicWorld.
    if (!isPaused()) {
        updateWorld(dt);
    }
}

void TestScene::updateWorld(float dt)
{
    for (auto explosion = mExplosions.begin(); explosion != mExplosions.end();) {
        (*explosion)->update(dt);
        if ((*explosion)->isFinished()) {
            delete *explosion;
            explosion = mExplosions.erase(explosion);
        } else {
            ++explosion;
        }
    }
    // Only moved here; dead enemy shots are deleted by checkCollisions in the logic pass.
    for (AbstractWeapon* shot : mEnemyShots) {
        shot->update(dt);
    }
    updateShots(mBlackHoles, dt);
    updateShots(mGunShots, dt);
    updateShots(mExtraPlayerShots, dt);
    for (AbstractPlatform* platform : mPlatforms) {
        platform->update(dt);
    }
    updateEnemies(dt);
    for (auto effect = mEffects.begin(); effect != mEffects.end();) {
        (*effect)->update(dt);
        if ((*effect)->mDead) {
            effect = mEffects.erase(effect);
        } else {
            ++effect;
        }
    }
    for (auto appearance = mAppearances.begin(); appearance != mAppearances.end();) {
        (*appearance)->update(dt);
        if ((*appearance)->isFinished()) {
            appearance = mAppearances.erase(appearance);
        } else {
            ++appearance;
        }
    }
    // Advanced last, so everything updated in this pass still saw the old time.
    mClock += dt;
}

void TestScene::explodeEnemy(AbstractEnemy& enemy)
{
    ExplosionRequest request;
    request.x = enemy.mX;
    request.y = enemy.mY;
    request.name = enemy.mExplosionName;
    request.texture = enemy.getTexture();
    request.points.push_back(ExplosionPoint{0.0f, 0.0f, 0.0f});
    // create() returns a list; splicing moves its entries into the scene's list, which then owns
    // them.
    ExplosionList explosions = ExplosionCreator::create(request);
    mExplosions.splice(mExplosions.end(), explosions);
    // No bonus comes back as null. The count passed still includes the dying enemy, since
    // updateEnemies erases it only afterwards.
    if (Bonus* bonus = mBonusCreator.dropBonus(&enemy, static_cast<int>(mEnemies.size()))) {
        mBonuses.push_back(bonus);
    }
}

void TestScene::updateEnemies(float dt)
{
    for (auto entry = mEnemies.begin(); entry != mEnemies.end();) {
        AbstractEnemy* enemy = entry->get();
        // Empty entries are skipped, not erased, so other walks over mEnemies must check for null
        // as well.
        if (!enemy) {
            ++entry;
            continue;
        }
        // Enemy shots were already moved earlier in this update, so one fired here stays at its
        // muzzle until the next.
        enemy->fire(dt, mEnemyShots);
        enemy->update(dt);
        if (!enemy->mDead) {
            ++entry;
            continue;
        }
        // Composite enemies explode part by part by themselves.
        if (enemy->mKind != AbstractEnemy::KindComposite && enemy->mHealth <= 0.0f) {
            // An enemy that is dead with health left goes without explosion or bonus.
            explodeEnemy(*enemy);
        }
        // Drops only the scene's share; the enemy lives on while another shared pointer holds it.
        entry = mEnemies.erase(entry);
    }
}

void TestScene::render()
{
    // Later draws cover earlier ones: platforms lie at the bottom, shots pass over enemies,
    // explosions cover both, and the GUI comes last.
    mHge->Gfx_Clear(mBackground);
    for (AbstractPlatform* platform : mPlatforms) {
        platform->render();
    }
    for (AbstractWeapon* hole : mBlackHoles) {
        hole->render();
    }
    for (const auto& enemy : mEnemies) {
        if (enemy) {
            enemy->render();
        }
    }
    for (AbstractWeapon* shot : mGunShots) {
        shot->render();
    }
    for (AbstractWeapon* shot : mExtraPlayerShots) {
        shot->render();
    }
    for (AbstractWeapon* shot : mEnemyShots) {
        shot->render();
    }
    for (Explosion* explosion : mExplosions) {
        explosion->render();
    }
    for (const auto& effect : mEffects) {
        effect->render();
    }
    for (const auto& appearance : mAppearances) {
        appearance->render();
    }
    mGui->draw();
}
