/*
 * Spares point-tested shots most hitBy calls by asking a grid which targets lie near them. prepare
 * has to run before offer, because it fills both the grid and the target list that the grid's
 * indexes refer to. Enemies stand first in that list and mEnemyCount marks where the platforms
 * begin, so one cut-off index is enough to leave the platforms out. The list holds raw pointers,
 * so the prepared enemies and platforms must stay alive until the last offer of the pass.
 */
#include "level/shothits.h"

#include "enemy/abstractenemy.h"
#include "enemy/part/abstractpart.h"
#include "hge/hgerect.h"
#include "platform/abstractplatform.h"
#include "weapon/abstractweapon.h"

#include <algorithm>
#include <cmath>

namespace {

// The area where the shots meet their targets: the screen with a wide
// margin (installations are tested from 500 px above the screen on).
// Whatever lies outside it falls into the border cells.
constexpr float kLeft = -256.0f;
constexpr float kTop = -768.0f;
constexpr float kWidth = 1536.0f;
constexpr float kHeight = 1792.0f;
// The area divides evenly into cells: 1536 / 64 is 24 across and 1792 / 64 is 28 down, covering x
// from -256 to 1280 and y from -768 to 1024.
constexpr float kCell = 64.0f;
// Keeps points that the targets' own tests take by a rounding error in.
constexpr float kMargin = 1.0f;
// Kinds that no hit test takes.
constexpr int kIgnoredKindA = 31;
constexpr int kIgnoredKindB = 32;

void grow(float& left, float& top, float& right, float& bottom, float x1, float y1, float x2, float y2)
{
    left = std::min(left, std::min(x1, x2));
    top = std::min(top, std::min(y1, y2));
    right = std::max(right, std::max(x1, x2));
    bottom = std::max(bottom, std::max(y1, y2));
}

}  // namespace

ShotHits::ShotHits()
    : mGrid(kLeft, kTop, kWidth, kHeight, kCell)
{
}

bool ShotHits::platformBounds(const AbstractPlatform& platform, float& left, float& top, float& right, float& bottom)
{
    // Starts as an inverted box, so the first grow sets all four sides. If nothing is added it
    // stays inverted, and the final comparison returns false.
    left = top = INFINITY;
    right = bottom = -INFINITY;
    for (const auto& record : platform.getParts()) {
        const AbstractPart& part = *record->mPart;
        const float radius = std::fabs(part.mRadius);
        grow(left, top, right, bottom, part.screenX() - radius, part.screenY() - radius, part.screenX() + radius,
             part.screenY() + radius);
        for (const CollisionShape& shape : part.getShapes()) {
            // grow accepts corners in either order, so a shape with crossed bounds would widen the
            // box instead of adding nothing.
            if (shape.minX() > shape.maxX() || shape.minY() > shape.maxY())
                continue;
            grow(left, top, right, bottom, part.mOriginX + shape.minX(), part.mOriginY + shape.minY(),
                 part.mOriginX + shape.maxX(), part.mOriginY + shape.maxY());
        }
        for (const FlyZone& zone : record->mFlyZones) {
            const float x = platform.mX + zone.mX;
            const float y = platform.mY + zone.mY;
            // A zone of negative width or height is still covered, as grow sorts the two corners
            // itself.
            grow(left, top, right, bottom, x, y, x + zone.mWidth, y + zone.mHeight);
        }
    }
    float reachLeft = 0.0f;
    float reachTop = 0.0f;
    float reachRight = 0.0f;
    float reachBottom = 0.0f;
    if (platform.hitReach(reachLeft, reachTop, reachRight, reachBottom))
        grow(left, top, right, bottom, reachLeft, reachTop, reachRight, reachBottom);
    // Shots reach the installations a boss carries through the boss.
    const AbstractPlatform* children[AbstractPlatform::kMaxHitChildren];
    const std::size_t count = platform.hitChildren(children);
    for (std::size_t i = 0; i < count; ++i) {
        float childLeft = 0.0f;
        float childTop = 0.0f;
        float childRight = 0.0f;
        float childBottom = 0.0f;
        // The call recurses, so a child's box already holds its own children. A child without a
        // box must be skipped: its crossed infinities would stretch this box over everything.
        if (platformBounds(*children[i], childLeft, childTop, childRight, childBottom))
            grow(left, top, right, bottom, childLeft, childTop, childRight, childBottom);
    }
    return left <= right && top <= bottom;
}

