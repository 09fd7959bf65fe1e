#include "enemy/hitgate.h"

#include "enemy/abstractenemy.h"
#include "weapon/abstractweapon.h"

namespace HitGate {

bool passes(const AbstractEnemy& enemy, const AbstractWeapon& shot, int checks)
{
    if ((checks & kActive) && !shot.mActive)
        return false;
    // Kinds 31 and 32 are taken by no enemy hit test.
    if (shot.mExplode || enemy.isDead() || shot.mKind == 31 || shot.mKind == 32)
        return false;
    if ((checks & kScale) && enemy.mScale < 1.0f)
        return false;
    if ((checks & kSolid) && !enemy.mSolid)
        return false;
    return true;
}

}  // namespace HitGate
