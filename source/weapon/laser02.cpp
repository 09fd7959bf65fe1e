#include "weapon/laser02.h"

#include "levelworld.h"
#include "modifier/repeatsequencemodifier.h"
#include "modifier/timermodifier.h"
#include "weapon/shot3.h"

namespace {

const std::string kDisjoint = "disjoint";
constexpr float kFirstSpray = 0.1f;
constexpr float kBurstStopped = -2.0f;
constexpr float kSideScale = 0.5f;
constexpr float kSideSpeedDivisor = 1.5f;

}  // namespace

Laser02::Laser02(float x, float y, float angle) : Vulcan01(x, y, angle)
{
    useSprite("weapon-laser-02");
    startDisjoint();
}

void Laser02::startDisjoint()
{
    mKind = kLaser02;
    // One timer rewound after every pair, rather than a new one per pair;
    // the repeat carries the event's id, so that it is found by it.
    auto* sprays = new RepeatSequenceModifier();
    sprays->setId(kDisjoint);
    mSprayTimer = new TimerModifier(kDisjoint, this, kFirstSpray);
    sprays->addModifier(mSprayTimer);
    addModifier(sprays);
}

const Laser02::Spray& Laser02::spray() const
{
    static const Spray kSpray{5.0f, 1.0f, 1.0f, 0.1f};
    return kSpray;
}

void Laser02::update(float dt)
{
    flyThenModifiers(dt);
}

void Laser02::render()
{
    drawSprite(mAngleRad, 1.0f);
}

void Laser02::process()
{
    stepState(kBurstStopped);
    processModifiers();
}

void Laser02::onAction(const std::string& id)
{
    if (id != kDisjoint) {
        Vulcan01::onAction(id);
        return;
    }
    // The timer still due after a hit finds the laser inactive.
    if (mActive)
        sprayPair();
}

void Laser02::sprayPair()
{
    const Spray& s = spray();
    queueSideShot(mAngle - s.spread, s.leftDamage);
    queueSideShot(mAngle + s.spread, s.rightDamage);
    // Called by the timer itself as it ends: it is alive, and rewound after.
    mSprayTimer->setDuration(s.period);
}

void Laser02::queueSideShot(float heading, float damage)
{
    auto* shot = new Shot3(mSideSprite, mX, mY, heading);
    shot->mDamage = damage;
    shot->setSpeed(mSpeed / kSideSpeedDivisor);
    shot->setScale(kSideScale);
    LevelWorld::instance()->addPendingPlayerShot(shot);
}
