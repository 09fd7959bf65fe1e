#pragma once

// The main menu's ship plan: a small ship crosses the plan from left to
// right while a marker line runs down it, both starting over at the end.

#include <guichan/widget.hpp>

class HGE;
class hgeSprite;

class PlanShip : public gcn::Widget
{
public:
    // As large as the plan picture.
    explicit PlanShip(hgeSprite* planSprite);
    PlanShip(const PlanShip&) = delete;
    PlanShip& operator=(const PlanShip&) = delete;
    ~PlanShip() override;

    // Also starts the ship and the marker at the plan's corner.
    void setPosition(int x, int y);

    void draw(gcn::Graphics* graphics) override;
    void logic() override;

    // Both must be set before the widget is drawn or runs.
    void setShipSprite(hgeSprite* sprite) { mShip = sprite; }
    void setMarkerSprite(hgeSprite* sprite) { mMarker = sprite; }

    float getShipX() const { return mShipX; }
    float getMarkerY() const { return mMarkerY; }

private:
    hgeSprite* mPlan;
    hgeSprite* mShip = nullptr;
    hgeSprite* mMarker = nullptr;
    float mShipX = 0.0f;
    float mShipY = 0.0f;
    float mMarkerX = 0.0f;
    float mMarkerY = 0.0f;
    HGE* mHge;
};
