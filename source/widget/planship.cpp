/*
 * Draws a plan with a ship moving along x and a marker moving along y. logic advances both by the
 * frame delta and sends each back once it has run the plan's length. setPosition puts both at the
 * corner, and it alone changes mShipY and mMarkerX, so it must be called when the plan is moved.
 */
#include "widget/planship.h"

#include "hge/hgesprite.h"
#include "helper/utilsgeometry.h"
#include "widget/picturesize.h"

#include <hge.h>

#include <cmath>

namespace {

// Pixels per second, as logic multiplies it by the frame delta in seconds.
constexpr float kShipSpeed = 70.0f;
constexpr float kMarkerSpeed = 40.0f;
// Rightwards and downwards.
const float kShipDirection = std::cos(0.0f);
const float kMarkerDirection = std::sin(Utils::kPi / 2.0f);

}  // namespace

PlanShip::PlanShip(hgeSprite* planSprite) : mPlan(planSprite), mHge(hgeCreate(HGE_VERSION))
{
    setSize(PictureSize::width(mHge, planSprite), PictureSize::height(mHge, planSprite));
}

PlanShip::~PlanShip()
{
    mHge->Release();
}

void PlanShip::setPosition(int x, int y)
{
    gcn::Widget::setPosition(x, y);
    mShipX = mMarkerX = static_cast<float>(x);
    mShipY = mMarkerY = static_cast<float>(y);
}

void PlanShip::draw(gcn::Graphics*)
{
    // Drawn in the parent's coordinates: the main menu places it on its
    // screen-sized top container.
    mPlan->Render(static_cast<float>(getX()), static_cast<float>(getY()));
    if (mShip) {
        mShip->Render(mShipX, mShipY);
    }
    if (mMarker) {
        // The marker's y is cut to a whole pixel, so 12.9 draws at 12, while the ship keeps its
        // fraction.
        mMarker->Render(mMarkerX, static_cast<float>(static_cast<int>(mMarkerY)));
    }
}

void PlanShip::logic()
{
    const float dt = mHge->Timer_GetDelta();
    const float x = static_cast<float>(getX());
    const float y = static_cast<float>(getY());
    mShipX += kShipDirection * kShipSpeed * dt;
    // Measured from the ship's x, without its width: on a plan 210 wide the run takes 3 seconds.
    if (static_cast<float>(getWidth()) <= mShipX - x) {
        mShipX = x;
    }
    mMarkerY += kMarkerDirection * kMarkerSpeed * dt;
    const float markerHeight = mMarker ? mMarker->GetHeight() : 0.0f;
    // The marker's height is on both sides and cancels out. With a plan 200 high at y 10 and a
    // marker 20 high, the restart comes at y 210 and goes to y -10.
    if (static_cast<float>(getHeight()) + markerHeight <= mMarkerY - y + markerHeight) {
        // It comes in again from above the plan.
        mMarkerY = y - markerHeight;
    }
}
