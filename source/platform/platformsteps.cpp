#include "platform/platformsteps.h"

#include "entity/entityrenderable.h"
#include "levelworld.h"
#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"
#include "game.h"

namespace PlatformSteps {

void updateThenModifiers(AbstractPlatform& platform, Modifiable& modifiers, float dt)
{
    platform.AbstractPlatform::update(dt);
    modifiers.updateModifiers(dt);
}

void renderThenEntities(AbstractPlatform& platform, EntityRenderable& entities)
{
    platform.AbstractPlatform::render();
    entities.renderEntities();
}

void processThenModifiers(AbstractPlatform& platform, Modifiable& modifiers)
{
    platform.AbstractPlatform::process();
    modifiers.processModifiers();
}

void processThenEntities(AbstractPlatform& platform, EntityRenderable& entities)
{
    platform.AbstractPlatform::process();
    entities.processEntities();
}

void processEntitiesThenModifiers(AbstractPlatform& platform, EntityRenderable& entities, Modifiable& modifiers)
{
    platform.AbstractPlatform::process();
    entities.processEntities();
    modifiers.processModifiers();
}

void processModifiersThenEntities(AbstractPlatform& platform, Modifiable& modifiers, EntityRenderable& entities)
{
    platform.AbstractPlatform::process();
    modifiers.processModifiers();
    entities.processEntities();
}

void updateScreenStateWhole(AbstractPlatform& platform)
{
    const int byTop = platform.screenStateByTop();
    // Past the bottom edge it keeps its state until its whole height is.
    if (byTop != AbstractPlatform::Gone || platform.mY - platform.mHeight > Game::instance()->mHeight)
        platform.mScreenState = byTop;
    platform.applySideLimits();
}

bool isUserProtectedGodOnly()
{
    return LevelWorld::instance()->mGodMode;
}

bool isGoneByOwnFlag(const AbstractPlatform& platform)
{
    return platform.mDead;
}

}  // namespace PlatformSteps
