#pragma once

#include "level/allowedranges.h"
#include "level/fog.h"

#include <memory>
#include <string>

class hgeSprite;

// A large translucent cloud that turns up at a random place, size, angle and
// alpha, sinks down the screen and comes back above it.
class Mist : public Fog
{
public:
    // A copy of the named sprite; the speed lies between the two speeds.
    Mist(const std::string& spriteName, float lowestSpeed, float highestSpeed);
    ~Mist() override;

    void update(float dt) override;
    void render() override;
    void process() override;

    // A range the scale is drawn from at each return; draws the scale anew.
    void setScaleRange(float lowest, float highest);
    // The same for the alpha.
    void setAlphaRange(float lowest, float highest);
    void setRanges(const std::vector<int>& limitX) { mRanges.assign(limitX); }

    float getAlpha() const { return mAlpha; }

private:
    std::unique_ptr<hgeSprite> mCopy;
    float mLowestSpeed;
    float mHighestSpeed;
    float mLowestScale = 2.0f;
    float mHighestScale = 2.8f;
    float mLowestAlpha = 30.0f;
    float mHighestAlpha = 200.0f;
    float mAlpha = 0.0f;
    AllowedRanges mRanges;
};
