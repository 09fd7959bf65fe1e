/*
 * Keeps a gun installation working in a taller band around the screen than the shared margin
 * gives, and fixes its gun in one direction. Update, render and updateScreenState measure with the
 * same kWindow, so the state and the work done agree; "init" sets the size they depend on and then
 * aims the gun.
 */
#include "platform/turret8.h"

#include "helper/datanumber.h"

#include "enemy/part/gunplatform.h"
#include "game.h"
#include "helper/utilsgeometry.h"
#include "platform/platformsteps.h"
#include "weapondescription.h"

#include <cstdlib>

namespace {

constexpr float kWidth = 77.0f;
constexpr float kHeight = 66.0f;

}  // namespace

void Turret8::update(float dt)
{
    updateWith(dt, hasHeadPart(), kWindow);
    if (mY >= -(mHeight + kWindow))
        updateModifiers(dt);
}

void Turret8::render()
{
    if (mY >= -(mHeight + kWindow))
        AbstractPlatform::render();
}

void Turret8::process()
{
    PlatformSteps::processThenModifiers(*this, *this);
}

void Turret8::updateScreenState()
{
    // With a height of 66 the platform is Above while mY is under -616 and Entering from there up
    // to -550, which is where update and render begin their work too.
    if (mY + mHeight < -kWindow)
        mScreenState = Above;
    else if (mY < -kWindow)
        mScreenState = Entering;
    else if (mY <= Game::instance()->mHeight + kWindow)
        mScreenState = OnScreen;
    else
        mScreenState = Gone;
    applySideLimits();
}

void Turret8::onAction(const std::string& name)
{
    if (name != "init")
        return;
    mWidth = kWidth;
    mHeight = kHeight;
    auto* gun = dynamic_cast<GunPlatform*>(findPart("gun"));
    if (!gun)
        return;
    // Without this the gun could turn away from the angle set below.
    gun->mTurnSpeed = 0.0f;
    const float angle = DataNumber::textAny(getProperty("angle-rotate", true), "property \"angle-rotate\"");
    gun->mAngle = Utils::normalizeAngle(angle);
    gun->mAngleRad = Utils::toRadians(gun->mAngle);
    // A gun without a weapon or a centre barrel has no direction to keep.
    if (gun->getWeapons().empty())
        return;
    const auto centre = gun->getWeapons().front()->mBarrels.find(1);
    if (centre != gun->getWeapons().front()->mBarrels.end() && !centre->second.empty())
        centre->second.front().mAngle = angle;
}
