#pragma once

#include "enemy/runway.h"

// The second runway carrier: a RunWay from its own part file that black
// holes cannot catch. After nine lost parts it does not race off but shows
// its damaged body, which must be shot down to remove it. A nuclear blast
// always reaches its parts.
class RunWay2 : public RunWay
{
public:
    // The type the level files and the object factory know it by.
    static constexpr const char* kType = "runway2";
    static constexpr const char* kPartsFile = "runway2.xml";
    RunWay2();
    ~RunWay2() override;

    void init(const EnemyDescription& description) override;
    void onBlackHole(float x, float y) override {}
    void hitBy(AbstractWeapon* shot) override;

    void showBodyDamaged();

protected:
    void onLastLoss() override { showBodyDamaged(); }
    const char* launchStage(bool tooth) const override
    {
        return tooth ? "runway2 launched tooth-fly" : "runway2 launched ship";
    }
    void onPartDeath(AbstractPart& part) override;
};
