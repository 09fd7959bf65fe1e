#pragma once

#include "enemy/linearhorenemy.h"

// A broad formation enemy: drops to its slot of the wave's formation, hovers
// there and shoots in bursts, one shot delay shooting, one pausing. Its hit
// box is a rectangle over its body, not its circle.
class Gnat : public LinearHorEnemy
{
public:
    // The type the level files and the object factory know it by.
    static constexpr const char* kType = "gnat";
    void render() override;
    void init(const EnemyDescription& description) override;
    void hitBy(AbstractWeapon* shot) override;
    bool hitBounds(hgeRect& box) const override;
    void fire(float dt, WeaponList& shots) override;
    void onAction(const std::string& name) override;

    // The hit box as offsets from the drawn corner (x - height / 2,
    // y - width / 2), and its size.
    static constexpr float kBoxX = 24.0f;
    static constexpr float kBoxY = 13.0f;
    static constexpr float kBoxWidth = 51.0f;
    static constexpr float kBoxHeight = 94.0f;
};
