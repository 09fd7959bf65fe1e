#pragma once

#include "modifier/rotationmodifier.h"

// Swings the target back and forth by the swing size; with the default two
// swings it turns out and back, then reports (from update) and ends.
class RotationLimitModifier : public RotationModifier
{
public:
    RotationLimitModifier(AbstractEntity* target, float degreesPerSecond, float swingDegrees);

    void update(float dt) override;
    bool isFinished() override;
    void restart() override;
    std::string_view getName() const override { return "rotationlimitmodifier"; }

    // A negative count swings without end.
    void setSwingCount(int count) { mSwingCount = count; }
    int getSwingsDone() const { return mSwingsDone; }

private:
    float mSwingSize;
    float mAccumulated = 0.0f;
    int mSwingCount = 2;
    int mSwingsDone = 0;
};
