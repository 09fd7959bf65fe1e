/*
 * Points a gun and its centre barrels at the player ship while it has weapons. Calling
 * startChangeAngle ends the aiming and starts a timer instead. When that runs out, onAction
 * scatters one barrel and arms the next timer.
 */
#include "enemy/part/gun.h"

#include "cursor.h"
#include "helper/utilsgeometry.h"
#include "modifier/timermodifier.h"
#include "weapondescription.h"

namespace {

const std::string kChangeAngle = "change-angle-gun";

}  // namespace

void Gun::update(float dt)
{
    updateCommon(dt);
    // A gun without weapons leaves here, so its heading stands still and its tint does not
    // recover.
    if (mWeapons.empty()) {
        return;
    }
    if (mAiming) {
        float shipX = 0.0f;
        float shipY = 0.0f;
        Cursor::instance()->getUserCenter(shipX, shipY);
        mAngle = Utils::angleTo(screenX(), screenY(), shipX, shipY);
        for (const auto& weapon : mWeapons) {
            const auto centre = weapon->mBarrels.find(1);
            if (centre == weapon->mBarrels.end()) {
                continue;
            }
            for (Barrel& barrel : centre->second) {
                barrel.mAngle = mAngle;
            }
        }
    }
    recoverTint(dt);
}

void Gun::render()
{
    drawImage(image(), 1.0f);
}

void Gun::startChangeAngle(float seconds)
{
    mAiming = false;
    // At 0 or less the weapon keeps its own interval, which onAction then uses for the later
    // changes.
    if (seconds > 0.0f && !mWeapons.empty()) {
        mWeapons.front()->mShotDelay = seconds;
    }
    addModifier(new TimerModifier(kChangeAngle, this, seconds));
}

void Gun::onAction(const std::string& name)
{
    if (name != kChangeAngle || mWeapons.empty()) {
        return;
    }
    WeaponDescription& first = *mWeapons.front();
    const auto centre = first.mBarrels.find(1);
    if (centre != first.mBarrels.end() && !centre->second.empty()) {
        // mAngle itself is not written, so at 90 each draw falls between 85 and 95 and the wobble
        // cannot drift.
        centre->second.front().mAngle = mHge->Random_Float(mAngle - 5.0f, mAngle + 5.0f);
    }
    addModifier(new TimerModifier(kChangeAngle, this, first.mShotDelay));
}
