/*
 * Throws a blade whose motion and lifetime both come from modifiers set up in init: an easing push
 * moves the shot, and a fade on the visual's sprite ends it through onAction. Each update applies
 * the modifiers first and then hands the new position to the visual, so the picture does not lag
 * behind the shot. A reflection builds a second blade through the same init, with the same damage
 * and speed but a new heading.
 */
#include "weapon/gearwheelweapon.h"

#include "helper/datanumber.h"

#include "entity/entity.h"
#include "helper/utilsgeometry.h"
#include "hge/hgesprite.h"
#include "log.h"
#include "modifier/alphamodifier.h"
#include "modifier/easequintout.h"
#include "modifier/movemodifierease.h"
#include "resourcemanager.h"
#include "weapon/shotrequest.h"
#include "weapondescription.h"

namespace {

constexpr const char* kEndAlpha = "end-alpha";
// The description of the gear that the ship's shield throws back.
constexpr const char* kPlayerGear = "gear-wheel";
constexpr float kFadeSpeed = 250.0f;
constexpr float kPushSeconds = 6.0f;

}  // namespace

GearWheelWeapon::GearWheelWeapon() = default;

GearWheelWeapon::~GearWheelWeapon() = default;

void GearWheelWeapon::init(const ShotRequest* request)
{
    // Without a description neither visual nor modifiers are built, which is why the other methods
    // test mVisual.
    if (!request || !request->mDescription)
        return;
    mVisual = std::make_unique<Entity>();
    mVisual->setSprite(ResourceManager::instance()->getSprite(request->mDescription->mSprite, true, true));
    mVisual->getSprite()->SetHotSpot(15.0f, 42.0f);
    mVisual->mAngle = mAngle;
    mVisual->mAngleRad = mAngleRad;

    // The fade works on the visual's sprite, so the visual has to exist first. From an alpha of
    // 255, a rate of 250 per second takes 255 / 250 = 1.02 s.
    auto* fade = new AlphaModifier(mVisual->getSprite(), kFadeSpeed, -1, false);
    fade->setId(kEndAlpha);
    fade->setListener(this);
    addModifier(fade);
    // mSpeed and mAngle are handed to the push here, so both must be set before init is called.
    // The push is set for 6 s and thus outlasts the fade.
    addModifier(new MoveModifierEase(this, new EaseQuintOut(mSpeed, kPushSeconds), mAngle));
}

void GearWheelWeapon::update(float dt)
{
    updateModifiers(dt);
    if (mVisual) {
        mVisual->mOffsetX = mX;
        mVisual->mOffsetY = mY;
        mVisual->update(dt);
    }
}

void GearWheelWeapon::process()
{
    processModifiers();
    if (mVisual)
        mVisual->process();
}

void GearWheelWeapon::render()
{
    if (mVisual)
        mVisual->render();
}

AbstractWeapon* GearWheelWeapon::reflect(float angle)
{
    WeaponDescription* description = ResourceManager::instance()->getWeapon(kPlayerGear);
    if (!description)
        LOG_FATAL("Can not find weapon name " << kPlayerGear << DataNumber::origin());
    auto* gear = new GearWheelWeapon();
    gear->mDamage = mDamage;
    gear->setSpeed(mSpeed);
    gear->setPosition(mX, mY);
    gear->setAngle(angle);
    // A local request is enough, because init reads the description from it and keeps no pointer
    // to it.
    ShotRequest request;
    request.mDescription = description;
    request.mX = mX;
    request.mY = mY;
    request.mAngle = gear->mAngle;
    gear->init(&request);
    if (gear->mVisual) {
        // init gave the visual the shot's own angle; the normalized one replaces it, and the
        // radians are derived from it so that both agree.
        gear->mVisual->mAngle = Utils::normalizeAngle(angle);
        gear->mVisual->mAngleRad = Utils::toRadians(gear->mVisual->mAngle);
    }
    return gear;
}

void GearWheelWeapon::onAction(const std::string& id)
{
    // The id tells the fade's message apart from those the base class handles.
    if (id == kEndAlpha)
        mDead = true;
    else
        AbstractWeapon::onAction(id);
}

void GearWheelWeapon::onPullArrived()
{
    // The pull took the fade with the other modifiers.
    mDead = true;
}
