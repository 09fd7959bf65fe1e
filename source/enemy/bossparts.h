#pragma once

#include <string>
#include <string_view>

class AbstractPart;
class AppearanceListener;
class CompositeEnemy;
class hgeSprite;

// The small steps the carrier bosses' scripts take on their named parts: a
// missing part makes each of them do nothing.
namespace BossParts {

// The image a part draws (its sprite or its animation); null without one.
hgeSprite* imageOf(AbstractPart* part);
// Shown or hidden; false when the part is missing.
bool show(CompositeEnemy& enemy, std::string_view name, bool visible = true);
// Fades the part's image in from transparent (direction 1) or out from
// opaque at speed alpha steps a second, reporting to the listener under id
// when one is given.
void fade(AbstractPart& part, float speed, int direction, const std::string& id = {},
          AppearanceListener* listener = nullptr);
// An endless spin at that rate; direction 0 picks one at random.
void spin(AbstractPart& part, float degreesPerSecond, int direction);
// The angle in degrees, with its radian copy.
void turnTo(AbstractPart& part, float degrees);
// A script's pause by the difficulty truncated to a whole level: easy at 1,
// normal at 2, hard above.
float byDifficulty(float easy, float normal, float hard);

}  // namespace BossParts

class PlatformChild;
struct PathPoint;

namespace BossParts {

// Where a homing missile aims at a part, in screen coordinates.
using AimPoint = void (*)(const CompositeEnemy& enemy, const AbstractPart& part, float& x, float& y);
// The nearest part a homing missile may pick (shown, not destroyed, with a
// shape, damageable) within 2000 px of the ship's centre, measured at its aim
// point: its name, with the point; "" and the point untouched when none.
std::string nearestShapedPart(const CompositeEnemy& enemy, PathPoint& point, AimPoint aim);

// A boss's fallback missile target: the child's own nearest part while the
// child still has its gun part; "" otherwise.
std::string childTarget(const PlatformChild& child, const std::string& gunPart, PathPoint& point);

}  // namespace BossParts
