#pragma once

// Stand-in: replaced by InterceptorBlack, the bosses' black interceptor with
// its phase script. Until then the ship only takes up its patrol on arrival.

#include "enemy/compositeenemy.h"

// A composite enemy that, on "arrive", slows to 100 px/s, sways on a small
// ellipse and patrols the upper screen, pausing 1 s at every leg.
class InterceptorBlack : public CompositeEnemy
{
public:
    void start() override {}
    void onAction(const std::string& name) override;
};
