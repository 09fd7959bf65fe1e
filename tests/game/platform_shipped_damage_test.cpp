// What the shipped installations do to a ship without god mode: parked in
// a beam, a flame or a line of fire the ship loses armour or shield; parked
// beside it, nothing.
#include "shipped_platform_support.h"

#include "level/bararmor3.h"
#include "level/barshield.h"

#include <optional>
#include <string>

namespace {

struct Harm
{
    const char* file;
    int mission;
    // Where the installation stands.
    float x;
    float y;
    // The ship's centre from the installation's position: in its deadly
    // area, and beside it (none for a gun that follows the ship).
    float inX;
    float inY;
    std::optional<float> outX;
    std::optional<float> outY;
    float seconds;
};

const Harm kHarms[] = {
    {"platformbarrier.xml", 4, 0.0f, 100.0f, 511.0f, 125.0f, 511.0f, 400.0f, 1.0f},
    {"platformvilka.xml", 4, 0.0f, 100.0f, 528.0f, 35.0f, 528.0f, 350.0f, 1.0f},
    {"laser-double.xml", 4, 72.0f, 100.0f, 439.0f, 19.0f, 439.0f, 400.0f, 1.0f},
    {"turret-3.xml", 4, 120.0f, 100.0f, 227.0f, 33.0f, 227.0f, 350.0f, 1.0f},
    {"laser-triple.xml", 4, 158.0f, 100.0f, 350.0f, 65.0f, 350.0f, 400.0f, 1.0f},
    // The burner flares up and dies down: a whole cycle.
    {"platform-flame.xml", 4, 40.0f, 100.0f, 128.0f, 110.0f, 128.0f, 500.0f, 5.0f},
    // The nozzle points 70 degrees down and swings; its flame is 512 px.
    {"flame-thrower.xml", 4, 260.0f, 100.0f, 149.0f, 291.0f, 700.0f, 291.0f, 4.0f},
    // The grounded ship's gun aims at the ship wherever it is.
    {"platform-ship.xml", 4, 140.0f, 100.0f, 80.0f, 450.0f, std::nullopt, std::nullopt, 6.0f},
};

class ShippedDamageTest : public ShippedPlatformTest
{
protected:
    // Parks the ship, runs the installation for the given time and tells
    // whether the ship lost armour or shield (or its life).
    bool harmed(const Harm& row, float centreX, float centreY)
    {
        for (AbstractPlatform* platform : mPlatforms)
            delete platform;
        mPlatforms.clear();
        for (AbstractWeapon* shot : mEnemyShots)
            delete shot;
        mEnemyShots.clear();
        mUser.reset();
        mHud.reset();
        mUser = std::make_unique<User>(nullptr);
        mHud = std::make_unique<UILevel>();
        mUser->mUiLevel = mHud.get();
        LevelWorld::instance()->mUser = mUser.get();
        LevelWorld::instance()->mUiLevel = mHud.get();
        mUser->mShieldRadius = 10000.0f;
        build(row.file, row.x, row.y);
        parkShip(row.x + centreX, row.y + centreY);
        const int armour = mHud->mArmor->getPercent();
        const int shield = mHud->mShield->getPercent();
        const float dt = 0.004f;
        for (int i = 0; i < static_cast<int>(row.seconds / dt); ++i) {
            parkShip(row.x + centreX, row.y + centreY);
            frame(dt);
            if (mUser->mDeathState != User::kAlive)
                return true;
        }
        return mHud->mArmor->getPercent() < armour || mHud->mShield->getPercent() < shield;
    }
};

TEST_F(ShippedDamageTest, EachInstallationHurtsTheShipInItsAreaAndSparesItBeside)
{
    int mission = 0;
    for (const Harm& row : kHarms) {
        if (row.mission != mission) {
            mission = row.mission;
            loadMission(mission);
        }
        EXPECT_TRUE(harmed(row, row.inX, row.inY)) << row.file << ": the ship in its area";
        if (row.outX) {
            EXPECT_FALSE(harmed(row, *row.outX, *row.outY)) << row.file << ": the ship beside it";
        }
    }
}

}  // namespace
