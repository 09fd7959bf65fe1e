#pragma once

#include "entity/abstractentity.h"

#include <memory>
#include <string>
#include <vector>

class hgeAnimation;

// A glint that flares up at one of a few fixed places: it grows to its
// largest scale while it spins, shrinks back to nothing, waits its interval
// and moves to one of the first three candidate points.
class ShineCosmos : public AbstractEntity
{
public:
    struct Point
    {
        float x;
        float y;
    };

    // A playing copy of the named animation; width is its width and height.
    ShineCosmos(const std::string& animationName, float width, float turnRate, float scaleRate, float interval);
    ~ShineCosmos() override;

    void update(float dt) override;
    void render() override;

    void setLargestScale(float scale) { mLargestScale = scale; }
    void setPoints(std::vector<Point> points) { mPoints = std::move(points); }

    float getCurrentScale() const { return mCurrentScale; }
    float getDelay() const { return mDelay; }
    float getLargestScale() const { return mLargestScale; }
    const std::vector<Point>& getPoints() const { return mPoints; }

private:
    std::unique_ptr<hgeAnimation> mAnimation;
    float mSpinAngle = 0.0f;
    float mCurrentScale = 0.0f;
    // 1 shrinks, -1 grows.
    float mDirection = 1.0f;
    float mLargestScale = 1.0f;
    float mTurnRate;
    float mScaleRate;
    float mPause;
    float mDelay;
    std::vector<Point> mPoints;
};
