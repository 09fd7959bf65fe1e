#pragma once

#include "weapon/gauss01.h"

// The gauss-02 shot, and the base of gauss-03, vulcan-03 and the common
// enemy shots. Where it hits it bursts and leaves a slowly growing damage
// ring (a WaveWeaponSlow) that joins the player's shots. Its finishing
// phases wait for its trail and burst; finished means state 3.
class Gauss02 : public Gauss01
{
public:
    Gauss02(float x, float y, float angle);

    void update(float dt) override;
    void render() override;
    void process() override;
    void hit(AbstractEntity* target) override;
    bool isFinished() override { return mState == kFinished; }
    std::string_view getClassName() const override { return "Gauss02"; }

    const ShotParticles& getTrail() const { return mTrail; }

    // Degrees per second of the sprite's spin.
    float mSpinRate = 700.0f;

protected:
    // The ring a hit leaves.
    struct Blast
    {
        const char* sprite;
        float alpha;
        float fade;
        float growth;
        float damage;
    };

    virtual const Blast& blast() const;
    // Queues the ring at the shot's position in the pending player shots.
    void releaseBlast();

    // A trail or, for gauss-03, the glowing body; none for Gauss02 itself.
    ShotParticles mTrail;
};
