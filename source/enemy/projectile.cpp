/*
 * Takes a capsule through drop, opening, throw and run. start() picks a lane and queues the drop,
 * whose "arrived" event hides the casing, plays the opening and adds the downward run. render()
 * notices that the opening has finished and calls throwCasing(), which frees the empty casing and
 * shows the core with its trail. The stage is held in no variable of its own: it is read from
 * which parts are present or visible and whether the "move" modifier exists, so changing any of
 * these changes the sequence.
 */
#include "enemy/projectile.h"

#include "enemy/enemydescription.h"
#include "enemy/hitgate.h"
#include "enemy/part/abstractpart.h"
#include "enemy/parthits.h"
#include "helper/enemycreator.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "hge/hgerect.h"
#include "modifier/movemodifier.h"
#include "modifier/quintoutmodifier.h"
#include "modifier/rotationmodifier.h"
#include "resourcemanager.h"
#include "weapon/abstractweapon.h"

#include <hge.h>

int Projectile::sLane = 0;

namespace {

constexpr float kDrop = 300.0f;
constexpr float kDropMargin = 30.0f;
constexpr float kRunSpeed = 400.0f;
constexpr float kThrowSpeed = 500.0f;
constexpr float kThrowDistance = 1024.0f;
constexpr float kThrowSpin = 200.0f;
constexpr float kThrowSpinTime = 4.0f;
// The trail leaves the core here, from the top-left corner.
constexpr float kTrailX = 42.0f;
constexpr float kTrailY = 6.0f;
constexpr float kScreenBottom = 768.0f;

}  // namespace

Projectile::Projectile()
{
    mDropCode = kDropPerPart;
}

Projectile::~Projectile() = default;

void Projectile::init(const EnemyDescription& description)
{
    mMaxHealth = 20.0f;
    // No shell: only the parts take damage.
    mHealth = 0.0f;
    setSpeed(description.mSpeed);
    setAngle(90.0f);
    EnemyCreator::loadParts(this, kPartsFile);
    mCasing = findPart("projectile-basis-close");
    mThrown = findPart("projectile-basis-open");
    mDecor = findPart("projectile-spr");
    mCore = findPart("projectile");
    ResourceManager* resources = ResourceManager::instance();
    mOpening.reset(resources->getAnimation("projectile-basis", true));
    mOpening->SetHotSpot(42.0f, 50.0f);
    mOpening->SetFrame(0);
    // Opens once.
    mOpening->SetMode(HGEANIM_FWD | HGEANIM_NOLOOP);
    mTrail.reset(resources->getParticle("projectile-trail", true));
    mTrail->TrackBoundingBox(true);
    // The outer lanes are narrowed by mWidth at the screen edges: a width of 100 gives 100 to 341,
    // 341 to 682 and 682 to 924.
    mLanes = {{{mWidth, 341.0f}, {341.0f, 682.0f}, {682.0f, 1024.0f - mWidth}}};
    start();
}

void Projectile::start()
{
    const Lane& lane = mLanes[sLane];
    // Advanced as soon as the lane is taken, so Projectiles started one after another fall in
    // different lanes.
    sLane = (sLane + 1) % 3;
    const float x = static_cast<float>(
        mHge->Random_Int(static_cast<int>(lane.min), static_cast<int>(lane.max)));
    setPosition(x, -mHeight);
    auto* drop = new QuintOutModifier(this, 90.0f, kDrop);
    drop->setMargin(kDropMargin);
    drop->setId("arrived");
    drop->setListener(this);
    addModifier(drop);
}

void Projectile::onAction(const std::string& name)
{
    if (name != "arrived")
        return;
    if (mCasing)
        mCasing->mVisible = false;
    mOpening->Play();
    auto* run = new MoveModifier(this, kRunSpeed, 90.0f, -1.0f);
    // killAllParts() looks for this name to tell whether the run has begun.
    run->setTypeName("move");
    addModifier(run);
}

void Projectile::partRemoved(const AbstractPart& part)
{
    for (AbstractPart** handle : {&mCasing, &mThrown, &mDecor, &mCore}) {
        if (*handle == &part)
            *handle = nullptr;
    }
}

