#pragma once

#include "weapon/gauss02.h"

// The vulcan-03 bullet: drawn along its heading with a trail; where it hits
// it sends a child bullet on through the target.
class Vulcan03 : public Gauss02
{
public:
    Vulcan03(float x, float y, float angle);

    void update(float dt) override;
    void render() override;
    void process() override;
    void hit(AbstractEntity* target) override;
    std::string_view getClassName() const override { return "Vulcan03"; }

private:
    void spawnChild(AbstractEntity* target);
};
