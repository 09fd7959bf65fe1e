#pragma once

// A glare that turns while it grows from nothing and shrinks back, then
// waits and shows up again at another of its places.

#include <guichan/widget.hpp>

#include <string>
#include <utility>
#include <vector>

class HGE;
class hgeSprite;

class Shine : public gcn::Widget
{
public:
    // interval: seconds between two glares.
    Shine(hgeSprite* sprite, float rotationSpeed, float scaleSpeed, float interval);
    Shine(const Shine&) = delete;
    Shine& operator=(const Shine&) = delete;
    ~Shine() override;

    // Comma lists of the candidate places' x and y, pairwise; the glare
    // moves to one of the first three at once.
    void setPositions(const std::string& xList, const std::string& yList);

    void draw(gcn::Graphics* graphics) override;
    void logic() override;

    const std::vector<std::pair<int, int>>& getPositions() const { return mPositions; }
    float getAngle() const { return mAngle; }
    float getScale() const { return mScale; }
    float getPauseLeft() const { return mPauseLeft; }

private:
    // To a place drawn from the first three candidates.
    void moveToRandomPlace();

    hgeSprite* mSprite;
    HGE* mHge;
    std::vector<std::pair<int, int>> mPositions;
    float mAngle = 0.0f;
    float mRotationSpeed;
    float mScaleSpeed;
    float mScale = 0.0f;
    float mDirection = 1.0f;
    float mInterval;
    float mPauseLeft;
};
