/*
 * Runs a particle effect at a fixed offset from the player ship, whose position the cursor
 * supplies on each update.
 */
#include "explosion/flash.h"

#include "cursor.h"
#include "hge/hgeparticle.h"

Flash::Flash(const std::string& particleName, float offsetX, float offsetY)
    : AbstractDebris(offsetX, offsetY, 0.0f)
    , mParticles(Debris::sharedParticles(particleName))
{
    mName = "flash";
    const Cursor* cursor = Cursor::instance();
    mParticles.FireAt(cursor->mX + offsetX, cursor->mY + offsetY);
}

void Flash::follow(float x, float y, float dt)
{
    mParticles.Update(dt);
    mParticles.MoveTo(x + mX, y + mY, true);
}

void Flash::update(float dt)
{
    float x = 0.0f;
    float y = 0.0f;
    Cursor::instance()->getShipPosition(x, y);
    follow(x, y, dt);
}

void Flash::render()
{
    mParticles.Render();
}

bool Flash::isFinished() const
{
    // HGE sets the age to -2 once emission stops and to -1 for an endless effect, so only a
    // stopped effect with no particles left counts.
    return mParticles.GetAge() < -1.0f && mParticles.GetParticlesAlive() == 0;
}
