/*
 * Runs a flame and a smoke column as two independent timed state machines, each going from waiting
 * through burning and dying to ended. update advances the timers and the effects, while apply
 * settles absent phases and removes finished fade-outs. Both have to be called: an animated flame
 * reaches its end only in apply, and isFinished waits for both phases.
 */
#include "enemy/fire.h"

#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "modifier/alphamodifier.h"

namespace {

// A flame animation fades out from opaque in about 1.42 s.
constexpr float kFadeSpeed = 180.0f;

}  // namespace

Fire::Fire() = default;
Fire::~Fire() = default;

void Fire::stepParticles(Phase& phase, float dt)
{
    const float x = mX + phase.mX;
    const float y = mY + phase.mY;
    switch (phase.mState) {
    case Waiting:
        // The timer is tested before dt is added, so a zero delay starts on the first update. With
        // a delay of 0.5 and steps of 0.25 the third update starts it.
        if (phase.mTimer >= phase.mDelay) {
            phase.mTimer = 0.0f;
            phase.mParticles->FireAt(x, y);
            phase.mState = Burning;
        } else {
            phase.mTimer += dt;
        }
        return;
    case Burning:
        if (phase.mTimer < phase.mDuration) {
            phase.mTimer += dt;
        } else {
            phase.mTimer = 0.0f;
            // The live particles burn on.
            phase.mParticles->Stop(false);
            phase.mState = Dying;
        }
        break;
    case Dying:
        // The count dates from the previous Update, so the death of the last particle is noticed
        // one call later.
        if (phase.mParticles->GetParticlesAlive() == 0) {
            phase.mState = Ended;
        }
        break;
    default:
        return;
    }
    phase.mParticles->MoveTo(x, y, false);
    phase.mParticles->Update(dt);
}

void Fire::stepAnimation(Phase& phase, float dt)
{
    switch (phase.mState) {
    case Waiting:
        if (phase.mTimer >= phase.mDelay) {
            phase.mTimer = 0.0f;
            phase.mAnimation->Play();
            phase.mState = Burning;
        } else {
            phase.mTimer += dt;
        }
        return;
    case Burning:
        if (phase.mTimer < phase.mDuration) {
            phase.mTimer += dt;
        } else {
            phase.mTimer = 0.0f;
            // The modifier holds a raw pointer to the animation. mEffects is declared after
            // mFlame, so it is destroyed first and the pointer stays valid. The phase remains
            // Dying until apply sees this modifier finished.
            mEffects.push_back(std::make_unique<AlphaModifier>(phase.mAnimation.get(), kFadeSpeed, -1, false));
            phase.mState = Dying;
        }
        phase.mAnimation->Update(dt);
        return;
    case Dying:
        phase.mAnimation->Update(dt);
        return;
    default:
        return;
    }
}

void Fire::update(float dt)
{
    if (mFlame.mParticles) {
        stepParticles(mFlame, dt);
    } else if (mFlame.mAnimation) {
        stepAnimation(mFlame, dt);
    }
    // Smoke is particles only.
    if (mSmoke.mParticles) {
        stepParticles(mSmoke, dt);
    }
    for (const auto& effect : mEffects) {
        effect->update(dt);
    }
}

void Fire::render()
{
    if (mFlame.mParticles) {
        mFlame.mParticles->Render();
    }
    if (mFlame.mAnimation && mFlame.mAnimation->IsPlaying()) {
        mFlame.mAnimation->RenderEx(mX + mFlame.mX, mY + mFlame.mY, 0.0f, 1.0f);
    }
    if (mSmoke.mParticles) {
        mSmoke.mParticles->Render();
    }
    for (const auto& effect : mEffects) {
        effect->render();
    }
}

void Fire::apply()
{
    // An absent phase counts as ended. Otherwise a fire without smoke would never finish, since no
    // step function would move that phase's state.
    if (!mFlame.mParticles && !mFlame.mAnimation) {
        mFlame.mState = Ended;
    }
    if (!mSmoke.mParticles) {
        mSmoke.mState = Ended;
    }
    for (auto effect = mEffects.begin(); effect != mEffects.end();) {
        (*effect)->apply();
        if ((*effect)->isFinished()) {
            // The flame's fade-out is over.
            mFlame.mState = Ended;
            effect = mEffects.erase(effect);
        } else {
            ++effect;
        }
    }
}

bool Fire::isFinished()
{
    return mFlame.mState == Ended && mSmoke.mState == Ended;
}
