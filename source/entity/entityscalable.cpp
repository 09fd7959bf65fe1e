/*
 * Both methods are redefined because drawSprites is not virtual: the base render would draw with
 * mScale.
 */
#include "entity/entityscalable.h"

void EntityScalable::render()
{
    drawSprites();
}

void EntityScalable::drawSprites()
{
    drawSpritesScaled(mScaleH, mScaleV);
}
