#pragma once

#include "level/bararmo.h"

// The HUD's shield bar: 26 segments that regenerate by themselves.
class BarShield : public BarArmo
{
public:
    BarShield();

    void logic() override;
    // Draws the column at the bar's place in the HUD.
    void renderHud();
    void regenerate(float dt);

    // Segments per second.
    float mRegeneration = 0.2f;

protected:
    BarShield(const char* source, int segments, int width, int height, int lastHeight, float drainRate,
              float regeneration, float columnX, float columnY);

    float mColumnX;
    float mColumnY;
};
