#pragma once

#include "enemy/compositeenemy.h"

// An unarmed transport of parts that follows a curve of the level's curve
// files. It has no shell; each part shot down releases a blast wave that
// hurts the enemies around it and may drop a bonus.
class Cargo : public CompositeEnemy
{
public:
    // The type the level files and the object factory know it by.
    static constexpr const char* kType = "cargo";
    static constexpr const char* kPartsFile = "cargo.xml";
    Cargo();

    void init(const EnemyDescription& description) override;
    void start() override {}
    void hitBy(AbstractWeapon* shot) override;
    void fire(float dt, WeaponList& shots) override {}
    void onAction(const std::string& name) override {}

    // A player-side blast wave "blast-wave-04" at the Cargo's centre, queued
    // in the level's pending player shots. Also the ship's ram and the
    // nuclear ring call it.
    void releaseBlastWave();
};
