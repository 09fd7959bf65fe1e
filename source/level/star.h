#pragma once

#include "entity/abstractentity.h"
#include "level/allowedranges.h"

#include <vector>

class hgeSprite;

// A sprite star falling through the screen along its heading (90: straight
// down; others: slanted), turning as it goes. It waits its delay before it
// first moves and its interval after each return above the screen.
class Star : public AbstractEntity
{
public:
    // The sprite is shared; its hot spot is put in its middle.
    Star(hgeSprite* sprite, float x, float y, float speed, float heading, float delay, float interval);

    void update(float dt) override;
    void render() override;
    void process() override;

    void setRanges(const std::vector<int>& limitX) { mRanges.assign(limitX); }
    // Degrees per second; 1 to 2 at random until set.
    void setSpin(float spin) { mSpin = spin; }

    float getDelay() const { return mDelay; }
    float getInterval() const { return mInterval; }
    float getSpin() const { return mSpin; }
    float getSpinAngle() const { return mSpinAngle; }

private:
    hgeSprite* mSprite;
    float mDelay;
    float mInterval;
    float mSpin;
    float mSpinAngle = 0.0f;
    AllowedRanges mRanges;
};
