#pragma once

#include "enemy/abstractenemy.h"
#include "weapon/abstractweapon.h"

// The common first conditions of the enemies' hit tests: the shot has not
// exploded yet, the enemy is not dead, and the shot is not of kind 31 or 32.
// Some tests ask for more. Inline: every shot meets it for every enemy
// near it, every frame.
namespace HitGate {

enum Check : int {
    kActive = 1,  // the shot is still active
    kScale = 2,   // the enemy is not shrunk below scale 1 (a black hole)
    kSolid = 4,   // the enemy's solid flag is set
};

inline bool passes(const AbstractEnemy& enemy, const AbstractWeapon& shot, int checks)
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
