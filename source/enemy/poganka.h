#pragma once

#include "enemy/compositeenemy.h"

// The small ship a hangar launches: it cannot be hit until its main part
// has grown to full size, then it drifts sideways in steps like a Plasmer,
// circling all the while.
class Poganka : public CompositeEnemy
{
public:
    void init(const EnemyDescription& description) override;
    void onAction(const std::string& name) override;
};
