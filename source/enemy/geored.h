#pragma once

#include "enemy/compositeenemy.h"

// A winged composite that drops in and wobbles in place. Its body's guns
// stay silent until both wings are shot off; when the body goes its cabin
// escapes downward. It lingers: the level's sky does not count as empty
// while one lives.
class GeoRed : public CompositeEnemy, private PartDeathHook
{
public:
    // The type the level files and the object factory know it by.
    static constexpr const char* kType = "geored";
    static constexpr const char* kPartsFile = "geo-red.xml";
    GeoRed();
    ~GeoRed() override;

    void process() override;
    void init(const EnemyDescription& description) override;
    void start() override {}
    void onBlackHole(float x, float y) override;
    void fire(float dt, WeaponList& shots) override {}

    void releaseCabin();

    bool leftWingLost() const { return mLeftWingLost; }
    bool rightWingLost() const { return mRightWingLost; }

private:
    void onPartDeath(AbstractPart& part) override;

    bool mLeftWingLost = false;
    bool mRightWingLost = false;
};
