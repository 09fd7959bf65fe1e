/*
 * Sets up an enemy from the parts in mite.xml that drifts straight down, with negative health of
 * its own.
 */
#include "standin/mitehangar.h"

#include "helper/enemycreator.h"
#include "modifier/movemodifier.h"

void MiteHangar::init(const EnemyDescription&)
{
    mMaxHealth = -1.0f;
    mHealth = -1.0f;
    EnemyCreator::loadParts(this, "mite.xml");
    mDropCode = kDropPerPart;
    setSpeed(kDriftSpeed);
    addModifier(new MoveModifier(this, kDriftSpeed, 90.0f, -1.0f));
}
