#pragma once

#include "entity/abstractentity.h"

class hgeSprite;

// A planet turning in place (the main menu's backdrop).
class RotatePlanet : public AbstractEntity
{
public:
    // The sprite is shared; its hot spot is put in its middle.
    RotatePlanet(hgeSprite* sprite, float x, float y, float turnRate);

    void update(float dt) override;
    void render() override;

    float getRotation() const { return mRotation; }

private:
    hgeSprite* mSprite;
    float mTurnRate;
    float mRotation = 0.0f;
};
