#pragma once

#include "enemy/enemy.h"

class AbsorberTarget;

// The Ghost's energy field: it never moves, swallows every shot that reaches
// it without taking damage, and while the player ship touches it drains the
// armour a little at a time instead of ramming. It counts among the level's
// lingering enemies and fades away after 13 s.
class AbsorberWeapon : public Enemy
{
public:
    // Armour percent drained per touch, and the wait before the next.
    static constexpr float kDrain = 2.0f;
    static constexpr float kDrainDelay = 0.1f;

    AbsorberWeapon();
    ~AbsorberWeapon() override;

    // The description is not read (the Ghost passes none).
    void init(const EnemyDescription& description) override { init(); }
    void init();
    void start() override {}
    bool collideWithUser(User* user) override;
    void hitBy(AbstractWeapon* shot) override;
    void onAction(const std::string& name) override;

    // The drain rule of one contact; true when the contact is handled, false
    // lets the level ram as for any enemy.
    bool drain(AbsorberTarget& ship);

    // Whether the entity is exactly an absorber: shots that burst or split
    // on what they hit do neither on it.
    static bool isAbsorber(const AbstractEntity* entity);
};
