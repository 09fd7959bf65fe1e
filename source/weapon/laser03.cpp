/*
 * Adds a splitting hit and a second burst, the flare, to the spraying laser it inherits. The timer
 * started by Laser02 calls spray() through the virtual table, so the stronger values here apply
 * without a new timer. After a hit both bursts are advanced in update(), and process() moves the
 * shot towards its end.
 */
#include "weapon/laser03.h"
#include "weapon/shotparticles.h"

#include "enemy/absorberweapon.h"
#include "helper/utilsgeometry.h"
#include "levelworld.h"
#include "weapon/laser03child.h"

#include <hge.h>

namespace {

constexpr float kStopped = ShotParticles::kStopped;
constexpr float kChildScale = 0.5f;
constexpr float kChildDamage = 1.5f;
constexpr float kChildSpeed = 1000.0f;

}  // namespace

Laser03::Laser03(float x, float y, float angle) : Laser02(x, y, angle)
{
    // Laser02's constructor has already set its own sprite, side sprite and kind, so all three are
    // replaced here.
    useSprite("weapon-laser-03");
    mSideSprite = "weapon-laser-03";
    mKind = kLaser03;
    mFlare.reset("laser-3-explosion");
}

const Laser02::Spray& Laser03::spray() const
{
    // At heading 90 the pair leaves at 83 degrees with damage 2 and at 97 degrees with damage 1.5.
    static const Spray kSpray{7.0f, 2.0f, 1.5f, 0.08f};
    return kSpray;
}

void Laser03::update(float dt)
{
    flightStepThenEnd(dt);
    if (mExplode) {
        mExplosion.update(dt);
        mFlare.update(dt);
    }
    updateModifiers(dt);
}

void Laser03::render()
{
    drawSprite(mAngleRad, 1.0f);
    if (mExplode)
        mFlare.render();
}

void Laser03::process()
{
    // The flare's own particles are not waited for.
    stepState(kStopped, mFlare.getAge() <= kStopped);
    processModifiers();
}

void Laser03::hit(AbstractEntity* target)
{
    if (!mActive)
        return;
    burstOrEnd(&mFlare);
    // An absorber swallows the beam: it dies at once and releases no children.
    if (AbsorberWeapon::isAbsorber(target)) {
        mDead = true;
    } else {
        spawnChild(target, -10.0f, 10.0f);
        spawnChild(target, -10.0f, 10.0f);
        spawnChild(target, 170.0f, 190.0f);
        spawnChild(target, 170.0f, 190.0f);
    }
    // Besides blocking a second split, this silences the spray timer, since Laser02::onAction()
    // sprays only while the shot is active.
    mActive = false;
}

void Laser03::spawnChild(AbstractEntity* target, float low, float high)
{
    auto* child = new Laser03Child();
    child->launch("weapon-laser-03", mX, mY, Utils::normalizeAngle(mHge->Random_Float(low, high)), kChildScale,
                  kChildDamage, kChildSpeed, target);
    LevelWorld::instance()->addPendingPlayerShot(child);
}
