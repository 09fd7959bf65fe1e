/*
 * Builds a wreck's cockpit and flies it in two phases. release sets it up from the owner's record
 * and either starts a spinning drift or goes straight to "end-move"; that event fixes the heading,
 * starts the trail and begins the endless flight. update then keeps the trail on the cabin, and
 * process ends its life.
 */
#include "enemy/cabin.h"

#include "enemy/enemydescription.h"
#include "enemy/compositeenemy.h"
#include "enemy/particletrail.h"
#include "entity/entity.h"
#include "hge/hgesprite.h"
#include "modifier/movemodifier.h"
#include "modifier/rotationmodifier.h"

namespace {

constexpr float kHealth = 50.0f;
constexpr float kSpeed = 300.0f;
constexpr float kSpin = 320.0f;
constexpr float kDriftSpeed = 400.0f;
constexpr float kDriftDistance = 200.0f;
constexpr float kScreenBottom = 768.0f;

}  // namespace

Cabin::Cabin() = default;

Cabin::~Cabin() = default;

void Cabin::init(const EnemyDescription&)
{
    mMaxHealth = kHealth;
    mHealth = kHealth;
    setSpeed(kSpeed);
    mBonus = false;
    mTrail.reset();
}

std::shared_ptr<Cabin> Cabin::release(CompositeEnemy& owner, const Record& record)
{
    auto cabin = std::make_shared<Cabin>();
    cabin->mSolid = record.solid;
    cabin->setSprite(record.sprite);
    // Its own copy: the shared sprite keeps its hot spot for everyone else.
    cabin->mOwnSprite = std::make_unique<hgeSprite>(*cabin->mSprite);
    // mSprite now points at the copy the cabin owns, so the hot spot set next affects this cabin
    // alone.
    cabin->mSprite = cabin->mOwnSprite.get();
    cabin->mSprite->SetHotSpot(record.hotSpotX, record.hotSpotY);
    cabin->setAngle(90.0f);
    // init writes the default health and speed and drops the trail, so the record's values have to
    // follow it.
    cabin->init(EnemyDescription{});
    if (record.health > 0.0f) {
        cabin->mMaxHealth = record.health;
        cabin->mHealth = record.health;
    }
    cabin->setSpeed(record.speed);
    cabin->mExplosionName = "small-explosion2";
    // Must come before "end-move", which creates the trail at this position.
    cabin->setPosition(owner.originX() + record.offsetX, owner.originY() + record.offsetY);
    if (record.spin) {
        auto* spin = new RotationModifier(cabin.get(), kSpin, -1.0f);
        spin->setDirection(cabin->mHge->Random_Int(0, 1) == 0 ? -1 : 1);
        cabin->addModifier(spin);
        auto* drift = new MoveModifier(cabin.get(), kDriftSpeed, record.driftHeading, kDriftDistance);
        // The drift lasts 200 / 400 = 0.5 s, in which the spin turns the cabin 160 degrees, from
        // 90 to about 250 or -70.
        drift->setId("end-move");
        drift->setListener(cabin.get());
        cabin->addModifier(drift);
    } else {
        cabin->onAction("end-move");
    }
    owner.mChildren.push_back(cabin);
    owner.mChildrenFirst = record.childrenFirst;
    return cabin;
}

void Cabin::onAction(const std::string& name)
{
    if (name != "end-move")
        return;
    // Stops the spin, so the angle reached stays the flight heading.
    removeAllModifiers();
    mTrail = ParticleTrail::make("cabin-trail", mX, mY, true);
    addModifier(new MoveModifier(this, mSpeed, mAngle, -1.0f));
}

void Cabin::update(float dt)
{
    Enemy::updateCommon(dt);
    if (mTrail) {
        mTrail->setPosition(mX, mY);
        mTrail->update(dt);
    }
}

void Cabin::render()
{
    // Cabins have no path to draw, so the trail goes under everything.
    if (mTrail)
        mTrail->render();
    renderCommon();
}

void Cabin::process()
{
    processModifiers();
    stepBehaviours();
    processEffects();
    // A cabin 60 px high dies above y = -260 or below y = 1328, or as soon as it is destroyed.
    if (mY + mHeight + 200.0f < 0.0f || mY - mHeight - 500.0f > kScreenBottom || mDestroyed)
        mDead = true;
}
