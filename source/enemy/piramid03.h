#pragma once

#include "enemy/piramid02.h"

// Piramid02 with lower way points and the wing animation for its flight
// away; a black hole catches it only while it has a path.
class Piramid03 : public Piramid02
{
public:
    // Starts its path at once.
    Piramid03(float speed, float health);

    void start() override;
    void onBlackHole(float x, float y) override;
};
