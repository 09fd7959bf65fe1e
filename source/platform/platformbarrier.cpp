/*
 * Draws and runs a laser barrier from separate entities that are kept in place around the
 * installation's body. The emitters, laser and line get their positions in render, from the
 * installation's current position. Events are counted in onAction, and the second one runs
 * breakDown, which stops the beam and sends the line off under its own modifiers. The end of that
 * flight returns as "fly-end", after which process deletes the line, so code that uses mLine has
 * to test it first.
 */
#include "platform/platformbarrier.h"

#include "entity/entity.h"
#include "hge/hgeanim.h"
#include "modifier/movemodifier.h"
#include "modifier/rotationmodifier.h"
#include "modifier/scalemodifier.h"
#include "platform/hazardsteps.h"
#include "platform/platformsteps.h"
#include "log.h"
#include "resourcemanager.h"

namespace {

// These offsets, down to kLineY, are added to the installation's position.
constexpr float kLeftEmitterX = 289.0f;
constexpr float kRightEmitterX = 736.0f;
constexpr float kEmitterY = 125.0f;
constexpr float kLaserX = 255.0f;
constexpr float kLaserY = 92.0f;
constexpr float kLineX = 524.0f;
constexpr float kLineY = 71.0f;
constexpr int kEventsToBreak = 2;

}  // namespace

PlatformBarrier::PlatformBarrier()
{
    ResourceManager* resources = ResourceManager::instance();
    mLeftEmitter = HazardSteps::makeLaserEmitter();
    mRightEmitter = HazardSteps::makeLaserEmitter();
    mLaser = std::make_unique<Entity>();
    hgeAnimation* laser = resources->getAnimation("laser", true);
    laser->Play();
    mLaser->setAnimation(laser);
    mLaser->mWidth = 512.0f;
    mLaser->mHeight = 64.0f;
    hgeSprite* line = resources->getSprite("line", true);
    mLine = std::make_unique<Entity>(0.0f, 0.0f, line);
    mLine->setSprite(line);
    mLine->centerHotSpot();
}

PlatformBarrier::~PlatformBarrier() = default;

void PlatformBarrier::update(float dt)
{
    // The line may already be gone; the laser and the emitters live as long as the barrier.
    if (mLine)
        mLine->update(dt);
    AbstractPlatform::update(dt);
    mLaser->update(dt);
    mLeftEmitter->update(dt);
    mRightEmitter->update(dt);
}

void PlatformBarrier::placeLine()
{
    mLine->setPosition(mX + kLineX, mY + kLineY);
}

void PlatformBarrier::render()
{
    if (mLine) {
        // Once broken down the line flies on its own.
        if (mEvents != kEventsToBreak)
            placeLine();
        mLine->render();
    }
    AbstractPlatform::render();
    mLaser->setPosition(mX + kLaserX, mY + kLaserY);
    mLaser->render();
    mLeftEmitter->setPosition(mX + kLeftEmitterX, mY + kEmitterY);
    mLeftEmitter->render();
    mRightEmitter->setPosition(mX + kRightEmitterX, mY + kEmitterY);
    mRightEmitter->render();
}

void PlatformBarrier::process()
{
    if (mLine) {
        mLine->process();
        // The line is freed here, after its own process has returned, and mLine stays null from
        // then on.
        if (mLine->mDead)
            mLine.reset();
    }
    AbstractPlatform::process();
    mLaser->process();
    mLeftEmitter->process();
    mRightEmitter->process();
}

bool PlatformBarrier::isUserProtected()
{
    return PlatformSteps::isUserProtectedGodOnly();
}

void PlatformBarrier::onAction(const std::string& name)
{
    if (name == "init")
        return;
    if (name == "fly-end") {
        // Only marked here, because the event comes from a modifier on the line itself; deleting
        // the line now would pull it away from under the running modifier.
        if (mLine)
            mLine->mDead = true;
        return;
    }
    // Any name other than "init" and "fly-end" counts. The test is for equality, so a third event
    // does not break the barrier down again.
    if (++mEvents == kEventsToBreak)
        breakDown();
}

void PlatformBarrier::breakDown()
{
    LOG_INFO("laser barrier broken down (" << mFileName << ")");
    HazardSteps::stopEmitters({mLeftEmitter.get(), mRightEmitter.get()});
    HazardSteps::shutBeam(*this, mLaser.get(), 200.0f, {"path"});
    if (mLine) {
        // Puts the line at the installation's current position first, so that its flight starts
        // from there.
        placeLine();
        auto* fly = new MoveModifier(mLine.get(), 70.0f, 245.0f, 900.0f);
        fly->setId("fly-end");
        fly->setListener(this);
        mLine->addModifier(fly);
        mLine->addModifier(new RotationModifier(mLine.get(), 60.0f, -1.0f));
        // Shrinking from 1 to 0.0001 at 0.085 a second takes about 11.8 s.
        mLine->addModifier(new ScaleModifier(-1, mLine.get(), 0.085f, 0.0001f, 1.0f));
    }
}
