#pragma once

#include <memory>

class AbstractPart;
class AbstractPlatform;
class AbstractWeapon;

// A child installation that its owner carries outside every level list (the
// tank's turret, a radar's turret, a boss's guns): the owner places it at
// an offset from itself and runs its frame steps, hands it the shots that
// reached the owner, and asks it for a missile target when it has none of
// its own. Empty until a child is set.
class PlatformChild
{
public:
    PlatformChild();
    ~PlatformChild();
    PlatformChild(PlatformChild&&) noexcept;
    PlatformChild& operator=(PlatformChild&&) noexcept;

    void set(std::unique_ptr<AbstractPlatform> child, float offsetX, float offsetY);
    AbstractPlatform* get() const { return mChild.get(); }
    explicit operator bool() const { return static_cast<bool>(mChild); }

    // At the owner's position plus the offset, then its update.
    void update(float ownerX, float ownerY, float dt);
    void render();
    void process();
    void hitBy(AbstractWeapon* shot);
    // The owner's own answer first; the child's only without one.
    AbstractPart* findNearestTarget(AbstractPart* ownersAnswer, float* point);

private:
    std::unique_ptr<AbstractPlatform> mChild;
    float mOffsetX = 0.0f;
    float mOffsetY = 0.0f;
};
