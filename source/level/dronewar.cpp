/*
 * Keeps a drone at a resting place tied to the pointer and lets it drift a few pixels around it.
 * update first turns the drone back to its rest angle if needed, then calls place for the new
 * position and moves the hover offset. process judges the drift by the distance update left and
 * picks the next hover point. render adds the offset to the position, so place need not know about
 * the drift.
 */
#include "level/dronewar.h"

#include "entity/abstractentity.h"
#include "game.h"
#include "helper/property.h"
#include "helper/utilsgeometry.h"
#include "hge/hgesprite.h"
#include "resourcemanager.h"
#include "game.h"
#include "state/basestate.h"
#include "state/hgeinput.h"

#include <guichan/gui.hpp>
#include <hge.h>

#include <algorithm>
#include <cmath>

namespace {

// The drone points up while it has nothing to aim at.
constexpr float kRestAngle = 270.0f;
constexpr float kReturnSpeed = 400.0f;
// Offsets of the resting places from the pointer.
constexpr float kLeftOffsetX = -22.0f;
constexpr float kRightOffsetX = 172.0f;
constexpr float kOffsetY = 58.0f;

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

}  // namespace

// The width and the limits are held by reference, so a property changed in place counts from the
// next call of place.
DroneWar::DroneWar()
    : mUserWidth(Property::getFloatRef("user-width")),
      mLeftToLeft(Property::getFloatRef("left-drone-to-left-side")),
      mLeftToRight(Property::getFloatRef("left-drone-to-right-side")),
      mRightToLeft(Property::getFloatRef("right-drone-to-left-side")),
      mRightToRight(Property::getFloatRef("right-drone-to-right-side"))
{
    mKind = "war";
    mSprite.reset(ResourceManager::instance()->getSprite("war", true, true));
    const HTEXTURE texture = mSprite->GetTexture();
    mWidth = static_cast<float>(mHge->Texture_GetWidth(texture, true));
    mHeight = static_cast<float>(mHge->Texture_GetHeight(texture, true));
    mSprite->SetHotSpot(mWidth / 2.0f, mHeight / 2.0f);
    mAngle = kRestAngle;
    mSpeed = 2.0f;
    // The side is not known yet: this places it like a right drone until
    // the first update.
    place();
    // Needs the resting place that place has just set.
    newHoverPoint();
}

DroneWar::~DroneWar() = default;

void DroneWar::place()
{
    // The pointer as the running screen's GUI last saw it.
    if (BaseState* state = Game::instance()->getTopState()) {
        if (const auto* input = dynamic_cast<const gcn::HGEInput*>(state->getGui()->getInput())) {
            mPointerX = input->getMouseX();
            mPointerY = input->getMouseY();
        }
    }

    const float half = mUserWidth / 2.0f;
    float x;
    if (mLeftSide) {
        mTargetArea.Set(0.0f, 0.0f, mPointerX + half, Game::instance()->mHeight);
        x = mPointerX + kLeftOffsetX;
        x = std::max(x, mLeftToLeft);
        x = std::min(x, mLeftToRight);
    } else {
        mTargetArea.Set(mPointerX + half, 0.0f, Game::instance()->mWidth, Game::instance()->mHeight);
        x = mPointerX + kRightOffsetX;
        // The order of the two limits decides which wins if they ever cross: here the left one,
        // for a left drone the right one.
        x = std::min(x, mRightToRight);
        x = std::max(x, mRightToLeft);
    }
    const float y = mPointerY + kOffsetY;
    setPosition(x, y);
    mRestX = x;
    mRestY = y;

    if (!mTarget)
        mReturning = mAngle < 267.0f || mAngle > 273.0f;
}

// The new point lies up to 4 pixels from the resting place on each axis. Distance and direction
// are measured from where the drone is drawn, offset included, so the drift goes on without a
// jump.
void DroneWar::newHoverPoint()
{
    mHoverX = mRestX + static_cast<float>(mHge->Random_Int(0, 8) - 4);
    mHoverY = mRestY + static_cast<float>(mHge->Random_Int(0, 8) - 4);
    const float x = mX + mHoverOffsetX;
    const float y = mY + mHoverOffsetY;
    mHoverDistance = Utils::distance(x, y, mHoverX, mHoverY);
    mPreviousHoverDistance = mHoverDistance;
    mHoverDirection = Utils::angleTo(x, y, mHoverX, mHoverY);
}

void DroneWar::update(float dt)
{
    if (mReturning) {
        const float step = kReturnSpeed * dt;
        // Takes the shorter way to 270: from 100 the angle rises through 180, from 80 it falls
        // through 0 and on down from 360.
        mAngle = Utils::normalizeAngle(mAngle >= 90.0f && mAngle <= kRestAngle ? mAngle + step : mAngle - step);
        if (mAngle >= 267.0f && mAngle <= 273.0f) {
            mAngle = kRestAngle;
            mReturning = false;
        }
    }

    place();

    const float heading = mHoverDirection * kDegToRad;
    mHoverOffsetX += std::cos(heading) * mSpeed * dt;
    mHoverOffsetY += std::sin(heading) * mSpeed * dt;
    mHoverDistance = Utils::distance(mX + mHoverOffsetX, mY + mHoverOffsetY, mHoverX, mHoverY);
}

void DroneWar::process()
{
    if (mTarget) {
        if (mTarget->mDead || !mTargetArea.TestPoint(mTarget->mX, mTarget->mY))
            mTarget = nullptr;
    }

    // A growing distance means the point was passed, or the pointer has carried the drone away
    // from it; waiting for 0.5 pixels alone could then go on without end.
    if (mHoverDistance <= 0.5f || mHoverDistance > mPreviousHoverDistance)
        newHoverPoint();
    else
        mPreviousHoverDistance = mHoverDistance;
}

void DroneWar::render()
{
    mSprite->RenderEx(mX + mHoverOffsetX, mY + mHoverOffsetY, mAngle * kDegToRad, 1.0f);
}
