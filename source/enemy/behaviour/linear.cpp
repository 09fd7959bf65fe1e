/*
 * Flies the owner straight at a fixed angle from a random place just above the screen, leaving its
 * drawn angle alone. The constructor already moves the owner, so its size must be set before.
 */
#include "enemy/behaviour/linear.h"

#include "enemy/abstractenemy.h"
#include "helper/utilsgeometry.h"

#include <hge.h>

#include <cmath>

Linear::Linear(AbstractEnemy* owner, float angle) : Behaviour(owner), mAngle(angle)
{
    HGE* hge = hgeCreate(HGE_VERSION);
    owner->setPosition(hge->Random_Float(owner->mWidth, 1024.0f - owner->mWidth), -owner->mHeight);
    hge->Release();
}

void Linear::update(float dt)
{
    const float radians = Utils::toRadians(mAngle);
    mOwner->setPosition(mOwner->mX + std::cos(radians) * mOwner->mSpeed * dt,
                        mOwner->mY + std::sin(radians) * mOwner->mSpeed * dt);
}
