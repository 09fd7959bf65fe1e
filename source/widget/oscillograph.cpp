/*
 * Scrolls by changing one number, mScrollX, in logic and drawing the same sprite there and one
 * width further right. That number is in the parent's coordinates, so setPosition resets it
 * together with the widget's x.
 */
#include "widget/oscillograph.h"

#include "hge/hgesprite.h"
#include "helper/utilsgeometry.h"
#include "widget/picturesize.h"

#include <guichan/graphics.hpp>
#include <hge.h>

#include <cmath>

namespace {

// The strip's direction, to the left.
const float kLeft = std::cos(Utils::kPi);

}  // namespace

Oscillograph::Oscillograph(hgeSprite* sprite)
    : mFirst(sprite)
    , mSecond(sprite)
    , mHge(hgeCreate(HGE_VERSION))
{
    setSize(PictureSize::width(mHge, sprite), PictureSize::height(mHge, sprite));
}

Oscillograph::~Oscillograph()
{
    mHge->Release();
}

void Oscillograph::setPosition(int x, int y)
{
    gcn::Widget::setPosition(x, y);
    mScrollX = static_cast<float>(x);
}

void Oscillograph::draw(gcn::Graphics* graphics)
{
    // The strip runs in the parent's coordinates; only the height comes
    // from the screen position.
    const float y = static_cast<float>(graphics->getCurrentClipArea().yOffset);
    mFirst->Render(mScrollX, y);
    mSecond->Render(mScrollX + static_cast<float>(getWidth()), y);
}

void Oscillograph::logic()
{
    // kLeft is -1: at speed 30 a frame of 0.1 seconds moves the strip 3 pixels left.
    mScrollX += kLeft * mSpeed * mHge->Timer_GetDelta();
    // For a width of 200 at x 10 the jump comes when mScrollX reaches -190. The second copy then
    // stands at x 10, just where the first one starts again, so the picture carries on.
    if (static_cast<float>(getWidth()) <= static_cast<float>(getX()) - mScrollX) {
        mScrollX = static_cast<float>(getX());
    }
}
