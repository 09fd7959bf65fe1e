#pragma once

// Stand-in: replaced by Boss9, the final battle's last boss with its turrets, launchers,
// spheres and lasers. Until then "boss-9" is a hovering enemy of one picture
// that can be shot down.

#include "standin/hoveringboss.h"

class Boss9 : public HoveringBoss
{
public:
    Boss9() : HoveringBoss("cruiser-hull", 60.0f) {}
};
