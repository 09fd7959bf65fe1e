#pragma once

#include "enemy/abstractenemy.h"

class AbstractPart;
class AbstractPlatform;

// Stands for a part of a ground installation as a homing missile's target,
// so that the missile holds every target as an enemy: kind code 15, placed
// at the part's centre as the installation reported it. It never moves,
// draws or fires, joins no level list and owns neither pointer.
class TemporaryEnemy : public AbstractEnemy
{
public:
    TemporaryEnemy();
    ~TemporaryEnemy() override;

    void start() override {}

    AbstractPart* mPart = nullptr;
    AbstractPlatform* mPlatform = nullptr;
};
