/*
 * Applies the scale logic of the base class to one float field of the target, picked by a pointer
 * to member that update and isFinished both go through.
 */
#include "modifier/scaleaxismodifier.h"

#include "entity/abstractentity.h"
#include "modifier/modifiernames.h"

ScaleAxisModifier::ScaleAxisModifier(float AbstractEntity::*axis, int direction, AbstractEntity* target,
                                     float speed, float minimum, float maximum)
    : ScaleModifier(NoStart{}, direction, target, speed, minimum, maximum)
    , mAxis(axis)
{
    // The NoStart base constructor left the target alone, so only the chosen axis is set here.
    mTarget->*mAxis = startValue();
}

void ScaleAxisModifier::update(float dt)
{
    mTarget->*mAxis += mSpeed * dt * static_cast<float>(mDirection);
}

bool ScaleAxisModifier::isFinished()
{
    if (!reachedLimit(mTarget->*mAxis)) {
        return false;
    }
    reportArgs(ModifierNames::modifier());
    return true;
}
