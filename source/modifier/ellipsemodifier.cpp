/*
 * Keeps a heading of its own, turned a little in each update, and moves the target along it with
 * separate speeds for x and y. The target's angle is only read, at construction and in start.
 */
#include "modifier/ellipsemodifier.h"

#include "entity/abstractentity.h"
#include "helper/utilsgeometry.h"

#include <cmath>

EllipseModifier::EllipseModifier(AbstractEntity* target, float speedX, float speedY,
                                 float degreesPerSecond)
    : mTarget(target)
    , mSpeedX(speedX)
    , mSpeedY(speedY)
    , mX(target->mX)
    , mY(target->mY)
    , mAngle(target->mAngle)
    , mDegreesPerSecond(degreesPerSecond)
{
    mTypeName = "ellipse";
}

void EllipseModifier::update(float dt)
{
    // Read afresh, so that moves made by others since the last update are kept.
    mX = mTarget->mX;
    mY = mTarget->mY;
    mAngle = Utils::normalizeAngle(mAngle + mDegreesPerSecond * dt * static_cast<float>(mDirection));
    const float a = Utils::toRadians(mAngle);
    mX += std::cos(a) * mSpeedX * dt;
    mY += std::sin(a) * mSpeedY * dt;
    mTarget->setPosition(mX, mY);
}

void EllipseModifier::start()
{
    mX = mTarget->mX;
    mY = mTarget->mY;
    mAngle = mTarget->mAngle;
}
