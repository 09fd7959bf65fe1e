#pragma once

#include "weapon/gauss02.h"

#include <string_view>

// The common enemy shot of type "sprite-par": a sprite with an optional
// particle trail, and the base of Shot2, Shot4, Shot5 and Shot6. A hit or
// leaving the screen stops the trail; once trail and burst are spent the
// shot is finished (state 3).
class Shot1 : public Gauss02
{
public:
    // A trail name that is not registered leaves the shot without a trail.
    Shot1(std::string_view spriteName, std::string_view particleName, float x, float y, float angle);

    void render() override;
    void process() override;
    std::string_view getClassName() const override { return "Shot1"; }

protected:
    // The bare shot: no sprite of its own yet, no trail.
    Shot1(float x, float y, float angle);
    // The named trail (or body) fired at the position; a name that is not
    // registered is fatal when it must exist, else leaves none.
    void takeTrail(std::string_view particleName, bool mustExist);
    // Trail and burst have both stopped with no live particle.
    bool isSpent() const override;
    // The burst with the explode flag; an absorber is no different.
    void landHit(AbstractEntity* target) override;
};
