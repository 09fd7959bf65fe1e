#pragma once

// Steps that the laser, flame and panel installations share: the
// "laser-platform" emitters, the shut-down of a beam and the circular shield
// flash of the panels and shielded turrets.

#include <initializer_list>
#include <memory>

class AbstractPlatform;
class AbstractWeapon;
class Entity;
class EntityRenderable;
class Modifiable;

namespace HazardSteps {

// A fired copy of the particle system "laser-platform" (it must exist) whose
// live particles follow the emitter.
std::unique_ptr<Entity> makeLaserEmitter();
// The emitters stop emitting; particles already alive die out on their own.
void stopEmitters(std::initializer_list<Entity*> emitters);

// A beam goes out: its animation freezes on the frame it shows and fades out
// at fadeSpeed alpha steps per second, and the platform loses the fly zones
// of those ids, so the way is open. A missing beam only loses its zones. The
// fade runs in runner's modifiers (the beam's own when null), for owners
// that advance only the beam's animation.
void shutBeam(AbstractPlatform& platform, Entity* beam, float fadeSpeed, std::initializer_list<const char*> zones,
              Modifiable* runner = nullptr);

// A shot against a round shield over the whole platform (radius width / 1.9
// about the middle): outside it nothing happens and false comes back.
// Inside, the one "shield" entity of the list flashes at alpha 150 (made
// from "shield-enemy" the first time, restarted while it still shows) and
// the shot is spent.
bool flashShieldCircle(AbstractPlatform& platform, EntityRenderable& entities, AbstractWeapon& shot);
// The square around that shield, for the level's hit grid.
void shieldCircleReach(const AbstractPlatform& platform, float& left, float& top, float& right, float& bottom);

}  // namespace HazardSteps
