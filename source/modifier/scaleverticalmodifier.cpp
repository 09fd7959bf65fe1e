/*
 * Binds ScaleAxisModifier to the target's mScaleV; the movement and the end test are inherited
 * unchanged.
 */
#include "modifier/scaleverticalmodifier.h"

#include "entity/abstractentity.h"

ScaleVerticalModifier::ScaleVerticalModifier(int direction, AbstractEntity* target, float speed,
                                             float minimum, float maximum)
    : ScaleAxisModifier(&AbstractEntity::mScaleV, direction, target, speed, minimum, maximum)
{
}
