#pragma once

#include "enemy/bossstages.h"
#include "enemy/compositeenemy.h"

#include <array>
#include <map>
#include <string>

class hgeAnimation;

// A large carrier that glides into the upper screen and hovers, fires its
// vulcans, homing and rocket launchers on timed scripts, and launches waves
// of small ships from its hangar, five to each half of the screen. Only its
// parts take hits. After nine lost parts it fires up its engines and races
// off the bottom of the screen.
class RunWay : public CompositeEnemy, private PartDeathHook
{
public:
    // The type the level files and the object factory know it by.
    static constexpr const char* kType = "runway";
    static constexpr const char* kPartsFile = "runway.xml";
    struct ShipKind
    {
        std::string explosion;
        std::string weapon;
    };
    enum Role {
        VulcanRight,
        VulcanLeft,
        PlasmaRight,
        PlasmaLeft,
        HomingRight,
        HomingLeft,
        RocketRight,
        RocketLeft,
        TurbineRight,
        TurbineLeft,
        Door,
        RoleCount
    };

    RunWay();
    ~RunWay() override;

    void process() override;
    void init(const EnemyDescription& description) override;
    void start() override {}
    void hitBy(AbstractWeapon* shot) override;
    std::string findNearestTarget(PathPoint& point) override;
    void onAction(const std::string& name) override;
    void onActionParams(std::unique_ptr<AppearanceParams> params) override;

    void startShotVulcan();
    void startShotHoming();
    void startShotRocket();
    // The enemy weapon of that name; one nobody registered is fatal.
    void fireWeapon(const std::string& name) { fireNamed(name); }
    void flyAway();
    void scheduleWave();
    void showShip();
    void launchShip(const std::string& kind, const std::string& number);

    // 0.2 s at the easiest level, growing with the difficulty.
    static float weaponDelay();

    AbstractPart* part(Role role) const { return mRoles[role]; }
    bool isDoorOpen() const { return mDoorOpen; }
    int destroyedParts() const { return mDestroyedParts; }
    bool leftSide() const { return mLeftSide; }
    const std::string& waveShip() const { return mWaveShip; }
    int shipPart() const { return mShipPart; }

protected:
    // The carrier's set-up from its part file.
    void initFrom(const EnemyDescription& description, const std::string& partFile);
    // The ninth lost part: the carrier races off.
    virtual void onLastLoss() { flyAway(); }
    // The log's words for its first launched ship of each kind.
    virtual const char* launchStage(bool tooth) const
    {
        return tooth ? "runway launched tooth-fly" : "runway launched ship";
    }
    // The hit rules; askShot first offers the shot its own enemy test.
    void hitParts(AbstractWeapon& shot, bool askShot);
    void partRemoved(const AbstractPart& part) override;
    void onPartDeath(AbstractPart& part) override;

    bool mLeftSide = true;
    std::map<std::string, ShipKind> mShipKinds;
    std::string mWaveShip;
    float mShipHomeX = 0.0f;
    float mShipHomeY = 0.0f;
    int mShipPart = 1;
    int mDestroyedParts = 0;
    int mLaunched = 0;
    bool mDoorOpen = false;
    BossStages mStages;

private:
    hgeAnimation* animationOf(Role role) const;
    // The id of the slide that carries a display ship down the chute.
    static std::string chuteId(const AbstractPart& ship);
    void burst(Role vulcan);
    void playVulcan(Role vulcan, bool play);
    void moveDoor(bool open);
    void scaleTurbines(int direction, float minimum, float maximum);

    std::array<AbstractPart*, RoleCount> mRoles{};
};
