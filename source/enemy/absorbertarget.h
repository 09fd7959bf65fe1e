#pragma once

// What the absorber's drain reads and changes of the player ship: its
// special shield, its armour bar and its shield-hit flash.
class AbsorberTarget
{
public:
    virtual ~AbsorberTarget() = default;
    // The ship wears the "shield-gold" special shield.
    virtual bool hasGoldShield() const = 0;
    // The armour bar's whole percent.
    virtual int armourPercent() const = 0;
    // The armour bar loses this percent of its maximum (animated).
    virtual void damageArmour(float percent) = 0;
    // The ship's shield-hit flash and sound.
    virtual void flashShieldHit() = 0;
};
