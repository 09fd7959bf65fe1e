#pragma once

// What the opening and the closing tooltip of a hold slot share: the item's
// tooltip picture flies at a fixed speed while it scales and fades.

#include "modifier/appearance.h"

class HGE;
class Item;
struct ItemData;

class ToolTipFlight : public Appearance
{
public:
    ToolTipFlight(const ToolTipFlight&) = delete;
    ToolTipFlight& operator=(const ToolTipFlight&) = delete;
    ~ToolTipFlight() override;

    // The picture at its place and scale.
    void render() override;
    // The picture's alpha.
    void apply() override;
    void start() override {}

    float getScale() const { return mScale; }
    float getAlpha() const { return mAlpha; }
    float getX() const { return mX; }
    float getY() const { return mY; }
    // The slot whose item the picture shows.
    const Item* getSlot() const { return mSlot; }

protected:
    static constexpr float kScaleRate = 2.92f;
    static constexpr float kMoveSpeed = 700.0f;
    // remaining is set to this to end the flight early.
    static constexpr float kLanded = 2.0f;
    static constexpr float kArrived = 3.0f;

    explicit ToolTipFlight(Item* slot);

    // From (x, y) towards the target.
    void setCourse(float x, float y, float targetX, float targetY);

    // The slot's record, or null when it holds none.
    ItemData* item() const;
    bool isMoving() const { return mRemaining > kArrived && mRemaining < mPrevious; }
    // One step towards the target, then the distance and heading anew.
    void move(float dt);

    HGE* mHge;
    Item* mSlot;
    float mPrevious = 0.0f;
    float mRemaining = 0.0f;
    float mScale = 0.0f;
    float mX = 0.0f;
    float mY = 0.0f;
    float mTargetX = 0.0f;
    float mTargetY = 0.0f;
    float mScaleRate = kScaleRate;
    float mAlpha = 0.0f;
    float mAlphaRate = 0.0f;
    float mHeading = 0.0f;
    float mMoveSpeed = kMoveSpeed;

private:
    void aim();
};
