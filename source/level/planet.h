#pragma once

#include "entity/abstractentity.h"

#include <string>

class hgeSprite;

// A planet drifting down past the mission, turning slowly; it is removed
// once it has left the bottom of the screen.
class Planet : public AbstractEntity
{
public:
    // The named sprite is shared; its hot spot is put in its middle.
    Planet(const std::string& spriteName, float x, float y, float speed, float turnRate);

    void update(float dt) override;
    void render() override;
    void process() override;

    float getSpinAngle() const { return mSpinAngle; }

private:
    hgeSprite* mSprite;
    float mTurnRate;
    float mSpinAngle = 0.0f;
};
