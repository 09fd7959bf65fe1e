/*
 * Runs a plasma ball on two timers whose ids come back through onAction(): one starts the wobble,
 * the other divides the ball. Both are added in init(), after takeBall() has read the request.
 * mEnemySide is read only when the ball divides, so a reflection before that moment decides whose
 * shots the children become.
 */
#include "weapon/plasmadivision.h"

#include "helper/stream.h"
#include "helper/utilsgeometry.h"
#include "levelworld.h"
#include "modifier/ellipsemodifier.h"
#include "modifier/timermodifier.h"
#include "weapon/shot2.h"

#include <hge.h>

namespace {

constexpr const char* kDivision = "division";
constexpr const char* kEllipse = "ellipse";
constexpr int kChildren = 8;
constexpr const char* kChildBody = "shot-geo-red-plasma-child";

}  // namespace

PlasmaDivision::PlasmaDivision() = default;

void PlasmaDivision::init(const ShotRequest* request)
{
    takeBall(request);
    addModifier(new TimerModifier(kDivision, this, mHge->Random_Float(1.0f, 2.5f)));
    // The wobble starts at 0.4 s, ahead of the earliest division at 1 s.
    addModifier(new TimerModifier(kEllipse, this, 0.4f));
}

void PlasmaDivision::process()
{
    if (mState == kFlying) {
        // Leaving the screen only starts the finishing state; finishingStep() takes over from the
        // next call.
        if (Utils::isOffScreen(*this))
            mState = kFinishing;
    } else {
        finishingStep();
    }
    processModifiers();
}

AbstractWeapon* PlasmaDivision::reflect(float angle)
{
    // The same ball flies on with its timers, so the caller gets this object back and not a new
    // one.
    setAngle(angle);
    mEnemySide = false;
    return this;
}

void PlasmaDivision::divide()
{
    hit(nullptr);
    LevelWorld* world = LevelWorld::instance();
    for (int i = 0; i < kChildren; ++i) {
        // The children leave at 0, 45, 90 and so on up to 315 degrees, a full circle whatever the
        // ball's own heading.
        auto* child = new Shot2(kChildBody, mX, mY, 45.0f * static_cast<float>(i));
        child->setSpeed(2.0f * mSpeed);
        // A ball with damage 4 gives each child 2, so eight hits add up to four times the ball's
        // damage.
        child->mDamage = 0.5f * mDamage;
        if (mEnemySide)
            world->addPendingEnemyShot(child);
        else
            world->addPendingPlayerShot(child);
    }
    Stream::instance()->playEffect("shot1");
}

void PlasmaDivision::wobble()
{
    auto* ellipse =
        new EllipseModifier(this, mHge->Random_Float(150.0f, 500.0f), 10.0f, mHge->Random_Float(150.0f, 250.0f));
    // Random_Int includes both ends, so either direction is equally likely.
    ellipse->setDirection(mHge->Random_Int(0, 1) == 1 ? 1 : -1);
    addModifier(ellipse);
}

void PlasmaDivision::onAction(const std::string& id)
{
    if (id == kDivision) {
        divide();
    } else if (id == kEllipse) {
        wobble();
    } else {
        // Not Shot8's: its own timers end a plasma otherwise.
        AbstractWeapon::onAction(id);
    }
}

void PlasmaDivision::onPullArrived()
{
    // The pull took the timers that would end it: it stays in the hole.
    mDead = true;
}
