/*
 * Loops over the children with its own index and leaves mCurrent at 0, so no child is deleted
 * between passes and the inherited destructor frees them all.
 */
#include "modifier/repeatsequencemodifier.h"

bool RepeatSequenceModifier::done() const
{
    return mChildren.empty() || (mRepeatCount >= 0 && mLoopsDone >= mRepeatCount);
}

void RepeatSequenceModifier::update(float dt)
{
    if (!done()) {
        mChildren[mIndex]->update(dt);
    }
}

void RepeatSequenceModifier::apply()
{
    if (done()) {
        return;
    }
    Modifier* child = mChildren[mIndex];
    if (!child->isFinished()) {
        child->apply();
        return;
    }
    ++mIndex;
    if (mIndex >= mChildren.size()) {
        ++mLoopsDone;
        mIndex = 0;
        // All are rewound before the first one starts, since each child still holds the progress
        // with which it finished.
        for (Modifier* each : mChildren) {
            each->restart();
        }
    }
    mChildren[mIndex]->start();
}

bool RepeatSequenceModifier::isFinished()
{
    return done();
}
