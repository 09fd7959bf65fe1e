/*
 * Stages the arrival of a turret as a chain of timed events. playAppearance throws out the
 * fragments, fires the flash and arms "start-render"; that event shows the body and arms
 * "start-open", which opens the gun. Until then only the fragments and the flash are drawn, though
 * the platform is already updated and processed.
 */
#include "platform/turret5.h"

#include "enemy/part/gunturret5.h"
#include "entity/entity.h"
#include "helper/stream.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"
#include "modifier/alphamodifier.h"
#include "modifier/easequintout.h"
#include "modifier/movemodifierease.h"
#include "modifier/rotationmodifier.h"
#include "modifier/timermodifier.h"
#include "platform/platformsteps.h"
#include "resourcemanager.h"

namespace {

constexpr float kSize = 86.0f;
constexpr float kFragmentStart = 45.0f;

}  // namespace

Turret5::Turret5() = default;
Turret5::~Turret5() = default;

void Turret5::onAction(const std::string& name)
{
    if (name == "init") {
        mWidth = kSize;
        mHeight = kSize;
    } else if (name == "start-render") {
        mBodyVisible = true;
        // Counted from the moment the body shows, so the gun opens 0.45 + 0.5 = 0.95 s after
        // playAppearance.
        addModifier(new TimerModifier("start-open", this, 0.5f));
    } else if (name == "start-open") {
        Stream::instance()->playEffect("turret5-open");
        if (auto* gun = dynamic_cast<GunTurret5*>(findPart("gun")))
            gun->onAction("start-open-trap");
    }
}

void Turret5::playAppearance()
{
    ResourceManager* resources = ResourceManager::instance();
    // One fragment for each diagonal, its image and its spin direction picked at random.
    for (const float angle : {45.0f, 135.0f, 225.0f, 315.0f}) {
        auto* fragment = new Entity();
        const char* name = mHge->Random_Int(1, 2) == 1 ? "turret5-fragment1" : "turret5-fragment2";
        hgeSprite* sprite = resources->getSprite(name, true, true);
        fragment->setSprite(sprite);
        fragment->centerHotSpot();
        // The offset carries the platform's place and the position stays local to it, so a moving
        // platform only has to refresh the offset.
        fragment->mOffsetX = mX;
        fragment->mOffsetY = mY;
        fragment->setPosition(kFragmentStart, kFragmentStart);
        fragment->addModifier(new AlphaModifier(sprite, 500.0f, -1, false));
        fragment->addModifier(new MoveModifierEase(fragment, new EaseQuintOut(400.0f, 1.25f), angle));
        fragment->addModifier(
            new RotationModifier(fragment, 500.0f, 3.0f, mHge->Random_Int(0, 1) == 1 ? 1 : -1));
        addEntity(fragment);
    }
    mAppearance = std::make_unique<Entity>();
    hgeParticleSystem* particles = resources->getParticle("turret5-appearance", true, true);
    mAppearance->setParticleSystem(particles);
    particles->Fire();
    // The middle comes from the size that "init" sets, 86 / 2 = 43, so "init" has to run before
    // the show.
    mAppearance->setPosition(mWidth / 2.0f, mHeight / 2.0f);
    mAppearance->mOffsetX = mX;
    mAppearance->mOffsetY = mY;
    addModifier(new TimerModifier("start-render", this, 0.45f));
}

void Turret5::update(float dt)
{
    AbstractPlatform::update(dt);
    if (mY < -(mHeight + kFarAboveMargin))
        return;
    // The arrival timers run here, so they stand still while the turret is too far above the
    // screen.
    updateModifiers(dt);
    if (mAppearance) {
        mAppearance->mOffsetX = mX;
        mAppearance->mOffsetY = mY;
        mAppearance->update(dt);
    }
    PlatformSteps::followAndDrop(*this, mX, mY, dt);
}

void Turret5::render()
{
    if (mY < -(mHeight + kFarAboveMargin))
        return;
    if (mBodyVisible)
        AbstractPlatform::render();
    if (mAppearance)
        mAppearance->render();
    // Drawn last, so the fragments fly over the body and the flash.
    renderEntities();
}

void Turret5::process()
{
    AbstractPlatform::process();
    processModifiers();
    processEntities();
    if (mAppearance)
        mAppearance->process();
}
