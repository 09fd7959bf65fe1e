/*
 * Scrolls a sprite down by moving mScrollY in logic and drawing one copy there and one a widget
 * height above it, which fills the space the lower copy leaves at the top.
 */
#include "widget/scrollvert.h"

#include "hge/hgesprite.h"
#include "helper/utilsgeometry.h"
#include "widget/picturesize.h"

#include <guichan/graphics.hpp>
#include <hge.h>

#include <cmath>

namespace {

// Downwards.
const float kDown = std::sin(Utils::kPi / 2.0f);

}  // namespace

ScrollVert::ScrollVert(hgeSprite* sprite, int x, int y)
    : mUpper(sprite)
    , mLower(sprite)
    , mScrollY(static_cast<float>(y))
    , mHge(hgeCreate(HGE_VERSION))
{
    setSize(PictureSize::width(mHge, sprite), PictureSize::height(mHge, sprite));
    setPosition(x, y);
}

ScrollVert::~ScrollVert()
{
    mHge->Release();
}

void ScrollVert::draw(gcn::Graphics* graphics)
{
    // The sky runs in the parent's coordinates; only the side comes from
    // the screen position.
    const float x = static_cast<float>(graphics->getCurrentClipArea().xOffset);
    mUpper->Render(x, mScrollY - static_cast<float>(getHeight()));
    mLower->Render(x, mScrollY);
}

void ScrollVert::logic()
{
    // kDown is 1: at speed 50 a frame of 0.1 seconds adds 5 pixels.
    mScrollY += kDown * mSpeed * mHge->Timer_GetDelta();
    // With sprite and widget 600 high at y 0, the jump comes when mScrollY reaches 600. The upper
    // copy is then at y 0, where the lower one starts again.
    if (mUpper->GetHeight() - (mScrollY - static_cast<float>(getY())) <= 0.0f) {
        mScrollY = static_cast<float>(getY());
    }
}
