/*
 * Holds steps that several installation classes share, as free functions working on the
 * installation, modifiers or entities passed in. Some fix the order in which the base walk, the
 * modifiers and the entities run; others settle the screen state, build child installations,
 * prolong waves, change the music or make blinking images. The follow functions place effects at
 * the installation's current position before updating them, and decide which ones are dropped.
 */
#include "platform/platformsteps.h"

#include "entity/entityrenderable.h"
#include "levelworld.h"
#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"
#include "entity/entity.h"
#include "game.h"
#include "enemy/enemydescription.h"
#include "helper/stream.h"
#include "helper/platformcreator.h"
#include "level/wavewatch.h"
#include "enemy/platformplacement.h"
#include "log.h"
#include "modifier/alphamodifier.h"
#include "modifier/repeatsequencemodifier.h"
#include "enemy/part/gunplatformanim.h"
#include "enemy/part/partanim.h"
#include "enemy/part/partsprite.h"
#include "hge/hgeanim.h"
#include "resourcemanager.h"

#include <utility>

namespace PlatformSteps {

void updateThenModifiers(AbstractPlatform& platform, Modifiable& modifiers, float dt)
{
    // The qualified name bypasses the virtual call, so a class's own update can call this without
    // endless recursion. The walks below rely on the same.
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
    // Entities come before modifiers here, so modifiers meet entities already processed in this
    // step; processModifiersThenEntities does the reverse.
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
    // With a height of 200 on a screen 600 high, Gone is accepted only once mY exceeds 800; other
    // states are taken at once.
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

std::unique_ptr<AbstractPlatform> buildChild(const std::string& file, float x, float y, float speed)
{
    PlatformPlacement placement;
    placement.mX = x;
    placement.mY = y;
    placement.mSpeed = speed;
    placement.mFileName = file;
    std::unique_ptr<AbstractPlatform> child = PlatformCreator::create(placement);
    const LevelWorld* world = LevelWorld::instance();
    // Set after create has returned, so nothing that runs during creation can count on these
    // values.
    child->mExplosions = world->mExplosions;
    child->mShots = world->mEnemyShots;
    child->mUser = world->mUser;
    return child;
}

void childOfWrongClass(const AbstractPlatform& child, const char* className)
{
    LOG_FATAL(child.mFileName << " makes \"" << child.mType << "\", not a " << className);
}

void prolongWaves(WaveWatch& waves, float seconds, float runOut, bool force)
{
    for (EnemyDescription* wave : waves.waves()) {
        // With a delay of 2, a duration of 10 and a runOut of 3, a wave is prolonged from clock 9
        // on, even if it is already past its end at 12. force skips the clock test.
        if (force || wave->mClock >= wave->mDelay + wave->mDuration - runOut)
            wave->mDuration += seconds;
    }
}

void switchMusic(const std::string& music)
{
    Stream* stream = Stream::instance();
    stream->removeAllModifiers();
    stream->fadeOutMusic(stream->getCurrentMusicName(), music, 100.0f);
    // Has to follow the fade call, which reads the old name; set earlier, the new track would be
    // named as the one to fade out.
    stream->setCurrentMusic(music);
}

Modifier* blink(hgeSprite* image, float speed, bool fadeInFirst)
{
    // The directions are 1 then -1 when fading in first, otherwise -1 then 1.
    const int first = fadeInFirst ? 1 : -1;
    // Each fade sets the image to its starting alpha when made: the second
    // is made first so that the image starts where the first fade does.
    auto* second = new AlphaModifier(image, speed, -first, false);
    auto* repeat = new RepeatSequenceModifier();
    repeat->addModifier(new AlphaModifier(image, speed, first, false));
    repeat->addModifier(second);
    return repeat;
}

void followAndDrop(EntityRenderable& entities, float x, float y, float dt)
{
    // The callback returns true to drop an entity. An Entity goes once it has no modifiers left,
    // tested after its update, so one whose last modifier ends in this frame goes at once. Other
    // kinds are updated and kept.
    entities.updateEntitiesDropping([x, y, dt](AbstractEntity& entity) {
        auto* effect = dynamic_cast<Entity*>(&entity);
        if (!effect) {
            entity.update(dt);
            return false;
        }
        effect->mOffsetX = x;
        effect->mOffsetY = y;
        effect->update(dt);
        return !effect->hasModifiers();
    });
}

void followAnchors(EntityRenderable& entities, std::span<const Anchor> anchors, float x, float y,
                   std::string_view dropName, float dt)
{
    entities.updateEntitiesDropping([&](AbstractEntity& entity) {
        auto* effect = dynamic_cast<Entity*>(&entity);
        if (!effect) {
            entity.update(dt);
            return false;
        }
        // Tested before the update, unlike in followAndDrop: an effect whose last modifier ends in
        // this frame stays until the next call. Effects with other names are kept even without
        // modifiers.
        if (!dropName.empty() && effect->mName == dropName && !effect->hasModifiers())
            return true;
        // The given point serves effects that match no anchor; among anchors of equal name the
        // first wins.
        float anchorX = x;
        float anchorY = y;
        for (const Anchor& anchor : anchors) {
            if (effect->mName == anchor.name) {
                anchorX = anchor.x;
                anchorY = anchor.y;
                break;
            }
        }
        effect->mOffsetX = anchorX;
        effect->mOffsetY = anchorY;
        effect->update(dt);
        return false;
    });
}

// Tries the part kinds that carry an image one after another; a part of any other kind yields
// null, which callers must expect.
hgeSprite* partImage(AbstractPart& part)
{
    if (auto* animated = dynamic_cast<PartAnim*>(&part))
        return animated->getAnimation();
    if (auto* animatedGun = dynamic_cast<GunPlatformAnim*>(&part))
        return animatedGun->getAnimation();
    if (auto* sprite = dynamic_cast<PartSprite*>(&part))
        return sprite->getSprite();
    return nullptr;
}

Entity* makeBlinkingSprite(const char* sprite, float x, float y, float speed, bool fadeInFirst)
{
    hgeSprite* image = ResourceManager::instance()->getSprite(sprite, true, true);
    auto* entity = new Entity();
    entity->setSprite(image);
    entity->setPosition(x, y);
    // The blink works on the same image that the entity draws, so its alpha changes show directly.
    // The caller receives a new entity and has to take ownership of it.
    entity->addModifier(blink(image, speed, fadeInFirst));
    return entity;
}

}  // namespace PlatformSteps
