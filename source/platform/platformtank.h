#pragma once

#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"
#include "platform/platformchild.h"

#include <cstddef>
#include <memory>
#include <vector>

class Entity;
class GunTank;
class PartSprite;
class PlatformVulcan;

// A tank base. It stops at y -50, opens the pop-up vulcan it carries (a
// child installation it drives itself) and sends tanks out: a body and head
// drive 280 px down-right, and where the head stops the fighting gun
// "gun-tank" comes out. "explode-tank-head" blows the head off the gun and
// leaves the body behind as a damaged body, which rolls away as a fading
// wreck once the next tank has driven 165 px. A gear wheel's fall raises
// "explode-hangar": the ring zones go off, both guns break, the looks fade
// and the base crawls off to the left.
class PlatformTank : public AbstractPlatform, public Modifiable
{
public:
    // The type its files give and the object factory knows.
    static constexpr const char* kType = "platform-tank";
    PlatformTank();
    ~PlatformTank() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void hitBy(AbstractWeapon* shot) override;
    AbstractPart* findNearestTarget(float* point) override;
    void onAction(const std::string& name) override;

    void startDrive();
    void breakBody();
    void launchHead();

    PlatformVulcan* getTurret() const { return mTurretVulcan; }
    const std::vector<std::unique_ptr<Entity>>& getWrecks() const { return mWrecks; }
    bool isExploded() const { return mExploded; }

    // The file of its turret (data\config\platforms\), which the level
    // reads when it loads.
    static constexpr const char* kTurretFile = "platform-vulcan.xml";
    // Where the turret stands on the base, and where a new body starts.
    static constexpr float kTurretX = 62.0f;
    static constexpr float kTurretY = 254.0f;
    static constexpr float kBodyX = 51.0f;
    static constexpr float kBodyY = 0.0f;

protected:
    PartFate fateOfDestroyed(PlatformPartRecord& record) override;
    void afterPartDestroyed(PlatformPartRecord& record, bool exploded) override;
    void renderOwnLayer() override;

private:
    // The named parts, looked up again only after a part has left.
    void findParts();
    void leaveWreck();
    void explodeHangar();

    bool mWaiting = true;
    bool mExploded = false;
    std::vector<std::unique_ptr<Entity>> mWrecks;
    PlatformChild mTurret;
    PlatformVulcan* mTurretVulcan = nullptr;

    PartSprite* mBody = nullptr;
    PartSprite* mHead = nullptr;
    PartSprite* mBodyBad = nullptr;
    PartSprite* mHeadBad = nullptr;
    GunTank* mGun = nullptr;
    std::size_t mPartsFoundAt = static_cast<std::size_t>(-1);
};
