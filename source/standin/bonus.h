#pragma once

// Stand-in for the falling bonus and its entry until the bonuses land
// (issue 16): a bonus holds what it gives and where, and draws nothing.

#include "entity/abstractentity.h"

#include <string>

// What to drop: the bonus kind (also its animation key), the amount it gives
// and the threshold that lets it drop.
struct BonusEntry
{
    std::string mName;
    float mValue = 0.0f;
    float mThreshold = 0.0f;
};

class Bonus : public AbstractEntity
{
public:
    static Bonus* create(const BonusEntry& entry, float x, float y)
    {
        auto* bonus = new Bonus();
        bonus->mName = entry.mName;
        bonus->mValue = entry.mValue;
        bonus->setPosition(x, y);
        return bonus;
    }

    float mValue = 0.0f;
};
