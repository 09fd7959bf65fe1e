/*
 * Binds ScaleAxisModifier to the target's mScaleH; the movement and the end test are inherited
 * unchanged.
 */
#include "modifier/scalehorizontalmodifier.h"

#include "entity/abstractentity.h"

ScaleHorizontalModifier::ScaleHorizontalModifier(int direction, AbstractEntity* target,
                                                 float speed, float minimum, float maximum)
    : ScaleAxisModifier(&AbstractEntity::mScaleH, direction, target, speed, minimum, maximum)
{
}
