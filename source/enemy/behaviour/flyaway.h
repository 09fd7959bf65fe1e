#pragma once

#include "enemy/behaviour/behaviour.h"

#include <memory>

class hgeParticleSystem;

// Sends the owner off fast along its angle (straight down) with an engine
// trail, playing one of its animations once. It never finishes: the owner
// goes once it has left the screen.
class FlyAway : public Behaviour
{
public:
    // The animation belongs to the owner; it plays from the given frame.
    FlyAway(AbstractEnemy* owner, hgeAnimation* animation, int startFrame);
    ~FlyAway() override;

    void update(float dt) override;
    void render() override;
    void apply() override;
    bool isFinished() override { return false; }
    // State 4, speed 750, the trail lit.
    void start() override;

    hgeParticleSystem* trail() const { return mTrail.get(); }

protected:
    // Lights the trail 30 px above the owner.
    void lightTrail();

    std::unique_ptr<hgeParticleSystem> mTrail;
};
