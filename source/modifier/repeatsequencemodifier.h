#pragma once

#include "modifier/sequencemodifier.h"

// Runs its children one after another, over and over: after each pass every
// child is rewound and the first one started again. A negative repeat count
// repeats forever; without children it ends at once.
class RepeatSequenceModifier : public SequenceModifier
{
public:
    RepeatSequenceModifier() = default;

    void update(float dt) override;
    void apply() override;
    bool isFinished() override;

    void setRepeatCount(int count) { mRepeatCount = count; }
    int getLoopsDone() const { return mLoopsDone; }

private:
    bool done() const;

    int mRepeatCount = -1;
    int mLoopsDone = 0;
    std::size_t mIndex = 0;
};
