#pragma once

#include "helper/pathpoint.h"

class Enemy;
class EnemyDescription;

// How the hovering flyers take their place: a point of the wave's formation,
// reached by a slowing drop from above the screen.
namespace FormationDrop {

// The point of the wave's formation for this spawn, or a random one in
// [xLow, xHigh] × [yLow, yHigh] when the formation has no point for it.
PathPoint point(Enemy& enemy, const EnemyDescription& description, float xLow, float xHigh, float yLow,
                float yHigh);

// The slowing drop straight down to (x, y), stopping margin short of it and
// reported to the enemy as "arrived".
void drop(Enemy& enemy, float x, float y, float margin);

}  // namespace FormationDrop
