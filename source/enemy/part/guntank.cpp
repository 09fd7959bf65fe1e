/*
 * Runs a turning gun and its flame jet. The jet is a chain of modifiers in which the name of a
 * finished step comes back through onAction and starts the next: pause, glow, stretch and hold,
 * shrink, fading glow, pause again. Each flame's visible flag gates its process, update and
 * drawing, so a flame has to be shown while its modifiers are to run. The logic pass measures the
 * turn toward the ship; update tests the burn, places the flames and only then turns the gun.
 */
#include "enemy/part/guntank.h"

#include "cursor.h"
#include "entity/entityscalable.h"
#include "helper/property.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "modifier/alphamodifier.h"
#include "modifier/crowdmodifier.h"
#include "modifier/scalehorizontalmodifier.h"
#include "modifier/scalemodifier.h"
#include "modifier/sequencemodifier.h"
#include "modifier/timermodifier.h"
#include "resourcemanager.h"

#include <cmath>

namespace {

constexpr float kMuzzle = 134.0f;
constexpr float kBandHalfWidth = 25.0f;
constexpr float kBandPerScale = 600.0f;
// Handed to the burn once per update while the long flame shows, not scaled by dt.
constexpr float kBurnDamage = 4.0f;
constexpr float kPause = 2.0f;
constexpr float kFade = 250.0f;

std::unique_ptr<hgeAnimation> playingCopy(const char* name, float hotX, float hotY)
{
    std::unique_ptr<hgeAnimation> animation(ResourceManager::instance()->getAnimation(name, true));
    animation->SetHotSpot(hotX, hotY);
    animation->Play();
    return animation;
}

}  // namespace

GunTank::GunTank()
{
    setSprite("tank-head");
    mHead = false;
    mShielded = false;
    mAngle = 90.0f;
    mTurnSpeed = 10.0f;
    mLongFlame = std::make_unique<EntityScalable>();
    mLongFlame->setAnimation(playingCopy("tank-flame-long", 5.0f, 32.0f).release());
    mLongFlame->mVisible = false;
    mSmallFlame = std::make_unique<Entity>();
    mSmallFlame->setAnimation(playingCopy("tank-flame-small", 9.0f, 32.0f).release());
    mSmallFlame->mVisible = false;
    armFirstGlow();
}

GunTank::~GunTank() = default;

void GunTank::armFirstGlow()
{
    addModifier(new TimerModifier("start-flame-small", this, kPause));
}

PathPoint GunTank::muzzle() const
{
    // Starts from the muzzle at angle 0 and turns it about the gun: with the gun at 400, 100 the
    // unturned point is 534, 100.
    return Utils::rotatePoint(PathPoint{screenX() + kMuzzle, screenY(), 0}, PathPoint{screenX(), screenY(), 0}, mAngle);
}

void GunTank::process()
{
    processCommon();
    // Without plain weapons the turn is not measured and the flames are not processed; burst
    // weapons alone do not count.
    if (mWeapons.empty())
        return;
    float shipX = 0.0f;
    float shipY = 0.0f;
    Cursor::instance()->getUserCenter(shipX, shipY);
    mRemainingTurn = Utils::angleDifference(mAngle, Utils::angleTo(screenX(), screenY(), shipX, shipY));
    applyEffects();
    if (hgeSprite* picture = image())
        picture->SetColor(tintColor(255));
    if (mSmallFlame->mVisible)
        mSmallFlame->process();
    if (mLongFlame->mVisible)
        mLongFlame->process();
}

void GunTank::update(float dt)
{
    updateEffects(dt);
    updateCommon(dt);
    // One muzzle point serves the burn test and both flames. It is taken before the turn below, so
    // picture and burn share the same angle.
    if (mSmallFlame->mVisible || mLongFlame->mVisible) {
        mMuzzle = muzzle();
        if (mLongFlame->mVisible)
            burnShip(mMuzzle.x, mMuzzle.y);
    }
    if (mSmallFlame->mVisible) {
        // The glow runs at twice its nominal pace.
        mSmallFlame->update(dt);
        mSmallFlame->mAngle = mAngle;
        mSmallFlame->mOffsetX = mMuzzle.x;
        mSmallFlame->mOffsetY = mMuzzle.y;
        mSmallFlame->update(dt);
    }
    if (mLongFlame->mVisible) {
        mLongFlame->update(dt);
        mLongFlame->mAngle = mAngle;
        mLongFlame->mOffsetX = mMuzzle.x;
        mLongFlame->mOffsetY = mMuzzle.y;
    }
    if (std::fabs(mRemainingTurn) > 0.1f) {
        const float step = mTurnSpeed * dt;
        mAngle += mRemainingTurn >= 0.0f ? step : -step;
        aimShots(mAngle);
    }
    recoverTint(dt);
}

