#pragma once

// A dragged item that is dropped, refused or bought never jumps: it flies
// into its slot, slowing down as it arrives, and lands there.

#include "modifier/appearance.h"

class Item;
class ItemDrag;

class GoBackAppearance : public Appearance
{
public:
    GoBackAppearance(Item* slot, ItemDrag* dragged);
    // The listener hears when the item has landed in a hold or ship slot.
    GoBackAppearance(Item* slot, ItemDrag* dragged, AppearanceListener* listener);

    void update(float dt) override;
    void render() override {}
    // Once it has arrived: the slot takes the item and the listener is told.
    void apply() override;
    // Close enough, or the next step would overshoot.
    bool isFinished() override;
    void start() override {}
    std::string_view getName() const override { return "gobackappearance"; }

    // Seconds to wait before the flight starts.
    void setDelay(float seconds) { mDelay = seconds; }
    // Arrives at once, delay or not, and lands the item as apply does.
    bool land() override;

private:
    void aim();

    Item* mSlot;
    ItemDrag* mDragged;
    float mSpeed = 0.0f;
    float mDelay = 0.0f;
    float mDelayTimer = 0.0f;
    float mRemaining = 0.0f;
    float mPrevious = 0.0f;
    float mHeading = 0.0f;
    float mX = 0.0f;
    float mY = 0.0f;
    float mTargetX = 0.0f;
    float mTargetY = 0.0f;
    bool mLanded = false;
};
