#pragma once

#include "enemy/bossstages.h"
#include "enemy/compositeenemy.h"
#include "entity/entityrenderable.h"
#include "hge/hgerect.h"
#include "level/wavewatch.h"
#include "platform/childpartwatch.h"
#include "platform/platformchild.h"
#include "weapon/weapontank.h"

#include <array>
#include <string>

// The boss of the final battle: a winged ship that comes down from the top
// and drifts between random points of an upper band, carrying two turret
// platforms. It fights in layers: first its homing gun; then four rocket
// launchers in two stages, each destroyed pair waking the turret gun on its
// side; each wing's lower half sprays shots from an electric sphere, and
// once it is lost that side drops sphere bombs and fires a laser instead.
// With all fifteen milestone parts and both turret guns gone it becomes a
// burning hull that must be shot down too. Black holes cannot take it.
class Boss9 : public CompositeEnemy, public EntityRenderable, private PartDeathHook
{
public:
    // The type the level files and the object factory know it by.
    static constexpr const char* kType = "boss-9";
    static constexpr const char* kPartsFile = "boss9.xml";
    enum Side { Right = 0, Left = 1 };
    static constexpr int kMilestones = 15;
    static constexpr float kRightTurretX = 35.0f;
    static constexpr float kLeftTurretX = -105.0f;
    static constexpr float kTurretY = -95.0f;
    // The file of both turrets (data\config\platforms\), which the level
    // reads when it loads.
    static constexpr const char* kTurretFile = "turret11.xml";

    // The names one side's script uses, built once from its side word.
    struct SideNames
    {
        explicit SideNames(const std::string& word);
        std::string word, glow1, glow2, lightSphere, downWing, upWing, downLaser, laser, laser2, glowLaser;
        std::string fire, showSphere, hideSphere, prepareSphere, endAlphaSphere, activateLaser, endAlphaLaser,
            alphaInLaser, alphaOutLaser, stopLaser;
    };

    Boss9();
    ~Boss9() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void init(const EnemyDescription& description) override;
    void onBlackHole(float x, float y) override {}
    void hitBy(AbstractWeapon* shot) override;
    void fire(float dt, WeaponList& shots) override {}
    std::string findNearestTarget(PathPoint& point) override;
    void onAction(const std::string& name) override;

    void setupParts();
    void processCore();
    void activateTurretGun(Side side);
    void checkLaserDamage();
    // Whether the laser part's rectangle burnt the ship.
    bool laserHitsShip(AbstractPart& laser);
    void removeLaser(Side side);
    void releaseSphere(Side side);
    void changeRocketAngles();
    void fireSphereShot(Side side);
    void showElectricSphere(Side side);
    void activateLaser(Side side);
    void stopLaser(Side side);

    static void freezeGunPart(AbstractPart& part);
    void randomizeBarrelAngles(AbstractPart& part);

    AbstractPlatform* turret(Side side) const { return mTurrets[side].get(); }
    int milestones() const { return mMilestones; }
    bool isSphereActive(Side side) const { return mSphereActive[side]; }
    bool isShipDestroyed() const { return mDestroyShip; }
    const SideNames& names(Side side) const { return mNames[side]; }

protected:
    void partRemoved(const AbstractPart& part) override;

private:
    void onPartDeath(AbstractPart& part) override;
    // The side whose script owns the event (nullptr-like: -1 when none).
    bool sideEvent(const std::string& name, Side side);

    std::array<SideNames, 2> mNames;
    std::array<bool, 2> mSphereActive{};
    std::array<bool, 4> mRocketBadDead{};
    bool mDestroyShip = false;
    int mMilestones = 0;
    std::array<PlatformChild, 2> mTurrets;
    std::array<ChildPartWatch, 2> mTurretGuns{ChildPartWatch("gun"), ChildPartWatch("gun")};
    // One side's laser: the beam looked at every pass, its flickering
    // second beam and its glow; found once, forgotten when shot off.
    struct LaserParts
    {
        AbstractPart* beam = nullptr;
        AbstractPart* beam2 = nullptr;
        AbstractPart* glow = nullptr;
    };
    std::array<LaserParts, 2> mLasers{};
    // The hull, looked at every pass.
    AbstractPart* mDeadBody = nullptr;
    // The hull's turbines and engines, flashed by every hit on it.
    std::array<AbstractPart*, 5> mHullFlames{};
    // The band the boss drifts in.
    hgeRect mDriftArea;
    // Carries the laser's hits to the ship.
    WeaponTank mBurn;
    WaveWatch mStoneWaves{"stone"};
    BossStages mStages;
};
