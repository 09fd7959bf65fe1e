/*
 * Changes the owner's scale and alpha by elapsed time through a raw pointer, so the owner must
 * outlive its phases.
 */
#include "weapon/blackholephases.h"

#include "hge/hgeanim.h"
#include "weapon/blackhole.h"

#include <algorithm>

Increase::Increase(BlackHole* owner, float targetScale)
    : mOwner(owner)
    , mTargetScale(targetScale)
{
    mTypeName = "increase";
}

void Increase::update(float dt)
{
    mOwner->setScale(mOwner->getRenderScale() + 11.0f * dt);
}

bool Increase::isFinished()
{
    return mOwner->getRenderScale() > mTargetScale;
}

Decrease::Decrease(BlackHole* owner, float alpha)
    : mOwner(owner)
    , mAlpha(alpha)
{
    mTypeName = "decrease";
}

void Decrease::update(float dt)
{
    // The floor of 0 keeps the cast to DWORD valid. From 255, the alpha drops below 1 after about
    // 1.5 s.
    mAlpha = std::max(mAlpha - 170.0f * dt, 0.0f);
    if (hgeAnimation* animation = mOwner->getAnimation())
        animation->SetColor((static_cast<DWORD>(mAlpha) << 24) | 0xFFFFFFu);
    mOwner->setScale(std::max(mOwner->getRenderScale() - dt, 0.0f));
}
