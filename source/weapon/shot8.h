#pragma once

#include "modifier/modifier.h"
#include "weapon/abstractweapon.h"

#include <memory>

// A particle ball ("shot8") that bounces off the side zones of the screen
// and fades out after 10 s or where it hits. As a Modifier it can also be
// run by a modifier list: update, render and apply step the shot.
class Shot8 : public AbstractWeapon, public Modifier
{
public:
    Shot8();
    ~Shot8() override;

    void init(const ShotRequest* request) override;
    void update(float dt) override;
    void render() override;
    void process() override;
    void hit(AbstractEntity* target) override;
    void onAction(const std::string& id) override;
    std::string_view getClassName() const override { return "Shot8"; }

    // The Modifier side.
    void apply() override { process(); }
    bool isFinished() override { return false; }
    std::string_view getName() const override { return "modifier"; }

    hgeParticleSystem* getParticles() const { return mParticles.get(); }

protected:
    // The ball: a copy of the description's particle system fired at the
    // position; size 10 x 10.
    void takeBall(const ShotRequest* request);
    // State 1 stops the ball, state 2 waits for its particles, 3 is the end.
    void finishingStep();

    std::unique_ptr<hgeParticleSystem> mParticles;

private:
    void bounce();
};
