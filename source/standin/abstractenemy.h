#pragma once

// Stand-in for AbstractEnemy until the enemy model lands (source/enemy/,
// issue 12): only what the level's passes step. The enemy work replaces this
// file with the real class.

#include "entity/abstractentity.h"
#include "levellists.h"
#include "modifier/appearancelistener.h"

#include <memory>
#include <vector>

class AbstractEnemy : public AbstractEntity, public AppearanceListener
{
public:
    // Fires into the enemy-shot list.
    virtual void fire(float dt, WeaponList* shots) {}

    // Enemies this one spawned during its process step; the level moves them
    // into its enemy list.
    std::vector<std::shared_ptr<AbstractEnemy>> mChildren;
    // Spawned enemies go to the front of the list (else the end).
    bool mChildrenFirst = true;
};
