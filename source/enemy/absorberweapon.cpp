/*
 * An enemy that swallows shots and drains the ship's armour in timed steps. A contact goes through
 * collideWithUser to drain, whose result tells the level whether the touch is settled. The end is
 * driven by names passed to onAction: "start-fade" sets up the fade and the scaling, and
 * "delete-enemy" marks the entity dead. init sets the radius and the animation these steps use, so
 * it has to run first.
 */
#include "enemy/absorberweapon.h"

#include "enemy/absorbertarget.h"
#include "enemy/hitgate.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "levelworld.h"
#include "modifier/scalemodifier.h"
#include "modifier/timermodifier.h"
#include "resourcemanager.h"
#include "level/user.h"
#include "weapon/abstractweapon.h"
#include "animationresource.h"

#include <algorithm>
#include <typeinfo>

AbsorberWeapon::AbsorberWeapon()
{
    mKind = KindComposite;
    mSolid = true;
    // Paired with the decrement in the destructor, so the count follows the object's lifetime and
    // not its mDead flag.
    ++LevelWorld::instance()->mLingeringEnemies;
}

AbsorberWeapon::~AbsorberWeapon()
{
    --LevelWorld::instance()->mLingeringEnemies;
}

bool AbsorberWeapon::isAbsorber(const AbstractEntity* entity)
{
    // typeid compares the dynamic type, so a derived class does not match. The null test comes
    // first because typeid throws on a dereferenced null pointer.
    return entity && typeid(*entity) == typeid(AbsorberWeapon);
}

void AbsorberWeapon::init()
{
    ResourceManager* resources = ResourceManager::instance();
    hgeAnimation* animation = resources->getAnimation("absorber-weapon", true);
    mStateAnimations[0].reset(animation);
    const AnimationResource* frame = resources->getAnimationResource("absorber-weapon");
    mWidth = frame->mWidth;
    mHeight = frame->mHeight;
    animation->SetHotSpot(mWidth / 2.0f, mHeight / 2.0f);
    // A picture of 90 by 60 gives a radius of 90 / 1.5 = 60, more than its half-width of 45.
    mRadius = std::max(mWidth, mHeight) / 1.5f;
    setSpeed(0.0f);
    mMaxHealth = 10.0f;
    mHealth = 10.0f;
    mHomingTarget = false;
}

void AbsorberWeapon::hitBy(AbstractWeapon* shot)
{
    if (!HitGate::passes(*this, *shot, HitGate::kActive | HitGate::kScale) ||
        !Utils::isPointInCircle(shot->mX, shot->mY, mX, mY, mRadius))
        return;
    // Swallowed: the absorber takes no damage.
    shot->hit(this);
}

bool AbsorberWeapon::collideWithUser(User* user)
{
    return user ? drain(*user) : false;
}

bool AbsorberWeapon::drain(AbsorberTarget& ship)
{
    // The order of the tests matters: a gold shield settles the contact even with no armour left,
    // and armour below 1 percent returns false even while the delay runs.
    if (ship.hasGoldShield())
        return true;
    if (ship.armourPercent() < 1)
        return false;
    if (findModifierById("end-delay"))
        return true;
    ship.damageArmour(kDrain);
    ship.flashShieldHit();
    // The modifier is itself the lock: while it can be found, a touch counts as handled but costs
    // nothing. At 2 percent a time, a full bar lasts 50 drains.
    addModifier(new TimerModifier("end-delay", this, kDrainDelay));
    return true;
}

void AbsorberWeapon::onAction(const std::string& name)
{
    if (name == "start-fade") {
        addAlphaModifier(mStateAnimations[0].get(), 450.0f, -1, this, "delete-enemy");
        addModifier(new ScaleModifier(-1, this, 2.5f, 0.0f, 2.0f));
    } else if (name == "delete-enemy") {
        mDead = true;
    }
}
