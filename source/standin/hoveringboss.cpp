/*
 * Sets up a boss from its wave description, then moves it in two phases: the descent added by
 * init, and the hover that onAction adds.
 */
#include "standin/hoveringboss.h"

#include "enemy/enemydescription.h"
#include "modifier/ellipsemodifier.h"
#include "modifier/movemodifier.h"

namespace {

constexpr float kHoverTop = 150.0f;

}  // namespace

void HoveringBoss::init(const EnemyDescription& description)
{
    setSprite(description.mSprite.empty() ? mDefaultSprite : description.mSprite);
    // Zero or negative health counts as unset: Boss9 then gets 60.
    mHealth = description.mHealth > 0.0f ? description.mHealth : mDefaultHealth;
    mMaxHealth = mHealth;
    if (!description.mWeapon.empty()) {
        setWeapons(description.mWeapon);
        mMayShoot = true;
    }
    mExplosionName = description.mExplosion.empty() ? "general-explosion2" : description.mExplosion;
    mBonus = false;
    // With mHeight 100 it starts at y -50 and descends to 200 (150 + 50).
    setPosition(512.0f, -mHeight / 2.0f);
    auto* arrive = new MoveModifier(this, 120.0f, 90.0f, kHoverTop + mHeight / 2.0f);
    arrive->setId("arrived");
    arrive->setListener(this);
    addModifier(arrive);
}

void HoveringBoss::onAction(const std::string& name)
{
    if (name == "arrived")
        addModifier(new EllipseModifier(this, 60.0f, 20.0f, 60.0f));
}
