#pragma once

#include "weapon/shot1.h"

// The particle-ball enemy shot (type "particle"): a glowing body of 10 x 10
// and no sprite. Drawn and moved as a Gauss02, finished as a Shot1.
class Shot2 : public Shot1
{
public:
    // The body must exist.
    Shot2(std::string_view particleName, float x, float y, float angle);

    void render() override;
    std::string_view getClassName() const override { return "Shot2"; }

    const ShotParticles& getBody() const { return mTrail; }
};
