/*
 * Draws a planet with its rings straight through HGE at screen coordinates and answers whether the
 * planet is within reach. The radar test compares screen points, so it holds wherever the button's
 * parents stand.
 */
#include "brief/planetbutton.h"

#include "brief/radar.h"
#include "hge/hgesprite.h"
#include "resourcemanager.h"
#include "widget/picturesize.h"
#include "widget/rotatewidget.h"

#include <hge.h>

#include <guichan/mouseevent.hpp>

PlanetButton::PlanetButton(hgeSprite* sprite, int x, int y)
    : mHge(hgeCreate(HGE_VERSION))
    , mSprite(sprite)
    , mRingStatic(ResourceManager::instance()->getSprite("ring-static"))
    , mRing(std::make_unique<RotateWidget>(ResourceManager::instance()->getSprite("ring-rotate"), kCentre, kCentre,
                                           30.0f))
{
    setId("planet");
    setFrameSize(0);
    setPosition(x, y);
    setSize(PictureSize::width(mHge, sprite), PictureSize::height(mHge, sprite));
}

PlanetButton::~PlanetButton()
{
    mHge->Release();
}

// With the corner at screen point (100, 200) the centre is (124, 224).
void PlanetButton::getCentre(int& x, int& y) const
{
    getAbsolutePosition(x, y);
    x += kCentre;
    y += kCentre;
}

bool PlanetButton::isInRadar() const
{
    if (!mRadar) {
        return false;
    }
    int x = 0;
    int y = 0;
    getCentre(x, y);
    return mRadar->containsAbsolute(x, y);
}

void PlanetButton::draw(gcn::Graphics*)
{
    int x = 0;
    int y = 0;
    getAbsolutePosition(x, y);
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    mSprite->Render(fx, fy);
    // The hover ring shows just for a planet within reach, while the selection ring below asks for
    // no reach.
    if (mHasMouse && isReachable()) {
        mRingStatic->Render(fx, fy);
    }
    if (mSelected) {
        mRing->drawAt(fx, fy);
    }
}

void PlanetButton::logic()
{
    mRing->logic();
}

void PlanetButton::mousePressed(gcn::MouseEvent& mouseEvent)
{
    // A press toggles the selection inside the radar circle alone; an opened planet outside it
    // keeps its state here.
    if (isInRadar()) {
        mSelected = !mSelected;
    }
    gcn::Button::mousePressed(mouseEvent);
}
