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
    std::string_view getClassName() const override { return "Vulcan03"; }

protected:
    // Trail and burst have both stopped with no live particle.
    bool isSpent() const override;
    // The burst (with the explode flag) and a child bullet sent on through
    // the target; nothing against an absorber.
    void landHit(AbstractEntity* target) override;

private:
    void spawnChild(AbstractEntity* target);
};
