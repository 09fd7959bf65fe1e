/*
 * Flies a ship along a curve and lays mines at set moments. init turns the description into
 * sprite, health, path and one timer per mine; each timer comes back through onAction, which
 * creates a Mine at the ship's position and keeps it in mChildren. hitBy tests shots against a
 * circle around the ship.
 */
#include "enemy/miner.h"

#include "helper/datanumber.h"

#include "enemy/behaviour/curve.h"
#include "enemy/enemydescription.h"
#include "enemy/hitgate.h"
#include "enemy/mine.h"
#include "helper/enemycreator.h"
#include "helper/explosioncreator.h"
#include "helper/stream.h"
#include "helper/utilsgeometry.h"
#include "helper/utilstext.h"
#include "hge/hgesprite.h"
#include "modifier/redmodifier.h"
#include "modifier/timermodifier.h"
#include "resourcemanager.h"
#include "weapon/abstractweapon.h"

#include <hge.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

Miner::Miner() = default;

Miner::~Miner()
{
    // mSprite only borrows what mOwnSprite owns, and members are freed before the base class
    // destructor runs, so the borrowed pointer is cleared first.
    mSprite = nullptr;
}

std::vector<float> Miner::mineTimes(const std::string& schedule)
{
    std::vector<std::string> pieces;
    Utils::split(schedule, ",", pieces);
    std::vector<float> times;
    times.reserve(pieces.size());
    float total = 0.0f;
    for (const std::string& piece : pieces) {
        // The gaps are summed: "2,3,1.5" gives mines at 2, 5 and 6.5 seconds.
        total += DataNumber::textAny(piece, "mine schedule");
        times.push_back(total);
    }
    return times;
}

void Miner::init(const EnemyDescription& description)
{
    mOwnSprite.reset(ResourceManager::instance()->getSprite(description.mName, true));
    mSprite = mOwnSprite.get();
    mWidth = static_cast<float>(mHge->Texture_GetWidth(mSprite->GetTexture(), true));
    mHeight = static_cast<float>(mHge->Texture_GetHeight(mSprite->GetTexture(), true));
    mSprite->SetHotSpot(mWidth / 2.0f, mHeight / 2.0f);
    mRadius = std::max(mWidth, mHeight) / 2.5f;
    mShell = false;
    mExplosionName = description.mExplosion;
    mHealth = description.mHealth;
    mMaxHealth = description.mHealth;
    setSpeed(description.mSpeed);
    bool cycle = false;
    bool rotate = true;
    auto groups = EnemyCreator::loadCurve(description.mCurve, cycle, rotate);
    auto curve = std::make_unique<Curve>(this, false, std::move(groups));
    // mSlot is unsigned, so a negative spawn index is raised to 0 instead of wrapping to a huge
    // slot.
    curve->mSlot = static_cast<unsigned int>(std::max(description.spawnIndex(), 0));
    setAngle(90.0f);
    curve->setCycle(cycle);
    curve->path().setRotate(rotate);
    mBonus = description.mBonus;
    addBehaviour(std::move(curve));
    // All timers start together here, which is why they need running totals and not gaps.
    for (const float time : mineTimes(description.mEngine))
        addModifier(new TimerModifier("put-mine", this, time));
}

void Miner::onAction(const std::string& name)
{
    if (name != "put-mine")
        return;
    Stream::instance()->playEffect("pute-mine", false, false);
    auto mine = std::make_shared<Mine>("mine");
    mine->setPosition(mX, mY);
    // Sharing the ship's list lets the mine's debris land among the same enemy shots.
    mine->mEnemyShots = mEnemyShots;
    mine->mExplosions = mExplosions;
    mChildren.push_back(std::move(mine));
}

void Miner::hitBy(AbstractWeapon* shot)
{
    if (!HitGate::passes(*this, *shot, HitGate::kSolid) || shot->hitEnemy(this) ||
        !Utils::isPointInCircle(shot->mX, shot->mY, mX, mY, mRadius))
        return;
    if (shot->mKind == AbstractWeapon::kBlackHole) {
        shot->hit(this);
        return;
    }
    shot->mExplode = true;
    shot->hit(this);
    // mActive is read after hit() has run; a shot still active then does no damage in this call.
    if (!shot->mActive) {
        AbstractWeapon::playHitSound(*shot);
        takeDamage(shot->mDamage);
        ExplosionCreator::createDamageExplosion(*shot, getTexture());
    }
    addModifier(new RedModifier(mSprite));
}
