// The installation half of the homing missile's target search: parts of the
// ground installations on the screen, wrapped as enemies while chosen.
#include "weapon/homing01.h"

#include "enemy/temporaryenemy.h"
#include "helper/utilsgeometry.h"
#include "levelworld.h"
#include "platform/abstractplatform.h"

namespace {

// Bearing windows of the installation search, narrowest first.
constexpr float kPlatformWindows[3][2] = {{240.0f, 290.0f}, {180.0f, 360.0f}, {0.0f, 359.9f}};

// Installations in any other screen state are passed over by the search and the validity check
// alike.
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
    // The list is rebuilt on each search, so no part pointer from an earlier search is used again.
    mPlatformCandidates.clear();
    if (const PlatformList* platforms = installations()) {
        for (AbstractPlatform* platform : *platforms) {
            if (!isOnScreen(*platform))
                continue;
            float point[2] = {0.0f, 0.0f};
            if (AbstractPart* part = platform->findNearestTarget(point))
                mPlatformCandidates.push_back(PlatformCandidate{platform, part, point[0], point[1]});
        }
    }
    // The nearest within the narrowest window that has one, the earlier on
    // equal distances; only that one is wrapped as an enemy.
    const PlatformCandidate* chosen = nullptr;
    // A part 400 away at bearing 265 beats one 50 away at bearing 200: the first window already
    // holds it, and wider ones are not tried.
    for (const auto& window : kPlatformWindows) {
        float best = -1.0f;
        for (const PlatformCandidate& candidate : mPlatformCandidates) {
            const float bearing = Utils::angleTo(mX, mY, candidate.x, candidate.y);
            if (!(window[0] < bearing && bearing < window[1]))
                continue;
            const float d = Utils::distance(candidate.x, candidate.y, mX, mY);
            if (best < 0.0f || best > d) {
                best = d;
                // This points into mPlatformCandidates, which must not change until the wrapper is
                // filled.
                chosen = &candidate;
            }
        }
        if (chosen)
            break;
    }
    if (!chosen) {
        // An earlier choice must not remain, since findTarget reads this member right after the
        // call.
        mPlatformTarget.reset();
        return;
    }
    auto wrapper = std::make_shared<TemporaryEnemy>();
    // The wrapper holds bare pointers that do not keep the part or installation alive, which is
    // why steer calls isPlatformTargetValid before using a kept target.
    wrapper->mPart = chosen->part;
    wrapper->mPlatform = chosen->platform;
    // findTarget measures the distance to the wrapper, so it needs the part's position.
    wrapper->setPosition(chosen->x, chosen->y);
    // The former wrapper loses its owner here, so a weak mTarget that still watched it becomes
    // empty.
    mPlatformTarget = std::move(wrapper);
}

bool Homing01::isPlatformTargetValid() const
{
    const std::shared_ptr<AbstractEnemy> target = mTarget.lock();
    if (!target || target->mKind != AbstractEnemy::KindTemporary)
        return false;
    // The pointer is only compared, never followed, so the test works even when the part no longer
    // exists.
    const AbstractPart* part = static_cast<const TemporaryEnemy&>(*target).mPart;
    const PlatformList* platforms = installations();
    if (!platforms)
        return false;
    for (const AbstractPlatform* platform : *platforms) {
        // A part whose installation has left the screen counts as lost, even if the part still
        // exists.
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
    // findNearestTarget needs somewhere to write its point; only whether it finds a part matters
    // here.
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
    // The installation is used without looking it up in the list, so isPlatformTargetValid has to
    // have confirmed the target earlier in the same pass.
    AbstractPlatform* platform = static_cast<const TemporaryEnemy&>(*target).mPlatform;
    float point[2] = {x, y};
    // The installation is asked afresh and the part it returns is not compared with the wrapped
    // one, so the aim can move to another of its parts. On failure x and y keep the caller's
    // values.
    if (!platform || !platform->findNearestTarget(point))
        return false;
    x = point[0];
    y = point[1];
    return true;
}
