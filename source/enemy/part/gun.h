#pragma once

#include "enemy/part/partsprite.h"
#include "modifier/appearancelistener.h"

// A sprite gun that faces the player ship and gives every centre barrel of
// its weapons that heading, until it is switched to a random wobble around
// its last angle.
class Gun : public PartSprite, public AppearanceListener
{
public:
    explicit Gun(const std::string& spriteName) : PartSprite(spriteName) {}

    void update(float dt) override;
    // The sprite turned by the angle, unscaled; no views.
    void render() override;
    void process() override { processOpaque(); }
    // "change-angle-gun": scatters the first barrel within 5 degrees of the
    // gun's angle and re-arms itself with the first weapon's interval.
    void onAction(const std::string& name) override;

    // Stops aiming. Positive seconds become the first weapon's interval; the
    // first change comes after that many seconds (at once for 0 or less).
    void startChangeAngle(float seconds);

    bool isAiming() const { return mAiming; }

private:
    bool mAiming = true;
};
