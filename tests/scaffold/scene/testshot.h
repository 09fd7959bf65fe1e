#pragma once

// Test scaffolding: a plain player shot for scenes, benchmarks and fuzz
// entries that need a hit of a known damage without the player's guns.

#include "weapon/abstractweapon.h"

#include <memory>
#include <string>

class hgeSprite;

// A player shot that flies straight at its speed and vanishes when it hits
// or leaves the screen.
class TestShot : public AbstractWeapon
{
public:
    // sprite: drawn centred on the shot; "" draws nothing.
    TestShot(float x, float y, float angle, float speed, float damage, const std::string& sprite = "");
    ~TestShot() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void hit(AbstractEntity* target) override;
    std::string_view getClassName() const override { return "TestShot"; }

private:
    std::unique_ptr<hgeSprite> mSprite;
};
