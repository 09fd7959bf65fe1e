/*
 * Keeps an enemy that bursts into a ring of shots once a timer or enough damage has drained its
 * health. The constructor arms the single timer; onAction and hitBy both lower the health and then
 * call burst, which checks for itself that the health is gone. The level's count of lingering
 * enemies rises in the constructor and falls in the destructor, so the two must stay paired.
 */
#include "enemy/mine.h"

#include "enemy/hitgate.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "levelworld.h"
#include "modifier/redmodifier.h"
#include "modifier/timermodifier.h"
#include "resourcemanager.h"
#include "weapon/abstractweapon.h"
#include "weapon/shot3.h"

#include <hge.h>

#include <algorithm>

namespace {

constexpr float kDebrisDamage = 7.0f;
constexpr float kDebrisSpeed = 350.0f;

}  // namespace

Mine::Mine(const std::string& animationName)
{
    hgeAnimation* animation = ResourceManager::instance()->getAnimation(animationName, true);
    mStateAnimations[0].reset(animation);
    const int frames = std::max(animation->GetFrames(), 1);
    // The texture is read as one horizontal strip: 256 pixels with 8 frames give a width of 32.
    mWidth = static_cast<float>(mHge->Texture_GetWidth(animation->GetTexture(), true)) / static_cast<float>(frames);
    mHeight = static_cast<float>(mHge->Texture_GetHeight(animation->GetTexture(), true));
    animation->SetHotSpot(mWidth / 2.0f, mHeight / 2.0f);
    animation->Play();
    mRadius = std::max(mWidth, mHeight) / 2.5f;
    mHealth = kHealth;
    mMaxHealth = kHealth;
    mExplosionName = "mine-explosion";
    mHomingTarget = false;
    mShell = false;
    addModifier(new TimerModifier("mine-explode", this, mHge->Random_Float(5.0f, 11.0f)));
    ++LevelWorld::instance()->mLingeringEnemies;
}

Mine::~Mine()
{
    --LevelWorld::instance()->mLingeringEnemies;
}

void Mine::onAction(const std::string& name)
{
    // A mine a shot has already burst does not burst again when its timer
    // runs out.
    if (name != "mine-explode" || mHealth <= 0.0f || isDead())
        return;
    // burst acts only at zero health or less, and 100 is far above the 15 a mine starts with.
    takeDamage(100.0f);
    burst();
}

void Mine::burst()
{
    if (mHealth > 0.0f)
        return;
    LevelWorld* world = LevelWorld::instance();
    for (int i = 0; i < kDebris; ++i) {
        // Thirteen shots lie about 27.7 degrees apart, the last at about 332, so none doubles the
        // first at 0.
        auto* debris = new Shot3("debris-mine", mX, mY, 360.0f / kDebris * static_cast<float>(i));
        debris->mSpinRate = 0.0f;
        debris->mDamage = kDebrisDamage;
        debris->setSpeed(kDebrisSpeed);
        if (mEnemyShots)
            mEnemyShots->push_back(debris);
        else
            world->addPendingEnemyShot(debris);
    }
}

void Mine::hitBy(AbstractWeapon* shot)
{
    if (!HitGate::passes(*this, *shot, HitGate::kSolid) || shot->hitEnemy(this) ||
        !Utils::isPointInCircle(shot->mX, shot->mY, mX, mY, mRadius))
        return;
    if (shot->mKind == AbstractWeapon::kBlackHole) {
        shot->hit(this);
        return;
    }
    takeDamage(shot->mDamage);
    shot->mExplode = true;
    shot->hit(this);
    AbstractWeapon::playHitSound(*shot);
    addModifier(new RedModifier(mStateAnimations[0].get()));
    burst();
}

void Mine::onBlackHole(float x, float y)
{
    if (findBehaviour("wayblackhole"))
        return;
    suckIntoBlackHole(x, y);
    // This drops the mine-explode timer too, so a mine being pulled in no longer bursts by itself.
    removeAllModifiers();
}
