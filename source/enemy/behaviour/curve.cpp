/*
 * Leaves the flying to a CurvePath and decides what follows it. setShape gives the path a
 * formation point and a hover size, which isFinished later turns into the next behaviour in the
 * owner's queue.
 */
#include "enemy/behaviour/curve.h"

#include "helper/datanumber.h"

#include "enemy/abstractenemy.h"
#include "enemy/behaviour/ellipseway.h"
#include "enemy/distractship.h"
#include "helper/utilsgeometry.h"
#include "helper/utilsshape.h"
#include "log.h"

Curve::Curve(AbstractEnemy* owner, bool keepPosition, std::vector<std::vector<PathPoint>> groups)
    : Behaviour(owner), mPath(*owner, keepPosition, std::move(groups))
{
}

void Curve::setRotate(bool rotate)
{
    mPath.setRotate(rotate);
    // Lasts only while rotation is off; otherwise the next apply overwrites it with the path's
    // visual angle.
    mOwner->mAngle = 90.0f;
    mOwner->mAngleRad = Utils::toRadians(90.0f);
}

void Curve::setShape(const std::string& name)
{
    const std::string shapeName = name.empty() ? std::string("stuff") : name;
    const Utils::FormationShape shape = Utils::loadShape(shapeName);
    if (shape.points.empty())
        LOG_FATAL("not found shape " << DataNumber::named(shapeName));
    mPath.setFormation(shapeName, CurvePath::formationPoint(shape.points, mSlot, mOwner->mWidth));
    mPath.mEllipseWidth = shape.ellipseWidth;
    mPath.mEllipseHeight = shape.ellipseHeight;
    if (shape.hasFlyBack) {
        if (auto* ship = dynamic_cast<DistractShip*>(mOwner))
            ship->mFlyBack = shape.flyBack;
    }
}

bool Curve::isFinished()
{
    // A straight exit never counts as arrived, so such a curve does not finish.
    if (!hasEnded())
        return false;
    // Each call after the end queues another hover, so the caller must drop the curve at the first
    // true.
    if (mPath.hasFormation())
        mOwner->addBehaviour(std::make_unique<EllipseWay>(mOwner, mPath.mEllipseWidth, mPath.mEllipseHeight));
    return true;
}
