/*
 * Small helpers with which boss scripts act on parts, and the choice of missile targets. The
 * script helpers hold no state: they change a part directly or attach a modifier that does the
 * work over the following frames. fade relies on imageOf, so a part that draws no image is skipped
 * without a modifier or an event. The target functions write the aim point only when they also
 * return a name.
 */
#include "enemy/bossparts.h"

#include "cursor.h"
#include "enemy/compositeenemy.h"
#include "enemy/part/abstractpart.h"
#include "enemy/part/partanim.h"
#include "enemy/part/partsprite.h"
#include "game.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "modifier/alphamodifier.h"
#include "modifier/rotationmodifier.h"
#include "platform/abstractplatform.h"
#include "platform/platformchild.h"

namespace BossParts {

// The part's real type decides where the image comes from. A null part fails both casts and gives
// null, so callers may pass the result of a search directly.
hgeSprite* imageOf(AbstractPart* part)
{
    if (auto* sprite = dynamic_cast<PartSprite*>(part))
        return sprite->getSprite();
    if (auto* animated = dynamic_cast<PartAnim*>(part))
        return animated->getAnimation();
    return nullptr;
}

bool show(CompositeEnemy& enemy, std::string_view name, bool visible)
{
    AbstractPart* part = enemy.findPart(name);
    if (!part)
        return false;
    // Only the flag changes: a part whose image is transparent or whose scale is 0 stays unseen.
    part->mVisible = visible;
    return true;
}

void fade(AbstractPart& part, float speed, int direction, const std::string& id, AppearanceListener* listener)
{
    hgeSprite* image = imageOf(&part);
    if (!image)
        return;
    auto* alpha = new AlphaModifier(image, speed, direction, false);
    // A listener passed without an id is ignored.
    if (!id.empty()) {
        alpha->setId(id);
        alpha->setListener(listener);
    }
    part.addModifier(alpha);
}

void spin(AbstractPart& part, float degreesPerSecond, int direction)
{
    // -1 means no end. With direction 0 the constructor without a direction is used, which leaves
    // the choice to the modifier.
    if (direction == 0)
        part.addModifier(new RotationModifier(&part, degreesPerSecond, -1.0f));
    else
        part.addModifier(new RotationModifier(&part, degreesPerSecond, -1.0f, direction));
}

void turnTo(AbstractPart& part, float degrees)
{
    // Both fields must change together; 90 degrees, for example, is stored with about 1.571
    // radians.
    part.mAngle = degrees;
    part.mAngleRad = Utils::toRadians(degrees);
}

float byDifficulty(float easy, float normal, float hard)
{
    // The cast drops the fraction, so 1.9 still counts as 1 and gives easy. Any level other than 1
    // and 2 takes the last value.
    switch (static_cast<int>(Game::instance()->mDifficulty)) {
    case 1:
        return easy;
    case 2:
        return normal;
    default:
        return hard;
    }
}

}  // namespace BossParts

namespace BossParts {

std::string nearestShapedPart(const CompositeEnemy& enemy, PathPoint& point, AimPoint aim)
{
    constexpr float kTargetRange = 2000.0f;
    float shipX = 0.0f;
    float shipY = 0.0f;
    Cursor::instance()->getUserCenter(shipX, shipY);
    float best = kTargetRange;
    std::string name;
    for (const auto& part : enemy.getParts()) {
        if (!part->mVisible || part->mDestroyed || part->getShapes().empty() || !part->mCanDamage)
            continue;
        float x = 0.0f;
        float y = 0.0f;
        aim(enemy, *part, x, y);
        const float distance = Utils::distance(x, y, shipX, shipY);
        // Strictly less, so of two equally near parts the earlier one in the list stays, and a
        // part at exactly 2000 px is not taken.
        if (distance < best) {
            best = distance;
            point.x = x;
            point.y = y;
            name = part->mName;
        }
    }
    return name;
}

std::string childTarget(const PlatformChild& child, const std::string& gunPart, PathPoint& point)
{
    AbstractPlatform* platform = child.get();
    if (!platform || !platform->findPart(gunPart))
        return {};
    // The platform works on a copy, so the caller's point is untouched when no target is found.
    float aim[2] = {point.x, point.y};
    AbstractPart* target = platform->findNearestTarget(aim);
    if (!target)
        return {};
    point.x = aim[0];
    point.y = aim[1];
    return target->mName;
}

}  // namespace BossParts
