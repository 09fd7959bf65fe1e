#include "modifier/scalehorizontalmodifier.h"

#include "entity/abstractentity.h"
#include "modifier/modifiernames.h"

ScaleHorizontalModifier::ScaleHorizontalModifier(int direction, AbstractEntity* target,
                                                 float speed, float minimum, float maximum)
    : ScaleModifier(NoStart{}, direction, target, speed, minimum, maximum)
{
    mTarget->mScaleH = startValue();
}

void ScaleHorizontalModifier::update(float dt)
{
    mTarget->mScaleH += mSpeed * dt * static_cast<float>(mDirection);
}

bool ScaleHorizontalModifier::isFinished()
{
    if (!reachedLimit(mTarget->mScaleH)) {
        return false;
    }
    reportArgs(ModifierNames::modifier());
    return true;
}
