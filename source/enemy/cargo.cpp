#include "enemy/cargo.h"

#include "enemy/behaviour/curve.h"
#include "enemy/enemydescription.h"
#include "enemy/hitgate.h"
#include "enemy/part/abstractpart.h"
#include "enemy/parthits.h"
#include "helper/enemycreator.h"
#include "levelworld.h"
#include "weapon/abstractweapon.h"
#include "weapon/waveweapon.h"

#include <algorithm>

Cargo::Cargo()
{
    mDropCode = kDropPerPart;
}

void Cargo::init(const EnemyDescription& description)
{
    // No shell: only the parts are shot at.
    mHealth = -1.0f;
    mMaxHealth = -1.0f;
    setSpeed(description.mSpeed);
    EnemyCreator::loadParts(this, kPartsFile);
    bool cycle = false;
    bool rotate = false;
    auto curve = std::make_unique<Curve>(this, false, EnemyCreator::loadCurve(description.mCurve, cycle, rotate));
    // Flown once and nose down, whatever the file says.
    curve->setCycle(false);
    curve->path().setRotate(false);
    curve->mSlot = static_cast<unsigned int>(std::max(description.spawnIndex(), 0));
    setAngle(90.0f);
    mBonus = false;
    addBehaviour(std::move(curve));
    mDropCode = kDropPerPart;
}

namespace {

class CargoHook : public PartHits::Hook
{
public:
    explicit CargoHook(Cargo& cargo) : mCargo(cargo) {}

    // A part already below 0 (destroyed this frame) is not hit again.
    bool takes(const AbstractPart& part) const override { return part.mHealth >= 0.0f; }
    void onHit(AbstractPart& part, AbstractWeapon& shot) override
    {
        PartHits::strike(mCargo, part, shot, false);
        if (part.mHealth <= 0.0f)
            mCargo.releaseBlastWave();
    }

private:
    Cargo& mCargo;
};

}  // namespace

void Cargo::hitBy(AbstractWeapon* shot)
{
    if (!HitGate::passes(*this, *shot, HitGate::kScale))
        return;
    // The nuclear ring deals with the whole Cargo itself.
    if (shot->mKind == AbstractWeapon::kNuclear && shot->hitEnemy(this))
        return;
    CargoHook hook(*this);
    PartHits::run(*this, *shot, hook);
}

void Cargo::releaseBlastWave()
{
    LevelWorld::instance()->addPendingPlayerShot(new WaveWeapon("blast-wave-04", mX, mY));
}
