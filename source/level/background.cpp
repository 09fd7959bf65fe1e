/*
 * Moves a picture down by its speed and, once past the bottom edge, puts it one sprite height
 * above the top.
 */
#include "level/background.h"

#include "hge/hgesprite.h"
#include "level/backdrop.h"

Background::Background(hgeSprite* sprite, float x, float y, float speed)
    : mSprite(sprite)
{
    Backdrop::takeTextureSize(*this, *sprite);
    mX = x;
    mY = y;
    mSpeed = speed;
}

void Background::update(float dt)
{
    mY += mSpeed * dt;
    if (mY > Backdrop::screenHeight())
        mY = -mSprite->GetHeight();
}

void Background::render()
{
    mSprite->Render(mX, mY);
}
