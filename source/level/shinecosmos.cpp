/*
 * Runs a glint through a cycle of waiting, growing and shrinking, all in update. The delay holds
 * back spin and scale but not the animation's frames, and the sign of mDirection tells growing
 * from shrinking.
 */
#include "level/shinecosmos.h"

#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "resourcemanager.h"

#include <algorithm>

namespace {

// Only the first few candidate points are ever used.
constexpr int kUsedPoints = 3;

}  // namespace

ShineCosmos::ShineCosmos(const std::string& animationName, float width, float turnRate, float scaleRate,
                         float interval)
    : mAnimation(ResourceManager::instance()->getAnimation(animationName, true, true))
    , mTurnRate(turnRate)
    , mScaleRate(scaleRate)
    , mPause(interval)
    , mDelay(interval)
{
    mWidth = width;
    mHeight = width;
    mAnimation->SetHotSpot(width / 2.0f, width / 2.0f);
    mAnimation->Play();
}

ShineCosmos::~ShineCosmos() = default;

void ShineCosmos::update(float dt)
{
    mAnimation->Update(dt);
    // The first flare waits twice: after the initial delay the scale is 0 and still set to shrink,
    // so the next step picks a point and starts another pause.
    if (mDelay > 0.0f) {
        mDelay -= dt;
        return;
    }
    mSpinAngle += mTurnRate * dt;
    if (mSpinAngle > 360.0f)
        mSpinAngle = 0.0f;
    // Subtracting makes -1 grow: rate 2 over 0.1 seconds adds 0.2.
    mCurrentScale -= dt * mScaleRate * mDirection;
    if (mCurrentScale <= 0.0f) {
        // Gone: wait, then flare at another place.
        mCurrentScale = 0.0f;
        mDirection = -1.0f;
        mDelay = mPause;
        if (!mPoints.empty()) {
            // The last index, inclusive: five points give 2, two points give 1.
            const int last = std::min(kUsedPoints, static_cast<int>(mPoints.size())) - 1;
            const Point& point = mPoints[static_cast<std::size_t>(mHge->Random_Int(0, last))];
            mX = point.x;
            mY = point.y;
        }
    } else if (mCurrentScale >= mLargestScale) {
        mCurrentScale = mLargestScale;
        mDirection = 1.0f;
    }
}

void ShineCosmos::render()
{
    mAnimation->RenderEx(mX, mY, Utils::toRadians(mSpinAngle), mCurrentScale);
}
