/*
 * Helpers for beams and round shields that keep no state of their own and work on the platform and
 * entities passed in. The shield's reach and its hit test take their radius from one function, so
 * the square given to the hit grid encloses the circle that is tested. The flash keeps a single
 * shield entity, known by its name, and restarts it on later hits.
 */
#include "platform/hazardsteps.h"

#include "entity/entity.h"
#include "entity/entityrenderable.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"
#include "helper/utilsgeometry.h"
#include "modifier/alphalimitmodifier.h"
#include "modifier/alphamodifier.h"
#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"
#include "resourcemanager.h"
#include "weapon/abstractweapon.h"

namespace HazardSteps {

namespace {

constexpr float kFlashSpeed = 500.0f;
constexpr float kFlashAlpha = 150.0f;

float shieldRadius(const AbstractPlatform& platform)
{
    // A little more than half the width: a platform 190 px wide gets a radius of 100, which
    // reaches 5 px past each side.
    return platform.mWidth / 1.9f;
}

}  // namespace

std::unique_ptr<Entity> makeLaserEmitter()
{
    auto emitter = std::make_unique<Entity>();
    hgeParticleSystem* particles = ResourceManager::instance()->getParticle("laser-platform", true);
    particles->Fire();
    emitter->setParticleSystem(particles);
    emitter->mParticlesFollow = true;
    return emitter;
}

void stopEmitters(std::initializer_list<Entity*> emitters)
{
    for (Entity* emitter : emitters) {
        if (emitter && emitter->getParticleSystem())
            emitter->getParticleSystem()->Stop(false);
    }
}

void shutBeam(AbstractPlatform& platform, Entity* beam, float fadeSpeed, std::initializer_list<const char*> zones,
              Modifiable* runner)
{
    if (beam) {
        Modifiable& modifiers = runner ? *runner : *beam;
        // The animation is asked for first because it must also be stopped; a plain sprite only
        // needs the fade.
        if (hgeAnimation* animation = beam->getAnimation()) {
            animation->Stop();
            modifiers.addModifier(new AlphaModifier(animation, fadeSpeed, -1, false));
        } else if (hgeSprite* sprite = beam->getSprite()) {
            modifiers.addModifier(new AlphaModifier(sprite, fadeSpeed, -1, false));
        }
    }
    // The zones go at once, so the way is open while the beam is still fading.
    for (const char* zone : zones)
        platform.removeFlyZone(zone);
}

void shieldCircleReach(const AbstractPlatform& platform, float& left, float& top, float& right, float& bottom)
{
    // For a platform at (100, 50) measuring 190 by 190 the centre is (195, 145), and the square
    // runs from 95 to 295 across and from 45 to 245 down.
    const float radius = shieldRadius(platform);
    const float centreX = platform.mX + platform.mWidth / 2.0f;
    const float centreY = platform.mY + platform.mHeight / 2.0f;
    left = centreX - radius;
    top = centreY - radius;
    right = centreX + radius;
    bottom = centreY + radius;
}

bool flashShieldCircle(AbstractPlatform& platform, EntityRenderable& entities, AbstractWeapon& shot)
{
    const float radius = shieldRadius(platform);
    // Only the shot's own point is tested, not its size.
    if (!Utils::isPointInCircle(shot.mX, shot.mY, platform.mX + platform.mWidth / 2.0f,
                                platform.mY + platform.mHeight / 2.0f, radius)) {
        return false;
    }
    // A shield made earlier in this frame is still queued: it is the one.
    AbstractEntity* found = entities.findEntityByName("shield");
    auto* shield = dynamic_cast<Entity*>(found ? found : entities.findPendingByName("shield"));
    if (shield && shield->getSprite()) {
        // Full colour is restored and the old fade removed, so a second hit starts a fresh flash
        // and doesn't add a second fade to the first.
        shield->getSprite()->SetColor(0xFFFFFFFF);
        shield->removeAllModifiers();
    } else {
        hgeSprite* sprite = ResourceManager::instance()->getSprite("shield-enemy", true);
        sprite->SetColor(0xFFFFFFFF);
        shield = new Entity(platform.mWidth / 2.0f, platform.mHeight / 2.0f, sprite);
        shield->setSprite(sprite);
        shield->mName = "shield";
        shield->centerHotSpot();
        shield->mOffsetX = platform.mX;
        shield->mOffsetY = platform.mY;
        // The extra 0.1 lets the shield overlap the platform's edge: 190 px over a 100 px sprite
        // gives a scale of 2.0. The test avoids dividing by a zero width.
        if (shield->mWidth > 0.0f)
            shield->mScale = platform.mWidth / shield->mWidth + 0.1f;
        entities.addEntity(shield);
    }
    shield->addModifier(new AlphaLimitModifier(-1, shield->getSprite(), kFlashSpeed, 0.0f, kFlashAlpha));
    // No part is passed, since it is the shield that stops the shot.
    shot.hit(nullptr);
    return true;
}

}  // namespace HazardSteps
