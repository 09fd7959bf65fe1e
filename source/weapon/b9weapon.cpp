/*
 * Keeps launching enemy shots from the weapon's own position through a timer that renews itself.
 * The constructor adds the first timer; its action reaches onAction, which calls fire, and fire
 * adds both the shot and the next timer. process runs the modifiers and with them this chain.
 */
#include "weapon/b9weapon.h"

#include "game.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"
#include "levelworld.h"
#include "modifier/ellipsemodifier.h"
#include "modifier/movemodifier.h"
#include "modifier/timermodifier.h"
#include "resourcemanager.h"
#include "weapon/missilelook.h"

#include <hge.h>

namespace {

constexpr const char* kFire = "fire";
constexpr float kFirstDelay = 0.2f;
constexpr float kShotDamage = 30.0f;
constexpr float kShotSpeed = 80.0f;

float fireInterval()
{
    // The cast truncates: 2.9 counts as 2 and gives 0.25 s, while 0 and anything from 3 up give
    // 0.3 s.
    switch (static_cast<int>(Game::instance()->mDifficulty)) {
    case 1:
        return 0.2f;
    case 2:
        return 0.25f;
    default:
        return 0.3f;
    }
}

}  // namespace

B9Weapon::B9Weapon()
{
    addModifier(new TimerModifier(kFire, this, kFirstDelay));
}

void B9Weapon::process()
{
    if (mState == kFinishingLast) {
        // Nothing to wait for: the emitter shows no particles.
        mState = kFinished;
        mDead = true;
    } else {
        leaveStep();
    }
    processModifiers();
}

void B9Weapon::hit(AbstractEntity* target)
{
    if (!mActive)
        return;
    Weapon::hit(target);
    mDead = true;
}

void B9Weapon::fire()
{
    auto* shot = new Weapon();
    shot->setPosition(mX, mY);
    shot->setSprite(ResourceManager::instance()->getSprite("shot-blue-original", true, true));
    shot->centerHotSpot();
    shot->mParticles = MissileLook::fireParticles("shot-gate", mX, mY);
    shot->mDamage = Game::instance()->decreaseByDifficulty(kShotDamage);
    shot->setSpeed(kShotSpeed);
    shot->addModifier(new EllipseModifier(shot, 0.0f, 40.0f, 90.0f));
    shot->addModifier(new MoveModifier(shot, shot->mSpeed, mHge->Random_Float(0.0f, 359.0f), -1.0f));
    LevelWorld::instance()->addPendingEnemyShot(shot);
    // Without this timer the source would fall silent after one shot. The difficulty is read anew
    // for each interval.
    addModifier(new TimerModifier(kFire, this, fireInterval()));
}

void B9Weapon::onAction(const std::string& id)
{
    if (id == kFire)
        fire();
    else
        Weapon::onAction(id);
}
