#include "enemy/portalhole.h"

#include "hge/hgeanim.h"
#include "resourcemanager.h"

namespace {

constexpr float kHotSpot = 128.0f;

void setUp(Entity& entity, const char* animationName, float scale)
{
    // Its own copy: the portal sets the hot spot and plays it.
    hgeAnimation* animation = ResourceManager::instance()->getAnimation(animationName, true, true);
    animation->SetHotSpot(kHotSpot, kHotSpot);
    animation->Play();
    entity.setAnimation(animation);
    entity.setScale(scale);
}

}  // namespace

PortalHole::PortalHole()
{
    mName = "portal-hole";
    setUp(mHole, "portal-hole", kHoleScale);
    setUp(mFlame, "portal-flame", kFlameScale);
}

void PortalHole::update(float dt)
{
    // The looks stay at the origin and are drawn at the portal's position.
    mFlame.update(dt);
    mFlame.mOffsetX = mX;
    mFlame.mOffsetY = mY;
    mHole.update(dt);
    mHole.mOffsetX = mX;
    mHole.mOffsetY = mY;
    updateModifiers(dt);
}

void PortalHole::process()
{
    mHole.process();
    mFlame.process();
    processModifiers();
}

void PortalHole::render()
{
    mHole.render();
    mFlame.render();
}
