#pragma once

class AbstractEnemy;
class AbstractWeapon;

// The common first conditions of the enemies' hit tests: the shot has not
// exploded yet, the enemy is not dead, and the shot is not of kind 31 or 32.
// Some tests ask for more.
namespace HitGate {

enum Check : int {
    kActive = 1,  // the shot is still active
    kScale = 2,   // the enemy is not shrunk below scale 1 (a black hole)
    kSolid = 4,   // the enemy's solid flag is set
};

bool passes(const AbstractEnemy& enemy, const AbstractWeapon& shot, int checks);

}  // namespace HitGate
