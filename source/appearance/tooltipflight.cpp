/*
 * Moves a picture towards a target, for subclasses that set scale and alpha and decide when to
 * stop. setCourse must come before move. The record is looked up at every call, so an emptied slot
 * draws nothing.
 */
#include "appearance/tooltipflight.h"

#include "brief/item.h"
#include "brief/itemdata.h"
#include "hge/hgesprite.h"
#include "helper/utilsgeometry.h"

#include <hge.h>

#include <cmath>

ToolTipFlight::ToolTipFlight(Item* slot) : mHge(hgeCreate(HGE_VERSION)), mSlot(slot)
{
}

void ToolTipFlight::setCourse(float x, float y, float targetX, float targetY)
{
    mX = x;
    mY = y;
    mTargetX = targetX;
    mTargetY = targetY;
    aim();
    // One more than the distance, so isMoving's test for a shrinking distance passes before the
    // first step.
    mPrevious = mRemaining + 1.0f;
}

ToolTipFlight::~ToolTipFlight()
{
    mHge->Release();
}

ItemData* ToolTipFlight::item() const
{
    return mSlot->getItem();
}

void ToolTipFlight::aim()
{
    mRemaining = Utils::distance(mX, mY, mTargetX, mTargetY);
    mHeading = Utils::angleTo(mX, mY, mTargetX, mTargetY);
}

void ToolTipFlight::move(float dt)
{
    const float heading = Utils::toRadians(mHeading);
    mX += std::cos(heading) * mMoveSpeed * dt;
    mY += std::sin(heading) * mMoveSpeed * dt;
    // Kept before aim overwrites it: a step past the target shows as a distance that no longer
    // shrinks.
    mPrevious = mRemaining;
    aim();
}

void ToolTipFlight::render()
{
    const ItemData* record = item();
    if (record && record->tooltip) {
        record->tooltip->RenderEx(static_cast<float>(static_cast<int>(mX)),
                                  static_cast<float>(static_cast<int>(mY)), 0.0f, mScale);
    }
}

void ToolTipFlight::apply()
{
    const ItemData* record = item();
    if (record && record->tooltip) {
        record->tooltip->SetColor((static_cast<DWORD>(static_cast<int>(mAlpha)) << 24) | 0xFFFFFFu);
    }
}
