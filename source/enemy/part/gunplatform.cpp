/*
 * Turns a gun toward the player ship in two halves. The logic pass, process, measures the signed
 * angle still to go; update then turns by a step limited by mTurnSpeed. Since update does not
 * reduce mRemainingTurn, it takes the next process pass to stop or reverse the turn.
 */
#include "enemy/part/gunplatform.h"

#include "cursor.h"
#include "hge/hgesprite.h"
#include "helper/utilsgeometry.h"
#include "weapondescription.h"

#include <cmath>

GunPlatform::GunPlatform()
{
    mHead = false;
    mAngle = 90.0f;
}

void GunPlatform::configure(const WeaponDescription& description)
{
    setSprite(description.mSprite);
}

void GunPlatform::process()
{
    processCommon();
    // Without weapons the turn is not measured and the hit flashes are not applied.
    if (!hasWeapons()) {
        return;
    }
    float shipX = 0.0f;
    float shipY = 0.0f;
    Cursor::instance()->getUserCenter(shipX, shipY);
    mRemainingTurn = Utils::angleDifference(mAngle, Utils::angleTo(screenX(), screenY(), shipX, shipY));
    applyEffects();
    if (hgeSprite* picture = image()) {
        picture->SetColor(tintColor(255));
    }
}

void GunPlatform::update(float dt)
{
    updateEffects(dt);
    // At 10 degrees per second and a dt of 0.02 the step is 0.2 degrees: from 0.15 left the gun
    // lands 0.05 past the target, inside the 0.1 dead band, and rests.
    if (std::fabs(mRemainingTurn) > 0.1f) {
        const float step = mTurnSpeed * dt;
        mAngle += mRemainingTurn >= 0.0f ? step : -step;
        if (mTurnSpeed > 1.0f) {
            aimShots(mAngle);
        }
    }
    recoverTint(dt);
    updateCommon(dt);
}

void GunPlatform::render()
{
    drawImage(image(), 1.0f);
    renderEffects();
}

void GunPlatform::aimShots(float angle)
{
    for (const auto* list : {&mWeapons, &mBurstWeapons}) {
        for (const auto& weapon : *list) {
            const auto centre = weapon->mBarrels.find(1);
            if (centre == weapon->mBarrels.end()) {
                continue;
            }
            for (Barrel& barrel : centre->second) {
                barrel.mAngle = angle;
            }
        }
    }
}
