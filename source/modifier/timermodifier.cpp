/*
 * Counts update steps up to a duration; once that is reached, the finish check reports the event,
 * and every further check reports it again.
 */
#include "modifier/timermodifier.h"

TimerModifier::TimerModifier(const std::string& id, AppearanceListener* listener, float seconds)
    : mDuration(seconds)
{
    mTypeName = id;
    mId = id;
    mListener = listener;
}

TimerModifier::TimerModifier(float seconds)
    : mDuration(seconds)
{
}

void TimerModifier::update(float dt)
{
    if (mElapsed < mDuration) {
        mElapsed += dt;
    }
}

bool TimerModifier::isFinished()
{
    if (mElapsed < mDuration) {
        return false;
    }
    reportArgs(mTypeName);
    return true;
}
