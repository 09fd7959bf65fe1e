#include "explosion/debris03.h"

#include "hge/hgesprite.h"

Debris03::Debris03(HTEXTURE texture, float x, float y, float distanceMin, float distanceMax, float speed,
                   float angle)
    : Debris02(x, y, speed, angle)
{
    mLimit = randomLimit(distanceMin, distanceMax);
    mSpinSpeed = mHge->Random_Float(300.0f, 400.0f);
    cut(texture, 12.0f, 3.0f);
}

void Debris03::render()
{
    mSprite->RenderEx(mX, mY, mAngleRad, 1.0f);
}
