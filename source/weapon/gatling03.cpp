#include "weapon/gatling03.h"
#include "weapon/shotparticles.h"

#include "enemy/absorberweapon.h"
#include "helper/utilsgeometry.h"
#include "hge/hgesprite.h"
#include "levelworld.h"
#include "modifier/anglemodifier.h"
#include "modifier/sequencemodifier.h"
#include "weapon/gatlingchild.h"

#include <hge.h>

namespace {

constexpr float kStopped = ShotParticles::kStopped;
// A child flies anywhere but roughly downward (45 to 125 degrees).
constexpr float kChildLow = 125.0f;
constexpr float kChildHigh = 405.0f;
// The zig-zag of a child of a weaving shot: ten turns at this rate.
constexpr float kWeaveRate = 150.0f;
constexpr int kWeaveTurns = 10;

}  // namespace

Gatling03::Gatling03(std::string_view spriteName, float x, float y, float angle) : Vulcan01(x, y, angle)
{
    useSprite(spriteName);
    mKind = kGatling;
    mFlare.reset("gatling-3-explosion");
}

void Gatling03::update(float dt)
{
    Vulcan01::update(dt);
    if (mExplode)
        mFlare.update(dt);
}

void Gatling03::render()
{
    if (mSprite)
        mSprite->RenderEx(mX, mY, mAngleRad, mScale);
    if (mExplode) {
        mFlare.render();
        mExplosion.render();
    }
}

void Gatling03::process()
{
    processModifiers();
    stepState(kStopped, mFlare.isDoneAtOrBelow(kStopped));
}

void Gatling03::hit(AbstractEntity* target)
{
    if (!mActive)
        return;
    burstOrEnd(&mFlare);
    if (AbsorberWeapon::isAbsorber(target))
        mDead = true;
    else
        spawnChild(target);
    mActive = false;
}

void Gatling03::spawnChild(AbstractEntity* target)
{
    auto* child = new GatlingChild();
    child->launch("weapon-gatling-03", mX, mY, Utils::normalizeAngle(mHge->Random_Float(kChildLow, kChildHigh)),
                  mScale, mDamage, mSpeed, target);
    // A child of a weaving side shot weaves too: 10 degrees one way, then
    // nine swings of 20 degrees, then straight on.
    if (hasModifiers()) {
        const int d = mHge->Random_Int(0, 1) == 1 ? 1 : -1;
        auto* weave = new SequenceModifier();
        for (int i = 0; i < kWeaveTurns; ++i) {
            const int direction = i % 2 == 0 ? d : -d;
            weave->addModifier(new AngleModifier(child, kWeaveRate, direction, i == 0 ? 10.0f : 20.0f));
        }
        child->addModifier(weave);
    }
    LevelWorld::instance()->addPendingPlayerShot(child);
}
