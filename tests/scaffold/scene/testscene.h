#pragma once

// Test scaffolding: a small state in the running mission's image. It owns
// the lists of a fight (enemies in shared pointers, player shots, enemy
// shots, explosions, bonuses, effects), points
// LevelWorld at them while it runs and steps them in the level's order of
// passes, with the level's death explosions and bonus requests. Tests and
// demo scenes fill it with enemies and shots and run it through Game.
//
// To extend it for a new kind of object: add its list here, point the
// context at it in enter(), step it at the place the level steps it in
// logicWorld, updateWorld or render.

#include "entity/abstractentity.h"
#include "helper/gunfirerequest.h"
#include "levellists.h"
#include "bonus/bonuscreator.h"
#include "state/basestate.h"

#include <hge.h>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

class AbstractEnemy;
class AbstractEntity;
class Appearance;

class TestScene : public BaseState
{
public:
    TestScene();
    ~TestScene() override;

    // Points LevelWorld at the scene's lists, clock and bonus creator.
    void enter() override;
    // Forgets them again (what is still queued there comes home first).
    void leave() override;
    void logic() override { logicWorld(); }
    void update(float dt) override;
    void render() override;

    // The enemy joins the fight with the scene's shot and explosion lists.
    void addEnemy(const std::shared_ptr<AbstractEnemy>& enemy);
    // A ground installation wired to the scene's lists (no ship); the scene
    // owns it and steps it as the level does.
    void addPlatform(AbstractPlatform* platform);
    // A player shot; the scene owns it.
    void addShot(AbstractWeapon* shot) { mGunShots.push_back(shot); }
    // New player missiles, as the level hands them over: homing missiles
    // get the enemies and pick a target at once, black holes get the
    // enemies and the enemy shots and join the black-hole list, the rest
    // join the player shots. The scene owns them.
    void launch(WeaponList missiles);
    // A short-lived appearance (a fireplace); dropped once finished.
    void addAppearance(std::unique_ptr<Appearance> appearance) { mAppearances.push_back(std::move(appearance)); }
    // Loads a resource description file; the scene unloads it when it goes.
    void loadResources(const std::string& path);
    // True once a level's resource file ("...-resource.xml") is loaded.
    bool hasLevelResources() const;

    // The logic pass: explosions, enemies (with their children), the queued
    // shots, player shots, effects, then the collisions and the script.
    virtual void logicWorld();
    // The update pass: explosions, enemy shots, bonuses, black holes,
    // player shots, enemies (fire, move, death explosions, bonuses,
    // removal), effects, the clock.
    virtual void updateWorld(float dt);
    // Player shots against the enemies; enemy shots' logic.
    void checkCollisions();
    void updateEnemies(float dt);

    EnemyList mEnemies;
    WeaponList mBlackHoles;
    WeaponList mGunShots;
    WeaponList mExtraPlayerShots;
    WeaponList mEnemyShots;
    ExplosionList mExplosions;
    BonusList mBonuses;
    PlatformList mPlatforms;
    EffectList mEffects;
    std::list<std::unique_ptr<Appearance>> mAppearances;
    WaveList mWaves;
    BonusCreator mBonusCreator;
    // Seconds since the scene started.
    float mClock = 0.0f;
    // Frames the scene has run (logic passes).
    int mFrame = 0;
    DWORD mBackground = ARGB(255, 6, 10, 22);
    // A script step run at the end of every logic pass (the fight's events).
    std::function<void(TestScene&)> mScript;

private:
    std::vector<std::string> mResourceFiles;
    // The level's death explosion of a killed enemy and its bonus request.
    void explodeEnemy(AbstractEnemy& enemy);
};
