/*
 * Chooses where a hovering enemy settles and starts the slowing motion that takes it there.
 */
#include "enemy/formationdrop.h"

#include "enemy/enemy.h"
#include "enemy/enemydescription.h"
#include "helper/utilsgeometry.h"
#include "modifier/quintoutmodifier.h"

#include <hge.h>

namespace FormationDrop {

PathPoint point(Enemy& enemy, const EnemyDescription& description, float xLow, float xHigh, float yLow,
                float yHigh)
{
    const int slot = description.spawnIndex();
    // With five shape points, slots 0 to 4 take a point; a negative slot or one from 5 up gets a
    // random place.
    if (slot >= 0 && static_cast<std::size_t>(slot) < description.mShapePoints.size()) {
        const PathPoint& shape = description.mShapePoints[static_cast<std::size_t>(slot)];
        return PathPoint{shape.x, shape.y, 0};
    }
    PathPoint random{};
    random.x = enemy.mHge->Random_Float(xLow, xHigh);
    random.y = enemy.mHge->Random_Float(yLow, yHigh);
    return random;
}

void drop(Enemy& enemy, float x, float y, float margin)
{
    // Only the length is measured; the direction is fixed at 90 degrees. The caller therefore
    // places the enemy at the target's x first: from y -70 to y 200 the length is 270.
    auto* glide = new QuintOutModifier(&enemy, 90.0f, Utils::distance(enemy.mX, enemy.mY, x, y));
    glide->setMargin(margin);
    glide->setId("arrived");
    glide->setListener(&enemy);
    enemy.addModifier(glide);
}

}  // namespace FormationDrop
