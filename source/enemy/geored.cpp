/*
 * Sets up a composite whose behaviour changes as its parts die. init silences the body, process
 * handles the parts with this object as the hook, and onPartDeath records lost wings, arms the
 * body or releases the cabin. The order in which the wings go does not matter.
 */
#include "enemy/geored.h"

#include "enemy/cabin.h"
#include "enemy/enemydescription.h"
#include "enemy/part/abstractpart.h"
#include "helper/enemycreator.h"
#include "levelworld.h"
#include "modifier/ellipsemodifier.h"
#include "modifier/quintoutmodifier.h"

#include <hge.h>

namespace {

constexpr const char* kBody = "geo-red";

}  // namespace

GeoRed::GeoRed()
{
    // Counted here and not in init, so the destructor's decrement is matched even for an object
    // that was never initialised.
    ++LevelWorld::instance()->mLingeringEnemies;
}

GeoRed::~GeoRed()
{
    --LevelWorld::instance()->mLingeringEnemies;
}

void GeoRed::init(const EnemyDescription& description)
{
    // No shell: hits go to the parts.
    mMaxHealth = -1.0f;
    mHealth = -1.0f;
    setSpeed(description.mSpeed);
    EnemyCreator::loadParts(this, kPartsFile);
    if (AbstractPart* body = findPart(kBody))
        body->mMayFire = false;
    placeAboveScreen();
    addModifier(new EllipseModifier(this, 100.0f, 50.0f, 90.0f));
    const float distance = mHge->Random_Float(150.0f, 300.0f);
    // Ends once it has covered the distance itself (the margin only slows it).
    auto* glide = new QuintOutModifier(this, 90.0f, distance);
    glide->setMargin(20.0f);
    addModifier(glide);
    mLeftWingLost = false;
    mRightWingLost = false;
}

void GeoRed::process()
{
    static const PartDeathRule rule;
    processParts(rule, this);
}

void GeoRed::onPartDeath(AbstractPart& part)
{
    if (part.mName == "geo-red-wing-left")
        mLeftWingLost = true;
    else if (part.mName == "geo-red-wing-right")
        mRightWingLost = true;
    else if (part.mName == kBody)
        releaseCabin();
    // The flags are set above, so the loss of the second wing arms the body in the same call. A
    // ship caught by a black hole stays silent.
    if (!mLeftWingLost || !mRightWingLost || findBehaviour("wayblackhole"))
        return;
    AbstractPart* body = findPart(kBody);
    // The dying part may itself be the body, which must not be armed then.
    if (body && body != &part)
        body->mMayFire = true;
}

void GeoRed::releaseCabin()
{
    Cabin::Record record;
    record.sprite = "geo-red-cabine";
    record.hotSpotX = 31.0f;
    record.hotSpotY = 14.0f;
    record.solid = true;
    record.health = 150.0f;
    record.speed = 600.0f;
    record.offsetX = 75.0f;
    record.offsetY = 82.0f;
    record.spin = false;
    record.childrenFirst = mChildrenFirst;
    Cabin::release(*this, record);
}

void GeoRed::onBlackHole(float x, float y)
{
    // A ship already caught ignores further calls.
    if (findBehaviour("wayblackhole"))
        return;
    captureByBlackHole(x, y);
}
