#pragma once

// Stand-in: replaced by RocketShip, the bosses' rocket ship with its launchers and
// phases. Until then "rocket-ship" is a hovering enemy of one picture that can
// be shot down.

#include "standin/hoveringboss.h"

class RocketShip : public HoveringBoss
{
public:
    RocketShip() : HoveringBoss("cruiser-hull", 80.0f) {}
};
