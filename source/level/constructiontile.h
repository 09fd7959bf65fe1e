#pragma once

#include "level/construction.h"

// Ground of two 1024 pixel pieces that take turns without end. Three seconds
// into the mission the ship lights its hyper engines and the ground speeds
// up by 150 px/s every second to 1000 px/s, shaking the HUD until it gets
// there; then the engines go out.
class ConstructionTile : public Construction
{
public:
    ConstructionTile();

    void process() override;
    void onAction(const std::string& name) override;

    bool isSpeedingUp() const { return mSpeedingUp; }

private:
    bool mSpeedingUp = false;
};
