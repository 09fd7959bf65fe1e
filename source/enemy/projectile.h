#pragma once

#include "enemy/compositeenemy.h"

#include <array>
#include <memory>

class hgeAnimation;
class hgeParticleSystem;

// A capsule that drops into one of three screen lanes, opens its casing,
// throws the empty casing aside spinning and races down as a bare core with
// a trail. Only its parts take damage; each destroyed part may drop a bonus.
class Projectile : public CompositeEnemy
{
public:
    // The type the level files and the object factory know it by.
    static constexpr const char* kType = "projectile";
    static constexpr const char* kPartsFile = "projectile.xml";
    struct Lane
    {
        float min = 0.0f;
        float max = 0.0f;
    };

    Projectile();
    ~Projectile() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void init(const EnemyDescription& description) override;
    void start() override;
    void hitBy(AbstractWeapon* shot) override;
    void fire(float dt, WeaponList& shots) override {}
    // The ship's ram: before arrival every visible part, after it the core.
    void killAllParts() override;
    void onAction(const std::string& name) override;

    // The lane the next Projectile takes (0, 1, 2, 0, ...), shared by all
    // Projectiles of the program, never reset between levels.
    static int nextLane() { return sLane; }

    const std::array<Lane, 3>& lanes() const { return mLanes; }
    hgeAnimation* opening() const { return mOpening.get(); }
    hgeParticleSystem* trail() const { return mTrail.get(); }
    // Parts by role (null once gone).
    AbstractPart* casing() const { return mCasing; }
    AbstractPart* thrownCasing() const { return mThrown; }
    AbstractPart* core() const { return mCore; }

protected:
    void partRemoved(const AbstractPart& part) override;
    bool followsOwner(const AbstractPart& part) const override { return &part != mThrown; }

private:
    // Once the opening has played: the empty casing flies off spinning, the
    // core shows with its trail.
    void throwCasing();

    static int sLane;

    std::unique_ptr<hgeAnimation> mOpening;
    std::unique_ptr<hgeParticleSystem> mTrail;
    std::array<Lane, 3> mLanes{};
    AbstractPart* mCasing = nullptr;
    AbstractPart* mThrown = nullptr;
    AbstractPart* mDecor = nullptr;
    AbstractPart* mCore = nullptr;
};
