/*
 * Draws guichan's slider from two sprites whose measured sizes feed the base class: guichan works
 * out the marker position from the width and marker length set here, and draw turns it into screen
 * coordinates.
 */
#include "widget/slider.h"

#include "widget/picturesize.h"
#include "widget/widgeterror.h"

#include <guichan/graphics.hpp>

Slider::Slider(const std::string& actionEventId, double scaleStart, double scaleEnd)
    : gcn::Slider(scaleStart, scaleEnd), mHge(hgeCreate(HGE_VERSION))
{
    setActionEventId(actionEventId);
    setOrientation(HORIZONTAL);
    setFrameSize(0);
}

Slider::~Slider()
{
    mHge->Release();
}

void Slider::setSpriteTrack(hgeSprite* sprite)
{
    if (!sprite)
        throw WIDGET_EXCEPTION("Can't load track sprite for Slider", "Slider::setSpriteTrack");
    mSpriteTrack = sprite;
    mTrackHeight = PictureSize::height(mHge, sprite);
}

void Slider::setSpriteThumb(hgeSprite* sprite)
{
    if (!sprite)
        throw WIDGET_EXCEPTION("Can't load thumb sprite for Slider", "Slider::setSpriteThumb");
    mSpriteThumb = sprite;
    const int thumbWidth = PictureSize::width(mHge, sprite);
    // Without a track the thumb alone gives the width: the slider then has
    // no travel, but it is sized and drawable.
    const int trackWidth = mSpriteTrack ? PictureSize::width(mHge, mSpriteTrack) : thumbWidth;
    // With a track 200 wide and a thumb 20 by 16, the slider becomes 200 by 16 and its marker runs
    // from 0 to 180.
    setSize(trackWidth, PictureSize::height(mHge, sprite));
    setMarkerLength(thumbWidth);
}

void Slider::draw(gcn::Graphics* graphics)
{
    // HGE renders in screen coordinates and knows nothing of guichan's widget offsets, so the clip
    // area's offset supplies the slider's corner.
    const gcn::ClipRectangle& area = graphics->getCurrentClipArea();
    const int x = area.xOffset;
    const int y = area.yOffset;
    if (mSpriteTrack) {
        const int trackY = y + (getMarkerLength() - mTrackHeight) / 2;
        mSpriteTrack->Render(static_cast<float>(x), static_cast<float>(trackY));
    }
    if (mSpriteThumb)
        mSpriteThumb->Render(static_cast<float>(x + getMarkerPosition()), static_cast<float>(y));
}
