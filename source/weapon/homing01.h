#pragma once

#include "weapon/simple01.h"

#include <memory>
#include <string_view>
#include <vector>

class AbstractPart;
class AbstractPlatform;
class hgeSprite;

// The player's homing missile. From 0.08 s after launch it steers toward
// the best target among the enemies the level hands it (and the ground
// installations' targets), turning at its turn rate; after its life (3 s)
// it explodes where it is. Homing02 (the fragments) and HomingEnemy (the
// enemy missile chasing the ship) build on it.
class Homing01 : public Simple01
{
public:
    using TargetList = std::vector<std::shared_ptr<AbstractEnemy>>;

    Homing01(float x, float y, float angle);
    // No look and no target, heading up: a missile that only searches.
    Homing01();
    // The named animation when there is one, else a sprite of that name;
    // the named trail when there is one.
    Homing01(std::string_view name, float x, float y, float angle, std::string_view trailName);
    ~Homing01() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void hit(AbstractEntity* target) override;
    bool isFinished() override;
    std::string_view getClassName() const override { return "Homing01"; }

    // Picks or follows the target and sets the desired heading; the level
    // calls it once at launch, process every pass.
    virtual void steer();

    // The entries, in order, whose bearing from the missile lies strictly
    // between low and high; null entries are skipped.
    TargetList filterByBearing(float low, float high, const TargetList& list) const;
    // The entry nearest to the missile (the earlier on equal distances), or
    // empty.
    std::shared_ptr<AbstractEnemy> findNearest(const TargetList& list) const;
    // Whether the entity's bearing from the missile lies strictly between
    // low and high.
    bool withinBearing(float low, float high, const AbstractEntity& entity) const;
    // Turns the heading toward the desired heading by turn rate x dt the
    // shorter way; within 5 degrees of it the heading stays.
    void turnToTarget(float dt);

    // Whether anything is worth steering at: a live enemy of the target
    // list that takes homing missiles, or an installation offering a target.
    bool hasTargets() const;
    // The best enemy, or the best installation target when it is nearer
    // (installations win ties); empty when there is neither.
    std::weak_ptr<AbstractEnemy> findTarget();

    // The installation half of the search (ground installations; see the
    // installation code).
    void selectPlatformTarget();
    bool isPlatformTargetValid() const;
    bool hasPlatformTargets() const;
    // The aim point the target installation reports; false when it reports
    // none.
    bool getPlatformAimPoint(float& x, float& y) const;

    float mTurnDirection = 1.0f;
    // Desired heading in degrees.
    float mHeading = 270.0f;
    // Degrees per second.
    float mTurnRate = 0.0f;
    float mLifeClock = 0.0f;
    // Seconds; 0 or less: no limit.
    float mLife = 3.0f;
    // Seconds since launch, counted up to the homing delay only.
    float mHomingClock = 0.0f;
    // The level's enemies; set at launch.
    EnemyList* mTargets = nullptr;
    std::weak_ptr<AbstractEnemy> mTarget;
    // Stands for an installation's target while it is chosen.
    std::shared_ptr<AbstractEnemy> mPlatformTarget;
    // The nearest part of each installation on screen, kept between
    // searches so that a search allocates nothing but the chosen wrapper.
    struct PlatformCandidate
    {
        AbstractPlatform* platform;
        AbstractPart* part;
        float x;
        float y;
    };
    std::vector<PlatformCandidate> mPlatformCandidates;

protected:
    // Size, codes, trail and clocks shared by every constructor.
    void setUp(float angle);
    // The target, when it is alive and takes homing missiles.
    std::shared_ptr<AbstractEnemy> liveTarget() const;
    // The burst of this class's impact.
    virtual std::string_view explosionName() const { return "homing-01-explosion"; }
    void releaseTargets();

    std::unique_ptr<hgeSprite> mFallbackSprite;
};
