#pragma once

#include <hge.h>

#include "hge/hgesprite.h"

// The size of the picture file behind a sprite's texture (not the engine's
// power-of-two surface): what the widgets size themselves to.
namespace PictureSize {

inline int width(HGE* hge, const hgeSprite* sprite)
{
    return hge->Texture_GetWidth(sprite->GetTexture(), true);
}

inline int height(HGE* hge, const hgeSprite* sprite)
{
    return hge->Texture_GetHeight(sprite->GetTexture(), true);
}

}  // namespace PictureSize
