#pragma once

#include "enemy/enemy.h"

#include <memory>
#include <string>
#include <vector>

class hgeSprite;

// A ship that follows a curve of the level's curve files and drops mines at
// the moments its description lists (its engine text: the gaps in seconds
// between successive mines, separated by commas).
class Miner : public Enemy
{
public:
    // The type the level files and the object factory know it by.
    static constexpr const char* kType = "miner";
    Miner();
    ~Miner() override;

    void init(const EnemyDescription& description) override;
    void start() override {}
    void hitBy(AbstractWeapon* shot) override;
    void onAction(const std::string& name) override;

    // The moments (seconds after init) of the schedule text: each piece is a
    // gap; a piece that is not a number (or empty) adds 0.
    static std::vector<float> mineTimes(const std::string& schedule);

private:
    std::unique_ptr<hgeSprite> mOwnSprite;
};
