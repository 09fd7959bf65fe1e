/*
 * Gives the scenery classes texture sizes and screen dimensions, reading the latter from the Game
 * instance at each call, so Game must already exist.
 */
#include "level/backdrop.h"

#include "entity/abstractentity.h"
#include "game.h"
#include "hge/hgesprite.h"

namespace Backdrop {

void takeTextureSize(AbstractEntity& entity, const hgeSprite& sprite)
{
    entity.mWidth = static_cast<float>(entity.mHge->Texture_GetWidth(sprite.GetTexture(), true));
    entity.mHeight = static_cast<float>(entity.mHge->Texture_GetHeight(sprite.GetTexture(), true));
}

float screenWidth()
{
    return Game::instance()->mWidth;
}

float screenHeight()
{
    return Game::instance()->mHeight;
}

}  // namespace Backdrop
