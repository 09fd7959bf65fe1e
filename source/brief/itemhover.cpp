/*
 * Tracks one hovered slot and how long the pointer has rested on it. Mouse events drive enter,
 * exit and moved, while follow corrects the hovered slot when slots move by themselves. logic
 * queues the opening tooltip and exit the closing one, both in a runner that other appearances may
 * share.
 */
#include "brief/itemhover.h"

#include "appearance/tooltipitemholdhide.h"
#include "appearance/tooltipitemholdshow.h"
#include "brief/appearancerunner.h"
#include "brief/item.h"
#include "resourcemanager.h"

namespace {

const char* const kShowName = "tooltipitemholdshow";

}  // namespace

void ItemHover::enter(Item* slot)
{
    // exit uses up mPrevious and may enter that slot for a moment, so the slot being left is
    // stored only afterwards. One step back is remembered, not a chain.
    if (mSlot && mSlot != slot) {
        Item* previous = mSlot;
        exit(mSlot);
        mPrevious = previous;
    }
    mSlot = slot;
    mHasItem = !slot->isEmpty();
}

void ItemHover::exit(Item* slot)
{
    if (slot != mSlot) {
        // A slot left while another is hovered must not be returned to later.
        if (slot == mPrevious)
            mPrevious = nullptr;
        return;
    }
    mHasItem = false;
    if (!mSlot->isEmpty()) {
        // An opening tooltip still at the front is removed before the closing one is queued. A
        // rest shorter than the delay opened nothing, so nothing is closed.
        if (mRunner.frontIs(kShowName))
            mRunner.removeFront();
        if (mTimer >= kDelay) {
            ResourceManager::instance()->playSound("close-tooltip");
            mRunner.add(std::make_unique<ToolTipItemHoldHide>(mSlot));
        }
    }
    mTimer = 0.0f;
    mSlot = nullptr;
    if (Item* previous = mPrevious) {
        mPrevious = nullptr;
        enter(previous);
    }
}

void ItemHover::moved()
{
    // Once the delay is reached, moving within the slot no longer restarts the count.
    if (mTimer < kDelay)
        mTimer = 0.0f;
}

void ItemHover::follow(float x, float y, Item* under)
{
    // What lies under the pointer changed while it stayed put: the slots
    // moved (a tab sliding in), which sends no mouse event.
    const bool slid = mFollowed && x == mPointerX && y == mPointerY && under != mUnder;
    mFollowed = true;
    mPointerX = x;
    mPointerY = y;
    mUnder = under;
    // Leaving may bring back the slot this one was entered from; it is
    // tested in turn.
    while (mSlot && !covers(*mSlot, x, y))
        exit(mSlot);
    if (slid && !mSlot && under)
        enter(under);
}

bool ItemHover::covers(const Item& slot, float x, float y)
{
    if (!slot.isVisible())
        return false;
    int left = 0;
    int top = 0;
    slot.getAbsolutePosition(left, top);
    // The right and bottom edges are outside, so slots side by side never both cover a point.
    return x >= static_cast<float>(left) && y >= static_cast<float>(top) &&
           x < static_cast<float>(left + slot.getWidth()) && y < static_cast<float>(top + slot.getHeight());
}

void ItemHover::logic(float dt)
{
    if (!mHasItem)
        return;
    // A busy runner postpones the tooltip; the timer stays past the delay meanwhile.
    if (mTimer > kDelay && mRunner.empty()) {
        ResourceManager::instance()->playSound("open-tooltip");
        mRunner.add(std::make_unique<ToolTipItemHoldShow>(mSlot));
    }
    if (mTimer <= kDelay)
        mTimer += dt;
}

bool ItemHover::beginDrag()
{
    if (!mRunner.empty()) {
        if (!mRunner.frontIs(kShowName))
            return false;
        mRunner.removeFront();
    }
    // With the timer at zero, leaving the slot during the drag queues no closing tooltip.
    mTimer = 0.0f;
    return true;
}
