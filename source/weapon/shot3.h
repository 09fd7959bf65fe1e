#pragma once

#include "weapon/gauss02.h"

// A plain sprite shot: the "sprite" type of enemy weapons, and the side
// shots that the lasers spray. Its hit shows the spark burst (with the
// explode flag) and it goes straight to the last finishing phase.
class Shot3 : public Gauss02
{
public:
    Shot3(std::string_view spriteName, float x, float y, float angle);

    void render() override;
    void process() override;
    void hit(AbstractEntity* target) override;
    std::string_view getClassName() const override { return "Shot3"; }
};
