#pragma once

// Stand-in: replaced by MiteHangar, the carrier the hangar ship releases
// (wings opening in turn, distract ships, milestones). Until then the
// released carrier is the Mite's hull that drifts down and off the screen.

#include "enemy/compositeenemy.h"

// Made without a description: the Mite's parts, moving down at 60 px/s from
// where its maker put it; it leaves the level once it has left the screen.
class MiteHangar : public CompositeEnemy
{
public:
    static constexpr float kDriftSpeed = 60.0f;

    void init(const EnemyDescription& description) override;
};
