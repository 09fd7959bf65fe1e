#pragma once

#include "modifier/easefunction.h"
#include "modifier/movemodifier.h"

#include <memory>

// A move along a heading whose speed is the value of an ease curve; it ends
// when the curve says so.
class MoveModifierEase : public MoveModifier
{
public:
    // Takes ownership of the ease.
    MoveModifierEase(AbstractEntity* target, EaseFunction* ease, float heading);

    void update(float dt) override;
    bool isFinished() override;

    EaseFunction* getEase() const { return mEase.get(); }

private:
    std::unique_ptr<EaseFunction> mEase;
};
