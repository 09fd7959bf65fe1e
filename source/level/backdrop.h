#pragma once

// Small helpers the scenery classes share.

#include <hge.h>

class AbstractEntity;
class hgeSprite;

namespace Backdrop {

// White at the given alpha (0..255, clamped, fraction dropped): how the
// scenery fades its pictures.
inline DWORD whiteWithAlpha(float alpha)
{
    const float clamped = alpha < 0.0f ? 0.0f : (alpha > 255.0f ? 255.0f : alpha);
    return static_cast<DWORD>(clamped) << 24 | 0xFFFFFFu;
}

// The entity's width and height become the full image size of the sprite's
// texture (not the sprite's own region).
void takeTextureSize(AbstractEntity& entity, const hgeSprite& sprite);

// The screen the scenery moves over (from Game).
float screenWidth();
float screenHeight();

}  // namespace Backdrop
