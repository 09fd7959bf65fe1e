/*
 * Turns the target a little in each update and counts the degrees separately, because the target's
 * angle is normalised and can not tell how far it has turned.
 */
#include "modifier/anglemodifier.h"

#include "entity/abstractentity.h"
#include "helper/utilsgeometry.h"
#include "modifier/modifiernames.h"

AngleModifier::AngleModifier(AbstractEntity* target, float degreesPerSecond, int direction,
                             float limit)
    : mTarget(target)
    , mDegreesPerSecond(degreesPerSecond)
    , mDirection(direction)
    , mLimit(limit)
{
}

void AngleModifier::update(float dt)
{
    const float step = mDegreesPerSecond * dt;
    mTarget->mAngle =
        Utils::normalizeAngle(mTarget->mAngle + static_cast<float>(mDirection) * step);
    if (mLimit > 0.0f) {
        // Counted without the direction: at 40 degrees a step, a limit of 90 is met after the
        // third step, at 120.
        mAccumulated += step;
    }
}

bool AngleModifier::isFinished()
{
    if (mLimit < 0.0f || mAccumulated < mLimit) {
        return false;
    }
    reportPlain(ModifierNames::modifier());
    return true;
}
