#pragma once

#include "enemy/compositeenemy.h"
#include "entity/entityrenderable.h"
#include "platform/childpartwatch.h"
#include "platform/platformchild.h"

#include <array>
#include <string>

class PlatformVulcan;

// The hangar ship that fills the width of the screen. It comes down and
// stays; its manipulator arms swing, its homing guns fire, its boxes can be
// shot off. The homing gun's two stages open the two pop-up vulcans and the
// door through which it launches Plasmers one after another. With both
// vulcans and both arms gone the production stops; once the rest of the sky
// is empty it lights its signals, opens its doors, grows a Mite carrier
// inside, releases it and leaves upward.
class BossHangar : public CompositeEnemy, public EntityRenderable, private PartDeathHook
{
public:
    // The type the level files and the object factory know it by.
    static constexpr const char* kType = "boss-hangar";
    static constexpr const char* kPartsFile = "boss-hangar.xml";
    // The plasmers it launches (data\\config\\enemy\\).
    static constexpr const char* kPlasmerFile = "plasmer-hangar.xml";
    static constexpr float kRightVulcanX = 885.0f;
    static constexpr float kLeftVulcanX = 148.0f;
    static constexpr float kVulcanY = 66.0f;
    // The file of both vulcans (data\config\platforms\), which the level
    // reads when it loads.
    static constexpr const char* kVulcanFile = "platform-vulcan.xml";

    BossHangar();
    ~BossHangar() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void init(const EnemyDescription& description) override;
    void hitBy(AbstractWeapon* shot) override;
    void fire(float dt, WeaponList& shots) override {}
    std::string findNearestTarget(PathPoint& point) override;
    void onAction(const std::string& name) override;

    void setupParts();
    void signalOn(const std::string& name);
    void signalOff(const std::string& name);

    PlatformVulcan* rightVulcan() const { return mRightVulcan; }
    PlatformVulcan* leftVulcan() const { return mLeftVulcan; }
    bool isSkyCheckStarted() const { return mSkyCheck; }

protected:
    void partRemoved(const AbstractPart& part) override;

private:
    void onPartDeath(AbstractPart& part) override;
    void launchPlasmer();
    void releaseCarrier();

    PlatformChild mRight;
    PlatformChild mLeft;
    PlatformVulcan* mRightVulcan = nullptr;
    PlatformVulcan* mLeftVulcan = nullptr;
    bool mSkyCheck = false;
    // The two arms, looked at every pass until the sky check starts.
    std::array<AbstractPart*, 2> mArms{};
    ChildPartWatch mRightGun{"vulcan"};
    ChildPartWatch mLeftGun{"vulcan"};
};
