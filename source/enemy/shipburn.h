#pragma once

#include "weapon/weapontank.h"

#include <string_view>

class AppearanceListener;
class hgeRect;
class Modifiable;
class User;

// The burn test of beams and flame jets: the ship's outline points, in
// order, against the hazard's area. The first point the ship takes a hit at
// ends the test and starts a 0.1 s pause; a hit it shrugs off (god mode)
// lets the next point try. Special shields keep it from burning at all.
namespace ShipBurn {

class Area
{
public:
    virtual ~Area() = default;
    virtual bool contains(float x, float y) const = 0;
};

// A band that starts at an origin and runs length px along a direction
// turned by angle degrees, width px wide on the side that angle + 90 points
// to (below the axis at angle 0): the long flame of a burner or thrower.
class Band : public Area
{
public:
    void set(float originX, float originY, float angle, float length, float width);
    bool contains(float x, float y) const override;

private:
    float mX = 0.0f;
    float mY = 0.0f;
    float mAngle = 0.0f;
    float mLength = 0.0f;
    float mWidth = 0.0f;
};

// Returns whether the ship took a hit. The carrier is reused from call to
// call; the pause timer goes to the owner's modifiers. A null ship is the
// level's.
bool burn(const Area& area, float baseDamage, WeaponTank& carrier, Modifiable& owner, AppearanceListener* listener,
          User* ship = nullptr);

// The same burn for a beam drawn as a rectangle: the ship counts by its
// bounding rectangle narrowed by narrowX on the left and on the right (its
// wing tips do not catch fire), and a hit lands on its centre, a pixel off
// either way on each axis. God mode spares the ship here; the pause that
// follows a hit carries the owner's name for it.
bool burnRect(const hgeRect& beam, float narrowX, float baseDamage, WeaponTank& carrier, Modifiable& owner,
              std::string_view pause);

}  // namespace ShipBurn
