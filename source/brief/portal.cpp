/*
 * Waits out a delay, then pulses and turns the portal animation, with logic() feeding the frame
 * time to step(). Drawing starts when the elapsed time reaches the delay.
 */
#include "brief/portal.h"

#include "hge/hgeanim.h"
#include "helper/utilsgeometry.h"
#include "resourcemanager.h"
#include "widget/parentcliparea.h"

#include <hge.h>

#include <cmath>

Portal::Portal()
    : mHge(hgeCreate(HGE_VERSION))
    // Its own copy: it plays and turns the animation.
    , mAnimation(ResourceManager::instance()->getAnimation("portal-hole", true))
{
    mAnimation->SetHotSpot(128.0f, 128.0f);
    mAnimation->Play();
    setPosition(424, 388);
    setSize(0, 0);
    setVisible(false);
}

Portal::~Portal()
{
    delete mAnimation;
    mHge->Release();
}

void Portal::showNow()
{
    setVisible(true);
    mScale = 0.5f;
    // Equal to the delay is enough for draw(), while step() wants more, so the first step just
    // adds its time and the movement begins with the next.
    mElapsed = mDelay;
}

void Portal::logic()
{
    step(mHge->Timer_GetDelta());
}

void Portal::step(float dt)
{
    if (!(mDelay < mElapsed)) {
        mElapsed += dt;
        return;
    }
    if (mScale > 0.4f) {
        mScaleSpeed = 0.03f;
    }
    // From scale 0.5 the direction flips to -1 at once; at 0.03 per second the way down to 0.36
    // takes about 4.7 seconds.
    if (mDirection == 1 && mScale >= 0.5f) {
        mDirection = -1;
    } else if (mDirection == -1 && mScale <= 0.36f) {
        mDirection = 1;
    }
    mScale += mScaleSpeed * dt * static_cast<float>(mDirection);
    mAnimation->Update(dt);
    mAngle = std::fmod(mAngle + mTurnSpeed * dt, 360.0f);
}

void Portal::draw(gcn::Graphics* graphics)
{
    if (mElapsed < mDelay) {
        return;
    }
    // Its box has no size: drawn in its own clip area it would not show.
    const ParentClipArea area(graphics, *this);
    mAnimation->RenderEx(static_cast<float>(area.absoluteX()), static_cast<float>(area.absoluteY()),
                         Utils::toRadians(mAngle), mScale, mScale);
}
