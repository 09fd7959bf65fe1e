#pragma once

#include "modifier/modifier.h"

// Waits, then reports its event. Game objects schedule their own actions with
// timers named after the event, and cancel them by that name.
class TimerModifier : public Modifier
{
public:
    // Named after its event; reports it to the listener.
    TimerModifier(const std::string& id, AppearanceListener* listener, float seconds);
    // A silent wait (a pause inside a sequence).
    explicit TimerModifier(float seconds);

    void update(float dt) override;
    bool isFinished() override;
    void restart() override { mElapsed = 0.0f; }

    float getDuration() const { return mDuration; }
    void setDuration(float seconds) { mDuration = seconds; }
    float getElapsed() const { return mElapsed; }

private:
    float mDuration;
    float mElapsed = 0.0f;
};
