#pragma once

// Steps that the laser, flame and panel installations share: the
// "laser-platform" emitters, the shut-down of a beam, the circular shield
// flash of the panels and shielded turrets, and the flame's burn test that
// installations and flame-throwing machines run against the ship.

#include <initializer_list>
#include <memory>

class AbstractPlatform;
class AbstractWeapon;
class AppearanceListener;
class Entity;
class EntityRenderable;
class Modifiable;
class User;
class WeaponTank;

namespace HazardSteps {

// A fired copy of the particle system "laser-platform" (it must exist) whose
// live particles follow the emitter.
std::unique_ptr<Entity> makeLaserEmitter();
// The emitters stop emitting; particles already alive die out on their own.
void stopEmitters(std::initializer_list<Entity*> emitters);

// A beam goes out: its animation freezes on the frame it shows and fades out
// at fadeSpeed alpha steps per second, and the platform loses the fly zones
// of those ids, so the way is open. A missing beam only loses its zones.
void shutBeam(AbstractPlatform& platform, Entity* beam, float fadeSpeed, std::initializer_list<const char*> zones);

// A shot against a round shield over the whole platform (radius width / 1.9
// about the middle): outside it nothing happens and false comes back.
// Inside, the one "shield" entity of the list flashes at alpha 150 (made
// from "shield-enemy" the first time, restarted while it still shows) and
// the shot is spent.
bool flashShieldCircle(AbstractPlatform& platform, EntityRenderable& entities, AbstractWeapon& shot);

// The flame's burn test. The band starts at the point (x, y) where the flame
// is drawn and runs 512 px along the flame turned by angle degrees, 25 px
// wide on the side its angle + 90 points to. The first point of the ship's
// outline inside it that the ship takes a hit from starts the 0.1 s
// "delay-befor-damage" timer in delays; while it runs nothing burns. The
// special shields of hell, gold and invisibility are never burnt. carrier
// is reused for every hit. A null ship is the level's.
void burnShip(User* ship, WeaponTank& carrier, Modifiable& delays, AppearanceListener* listener, float x, float y,
              float angle);

}  // namespace HazardSteps
