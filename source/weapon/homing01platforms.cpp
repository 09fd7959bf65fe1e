// The installation half of the homing missile's target search: parts of the
// ground installations on the screen, wrapped as enemies while chosen.
#include "weapon/homing01.h"

#include "enemy/temporaryenemy.h"
#include "levelworld.h"
#include "platform/abstractplatform.h"

namespace {

// Bearing windows of the installation search, narrowest first.
constexpr float kPlatformWindows[3][2] = {{240.0f, 290.0f}, {180.0f, 360.0f}, {0.0f, 359.9f}};

bool isOnScreen(const AbstractPlatform& platform)
{
    return platform.mScreenState == AbstractPlatform::Entering || platform.mScreenState == AbstractPlatform::OnScreen;
}

const PlatformList* installations()
{
    return LevelWorld::instance()->mPlatforms;
}

}  // namespace

void Homing01::selectPlatformTarget()
{
    TargetList candidates;
    if (const PlatformList* platforms = installations()) {
        for (AbstractPlatform* platform : *platforms) {
            if (!isOnScreen(*platform))
                continue;
            float point[2] = {0.0f, 0.0f};
            AbstractPart* part = platform->findNearestTarget(point);
            if (!part)
                continue;
            auto wrapper = std::make_shared<TemporaryEnemy>();
            wrapper->mPart = part;
            wrapper->mPlatform = platform;
            wrapper->setPosition(point[0], point[1]);
            candidates.push_back(std::move(wrapper));
        }
    }
    std::shared_ptr<AbstractEnemy> chosen;
    for (const auto& window : kPlatformWindows) {
        chosen = findNearest(filterByBearing(window[0], window[1], candidates));
        if (chosen)
            break;
    }
    mPlatformTarget = std::move(chosen);
}

bool Homing01::isPlatformTargetValid() const
{
    const std::shared_ptr<AbstractEnemy> target = mTarget.lock();
    if (!target || target->mKind != AbstractEnemy::KindTemporary)
        return false;
    const AbstractPart* part = static_cast<const TemporaryEnemy&>(*target).mPart;
    const PlatformList* platforms = installations();
    if (!platforms)
        return false;
    for (const AbstractPlatform* platform : *platforms) {
        if (!isOnScreen(*platform))
            continue;
        for (const auto& record : platform->getParts()) {
            if (record->mPart.get() == part)
                return true;
        }
    }
    return false;
}

bool Homing01::hasPlatformTargets() const
{
    const PlatformList* platforms = installations();
    if (!platforms)
        return false;
    float point[2] = {0.0f, 0.0f};
    for (AbstractPlatform* platform : *platforms) {
        if (isOnScreen(*platform) && platform->findNearestTarget(point))
            return true;
    }
    return false;
}

bool Homing01::getPlatformAimPoint(float& x, float& y) const
{
    const std::shared_ptr<AbstractEnemy> target = mTarget.lock();
    if (!target || target->mKind != AbstractEnemy::KindTemporary)
        return false;
    AbstractPlatform* platform = static_cast<const TemporaryEnemy&>(*target).mPlatform;
    float point[2] = {x, y};
    if (!platform || !platform->findNearestTarget(point))
        return false;
    x = point[0];
    y = point[1];
    return true;
}
