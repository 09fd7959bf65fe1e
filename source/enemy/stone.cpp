/*
 * A drifting stone that takes its look, size, health and heading from its description and then
 * flies along that heading until it is shot down or leaves the screen. Setup picks a random speed
 * and entry point and attaches the modifier that moves it; each logic step runs the modifiers
 * first and then judges the new position. Hits are tested against a circle, not the image's
 * rectangle.
 */
#include "enemy/stone.h"

#include "enemy/enemydescription.h"
#include "enemy/hitgate.h"
#include "enemy/stateanimations.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "modifier/followedbyangle.h"
#include "weapon/abstractweapon.h"

#include <algorithm>

Stone::Stone()
{
    mKind = 5;
    mShell = false;
}

void Stone::init(const EnemyDescription& description)
{
    StateAnimations::load(*this, description.mSprite, {{0, "", -1}});
    hgeAnimation* look = mStateAnimations.at(0).get();
    look->Play();
    float frameX = 0.0f;
    float frameY = 0.0f;
    look->GetTextureRect(&frameX, &frameY, &mWidth, &mHeight);
    look->SetHotSpot(mWidth / 2.0f, mHeight / 2.0f);
    // Without a given radius, a 100 by 80 image gets 100 / 2.5 = 40; at scale 0.5 the radius ends
    // as 20.
    mRadius = description.mRadius >= 0.1f ? description.mRadius : std::max(mWidth, mHeight) / 2.5f;
    mExplosionName = "stone-explosion";
    mHealth = description.mHealth < 1.0f ? 14.0f : description.mHealth;
    mMaxHealth = mHealth;
    setScale(description.mScale);
    mRadius *= mScale;
    setSpeed(mHge->Random_Float(100.0f, 250.0f));

    const int a = static_cast<int>(mWidth) / 2;
    const bool straightDown = description.mAngle >= 89.5f && description.mAngle <= 90.5f;
    // One stone in three enters from beyond the right edge; the rest start a full image height
    // above the top. A heading within half a degree of 90 always starts above.
    if (!straightDown && mHge->Random_Int(0, 2) == 2)
        setPosition(1024.0f + mWidth / 2.0f, static_cast<float>(mHge->Random_Int(static_cast<int>(mHeight / 2.0f), 200)));
    else
        setPosition(static_cast<float>(mHge->Random_Int(a, 1024 - a)), -mHeight);

    float* angle = new float(0.0f);
    Utils::setAngle(angle, description.mAngle);
    addModifier(new FollowedByAngle(this, angle));
    mBonus = description.mBonus;
}

void Stone::process()
{
    processModifiers();
    stepBehaviours();
    processEffects();
    if (Utils::hasLeftScreen(*this, 0.0f)) {
        mDead = true;
    } else {
        // Gone sideways too: beyond the right edge, or nearly off the left.
        const int right = static_cast<int>(mX + mWidth);
        // For a width of 60, the stone goes once x is below -30 or reaches 1061.
        if (right > 1120 || right < 30)
            mDead = true;
    }
    if (mHealth <= 0.0f)
        mShell = false;
    if (isDead())
        mDead = true;
}

void Stone::hitBy(AbstractWeapon* shot)
{
    // The order matters: hitEnemy is asked only after the gate lets the shot pass, and the circle
    // is tested last, against the shot's position alone.
    if (!HitGate::passes(*this, *shot, 0) || shot->hitEnemy(this) ||
        !Utils::isPointInCircle(shot->mX, shot->mY, mX, mY, mRadius))
        return;
    // A black hole shot does no damage and is not set to explode, but still gets its hit call
    // below.
    if (shot->mKind != AbstractWeapon::kBlackHole) {
        takeDamage(shot->mDamage);
        shot->mExplode = true;
        AbstractWeapon::playHitSound(*shot);
    }
    shot->hit(this);
}

void Stone::onBlackHole(float x, float y)
{
    suckIntoBlackHole(x, y);
    // This also drops the modifier that carried the stone along its heading.
    removeAllModifiers();
}