void Projectile::update(float dt)
{
    updateCommon(dt, false);
    if (mOpening->IsPlaying())
        mOpening->Update(dt);
    // The trail only advances after the throw. Its bounding box, tracked since init(), keeps the
    // object alive until even the top of the trail is below the screen.
    if (mThrown && mThrown->mVisible) {
        mTrail->Update(dt);
        hgeRect box;
        mTrail->GetBoundingBox(&box);
        if (box.y1 > kScreenBottom)
            mDead = true;
    }
}

void Projectile::render()
{
    if (mCore && mCore->mVisible) {
        mTrail->MoveTo(originX() + kTrailX, originY() + kTrailY);
        mTrail->Render();
    }
    renderCommon();
    if (mOpening->IsPlaying()) {
        // Leaving here holds the throw back until the opening has played to its end.
        mOpening->Render(mX, mY);
        return;
    }
    // Holds for one frame only, as throwCasing() makes the thrown part visible.
    if ((!mCasing || !mCasing->mVisible) && mThrown && !mThrown->mVisible)
        throwCasing();
}

void Projectile::throwCasing()
{
    const float left = originX();
    const float top = originY();
    mThrown->mVisible = true;
    auto* spin = new RotationModifier(mThrown, kThrowSpin, kThrowSpinTime);
    spin->setDirection(mHge->Random_Int(0, 1) == 0 ? -1 : 1);
    mThrown->addModifier(spin);
    // Sends the casing towards the nearer side and slightly upwards: at x = 700 the heading is
    // 345, at x = 300 it is 195.
    auto* fly = new MoveModifier(mThrown, kThrowSpeed, mX > 512.0f ? 345.0f : 195.0f, kThrowDistance);
    fly->setId("fly-end");
    fly->setListener(this);
    mThrown->addModifier(fly);
    // followsOwner() excludes this part, so it needs the origin of this moment. It flies on from
    // here while the core races down.
    mThrown->mOriginX = left;
    mThrown->mOriginY = top;
    mThrown->setSpeed(0.0f);
    mTrail->FireAt(left + kTrailX, top + kTrailY);
    removePart("projectile-spr");
    if (mCore)
        mCore->mVisible = true;
    mRadius = 30.0f;
}

void Projectile::process()
{
    checkParts();
    processModifiers();
    stepBehaviours();
    // Comes before the tests below, which read the part pointers that partRemoved() clears.
    processPartDeaths();
    if (!mCasing) {
        mDead = true;
    } else if (!mCore && mThrown && !mThrown->hasModifiers()) {
        // With the core destroyed, the object waits until the thrown casing has finished its spin
        // and flight.
        mDead = true;
    } else if (!mThrown && Utils::hasLeftScreen(*this, 0.0f)) {
        // Without a casing to throw there is no trail to wait for.
        mDead = true;
    }
}

namespace {

class ProjectileHook : public PartHits::Hook
{
public:
    ProjectileHook(Projectile& projectile, AbstractPart* decor, hgeParticleSystem& trail)
        : mProjectile(projectile), mDecor(decor), mTrail(trail)
    {
    }

    bool takes(const AbstractPart& part) const override
    {
        // The thrown casing and the decor are never hit, nor is a part without an explosion name.
        return (&part == mProjectile.casing() || &part == mProjectile.core()) && !part.mExplosionName.empty();
    }
    void onHit(AbstractPart& part, AbstractWeapon& shot) override
    {
        PartHits::strike(mProjectile, part, shot, false);
        if (&part == mProjectile.casing()) {
            if (mDecor)
                mDecor->mTint = 0.0f;
        } else if (part.mHealth <= 0.0f) {
            // Stops new particles but lets the living ones fade out, so the trail doesn't vanish
            // with the core.
            mTrail.Stop(false);
        }
    }

private:
    Projectile& mProjectile;
    AbstractPart* mDecor;
    hgeParticleSystem& mTrail;
};

}  // namespace

void Projectile::hitBy(AbstractWeapon* shot)
{
    if (!HitGate::passes(*this, *shot, HitGate::kScale))
        return;
    ProjectileHook hook(*this, mDecor, *mTrail);
    PartHits::run(*this, *shot, hook);
}

void Projectile::killAllParts()
{
    // Before the run the whole capsule is still together, so the common code takes all of it.
    // Afterwards only the core's health is pushed below zero.
    if (mCasing && mCasing->mVisible && !findModifierByName("move")) {
        CompositeEnemy::killAllParts();
        return;
    }
    if (mCore) {
        mCore->mHealth = -5.0f;
        mCore->mTint = 0.0f;
    }
}
