/*
 * Sets up the fragment on top of Homing01, which supplies its flight; only look, trail, life and
 * starting heading are chosen here.
 */
#include "weapon/homing02.h"

#include "game.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "weapon/missilelook.h"

Homing02::Homing02(float x, float y, float angle)
{
    placeAt(x, y, angle);
    mAnimation = MissileLook::takeAnimation(*this, "weapon-homing-02", 1.0f);
    mTrail = MissileLook::fireParticles("homing-02-trail", x, y);
    mKind = kHoming02;
    const float difficulty = Game::instance()->mDifficulty;
    // The cast drops the fraction, so 1.5 still gives 2 s; difficulty 3 gives 2.6 s.
    mLife = static_cast<int>(difficulty) == 1 ? 2.0f : 2.0f + difficulty / 5.0f;
    mHeading = mAngle;
    mTurnDirection = 1.0f;
}
