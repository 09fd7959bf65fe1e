#pragma once

#include "entity/entity.h"
#include "modifier/appearancelistener.h"

// A spent casing thrown out by the player's vulcan guns. The modifiers its
// maker gives it move, spin and fade it; it dies when the last one has
// finished, and the level's effect list deletes it.
class Shell : public Entity, public AppearanceListener
{
public:
    // The "shell" sprite (a copy), centred on (x, y).
    Shell(float x, float y);

    void process() override;
};
