#pragma once

#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"
#include "platform/platformchild.h"
#include "platform/throwing.h"

#include <cstddef>
#include <memory>

class Entity;
class TurretLaserRadar;

// A radar station with three laser beams that blink at their roots, a fire
// that throws stones and a stream of debris, and a shielded turret of its
// own (turret-laser-radar.xml) that it carries, drives and hands its shots
// to. Breaking the translator ("translator-explode") puts out the third
// beam and the fire and stretches the second beam; breaking the radar
// ("radar-explode") puts out every beam and drops the turret's shield.
class LaserRadar : public AbstractPlatform, public Modifiable
{
public:
    // The type its files give and the object factory knows.
    static constexpr const char* kType = "laser-radar";
    LaserRadar();
    ~LaserRadar() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void hitBy(AbstractWeapon* shot) override;
    AbstractPart* findNearestTarget(float* point) override;
    std::size_t hitChildren(const AbstractPlatform* (&out)[kMaxHitChildren]) const override;
    void onAction(const std::string& name) override;

    void createTurret();
    // The named beam and its glow (name + "b") turn to angle and reach
    // length px; the glow blinks.
    void setupLaser(const char* name, float length, float angle);
    // A stone from (dx, dy) of the platform along angle, while the third
    // beam still shines.
    void throwStone(float dx, float dy, float angle);
    // One piece of debris out of the fire, and the next one armed, while the
    // third beam still shines.
    void throwDebris();

    TurretLaserRadar* getTurret() const { return mTurretShield; }

    // The file of its turret (data\config\platforms\), which the level
    // reads when it loads.
    static constexpr const char* kTurretFile = "turret-laser-radar.xml";
    Entity* getFire() const { return mFire.get(); }
    const Throwing::DebrisSpray& getDebris() const { return mDebris; }

    // Where the turret and the fire stand on the platform.
    static constexpr float kTurretX = 417.0f;
    static constexpr float kTurretY = 392.0f;
    static constexpr float kFireX = 88.0f;
    static constexpr float kFireY = 290.0f;

private:
    // The third beam while it is still a part: stones and debris need it
    // shining.
    bool thirdBeamShines();

    float mFirePointX = 0.0f;
    float mFirePointY = 0.0f;
    // Declared before the turret: the turret goes first, then the fire,
    // then the debris.
    Throwing::DebrisSpray mDebris;
    std::unique_ptr<Entity> mFire;
    PlatformChild mTurret;
    TurretLaserRadar* mTurretShield = nullptr;
    // The turret's part removals last looked at, and whether its gun has
    // gone (the wreck "turret-bb" then shows).
    std::size_t mTurretRemovalsSeen = static_cast<std::size_t>(-1);
    bool mTurretWrecked = false;
    AbstractPart* mThirdBeam = nullptr;
    std::size_t mThirdBeamFoundAt = static_cast<std::size_t>(-1);
};
