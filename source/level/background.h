#pragma once

#include "entity/abstractentity.h"

class hgeSprite;

// A full-screen picture layer falling down the screen. Two layers of one
// picture, one a picture height above the other, scroll without end.
class Background : public AbstractEntity
{
public:
    // The sprite is shared (the resource manager's).
    Background(hgeSprite* sprite, float x, float y, float speed);

    void update(float dt) override;
    void render() override;

private:
    hgeSprite* mSprite;
};
