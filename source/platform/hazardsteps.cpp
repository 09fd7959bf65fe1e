#include "platform/hazardsteps.h"

#include "entity/entity.h"
#include "entity/entityrenderable.h"
#include "game.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "hge/hgerect.h"
#include "hge/hgesprite.h"
#include "helper/utilsgeometry.h"
#include "level/user.h"
#include "levelworld.h"
#include "modifier/alphalimitmodifier.h"
#include "modifier/alphamodifier.h"
#include "modifier/modifiable.h"
#include "modifier/timermodifier.h"
#include "platform/abstractplatform.h"
#include "resourcemanager.h"
#include "weapon/weapontank.h"

namespace HazardSteps {

namespace {

constexpr float kBandLength = 512.0f;
constexpr float kBandWidth = 25.0f;
constexpr float kBaseBurnDamage = 6.0f;
constexpr float kBurnDelay = 0.1f;
const char* const kBurnDelayId = "delay-befor-damage";

constexpr float kFlashSpeed = 500.0f;
constexpr float kFlashAlpha = 150.0f;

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

void shutBeam(AbstractPlatform& platform, Entity* beam, float fadeSpeed, std::initializer_list<const char*> zones)
{
    if (beam) {
        if (hgeAnimation* animation = beam->getAnimation()) {
            animation->Stop();
            beam->addModifier(new AlphaModifier(animation, fadeSpeed, -1, false));
        } else if (hgeSprite* sprite = beam->getSprite()) {
            beam->addModifier(new AlphaModifier(sprite, fadeSpeed, -1, false));
        }
    }
    for (const char* zone : zones)
        platform.removeFlyZone(zone);
}

bool flashShieldCircle(AbstractPlatform& platform, EntityRenderable& entities, AbstractWeapon& shot)
{
    const float radius = platform.mWidth / 1.9f;
    if (!Utils::isPointInCircle(shot.mX, shot.mY, platform.mX + platform.mWidth / 2.0f,
                                platform.mY + platform.mHeight / 2.0f, radius)) {
        return false;
    }
    auto* shield = dynamic_cast<Entity*>(entities.findEntityByName("shield"));
    if (shield && shield->getSprite()) {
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
        if (shield->mWidth > 0.0f)
            shield->mScale = platform.mWidth / shield->mWidth + 0.1f;
        entities.addEntity(shield);
    }
    shield->addModifier(new AlphaLimitModifier(-1, shield->getSprite(), kFlashSpeed, 0.0f, kFlashAlpha));
    shot.hit(nullptr);
    return true;
}

void burnShip(User* ship, WeaponTank& carrier, Modifiable& delays, AppearanceListener* listener, float x, float y,
              float angle)
{
    if (delays.findModifierById(kBurnDelayId))
        return;
    if (!ship)
        ship = LevelWorld::instance()->mUser;
    if (!ship || ship->hasHellOrGoldShield() ||
        (ship->mSpecialShield && ship->mSpecialShield->mName == "shield-invisible")) {
        return;
    }
    const hgeRect band(x, y, x + kBandLength, y + kBandWidth);
    const PathPoint origin{x, y};
    const float damage = Game::instance()->decreaseByDifficulty(kBaseBurnDamage);
    for (const User::OutlinePoint& outline : ship->mOutline) {
        const PathPoint point{ship->mShipX + outline.x, ship->mShipY + outline.y};
        const PathPoint turned = Utils::rotatePoint(point, origin, -angle);
        if (!band.TestPoint(turned.x, turned.y))
            continue;
        carrier.mX = point.x;
        carrier.mY = point.y;
        carrier.mDamage = damage;
        carrier.mActive = true;
        carrier.mExplode = false;
        ship->hitByShot(&carrier);
        if (!carrier.mActive) {
            delays.addModifier(new TimerModifier(kBurnDelayId, listener, kBurnDelay));
            return;
        }
    }
}

}  // namespace HazardSteps
