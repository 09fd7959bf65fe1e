#include "enemy/bossparts.h"

#include "enemy/compositeenemy.h"
#include "enemy/part/abstractpart.h"
#include "enemy/part/partanim.h"
#include "enemy/part/partsprite.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "modifier/alphamodifier.h"
#include "modifier/rotationmodifier.h"
#include "platform/abstractplatform.h"
#include "platform/platformchild.h"

namespace BossParts {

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
    part->mVisible = visible;
    return true;
}

void fade(AbstractPart& part, float speed, int direction, const std::string& id, AppearanceListener* listener)
{
    hgeSprite* image = imageOf(&part);
    if (!image)
        return;
    auto* alpha = new AlphaModifier(image, speed, direction, false);
    if (!id.empty()) {
        alpha->setId(id);
        alpha->setListener(listener);
    }
    part.addModifier(alpha);
}

void spin(AbstractPart& part, float degreesPerSecond, int direction)
{
    if (direction == 0)
        part.addModifier(new RotationModifier(&part, degreesPerSecond, -1.0f));
    else
        part.addModifier(new RotationModifier(&part, degreesPerSecond, -1.0f, direction));
}

void turnTo(AbstractPart& part, float degrees)
{
    part.mAngle = degrees;
    part.mAngleRad = Utils::toRadians(degrees);
}

}  // namespace BossParts

namespace BossParts {

std::string childTarget(const PlatformChild& child, const std::string& gunPart, PathPoint& point)
{
    AbstractPlatform* platform = child.get();
    if (!platform || !platform->findPart(gunPart))
        return {};
    float aim[2] = {point.x, point.y};
    AbstractPart* target = platform->findNearestTarget(aim);
    if (!target)
        return {};
    point.x = aim[0];
    point.y = aim[1];
    return target->mName;
}

}  // namespace BossParts
