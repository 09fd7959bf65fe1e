/*
 * Looks up the "pixel" sprite by name and stretches it from the top left corner to the Game's full
 * width and height.
 */
#include "state/fadecover.h"

#include "game.h"
#include "hge/hgesprite.h"
#include "resourcemanager.h"

namespace FadeCover {

hgeSprite* sprite()
{
    return ResourceManager::instance()->getSprite("pixel", false, true);
}

void render(hgeSprite* sprite)
{
    const Game* game = Game::instance();
    sprite->RenderStretch(0.0f, 0.0f, game->mWidth, game->mHeight);
}

}  // namespace FadeCover
