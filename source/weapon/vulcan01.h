#pragma once

#include "weapon/abstractweapon.h"
#include "weapon/shotparticles.h"

#include <string_view>

class hgeSprite;

// The basic bullet of the player's guns, and the base of most other shot
// classes. It flies straight along its heading (a modifier that turns the
// heading steers it); a hit either shows its spark burst (explode flag set)
// or ends it at once; leaving the screen ends it.
class Vulcan01 : public AbstractWeapon
{
public:
    // Sprite "weapon-vulcan-01" at (0, 0), heading straight up, speed 0.
    Vulcan01();
    Vulcan01(float x, float y, float angle);
    // A shot of the named sprite (the corner and weaving shots).
    Vulcan01(std::string_view spriteName, float x, float y, float angle);

    void update(float dt) override;
    void render() override;
    void process() override;
    void hit(AbstractEntity* target) override;
    std::string_view getClassName() const override { return "Vulcan01"; }

    // With the explode flag: the burst has played out (state 3); otherwise:
    // off the screen.
    virtual bool isFinished();

    // The shared sprite; null once a hit made the shot invisible.
    hgeSprite* getSprite() const { return mSprite; }
    const ShotParticles& getExplosion() const { return mExplosion; }

protected:
    // The shared sprite of that name (must exist), the size of its texture
    // image and the hot spot in its middle.
    void useSprite(std::string_view name);
    // Along the current heading in degrees.
    void flightStep(float dt);
    // Flight, dead flag when finished, burst, then the modifiers: the order
    // of the shots whose modifiers turn them.
    void flyThenModifiers(float dt);
    // State 0 becomes 1 when finished; any later state 3 once the burst has
    // stopped (age at or below the limit) with no live particle.
    void stepState(float stoppedAge);
    // The sprite at the shot's position and the given rotation (radians),
    // then the burst while the explode flag is set.
    void drawSprite(float rotation, float scale);

    // Shared with the resource manager, never deleted here.
    hgeSprite* mSprite = nullptr;
    ShotParticles mExplosion;
};