void GunTank::render()
{
    drawImage(image(), 1.0f);
    if (mSmallFlame->mVisible)
        mSmallFlame->render();
    if (mLongFlame->mVisible)
        mLongFlame->render();
    renderEffects();
}

bool GunTank::inBand(float x, float y) const
{
    // Turning the point back by the gun's angle lets an upright rectangle stand for a slanted
    // flame.
    const PathPoint turned = Utils::rotatePoint(PathPoint{x, y, 0}, mMuzzle, -mAngle);
    return mBand.TestPoint(turned.x, turned.y);
}

void GunTank::burnShip(float muzzleX, float muzzleY)
{
    // The burn is given this gun as its area, and inBand reads both mMuzzle and mBand, so both are
    // set before the call. With the muzzle at 400, 234 and a horizontal scale of 0.5 the band runs
    // from 400 to 700 across and from 209 to 259 down.
    mMuzzle = PathPoint{muzzleX, muzzleY, 0};
    mBand.Set(muzzleX, muzzleY - kBandHalfWidth, muzzleX + kBandPerScale * mLongFlame->mScaleH,
              muzzleY + kBandHalfWidth);
    ShipBurn::burn(*this, kBurnDamage, mCarrier, *this, this);
}

void GunTank::onAction(const std::string& name)
{
    hgeAnimation* longLook = mLongFlame->getAnimation();
    hgeAnimation* smallLook = mSmallFlame->getAnimation();
    if (name == "start-flame-small") {
        mSmallFlame->mVisible = true;
        auto* glow = new CrowdModifier();
        glow->setId("finish-prepare-flame-small");
        glow->setListener(this);
        glow->addModifier(new ScaleModifier(1, mSmallFlame.get(), 1.1f, 0.0f, 1.0f));
        mSmallFlame->addModifier(glow);
    } else if (name == "finish-prepare-flame-small") {
        mLongFlame->mVisible = true;
        mLongFlame->mScaleV = 1.0f;
        // This crowd has no id or listener: the step ends through the 3 second timer queued behind
        // it, whose name starts the shrink.
        auto* grow = new CrowdModifier();
        grow->addModifier(new AlphaModifier(longLook, kFade, 1, false));
        grow->addModifier(new ScaleHorizontalModifier(1, mLongFlame.get(), 1.0f, 0.0f, 1.5f));
        auto* jet = new SequenceModifier();
        jet->addModifier(grow);
        jet->addModifier(new TimerModifier("scale-off-flame-long", this, 3.0f));
        mLongFlame->addModifier(jet);
    } else if (name == "scale-off-flame-long") {
        auto* shrink = new CrowdModifier();
        shrink->setId("stop-flame-long");
        shrink->setListener(this);
        shrink->addModifier(new AlphaModifier(longLook, kFade, -1, false));
        shrink->addModifier(new ScaleHorizontalModifier(-1, mLongFlame.get(), 1.0f, 0.0f, 1.5f));
        mLongFlame->addModifier(shrink);
    } else if (name == "stop-flame-long") {
        mLongFlame->mVisible = false;
        auto* fade = new CrowdModifier();
        fade->setId("stop-flame-small");
        fade->setListener(this);
        fade->addModifier(new AlphaModifier(smallLook, kFade, -1, false));
        fade->addModifier(new ScaleModifier(-1, mSmallFlame.get(), 1.0f, 0.0f, 1.3f));
        mSmallFlame->addModifier(fade);
    } else if (name == "stop-flame-small") {
        mSmallFlame->mVisible = false;
        // The glow comes back by scaling alone, unlike the long flame, which also fades in again,
        // so its faded colour has to be restored here.
        smallLook->SetColor(0xFFFFFFFF);
        armFirstGlow();
    }
}

void GunTank::reset()
{
    // Needs mFullHealth filled beforehand, since it starts at 0. The gun's angle is left as it is.
    mHealth = mFullHealth;
    mDestroyed = false;
    mTint = 255.0f;
    mVisible = false;
    // A pending step may sit on either flame or on the gun itself, so all three are cleared before
    // the first glow is armed; a leftover would run a second chain beside it.
    mSmallFlame->removeAllModifiers();
    mSmallFlame->mVisible = false;
    mLongFlame->removeAllModifiers();
    mLongFlame->mVisible = false;
    removeAllModifiers();
    armFirstGlow();
}
