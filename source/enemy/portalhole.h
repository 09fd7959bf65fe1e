#pragma once

#include "entity/abstractentity.h"
#include "entity/entity.h"
#include "modifier/modifiable.h"

// The portal at the end of the final battle: a hole with a flame drawn over
// it, both centred on the portal's position, moved by the portal's own
// modifiers.
class PortalHole : public AbstractEntity, public Modifiable
{
public:
    static constexpr float kHoleScale = 2.0f;
    static constexpr float kFlameScale = 2.7f;

    // Both looks are the portal's own copies of "portal-hole" and
    // "portal-flame" (a missing one is the resource manager's fatal line).
    PortalHole();

    void update(float dt) override;
    void render() override;
    void process() override;

    const Entity& hole() const { return mHole; }
    const Entity& flame() const { return mFlame; }

private:
    Entity mHole;
    Entity mFlame;
};
