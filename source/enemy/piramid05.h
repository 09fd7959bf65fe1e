#pragma once

#include "enemy/piramid01.h"

// A pyramid without way points: it falls from above the screen with its
// wings out and shoots "shot-piramid" once as it passes a random height.
class Piramid05 : public Piramid01
{
public:
    // Starts its path at once.
    Piramid05(float speed, float health);

    void start() override;
};
