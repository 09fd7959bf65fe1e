#pragma once

#include "weapon/vulcan01.h"

class TimerModifier;

// The laser-02 shot: while it flies it sprays pairs of small side shots
// (Shot3) to both sides of its heading, until its first hit. Drawn unscaled.
class Laser02 : public Vulcan01
{
public:
    Laser02(float x, float y, float angle);

    void update(float dt) override;
    void render() override;
    void process() override;
    void onAction(const std::string& id) override;
    std::string_view getClassName() const override { return "Laser02"; }

protected:
    // One pair of side shots and the next timer.
    struct Spray
    {
        // Degrees to each side of the heading.
        float spread;
        // Damage of the left shot (heading - spread) and of the right one.
        float leftDamage;
        float rightDamage;
        // Seconds to the next pair.
        float period;
    };

    virtual const Spray& spray() const;
    void startDisjoint();

    // The sprite key the side shots are drawn with: the laser's own.
    std::string_view mSideSprite = "weapon-laser-02";

private:
    void sprayPair();
    // The spray timer, owned by the repeat among the modifiers.
    TimerModifier* mSprayTimer = nullptr;
    void queueSideShot(float heading, float damage);
};
