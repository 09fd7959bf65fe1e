#pragma once

#include "hge/hgerect.h"
#include "level/drone.h"

#include <memory>
#include <string>
#include <vector>

class AbstractEnemy;
class AbstractWeapon;
class hgeSprite;

// A war drone: it flies beside the pointer on its own side of the ship and
// hovers a little around its resting point. It is built to fight, but nothing
// in the game gives it a target, so it never aims or fires.
class DroneWar : public Drone
{
public:
    DroneWar();
    ~DroneWar() override;

    void update(float dt) override;
    void render() override;
    void process() override;

    // The drift seeks a new point near the resting place.
    void newHoverPoint();
    // Follows the pointer to the drone's place beside the ship.
    void place();

    bool mReturning = false;
    bool mAiming = false;
    bool mLeftBarrel = true;
    std::unique_ptr<hgeSprite> mSprite;
    float mPointerX = 0.0f;
    float mPointerY = 0.0f;
    float mHoverDirection = 0.0f;
    float mTargetAngle = 0.0f;
    float mHoverX = 0.0f;
    float mHoverY = 0.0f;
    float mRestX = 0.0f;
    float mRestY = 0.0f;
    float mHoverOffsetX = 0.0f;
    float mHoverOffsetY = 0.0f;
    float mHoverDistance = 0.0f;
    float mPreviousHoverDistance = 0.0f;
    // An enemy inside the target area; never set, see the class comment.
    AbstractEntity* mTarget = nullptr;
    hgeRect mTargetArea;
    // Set once by the pair: which side of the ship it keeps to.
    bool mLeftSide = false;
    float mShotInterval = 0.1f;
    float mShotClock = 0.0f;
    std::vector<AbstractWeapon*> mNewShots;

private:
    const float& mUserWidth;
    const float& mLeftToLeft;
    const float& mLeftToRight;
    const float& mRightToLeft;
    const float& mRightToRight;
};
