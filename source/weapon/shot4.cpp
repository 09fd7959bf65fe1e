/*
 * Moves a falling shot by adding a sideways cosine swing to its straight flight, then steps its
 * particles and modifiers.
 */
#include "weapon/shot4.h"

#include "helper/utilsgeometry.h"

#include <cmath>

namespace {

constexpr float kFallSpeed = 520.0f;
constexpr float kStraightDown = 90.0f;

}  // namespace

Shot4::Shot4(std::string_view spriteName, std::string_view particleName, float x, float y, float angle)
    : Shot1(spriteName, particleName, x, y, angle)
{
    mSpeed = kFallSpeed;
    mAngle = kStraightDown;
}

void Shot4::update(float dt)
{
    mWavePhase = Utils::normalizeAngle(mWavePhase + mPhaseRate * dt);
    const float heading = Utils::toRadians(mAngle);
    // The amplitude is a peak sideways speed, not a distance: 1100 degrees are 19.2 radians per
    // second, and 600 / 19.2 gives the swing of about 31 px.
    mX += std::cos(Utils::toRadians(mWavePhase)) * mWaveAmplitude * dt * static_cast<float>(mWaveDirection) +
          std::cos(heading) * mSpeed * dt;
    mY += std::sin(heading) * mSpeed * dt;
    if (isFinished())
        mDead = true;
    advanceParticles(dt);
    updateModifiers(dt);
}
