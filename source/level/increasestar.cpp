/*
 * Fades a star in through its animation's colour, done after about 2.55 seconds when the alpha has
 * reached its upper limit.
 */
#include "level/increasestar.h"

#include "hge/hgeanim.h"
#include "level/backdrop.h"
#include "level/starrandom.h"

#include <algorithm>

IncreaseStar::IncreaseStar(StarRandom& target)
    : mTarget(target)
{
    mTypeName = "increasestar";
}

void IncreaseStar::update(float dt)
{
    mAlpha = std::min(255.0f, mAlpha + 100.0f * dt);
    mTarget.getAnimation()->SetColor(Backdrop::whiteWithAlpha(mAlpha));
}

bool IncreaseStar::isFinished()
{
    return mAlpha >= 255.0f;
}
