#pragma once

#include "weapon/laser03child.h"

// The child of a vulcan-03 hit: flies on through the target with a trail
// that fades out after it ends.
class VulcanChild : public Laser03Child
{
public:
    VulcanChild();

    void update(float dt) override;
    void render() override;
    void process() override;
    void hit(AbstractEntity* target) override;
    std::string_view getClassName() const override { return "VulcanChild"; }

    // Given by the maker: the trail is fired where the child starts.
    ShotParticles mTrail;
};
