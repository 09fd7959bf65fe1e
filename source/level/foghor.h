#pragma once

#include "entity/abstractentity.h"

class hgeSprite;

// A haze drifting to the left: one 1024 pixel wide picture drawn twice, side
// by side.
class FogHor : public AbstractEntity
{
public:
    // The sprite is shared.
    FogHor(hgeSprite* sprite, float x, float y, float speed);

    void update(float dt) override;
    void render() override;

private:
    hgeSprite* mSprite;
};
