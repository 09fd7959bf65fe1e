#pragma once

#include "bonus/abstractbonus.h"
#include "bonus/bonusentry.h"

// A bonus that pops up where it appeared, then falls at 90 px/s swinging
// left and right until the ship picks it up or it leaves the screen.
class Bonus : public AbstractBonus
{
public:
    Bonus(const std::string& name, float x, float y);

    // The bonus of a destroyed part: the entry's kind and value at (x, y).
    static Bonus* create(const BonusEntry& entry, float x, float y);

    void update(float dt) override;
    void render() override;
    void process() override;

    float mSwaySpeed = 100.0f;
    float mVerticalSway = 0.0f;
};
