/*
 * Moves the target along a heading with the ease's current value as speed: update advances the
 * ease, then steps by value times dt, and isFinished waits for the ease to end.
 */
#include "modifier/movemodifierease.h"

#include "entity/abstractentity.h"
#include "modifier/modifiernames.h"

MoveModifierEase::MoveModifierEase(AbstractEntity* target, EaseFunction* ease, float heading)
    : mEase(ease)
{
    mTarget = target;
    setHeading(heading);
    mStartX = target->mX;
    mStartY = target->mY;
    mSpeed = -1.0f;
}

void MoveModifierEase::update(float dt)
{
    if (!mEase) {
        return;
    }
    mEase->update(dt);
    const float v = mEase->getValue();
    mTarget->setPosition(mTarget->mX + mCos * v * dt, mTarget->mY + mSin * v * dt);
}

bool MoveModifierEase::isFinished()
{
    // Without an ease the target stays put, and the move reports and ends at the first test.
    if (mEase && !mEase->isFinished()) {
        return false;
    }
    reportPlain(ModifierNames::moveModifier());
    return true;
}
