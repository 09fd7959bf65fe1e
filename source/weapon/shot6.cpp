/*
 * Flies a shot that can divide in two. split shrinks this shot, raises its count, builds the copy
 * through the copy constructor and turns the two apart. A hit drops the sprite, which also rules
 * out further splits.
 */
#include "weapon/shot6.h"

#include "hge/hgesprite.h"
#include "resourcemanager.h"


namespace {

constexpr int kLastSplit = 4;
constexpr float kShrink = 1.5f;
constexpr float kSplitTurn = 60.0f;

}  // namespace

Shot6::Shot6(std::string_view spriteName, std::string_view particleName, float x, float y, float angle)
    : Shot1(spriteName, particleName, x, y, angle)
    , mTrailName(particleName)
{
    mName = "shot6";
}

Shot6::Shot6(const Shot6& parent)
    : Shot1(parent.mX, parent.mY, parent.mAngle)
    , mTrailName(parent.mTrailName)
{
    takeTrail(mTrailName, false);
    mSprite = parent.mSprite;
    mWidth = parent.mWidth;
    mHeight = parent.mHeight;
    if (mSprite)
        mSprite->SetHotSpot(mWidth / 2.0f, mHeight / 2.0f);
    // The copy is a plain bullet underneath: its burst and its kind.
    mExplosion.reset("weapon-explosion");
    mKind = kVulcan01;
    mCategory = kCategoryGunShot;
    mName = "shot6";
    setAngle(parent.mAngle);
    mDamage = parent.mDamage;
    mSpeed = parent.mSpeed;
    mScale = parent.mScale;
}

void Shot6::update(float dt)
{
    flightStep(dt);
    advanceTrail(dt);
    if (isFinished())
        mDead = true;
    if (mExplode)
        mExplosion.update(dt);
}

void Shot6::hit(AbstractEntity*)
{
    // With the explode flag the shot stays active while its burst plays; without it the shot goes
    // inactive at once.
    if (mExplode) {
        mExplosion.fireAt(mX, mY);
        mSprite = nullptr;
    } else {
        mSprite = nullptr;
        mActive = false;
    }
    mState = kFinishing;
}

Shot6* Shot6::split()
{
    // Counts 1 to 4 may split, so one shot can become at most 2 x 2 x 2 x 2 = 16.
    if (!mSprite || mSplitCount > kLastSplit)
        return nullptr;
    // Shrinking comes before copying, since the copy takes its scale from this shot: 1 becomes
    // 0.67, then 0.44.
    setScale(mScale / kShrink);
    ++mSplitCount;
    auto* copy = new Shot6(*this);
    copy->setAngle(mAngle - kSplitTurn);
    // The copy constructor leaves the count at 1, so it is handed over here.
    copy->mSplitCount = mSplitCount;
    // This shot turns last, so that the copy's turn is measured from the old heading: from 90 the
    // copy leaves at 30 and this shot at 150.
    setAngle(mAngle + kSplitTurn);
    return copy;
}
