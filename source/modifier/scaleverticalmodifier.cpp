#include "modifier/scaleverticalmodifier.h"

#include "entity/abstractentity.h"
#include "modifier/modifiernames.h"

ScaleVerticalModifier::ScaleVerticalModifier(int direction, AbstractEntity* target, float speed,
                                             float minimum, float maximum)
    : ScaleModifier(NoStart{}, direction, target, speed, minimum, maximum)
{
    mTarget->mScaleV = startValue();
}

void ScaleVerticalModifier::update(float dt)
{
    mTarget->mScaleV += mSpeed * dt * static_cast<float>(mDirection);
}

bool ScaleVerticalModifier::isFinished()
{
    if (!reachedLimit(mTarget->mScaleV)) {
        return false;
    }
    reportArgs(ModifierNames::modifier());
    return true;
}
