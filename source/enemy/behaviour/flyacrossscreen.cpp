/*
 * Alternates between waiting and flying a straight leg to a random point. nextLeg fixes the leg's
 * start, end, length and heading and clears both counters, and update then spends the pause before
 * it moves. The constructor picks the first leg, so the target needs its position and size by
 * then.
 */
#include "enemy/behaviour/flyacrossscreen.h"

#include "entity/abstractentity.h"
#include "helper/utilsgeometry.h"
#include "hge/hgerect.h"

#include <cmath>

FlyAcrossScreen::FlyAcrossScreen(AbstractEntity* target, float pause, const hgeRect* area)
    : mHge(hgeCreate(HGE_VERSION)), mPause(pause), mArea(area), mTarget(target)
{
    mTypeName = "FlyAcrossScreen";
    nextLeg();
}

FlyAcrossScreen::~FlyAcrossScreen()
{
    mHge->Release();
}

PathPoint FlyAcrossScreen::pickPoint()
{
    PathPoint point;
    const float w = mTarget->mWidth;
    if (!mArea) {
        // The upper 40 % of the screen.
        point.y = mHge->Random_Float(mTarget->mHeight, 307.2f);
        // Quarter 4 leads to the left half, any other quarter to the right: with a width of 64, x
        // lies in 64 to 448 or in 512 to 960.
        if (Utils::screenQuarter(mTarget->mX, mTarget->mY) == 4)
            point.x = mHge->Random_Float(w, 512.0f - w);
        else
            point.x = mHge->Random_Float(512.0f, 1024.0f - w);
        return point;
    }
    const float cx = mArea->x1 + (mArea->x2 - mArea->x1) / 2.0f;
    point.y = mHge->Random_Float(mArea->y1, mArea->y2);
    const int quarter = Utils::rectQuarter(*mArea, mTarget->mX, mTarget->mY);
    if (quarter == 2 || quarter == 3)
        point.x = mHge->Random_Float(cx, mArea->x2);
    else
        point.x = mHge->Random_Float(mArea->x1, cx);
    return point;
}

void FlyAcrossScreen::nextLeg()
{
    mLegStartX = mTarget->mX;
    mLegStartY = mTarget->mY;
    mLegEnd = pickPoint();
    mLegLength = Utils::distance(mLegStartX, mLegStartY, mLegEnd.x, mLegEnd.y);
    mHeading = Utils::angleTo(mLegStartX, mLegStartY, mLegEnd.x, mLegEnd.y);
    mTravelled = 0.0f;
    mWaited = 0.0f;
}

void FlyAcrossScreen::move(float dt)
{
    const float radians = Utils::toRadians(mHeading);
    mTarget->mX += std::cos(radians) * mTarget->mSpeed * dt;
    mTarget->mY += std::sin(radians) * mTarget->mSpeed * dt;
    // Measured straight from the leg's start, to compare with mLegLength.
    mTravelled = Utils::distance(mLegStartX, mLegStartY, mTarget->mX, mTarget->mY);
}

void FlyAcrossScreen::update(float dt)
{
    // The target overshoots the end by up to one step, and the next leg starts from where it then
    // stands.
    if (mTravelled > mLegLength)
        nextLeg();
    else if (mWaited < mPause)
        mWaited += dt;
    else
        move(dt);
}
