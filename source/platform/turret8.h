#pragma once

#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"

// A gun installation of 77 x 66 whose "gun" fires in the fixed direction of
// its property "angle-rotate" and which works from 550 px above the screen
// to 550 px below it.
class Turret8 : public AbstractPlatform, public Modifiable
{
public:
    // How far beyond the screen's top and bottom edges it still works.
    static constexpr float kWindow = 550.0f;

    void update(float dt) override;
    void render() override;
    void process() override;
    void updateScreenState() override;
    // "init": the size; the gun stops turning and points along
    // "angle-rotate" (must exist), folded once for the gun's look while its
    // centre barrel keeps the angle as written.
    void onAction(const std::string& name) override;
};
