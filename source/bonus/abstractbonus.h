#pragma once

#include "entity/abstractentity.h"
#include "hge/hgerect.h"

#include <memory>
#include <string>

class hgeAnimation;

// A falling reward: its own copy of the animation named like the bonus, the
// amount it gives and the rectangle the ship picks it up with. It first pops
// up, slowing down over about 100 px, before it starts to fall.
class AbstractBonus : public AbstractEntity
{
public:
    // The animation named like the bonus must exist.
    AbstractBonus(const std::string& name, float x, float y);
    ~AbstractBonus() override;

    // Re-centres the rectangle; true while the bonus still rises.
    bool popUp(float dt);

    hgeRect mRect;
    std::unique_ptr<hgeAnimation> mAnimation;
    int mValue;
    float mRise = 120.0f;
    float mPreviousRise = 121.0f;
};
