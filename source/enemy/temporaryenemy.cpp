/*
 * Sets the kind and a starting state of 0 for a missile's target.
 */
#include "enemy/temporaryenemy.h"

TemporaryEnemy::TemporaryEnemy()
{
    mKind = KindTemporary;
    mState = 0;
}

TemporaryEnemy::~TemporaryEnemy() = default;
