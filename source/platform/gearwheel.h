#pragma once

#include "level/wavewatch.h"
#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"

#include <cstddef>
#include <memory>
#include <vector>

class Entity;
class WeaponDescription;

// A 512 x 512 machine of gears, glows and a ring of twelve emitters that
// turn about its centre. It scrolls down to y -120 and stays there,
// wobbling and plunging 300 px every 7 s, firing from its centre, keeping
// the level's "stone" waves coming and playing its own music. When twelve
// of its parts are broken it falls apart: its ring flies to (125, -50),
// tells the tanks to blow up their hangars, flies off and removes the wheel.
// Scrolling never removes it.
class GearWheel : public AbstractPlatform, public Modifiable
{
public:
    GearWheel();
    ~GearWheel() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    bool isGone() override;
    AbstractPart* findNearestTarget(float* point) override;
    void onAction(const std::string& name) override;

    void assemble();
    void startMotion();
    void launchShot(float angle);
    void dimGlows();
    void breakApart();
    void prolongStoneWaves(float seconds, bool force);

    int getDestroyedParts() const { return mDestroyedParts; }
    bool isWaiting() const { return mWaiting; }
    Entity* getSupport() const { return mSupport.get(); }

    // Its top edge stops here.
    static constexpr float kStandLine = -120.0f;
    // The parts that must break before it falls apart.
    static constexpr int kPartsToBreak = 12;

protected:
    void afterPartDestroyed(PlatformPartRecord& record, bool exploded) override;
    void renderOwnLayer() override;

private:
    // The live emitters, looked up again only after a part has left.
    const std::vector<AbstractPart*>& emitters();

    int mDestroyedParts = 0;
    bool mWaiting = true;
    bool mMusicStarted = false;
    std::unique_ptr<Entity> mSupport;
    // An own copy: each launch turns its centre barrel.
    std::unique_ptr<WeaponDescription> mWeapon;
    std::vector<AbstractPart*> mEmitters;
    std::size_t mEmittersFoundAt = static_cast<std::size_t>(-1);
    WaveWatch mStoneWaves{"stone"};
};
