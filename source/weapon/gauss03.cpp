/*
 * Draws the shot as particles alone: the trail system serves as the glowing body and follows the
 * position in update, while a separate system shows the burst. The finishing states are those of
 * the base shot, with a different test for when the effects are over.
 */
#include "weapon/gauss03.h"
#include "weapon/shotparticles.h"

#include "enemy/absorberweapon.h"

namespace {

constexpr float kStopped = ShotParticles::kStopped;
constexpr float kSize = 15.0f;

}  // namespace

Gauss03::Gauss03(float x, float y, float angle) : Gauss02(x, y, angle)
{
    // The base constructor has already picked a sprite; without one, the size has to be given by
    // hand.
    mSprite = nullptr;
    mWidth = kSize;
    mHeight = kSize;
    mTrail.reset("gauss-3");
    mTrail.fireAt(x, y);
    mExplosion.reset("gauss-3-explosion");
    mKind = kGauss03;
}

const Gauss02::Blast& Gauss03::blast() const
{
    static const Blast kBlast{"blast-wave-05", 255.0f, 1700.0f, 8.0f, 1.3f};
    return kBlast;
}

void Gauss03::update(float dt)
{
    flightStepThenEnd(dt);
    mExplosion.update(dt);
    advanceTrail(dt);
}

void Gauss03::render()
{
    mExplosion.render();
    mTrail.render();
}

bool Gauss03::isSpent() const
{
    // The body's particles must all have faded too, or the glow would be cut off.
    return mTrail.getParticlesAlive() == 0 && mExplosion.isDoneBelow(kStopped);
}

void Gauss03::landHit(AbstractEntity* target)
{
    // An absorber gets neither burst nor ring, and the shot is not marked dead at this point.
    if (!AbsorberWeapon::isAbsorber(target)) {
        mExplosion.fireAt(mX, mY);
        releaseBlast();
    }
}