void ShotHits::prepare(const EnemyList& enemies, std::initializer_list<const PlatformList*> platforms)
{
    mGrid.clear();
    mTargets.clear();
    mCalls = 0;
    // Dead enemies refuse every shot: they are left out once here instead
    // of for each shot.
    for (const auto& enemy : enemies) {
        if (!enemy || enemy->isDead())
            continue;
        hgeRect box;
        // Each target adds one grid entry and then one list entry, which keeps the grid's indexes
        // equal to those of mTargets; a skipped target must skip both. An enemy that gives no box
        // is entered everywhere, so no shot misses it.
        if (enemy->hitBounds(box))
            mGrid.add(box.x1 - kMargin, box.y1 - kMargin, box.x2 + kMargin, box.y2 + kMargin);
        else
            mGrid.addEverywhere();
        mTargets.push_back(Target{enemy.get(), nullptr});
    }
    // Has to be taken between the two loops: indexes below it are enemies, the rest platforms.
    mEnemyCount = mTargets.size();
    for (const PlatformList* list : platforms) {
        for (AbstractPlatform* platform : *list) {
            if (platform->mScreenState == AbstractPlatform::Above)
                continue;
            float left = 0.0f;
            float top = 0.0f;
            float right = 0.0f;
            float bottom = 0.0f;
            // Nothing to hit: no target at all.
            if (!platformBounds(*platform, left, top, right, bottom))
                continue;
            mGrid.add(left - kMargin, top - kMargin, right + kMargin, bottom + kMargin);
            mTargets.push_back(Target{nullptr, platform});
        }
    }
    mGrid.build();
}

void ShotHits::offer(const WeaponList& shots, bool withPlatforms)
{
    // With 5 enemies and 3 platforms the limit is 8, or 5 without platforms, and then indexes 5 to
    // 7 are not met.
    const std::size_t targetCount = withPlatforms ? mTargets.size() : mEnemyCount;
    if (targetCount == 0)
        return;
    for (AbstractWeapon* shot : shots)
        offerShot(*shot, targetCount);
}

bool ShotHits::meet(AbstractWeapon& shot, std::size_t target)
{
    ++mCalls;
    // Just one of the two pointers is set, so a null enemy means a platform.
    const Target& met = mTargets[target];
    if (met.enemy)
        met.enemy->hitBy(&shot);
    else
        met.platform->hitBy(&shot);
    return !shot.mExplode;
}

void ShotHits::offerShot(AbstractWeapon& shot, std::size_t targetCount)
{
    // Every hit test refuses these.
    if (shot.mExplode || shot.mKind == kIgnoredKindA || shot.mKind == kIgnoredKindB)
        return;
    if (!shot.mPointTest) {
        for (std::size_t target = 0; target < targetCount; ++target) {
            if (!meet(shot, target))
                return;
        }
        return;
    }
    const float x = shot.mX;
    const float y = shot.mY;
    // The loop at the end does nothing while this equals targetCount. Only a hit that moves the
    // shot lowers it, so a shot that exploded in the grid walk meets nothing more.
    std::size_t resumeAt = targetCount;
    mGrid.forCandidates(x, y, [&](std::size_t target) {
        // Relies on candidates arriving in list order: the first index past the limit ends the
        // walk.
        if (target >= targetCount)
            return false;
        if (!meet(shot, target))
            return false;
        // The candidates were looked up for the old point and no longer fit. If target 3 of 10
        // moves the shot, targets 4 to 9 are met directly, without the grid.
        if (shot.mX != x || shot.mY != y) {
            // Moved by the hit: the rest meet it wherever it is now.
            resumeAt = target + 1;
            return false;
        }
        return true;
    });
    for (std::size_t target = resumeAt; target < targetCount; ++target) {
        if (!meet(shot, target))
            return;
    }
}
