/*
 * Sets how a Vulcan01 bullet is moved, drawn and stepped through its states, with its own age
 * limit for the burst.
 */
#include "weapon/shotsin.h"

#include "helper/utilsgeometry.h"

namespace {

constexpr float kBurstStopped = -2.0f;

}  // namespace

ShotSin::ShotSin(std::string_view spriteName, float x, float y, float angle) : Vulcan01(spriteName, x, y, angle)
{
}

void ShotSin::update(float dt)
{
    flyThenModifiers(dt);
}

void ShotSin::render()
{
    drawSprite(Utils::toRadians(mAngle), 1.0f);
}

void ShotSin::process()
{
    stepState(kBurstStopped);
    processModifiers();
}
