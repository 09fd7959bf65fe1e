#pragma once

// Stand-in: replaced by BossHangar, the final battle's hangar ship with its vulcans,
// Plasmers and released carrier. Until then "boss-hangar" is a hovering enemy
// of one picture that can be shot down.

#include "standin/hoveringboss.h"

class BossHangar : public HoveringBoss
{
public:
    BossHangar() : HoveringBoss("cruiser-hull", 120.0f) {}
};
