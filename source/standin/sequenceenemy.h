#pragma once

// Stand-in: replaced by SequenceEnemy, the director of the final battle with
// its steps, bosses and the portal. Until then it only waits for the
// mission's other enemies and waves to be gone and then finishes the
// campaign.

#include "enemy/abstractenemy.h"

// An invisible enemy outside the screen that nothing can hit, pull or
// destroy. Ten seconds in it starts ("start-enemy"); from then on, once it
// is the only enemy left and no wave is pending, it ends the campaign, once.
class SequenceEnemy : public AbstractEnemy
{
public:
    static constexpr float kStartDelay = 10.0f;

    SequenceEnemy();

    void start() override {}
    void update(float dt) override;
    void process() override;
    void render() override {}
    void hitBy(AbstractWeapon* shot) override {}
    void takeDamage(float amount) override {}
    void onBlackHole(float x, float y) override {}
    void suckIntoBlackHole(float x, float y) override {}
    void fire(float dt, WeaponList& shots) override {}
    void onAction(const std::string& name) override;

    bool isStarted() const { return mStarted; }
    bool isFinished() const { return mFinished; }

private:
    float mClock = 0.0f;
    bool mStarted = false;
    bool mFinished = false;
};
