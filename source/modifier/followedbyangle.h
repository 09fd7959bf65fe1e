#pragma once

#include "modifier/modifier.h"

#include <memory>

class AbstractEntity;

// Moves the target along an angle that its creator keeps changing (or along
// the target's own angle when there is none), at the target's speed. Never
// ends by itself.
class FollowedByAngle : public Modifier
{
public:
    // Takes ownership of the angle (may be null).
    FollowedByAngle(AbstractEntity* target, float* angle);

    void update(float dt) override;
    std::string_view getName() const override { return "followedbyangle"; }

    float* getAngleSource() const { return mAngle.get(); }

private:
    std::unique_ptr<float> mAngle;
    AbstractEntity* mTarget;
};
