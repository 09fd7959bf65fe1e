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

}  // namespace BossParts

class PlatformChild;
struct PathPoint;

namespace BossParts {

// A boss's fallback missile target: the child's own nearest part while the
// child still has its gun part; "" otherwise.
std::string childTarget(const PlatformChild& child, const std::string& gunPart, PathPoint& point);

}  // namespace BossParts
