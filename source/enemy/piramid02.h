#pragma once

#include "enemy/piramid01.h"

// A pyramid with two way points on opposite halves of the screen; it shoots
// only while it waits at one (its may-shoot flag then flips every update).
class Piramid02 : public Piramid01
{
public:
    // Starts its path at once.
    Piramid02(float speed, float health);

    void update(float dt) override;
    void start() override;

protected:
    struct NoStart
    {
    };
    Piramid02(NoStart, float speed, float health);

    // The two way points at a height up to lowest, then the wings and the
    // flight away with the given animation.
    void startPath(int lowest, hgeAnimation* away);
};
