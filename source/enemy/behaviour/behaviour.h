#pragma once

#include "modifier/appearance.h"

class AbstractEnemy;
class hgeAnimation;

// Moves one enemy, its owner. An enemy keeps a queue of behaviours and runs
// only the front one: update in its frame update, render before its own
// picture, apply and isFinished in its logic pass. A finished front leaves
// the queue and the next one gets start; the first behaviour of a queue is
// never started. Enemies find behaviours by getName ("ellipse",
// "wayblackhole", "waypoint", ...).
class Behaviour : public Appearance
{
public:
    explicit Behaviour(AbstractEnemy* owner, hgeAnimation* animation = nullptr)
        : mOwner(owner), mAnimation(animation)
    {
    }

    AbstractEnemy* getOwner() const { return mOwner; }

protected:
    // The enemy moved; not owned.
    AbstractEnemy* mOwner;
    // An animation of the owner that the behaviour plays; not owned.
    hgeAnimation* mAnimation;
    // For behaviours whose end is a flag.
    bool mFinished = false;
};
