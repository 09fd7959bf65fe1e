#pragma once

// The frame-step bodies that many installation classes share: the base step
// followed by a mix-in's step, the screen state that waits for the whole
// installation to leave, the ship protection of god mode alone, removal by
// the installation's own flag, and the empty script. A class plugs one in by
// calling it from the slot it fills.

#include <memory>
#include <span>
#include <string>
#include <string_view>

class AbstractPart;
class AbstractPlatform;
class Entity;
class EntityRenderable;
class Modifiable;
class Modifier;
class WaveWatch;
class hgeSprite;

namespace PlatformSteps {

// The base update, then the mix-in's modifiers advance.
void updateThenModifiers(AbstractPlatform& platform, Modifiable& modifiers, float dt);
// The base render, then the mix-in's entities.
void renderThenEntities(AbstractPlatform& platform, EntityRenderable& entities);
// The base process, then the mix-in's modifiers.
void processThenModifiers(AbstractPlatform& platform, Modifiable& modifiers);
// The base process, then the mix-in's entities.
void processThenEntities(AbstractPlatform& platform, EntityRenderable& entities);
// The base process, the entities, then the modifiers.
void processEntitiesThenModifiers(AbstractPlatform& platform, EntityRenderable& entities, Modifiable& modifiers);
// The base process, the modifiers, then the entities.
void processModifiersThenEntities(AbstractPlatform& platform, Modifiable& modifiers, EntityRenderable& entities);

// The screen state of an installation that stays until its top edge is more
// than its own height below the screen (it keeps its state until then).
void updateScreenStateWhole(AbstractPlatform& platform);
// Only god mode spares the ship from these installations' fly zones.
bool isUserProtectedGodOnly();
// Gone only when its own script has set its dead flag.
bool isGoneByOwnFlag(const AbstractPlatform& platform);

// A child installation that its owner drives outside every level list: the
// creator builds data\config\platforms\<file> at (x, y) scrolling at
// speed, from the document the running level read when it loaded (the
// file is in PlatformCreator's children tables), then it is wired to the
// running level's explosions, enemy shots and ship (no bonus list, no enemy
// list: its parts drop nothing and throw no ships). Null when the file does not make a className; buildChildAs ends
// the program then, naming file, type and class.
std::unique_ptr<AbstractPlatform> buildChild(const std::string& file, float x, float y, float speed);
template <class T>
std::unique_ptr<T> buildChildAs(const std::string& file, float x, float y, float speed, const char* className);
[[noreturn]] void childOfWrongClass(const AbstractPlatform& child, const char* className);

// Every watched wave (the boss's escort of "stone" waves) whose clock has
// come within the run-out of its end (or any, with force) runs seconds
// longer: a boss keeps its escort falling while it lives.
void prolongWaves(WaveWatch& waves, float seconds, float runOut, bool force);
// The installation's own music takes over from the level's, fading it out.
void switchMusic(const std::string& music);

// An endless blink of the image: a fade out then in (or in then out), over
// and over, at speed alpha steps per second. The caller adds it to the
// modifier list that should run it.
Modifier* blink(hgeSprite* image, float speed, bool fadeInFirst);

// The frame step of effect entities that follow a point: each entity's draw
// offset becomes (x, y), it advances, and one without an active modifier
// left is deleted, so nothing that has finished its show lingers.
void followAndDrop(EntityRenderable& entities, float x, float y, float dt);

// A named point that effect entities of that name follow.
struct Anchor
{
    std::string_view name;
    float x;
    float y;
};

// Like followAndDrop, but an entity named after an anchor follows that
// anchor, the others follow (x, y), and only those named dropName are
// deleted once their modifiers have ended.
void followAnchors(EntityRenderable& entities, std::span<const Anchor> anchors, float x, float y,
                   std::string_view dropName, float dt);

// The picture a part draws (its sprite, or its animation for an animated
// part); null for a part without one.
hgeSprite* partImage(AbstractPart& part);

// A new entity holding an own copy of the named sprite (must exist), at
// (x, y), blinking for ever at speed.
Entity* makeBlinkingSprite(const char* sprite, float x, float y, float speed, bool fadeInFirst);

template <class T>
std::unique_ptr<T> buildChildAs(const std::string& file, float x, float y, float speed, const char* className)
{
    std::unique_ptr<AbstractPlatform> child = buildChild(file, x, y, speed);
    T* typed = dynamic_cast<T*>(child.get());
    if (!typed)
        childOfWrongClass(*child, className);
    child.release();
    return std::unique_ptr<T>(typed);
}

}  // namespace PlatformSteps
