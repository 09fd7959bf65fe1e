/*
 * Loads a composite enemy from its parts file, puts it above the screen and lets one MoveModifier
 * carry it down until update() marks it dead. The exhaust is an entity of its own beside the part
 * list, so update(), render() and process() each have to pass the call on to it.
 */
#include "enemy/piramidrotate.h"

#include "enemy/enemydescription.h"
#include "enemy/part/abstractpart.h"
#include "enemy/particletrail.h"
#include "entity/entity.h"
#include "helper/enemycreator.h"
#include "hge/hgesprite.h"
#include "modifier/movemodifier.h"
#include "resourcemanager.h"

namespace {

// Removed once its centre is this far down (well below the screen).
constexpr float kRemoveBelow = 1300.0f;
// The exhaust, from the top-left corner.
constexpr float kEngineX = 51.0f;
constexpr float kEngineY = 55.0f;

}  // namespace

PiramidRotate::PiramidRotate() = default;

PiramidRotate::~PiramidRotate() = default;

void PiramidRotate::init(const EnemyDescription& description)
{
    mMaxHealth = -1.0f;
    mHealth = -1.0f;
    setSpeed(description.mSpeed);
    EnemyCreator::loadParts(this, kPartsFile);
    mRadius = 50.0f;
    mDropCode = kDropPerPart;
    placeAboveScreen();
    addModifier(new MoveModifier(this, mSpeed, 90.0f, -1.0f));
    mEngine = ParticleTrail::make("engine-piramid-fly", kEngineX, kEngineY, true);
}

void PiramidRotate::update(float dt)
{
    // Runs first, so the height check and the exhaust offsets below read the position it leaves
    // behind.
    updateCommon(dt, false);
    if (mY > kRemoveBelow)
        mDead = true;
    if (mEngine) {
        mEngine->mOffsetX = originX();
        mEngine->mOffsetY = originY();
        mEngine->update(dt);
    }
}

void PiramidRotate::render()
{
    // Drawn before the parts, so the exhaust lies beneath them.
    if (mEngine)
        mEngine->render();
    renderCommon();
}

void PiramidRotate::process()
{
    CompositeEnemy::process();
    if (mEngine)
        mEngine->process();
}

HTEXTURE PiramidRotate::getTexture()
{
    // Once this part is gone, the blank sprite's texture stands in for it.
    if (AbstractPart* part = findPart("piramid-rotate2"))
        return part->getTexture();
    return ResourceManager::instance()->getSprite("empty-square-128")->GetTexture();
}
