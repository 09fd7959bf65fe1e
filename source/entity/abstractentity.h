#pragma once

#include <string>

class HGE;

// Base of every drawable game object: placement, size, name and the flags
// the lists that hold it look at. Each entity keeps its own engine reference.
class AbstractEntity
{
public:
    AbstractEntity();
    AbstractEntity(const AbstractEntity&) = delete;
    AbstractEntity& operator=(const AbstractEntity&) = delete;
    virtual ~AbstractEntity();

    virtual void update(float dt) {}
    virtual void render() {}
    // The logic step of the frame.
    virtual void process() {}
    virtual void setSpeed(float speed) { mSpeed = speed; }
    virtual void setPosition(float x, float y)
    {
        mX = x;
        mY = y;
    }
    virtual void setScale(float scale) { mScale = scale; }

    HGE* mHge;
    // Set by the object itself; the list that holds it deletes it.
    bool mDead = false;
    // Kept by Utils::hasLeftScreen.
    bool mBeenOnScreen = false;
    bool mVisible = true;
    float mWidth = 0.0f;
    float mHeight = 0.0f;
    float mX = 0.0f;
    float mY = 0.0f;
    // Heading and drawing rotation in degrees.
    float mAngle = 0.0f;
    // Pixels per second along the heading.
    float mSpeed = 0.0f;
    // For subclasses that need the heading in radians; never computed here.
    float mAngleRad = 0.0f;
    float mScale = 1.0f;
    float mScaleH = 1.0f;
    // 0 draws with the horizontal scale.
    float mScaleV = 0.0f;
    std::string mName;
};
