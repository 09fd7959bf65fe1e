#pragma once

// A time curve whose value drives an eased move.
class EaseFunction
{
public:
    EaseFunction(float amplitude, float duration)
        : mAmplitude(amplitude)
        , mDuration(duration)
    {
    }
    virtual ~EaseFunction() = default;

    virtual void update(float dt) { mElapsed += dt; }
    virtual float getValue() = 0;

    bool isFinished() const { return mFinished; }
    float getElapsed() const { return mElapsed; }

protected:
    // Elapsed over duration; a curve without duration is at its end.
    float progress() const { return mDuration > 0.0f ? mElapsed / mDuration : 1.0f; }

    float mAmplitude;
    float mDuration;
    float mElapsed = 0.0f;
    bool mFinished = false;
};
