/*
 * Runs a single-sprite enemy through a chain of events: arrival shows and fades in two electric
 * effects, the end of that fade creates the absorber, a timer then fades the effects out, and the
 * end of that fade sends the ship away. The two effects are shared state: onBlackHole deletes
 * them, and without them onAction answers only the departure event. update keeps them aligned with
 * the ship.
 */
#include "enemy/ghost.h"

#include "enemy/absorberweapon.h"
#include "enemy/enemydescription.h"
#include "enemy/formationdrop.h"
#include "enemy/hitgate.h"
#include "entity/entity.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "hge/hgesprite.h"
#include "modifier/alphamodifier.h"
#include "modifier/movemodifier.h"
#include "modifier/redmodifier.h"
#include "modifier/timermodifier.h"
#include "resourcemanager.h"
#include "weapon/abstractweapon.h"

#include <hge.h>

#include <algorithm>

namespace {

constexpr float kArrivalMargin = 70.0f;
// At 400 alpha steps a second a full fade over 255 steps takes about 0.64 s.
constexpr float kFade = 400.0f;
constexpr float kAbsorberX = 53.0f;
constexpr float kAbsorberY = 168.0f;
constexpr float kAbsorberLife = 13.0f;
constexpr float kAbsorberFadeIn = 200.0f;
constexpr float kLeaveSpeed = 600.0f;

std::unique_ptr<Entity> electric(const char* animation, float x, float y)
{
    auto entity = std::make_unique<Entity>();
    hgeAnimation* copy = ResourceManager::instance()->getAnimation(animation, true);
    copy->Play();
    entity->setAnimation(copy);
    entity->setPosition(x, y);
    // Hidden until the ship has arrived.
    entity->mVisible = false;
    return entity;
}

}  // namespace

Ghost::Ghost()
{
    mKind = KindEnemy;
}

Ghost::~Ghost()
{
    // mSprite only points at the sprite mOwnSprite owns. It is cleared because that sprite is
    // deleted before the base destructor runs.
    mSprite = nullptr;
}

void Ghost::init(const EnemyDescription& description)
{
    mOwnSprite.reset(ResourceManager::instance()->getSprite(description.mName, true));
    mSprite = mOwnSprite.get();
    mWidth = static_cast<float>(mHge->Texture_GetWidth(mSprite->GetTexture(), true));
    mHeight = static_cast<float>(mHge->Texture_GetHeight(mSprite->GetTexture(), true));
    mSprite->SetHotSpot(mWidth / 2.0f, mHeight / 2.0f);
    // Smaller than half the longer side: a 200 by 250 sprite gets radius 100, not 125, so missiles
    // must come well inside the outline.
    mRadius = std::max(mWidth, mHeight) / 2.5f;
    mMaxHealth = description.mHealth;
    mHealth = description.mHealth;
    setSpeed(description.mSpeed);
    mExplosionName = "general-explosion2";
    const PathPoint target = FormationDrop::point(*this, description, mWidth + 80.0f, 1024.0f - mWidth, mHeight, 450.0f);
    mTargetX = target.x;
    mTargetY = target.y;
    // Starting at the target's x makes the drop vertical. A 200 by 250 ship starts at y -125, just
    // above the screen, and this has to precede drop, which measures from here.
    setPosition(mTargetX, -std::max(mWidth, mHeight) / 2.0f);
    FormationDrop::drop(*this, mTargetX, mTargetY, kArrivalMargin);
    mElectricSide = electric("ghost-electric-2side", -8.0f, 84.0f);
    mElectricCentre = electric("ghost-electric-center", 38.0f, 133.0f);
}

void Ghost::update(float dt)
{
    updateCommon(dt);
    for (Entity* entity : {mElectricSide.get(), mElectricCentre.get()}) {
        if (!entity)
            continue;
        // The effects' own positions count from the sprite's top left corner, while mX and mY are
        // its centre.
        entity->mOffsetX = mX - mWidth / 2.0f;
        entity->mOffsetY = mY - mHeight / 2.0f;
        entity->update(dt);
    }
}

void Ghost::render()
{
    // Under the ship.
    for (Entity* entity : {mElectricSide.get(), mElectricCentre.get()}) {
        if (entity)
            entity->render();
    }
    renderCommon();
}

void Ghost::hitBy(AbstractWeapon* shot)
{
    // Only missiles: the two homing kinds and the nuclear one.
    if (shot->mKind != AbstractWeapon::kHoming01 && shot->mKind != AbstractWeapon::kHoming02 &&
        shot->mKind != AbstractWeapon::kNuclear)
        return;
    if (!HitGate::passes(*this, *shot, HitGate::kScale) || shot->hitEnemy(this) ||
        !Utils::isPointInCircle(shot->mX, shot->mY, mX, mY, mRadius))
        return;
    takeDamage(shot->mDamage);
    shot->mExplode = true;
    shot->hit(this);
    addModifier(new RedModifier(mSprite));
}

void Ghost::onBlackHole(float x, float y)
{
    if (findBehaviour("wayblackhole"))
        return;
    // Done first so that the drop and pending timers stop, and because the fades hold raw pointers
    // to the animations of the effects deleted below.
    removeAllModifiers();
    suckIntoBlackHole(x, y);
    mElectricSide.reset();
    mElectricCentre.reset();
}

void Ghost::onAction(const std::string& name)
{
    if (!mElectricSide || !mElectricCentre) {
        if (name == "go-away")
            addModifier(new MoveModifier(this, kLeaveSpeed, 90.0f, -1.0f));
        return;
    }
    hgeAnimation* side = mElectricSide->getAnimation();
    hgeAnimation* centre = mElectricCentre->getAnimation();
    if (name == "arrived") {
        mElectricSide->mVisible = true;
        mElectricCentre->mVisible = true;
        // Only the side effect's fade reports its end. A listener on both would run the next step
        // twice.
        addAlphaModifier(side, kFade, 1, this, "end-alpha");
        addAlphaModifier(centre, kFade, 1, nullptr, "");
    } else if (name == "end-alpha") {
        auto absorber = std::make_shared<AbsorberWeapon>();
        // For a 200 by 250 ship at (500, 300) this gives (453, 343).
        absorber->setPosition(mX - mWidth / 2.0f + kAbsorberX, mY - mHeight / 2.0f + kAbsorberY);
        absorber->init();
        hgeAnimation* field = absorber->mStateAnimations[0].get();
        field->Play();
        absorber->setScale(2.0f);
        absorber->addModifier(new AlphaModifier(field, kAbsorberFadeIn, 1, false));
        // The lifetime runs from creation, so it includes the fade-in. The event goes to the
        // absorber itself, not to the ship.
        absorber->addModifier(new TimerModifier("start-fade", absorber.get(), kAbsorberLife));
        mChildren.push_back(std::move(absorber));
        // The ship stays 1.2 s more, then the effects fade, and the end of that fade raises the
        // departure event.
        addModifier(new TimerModifier("appear-absorber", this, 1.2f));
    } else if (name == "appear-absorber") {
        addAlphaModifier(side, kFade, -1, this, "go-away");
        addAlphaModifier(centre, kFade, -1, nullptr, "");
    } else if (name == "go-away") {
        addModifier(new MoveModifier(this, kLeaveSpeed, 90.0f, -1.0f));
    }
}
