#pragma once

#include "entity/entityrenderable.h"
#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"

#include <cstddef>

class GunPlatformAnim;

// A pop-up machine gun of 98 x 98. Its trap door opens once its top edge
// passes the open height ("vulcan-open"); the rising look "vulcan-up" plays,
// then the firing gun "vulcan" takes its place for 2 s bursts with a muzzle
// flame and an ejected shell every 0.2 s, sinks back into the reloading
// look (from frame 16) throwing out an ammunition box ("vulcan-reload"),
// and fires again when that look has run out. Hits on the looks cost the
// firing gun its health. The tank and the weapons-system boss carry one as
// a child and set its open height and nuclear part test.
class PlatformVulcan : public AbstractPlatform, public EntityRenderable, public Modifiable
{
public:
    PlatformVulcan();

    void update(float dt) override;
    void render() override;
    void process() override;
    // "init": initParts; "start-fire", "flash", "stop-fire": the burst.
    void onAction(const std::string& name) override;

    void initParts();
    // The reload effect: the box thrown out along angle - 90.
    void ejectBox(float angle);
    // Drives the firing gun's health to -20: it breaks at the next process.
    void destroyGun();
    // Whether a nuclear ring tests the parts itself first (the "nuclear-ring
    // flag"); a boss clears it.
    void setNuclearPartTest(bool on);
    bool getNuclearPartTest() const { return mNuclearPartTest; }

    // The door opens once the top edge is below this line (the "opening
    // line").
    float mOpenHeight = 55.0f;
    bool mOpened = false;

protected:
    AbstractPart* damageTaker(AbstractPart& hit) override;

private:
    // The three named parts, looked up again only after a part has left.
    void findParts();
    void flash();
    void stopFire();
    // Effect entities advance; spent ones leave once their fade has ended.
    void updateEffects(float dt);

    bool mNuclearPartTest = true;
    AbstractPart* mTrap = nullptr;
    GunPlatformAnim* mRising = nullptr;
    GunPlatformAnim* mGun = nullptr;
    std::size_t mPartsFoundAt = static_cast<std::size_t>(-1);
};
