#pragma once

// The frame-step bodies that many installation classes share: the base step
// followed by a mix-in's step, the screen state that waits for the whole
// installation to leave, the ship protection of god mode alone, removal by
// the installation's own flag, and the empty script. A class plugs one in by
// calling it from the slot it fills.

class AbstractPlatform;
class EntityRenderable;
class Modifiable;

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

}  // namespace PlatformSteps
