#pragma once

#include "enemy/behaviour/behaviour.h"

// Plays one of the owner's animations once (the pyramid folding out its
// wings) and finishes when it has run out; the owner shows state 3 meanwhile.
class ExpandWing : public Behaviour
{
public:
    // The animation belongs to the owner.
    ExpandWing(AbstractEnemy* owner, hgeAnimation* animation);

    void update(float dt) override;
    void render() override {}
    void apply() override {}
    bool isFinished() override;
    void start() override;
};
