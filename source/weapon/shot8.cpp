/*
 * Flies a particle ball that turns back at two side zones until a hit or a 10 s timer ends it.
 * update moves the ball and its particles. process tests for a bounce while the ball is flying and
 * otherwise steps it towards its end. The timer that init adds reports through onAction, which
 * treats "destroy" as a hit.
 */
#include "weapon/shot8.h"

#include "helper/stream.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeparticle.h"
#include "modifier/timermodifier.h"
#include "resourcemanager.h"
#include "weapon/missilelook.h"
#include "weapon/shotrequest.h"
#include "weapondescription.h"

#include <cmath>

namespace {

constexpr float kLeftZone = 120.0f;
constexpr float kRightZone = 902.0f;
constexpr float kLife = 10.0f;

}  // namespace

Shot8::Shot8()
{
    mWidth = 10.0f;
    mHeight = 10.0f;
}

Shot8::~Shot8() = default;

void Shot8::takeBall(const ShotRequest* request)
{
    mWidth = 10.0f;
    mHeight = 10.0f;
    if (request && request->mDescription)
        mParticles = MissileLook::fireParticles(request->mDescription->mParticle, mX, mY);
    mState = kFlying;
}

void Shot8::init(const ShotRequest* request)
{
    takeBall(request);
    addModifier(new TimerModifier("destroy", this, kLife));
}

void Shot8::update(float dt)
{
    const float heading = Utils::toRadians(mAngle);
    mX += std::cos(heading) * mSpeed * dt;
    mY += std::sin(heading) * mSpeed * dt;
    if (mParticles) {
        // With false, particles already emitted stay where they are and trail behind the ball.
        mParticles->MoveTo(mX, mY, false);
        mParticles->Update(dt);
    }
    updateModifiers(dt);
}

void Shot8::render()
{
    if (mParticles)
        mParticles->Render();
}

void Shot8::bounce()
{
    // Mirrored only while it heads into the zone: a ball that starts inside
    // one, or flies straight down in it, would otherwise flip (and sound) on
    // every pass.
    // (A ball flying straight down has a cosine of about 1e-8 either way.)
    const float across = std::cos(Utils::toRadians(mAngle));
    // At x = 100 a ball heading 180 has a cosine of -1 and is turned; one heading 0 is already on
    // its way out and is left alone.
    const bool intoLeft = mX <= kLeftZone && across < -1e-4f;
    const bool intoRight = mX >= kRightZone && across > 1e-4f;
    if (!intoLeft && !intoRight)
        return;
    Stream::instance()->playEffect("shot8-reflect");
    mAngle = Utils::mirrorAngle(mAngle);
}

void Shot8::finishingStep()
{
    if (mState == kFinishing) {
        if (mParticles)
            mParticles->Stop();
        // Stop only ends the emission, so a further state waits for the particles still alive.
        mState = kFinishingLast;
    } else if (mState == kFinishingLast) {
        // A stopped system has age -2, which is below this limit.
        if (MissileLook::isSpentOrAbsent(mParticles.get(), -1.5f)) {
            mState = kFinished;
            // isFinished answers for the Modifier side and returns false, so the shot is marked
            // dead here.
            mDead = true;
        }
    }
}

void Shot8::process()
{
    if (mState == kFlying)
        bounce();
    else
        finishingStep();
    processModifiers();
}

void Shot8::hit(AbstractEntity*)
{
    // Later hits are ignored, so a timer that runs out during the finish does not send the shot
    // back to kFinishing.
    if (!mActive)
        return;
    mState = kFinishing;
    mActive = false;
}

void Shot8::onAction(const std::string& id)
{
    if (id == "invisible-weapon-black-hole") {
        vanish();
    } else if (id == "destroy") {
        hit(nullptr);
    }
}
