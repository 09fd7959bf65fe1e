/*
 * Flies an entry curve and then a second one, while a separate timer decides when the enemy
 * leaves. The weapon and wing cycles are those of Geo, started from init.
 */
#include "enemy/geo2.h"

#include "enemy/enemymoves.h"
#include "enemy/behaviour/curvesimple.h"
#include "helper/enemycreator.h"

void Geo2::init(const EnemyDescription& description)
{
    mHealth = description.mHealth;
    mMaxHealth = description.mHealth;
    setSpeed(description.mSpeed);
    EnemyCreator::loadParts(this, kPartsFile);
    std::unique_ptr<CurveSimple> entry = EnemyCreator::createCurveSimple(description.mCurve, description, this, false);
    entry->setId("finish-curve");
    entry->setListener(this);
    addBehaviour(std::move(entry));
    keepDescription(description);
    startCycles();
    // Without a time of its own (or with none left) it leaves at once.
    arm("go-away", description.mDelayBeforeGoAway);
}

void Geo2::onAction(const std::string& name)
{
    // Handled here so that Geo's choice between a curve and wandering is not reached.
    if (name == "finish-curve") {
        setSpeed(100.0f);
        addBehaviour(EnemyCreator::createCurveSimple(mDescription.mCurveEx, mDescription, this, true));
    } else if (name == "go-away") {
        EnemyMoves::leaveDown(*this, 80.0f, 100.0f);
    } else {
        // The wing and volley events have to get through, or those cycles would stop after their
        // first step.
        Geo::onAction(name);
    }
}
