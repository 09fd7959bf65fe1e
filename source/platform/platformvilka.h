#pragma once

#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"
#include "platform/laservilka.h"

// A fork holding two flowing laser beams whose fly zones "left-laser" and
// "right-laser" kill the ship; "turn-off-left" and "turn-off-right" fade a
// beam and open its way.
class PlatformVilka : public AbstractPlatform, public Modifiable
{
public:
    PlatformVilka();

    void update(float dt) override;
    void render() override;
    void process() override;
    void onAction(const std::string& name) override;

    LaserVilka& beam(int side) { return side == 0 ? mLeftBeam : mRightBeam; }

private:
    // What tells one side from the other.
    struct Side
    {
        LaserVilka PlatformVilka::*beam;
        float y;
        const char* event;
        const char* zone;
    };
    static const Side kSides[2];

    LaserVilka mLeftBeam;
    LaserVilka mRightBeam;
};
