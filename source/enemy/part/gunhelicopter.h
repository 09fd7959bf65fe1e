#pragma once

#include "enemy/part/partsprite.h"

// A weapon mount without a picture: it fires, takes hits and explodes, but
// draws and flashes nothing (its configure step ignores the description).
class GunHelicopter : public PartSprite
{
public:
    GunHelicopter() = default;

    void process() override { processOpaque(); }
};
