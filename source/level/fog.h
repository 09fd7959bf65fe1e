#pragma once

#include "entity/abstractentity.h"

class hgeSprite;

// A haze sinking down the screen in whole pixels (a fine haze that stops on
// fractions of a pixel shimmers): one 1024 pixel high picture drawn twice,
// one above the other.
class Fog : public AbstractEntity
{
public:
    // The sprite is shared; null draws nothing (a mist draws itself).
    Fog(hgeSprite* sprite, float x, float y, float speed);

    void update(float dt) override;
    void render() override;

protected:
    hgeSprite* mSprite;
    // The part of a pixel travelled but not yet moved.
    float mFraction = 0.0f;
};
