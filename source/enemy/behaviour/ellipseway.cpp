/*
 * Adds a small velocity to the owner each frame, its direction turning steadily, so that the path
 * closes into an ellipse.
 */
#include "enemy/behaviour/ellipseway.h"

#include "enemy/abstractenemy.h"
#include "helper/utilsgeometry.h"

#include <cmath>

EllipseWay::EllipseWay(AbstractEnemy* owner, float factorH, float factorV)
    : Behaviour(owner), mAngle(owner->mAngle), mFactorH(factorH), mFactorV(factorV),
      mX(owner->mX), mY(owner->mY)
{
    mTypeName = "ellipse";
}

void EllipseWay::update(float dt)
{
    mX = mOwner->mX;
    mY = mOwner->mY;
    mAngle = Utils::normalizeAngle(mAngle + mTurnSpeed * dt);
    const float radians = Utils::toRadians(mAngle);
    mX += std::cos(radians) * mFactorH * dt;
    mY += std::sin(radians) * mFactorV * dt;
    // The qualified name calls the base version directly, past any override in the enemy classes.
    mOwner->AbstractEntity::setPosition(mX, mY);
}

void EllipseWay::start()
{
    // The owner may have moved since this behaviour was built and queued.
    mX = mOwner->mX;
    mY = mOwner->mY;
    mAngle = mOwner->mAngle;
}
