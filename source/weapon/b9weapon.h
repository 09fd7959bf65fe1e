#pragma once

#include "weapon/weapon.h"

// The invisible source of the ninth boss's sphere attack: every 0.2 to
// 0.3 s (by difficulty; the first shot after 0.2 s) it fires a Weapon shot
// that drifts away in a random direction while it bobs. It fires until it is
// hit, vanishes or leaves the screen.
class B9Weapon : public Weapon
{
public:
    B9Weapon();

    void process() override;
    void hit(AbstractEntity* target) override;
    void onAction(const std::string& id) override;
    std::string_view getClassName() const override { return "B9Weapon"; }

private:
    void fire();
};
