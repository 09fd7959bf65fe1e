/*
 * Adds modifiers to the shared platform steps: they are updated and drawn only once the platform
 * is near enough to the screen, but processed in each frame; "init" sets the size.
 */
#include "platform/turretfourbarrel.h"

#include "platform/platformsteps.h"

void TurretFourBarrel::update(float dt)
{
    AbstractPlatform::update(dt);
    if (mY >= -(mHeight + kFarAboveMargin))
        updateModifiers(dt);
}

void TurretFourBarrel::render()
{
    if (mY < -(mHeight + kFarAboveMargin))
        return;
    AbstractPlatform::render();
    renderModifiers();
}

void TurretFourBarrel::process()
{
    PlatformSteps::processThenModifiers(*this, *this);
}

void TurretFourBarrel::onAction(const std::string& name)
{
    if (name != "init")
        return;
    mWidth = 66.0f;
    mHeight = 105.0f;
}
