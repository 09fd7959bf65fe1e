#include "appearance/gobackappearance.h"

#include "brief/itemdrag.h"
#include "helper/utilsgeometry.h"

#include <cmath>

namespace {

// The speed is this share of the distance left per second: the flight slows
// down as it arrives.
constexpr float kSpeedPerDistance = 600.0f / 50.0f;
constexpr float kArrived = 3.0f;

}  // namespace

GoBackAppearance::GoBackAppearance(Item* slot, ItemDrag* dragged)
    : GoBackAppearance(slot, dragged, nullptr)
{
}

GoBackAppearance::GoBackAppearance(Item* slot, ItemDrag* dragged, AppearanceListener* listener)
    : mSlot(slot)
    , mDragged(dragged)
    , mX(static_cast<float>(dragged->getX()))
    , mY(static_cast<float>(dragged->getY()))
{
    mListener = listener;
    // The centres meet: the larger drag widget stops half the size
    // difference up and left of the slot.
    mTargetX = static_cast<float>(slot->getX() - (dragged->getWidth() - slot->getWidth()) / 2);
    mTargetY = static_cast<float>(slot->getY() - (dragged->getHeight() - slot->getHeight()) / 2);
    aim();
    mPrevious = mRemaining + 1.0f;
}

void GoBackAppearance::aim()
{
    mHeading = Utils::angleTo(mX, mY, mTargetX, mTargetY);
    mRemaining = Utils::distance(mX, mY, mTargetX, mTargetY);
    mSpeed = mRemaining * kSpeedPerDistance;
}

void GoBackAppearance::update(float dt)
{
    if (mDelayTimer < mDelay) {
        mDelayTimer += dt;
        return;
    }
    const float heading = Utils::toRadians(mHeading);
    mX += std::cos(heading) * mSpeed * dt;
    mY += std::sin(heading) * mSpeed * dt;
    mPrevious = mRemaining;
    aim();
    if (mRemaining < mPrevious) {
        mDragged->setPosition(static_cast<int>(mX), static_cast<int>(mY));
    }
}

bool GoBackAppearance::land()
{
    mDelayTimer = mDelay;
    mX = mTargetX;
    mY = mTargetY;
    mRemaining = 0.0f;
    mDragged->setPosition(static_cast<int>(mX), static_cast<int>(mY));
    apply();
    return true;
}

bool GoBackAppearance::isFinished()
{
    return mRemaining <= kArrived || mRemaining >= mPrevious;
}

void GoBackAppearance::apply()
{
    if (mLanded || !isFinished()) {
        return;
    }
    // Once only, even if the owner applies a finished flight again: a second
    // landing would hand the slot the empty drag widget's nothing.
    mLanded = true;
    mDragged->setFlying(false);
    mSlot->put(mDragged->take());
    mSlot->setLocked(false);
    if (!mListener) {
        return;
    }
    const std::string& kind = mSlot->getKind();
    if (kind == "itemhold") {
        mListener->onItemReturnedToHold(mSlot->getItem());
    } else if (kind == "itemship") {
        mListener->onItemReturnedToShip(mSlot->getItem());
    }
}
