#pragma once

#include "weapon/shot1.h"

// An enemy shot (type "shot4") that falls straight down at 520 px/s on a
// wavy path, whatever heading it is fired at and whatever speed its
// description gives (the weapon creator leaves the speed alone): it swings
// about 31 px to each side every 0.33 s, starting toward the left.
class Shot4 : public Shot1
{
public:
    Shot4(std::string_view spriteName, std::string_view particleName, float x, float y, float angle);

    void update(float dt) override;
    std::string_view getClassName() const override { return "Shot4"; }

    float mWaveAmplitude = 600.0f;
    // Degrees.
    float mWavePhase = 0.0f;
    // Degrees per second.
    float mPhaseRate = 1100.0f;
    int mWaveDirection = -1;
};
