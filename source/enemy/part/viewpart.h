#pragma once

#include "entity/entity.h"

// A damage view of a part: particles or an animation placed relative to the
// owner's origin, hidden until the part's health falls to its threshold.
class ViewPart : public Entity
{
public:
    ViewPart() { mVisible = false; }

    // Shown once the part's health is at or below it.
    float mThreshold = 0.0f;
};
