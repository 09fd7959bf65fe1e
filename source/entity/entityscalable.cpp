#include "entity/entityscalable.h"

#include "hge/hgeanim.h"
#include "hge/hgesprite.h"

void EntityScalable::render()
{
    drawSprites();
}

void EntityScalable::drawSprites()
{
    if (!mVisible) {
        return;
    }
    const float x = drawX();
    const float y = drawY();
    const float rotation = drawRotation();
    if (mSprite) {
        mSprite->RenderEx(x, y, rotation, mScaleH, mScaleV);
    }
    if (mAnimation) {
        mAnimation->RenderEx(x, y, rotation, mScaleH, mScaleV);
    }
    drawParticles(x, y);
}
