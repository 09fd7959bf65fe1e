#pragma once

#include "weapon/vulcan01.h"

// The weaving corner shot of the gatling-02 volley: the creator gives it a
// sequence of turns; its sprite turns with its path and is drawn unscaled.
class ShotSin : public Vulcan01
{
public:
    ShotSin(std::string_view spriteName, float x, float y, float angle);

    void update(float dt) override;
    void render() override;
    void process() override;
    std::string_view getClassName() const override { return "ShotSin"; }
};
