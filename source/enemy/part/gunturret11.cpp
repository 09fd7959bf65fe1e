/*
 * Adds muzzle puffs to a turning gun. When a burst barrel fires, onBurstBarrel moves the first
 * trail to that muzzle and starts it there, and updateTrails keeps both trails tied to the owner's
 * origin as it moves. A gun built with NoTrails has null trails, which the loops and onBurstBarrel
 * skip.
 */
#include "enemy/part/gunturret11.h"

#include "entity/entity.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeparticle.h"
#include "resourcemanager.h"
#include "weapondescription.h"

namespace {

std::unique_ptr<Entity> makeTrail()
{
    auto trail = std::make_unique<Entity>();
    trail->setParticleSystem(ResourceManager::instance()->getParticle("turret11-trail", true));
    return trail;
}

}  // namespace

GunTurret11::GunTurret11(NoTrails)
{
    mAngle = 90.0f;
    mTurnSpeed = 10.0f;
}

GunTurret11::GunTurret11() : GunTurret11(NoTrails{})
{
    setSprite("turret11");
    mTrail1 = makeTrail();
    mTrail2 = makeTrail();
}

GunTurret11::~GunTurret11() = default;

void GunTurret11::update(float dt)
{
    GunPlatform::update(dt);
    updateTrails(dt);
}

void GunTurret11::updateTrails(float dt)
{
    for (Entity* trail : {mTrail1.get(), mTrail2.get()}) {
        if (!trail)
            continue;
        trail->mOffsetX = mOriginX;
        trail->mOffsetY = mOriginY;
        trail->update(dt);
    }
}

void GunTurret11::render()
{
    GunPlatform::render();
    for (Entity* trail : {mTrail1.get(), mTrail2.get()}) {
        if (trail)
            trail->render();
    }
}

void GunTurret11::onBurstBarrel(const Barrel& barrel, std::size_t index)
{
    // Two muzzles are listed, so a third barrel in a burst leaves no puff.
    if (!mTrail1 || index >= mMuzzles.size())
        return;
    // The muzzle as the gun stands now, the puff blown back down the barrel.
    const PathPoint at = Utils::rotatePoint(PathPoint{mX + mMuzzles[index].x, mY + mMuzzles[index].y, 0},
                                            PathPoint{mX, mY, 0}, barrel.mAngle);
    // Relative to the owner, since updateTrails supplies the origin as the offset, while FireAt
    // below takes the origin added in. With mX 10, mY 20, index 0 and a barrel angle of 0 the
    // point is 15, 97.
    mTrail1->setPosition(at.x, at.y);
    hgeParticleSystem* particles = mTrail1->getParticleSystem();
    particles->info.fDirection = Utils::toRadians(Utils::normalizeAngle(barrel.mAngle + 180.0f));
    particles->FireAt(mOriginX + at.x, mOriginY + at.y);
}
