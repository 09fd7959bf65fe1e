#pragma once

#include "entity/entity.h"

class hgeSprite;

// A flowing laser beam: two copies of a sprite side by side that scroll to
// the left and jump back after 512 px, drifting down with their platform.
// Its position is the beam's, not the entity's.
class LaserVilka : public Entity
{
public:
    LaserVilka(const char* spriteName, float x, float y);
    ~LaserVilka() override;

    void update(float dt) override;
    void render() override;
    void setSpeed(float speed) override { mDrift = speed; }
    void setPosition(float x, float y) override
    {
        mBeamX = x;
        mBeamY = y;
    }
    // Places the beam and makes that its start.
    void placeAt(float x, float y);
    // Both halves fade out at 150 per second; the beam keeps scrolling.
    void fadeOut();

    float mBeamX;
    float mBeamY;
    float mDrift = 15.0f;
    float mScroll = 300.0f;
    float mStartX;
    float mStartY;

private:
    hgeSprite* mFirst;
    hgeSprite* mSecond;
};
