#pragma once

#include <guichan/widget.hpp>

class HGE;
class hgeAnimation;

// The portal on the galaxy map when the next mission is the portal flight:
// after its delay it pulses between scales 0.5 and 0.36 while it turns. Its
// position is the portal's centre; sized 0 x 0, it takes no input.
class Portal : public gcn::Widget
{
public:
    static constexpr float kDelay = 2.0f;

    // A copy of the animation "portal-hole", playing; hidden until the map
    // shows it.
    Portal();
    Portal(const Portal&) = delete;
    Portal& operator=(const Portal&) = delete;
    ~Portal() override;

    void logic() override;
    void draw(gcn::Graphics* graphics) override;

    // Shown at once: the delay counts as passed.
    void showNow();
    void setScale(float scale) { mScale = scale; }
    float getScale() const { return mScale; }
    float getAngle() const { return mAngle; }
    bool isAppeared() const { return !(mElapsed < mDelay); }

    // The frame of its own (the game's clock is not read by tests).
    void step(float dt);

private:
    HGE* mHge;
    hgeAnimation* mAnimation;
    float mDelay = kDelay;
    float mElapsed = 0.0f;
    float mScale = 0.5f;
    float mScaleSpeed = 0.9f;
    float mAngle = 0.0f;
    float mTurnSpeed = 4.0f;
    int mDirection = 1;
};
