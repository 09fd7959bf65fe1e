#pragma once

#include <hge.h>

class hgeSprite;

// The shared black "pixel" sprite both fades stretch over the screen.
namespace FadeCover {

hgeSprite* sprite();
// White with the alpha truncated to a whole step: the pixel's black shows
// through at that opacity.
inline DWORD colorWithAlpha(float alpha)
{
    return (static_cast<DWORD>(static_cast<int>(alpha)) << 24) + 0x00FFFFFFu;
}
void render(hgeSprite* sprite);

}  // namespace FadeCover
