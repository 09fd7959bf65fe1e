#pragma once

#include "enemy/enemy.h"

#include <string>

// A floating mine: it waits 5 to 11 s and bursts into a ring of thirteen
// debris shots; shot down it bursts at once. While it exists it counts among
// the level's lingering enemies (the sky counts as empty without it).
class Mine : public Enemy
{
public:
    static constexpr int kDebris = 13;
    static constexpr float kHealth = 15.0f;

    // The state-0 animation of that name (a copy, playing).
    explicit Mine(const std::string& animation);
    ~Mine() override;

    void init(const EnemyDescription&) override {}
    void start() override {}
    void onBlackHole(float x, float y) override;
    void hitBy(AbstractWeapon* shot) override;
    void onAction(const std::string& name) override;

    // The ring of debris, once the health is gone; into the level's enemy
    // shots (queued in the level context when the mine has no list yet).
    void burst();
};
