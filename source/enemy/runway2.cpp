#include "enemy/runway2.h"

#include "enemy/part/abstractpart.h"
#include "weapon/nuclearweapon.h"

#include <string>

namespace {

constexpr const char* kBody = "runway-body";
constexpr const char* kBodyDamaged = "runway2-body-damaged";
constexpr int kDisplayParts = 4;

}  // namespace

RunWay2::RunWay2() = default;

RunWay2::~RunWay2() = default;

void RunWay2::init(const EnemyDescription& description)
{
    initFrom(description, kPartsFile);
}

void RunWay2::hitBy(AbstractWeapon* shot)
{
    // A nuclear blast is not asked its own enemy test: it reaches the parts.
    hitParts(*shot, dynamic_cast<NuclearWeapon*>(shot) == nullptr);
}

void RunWay2::onPartDeath(AbstractPart& part)
{
    RunWay::onPartDeath(part);
    if (part.mName == kBodyDamaged) {
        // The damaged body shot away: the player's kill, not a departure.
        mDestroyed = true;
        mDead = true;
    }
}

void RunWay2::showBodyDamaged()
{
    mStages.reach(2, "runway2 body damaged");
    if (AbstractPart* damaged = findPart(kBodyDamaged)) {
        damaged->mVisible = true;
        damaged->mCanDamage = true;
    }
    AbstractPart* body = findPart(kBody);
    if (!body)
        return;
    for (int n = 1; n <= kDisplayParts; ++n) {
        for (const char* kind : {"tick-fly-", "tooth-fly-"}) {
            if (AbstractPart* display = findPart(kind + std::to_string(n)))
                display->mVisible = false;
        }
    }
    body->mVisible = false;
}
