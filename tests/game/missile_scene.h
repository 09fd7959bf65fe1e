// The missiles and the enemy shots for the scene tests (headless and in a
// window), on the demo data: a row of stationary enemies across the upper
// screen, each firing one kind of enemy shot, a boss emitter among them,
// and a script that launches every missile from the ship in turn, as the
// level does when the right button is pressed: simple, homing and
// fragmentary missiles, the nuclear ring, and last the black hole, which
// pulls the enemies and their shots in.
#pragma once

#include "cursor.h"
#include "enemy/enemy.h"
#include "helper/weaponcreator.h"
#include "scene/testscene.h"
#include "weapon/b9weapon.h"
#include "weapondescription.h"

#include <memory>

namespace missilescene {

// The demo enemy weapons, one per type word (and the silent-above turret).
inline constexpr const char* kWeapons[] = {"shot-particle", "shot-sprite-par", "shot-homing", "shot-sprite",
                                           "shot-rocket",   "shot4",           "turret4",     "shot7",
                                           "shot8",         "plasma-division", "gear-wheel",  "turret8-plasma"};
inline constexpr float kFrameTime = 0.004f;
// The ship stands here (the mouse of the input script).
inline constexpr float kShipX = 480.0f;
inline constexpr float kShipY = 650.0f;

// Launches at logic passes: launcher item, missile slot.
struct Launch
{
    int frame;
    int launcher;
    int slot;
};
inline constexpr Launch kLaunches[] = {
    {20, 37, 0},   // simple-01 from launcher-04
    {45, 37, 1},   // homing-01
    {70, 37, 2},   // fragmentary-01
    {110, 36, 3},  // nuclear-01 from launcher-03
    {300, 37, 3},  // the black hole
};
// By this pass the hole stands open and pulls; by the end it is gone.
inline constexpr int kPullFrame = 650;
inline constexpr int kEndFrame = 1750;

inline void addShooters(TestScene& scene)
{
    float x = 60.0f;
    for (const char* weapon : kWeapons) {
        auto enemy = std::make_shared<Enemy>();
        enemy->setSprite("enemy-dart");
        enemy->setPosition(x, weapon == std::string("turret4") ? 60.0f : 110.0f);
        enemy->mAngle = 90.0f;
        enemy->mHealth = enemy->mMaxHealth = 100000.0f;
        enemy->setWeapons(weapon);
        enemy->mMayShoot = true;
        // The first shot at once, the next after the weapon's delay.
        enemy->getWeapons().front()->mTimer = enemy->getWeapons().front()->mShotDelay;
        scene.addEnemy(enemy);
        x += 82.0f;
    }
    // The ninth boss's emitter, placed among the shots.
    auto* emitter = new B9Weapon();
    emitter->setPosition(512.0f, 300.0f);
    scene.mEnemyShots.push_back(emitter);
}

inline void script(TestScene& scene)
{
    for (const Launch& launch : kLaunches) {
        if (launch.frame != scene.mFrame)
            continue;
        if (std::optional<WeaponList> missiles = WeaponCreator::createPlayerWeapons(launch.launcher, launch.slot, 1))
            scene.launch(std::move(*missiles));
    }
}

}  // namespace missilescene
