/*
 * Scales the amplitude by what is left of the eased progress; mFinished is set only when the value
 * is read.
 */
#include "modifier/easequintout.h"

float EaseQuintOut::getValue()
{
    const float t = progress();
    const float u = t - 1.0f;
    const float e = 1.0f + u * u * u * u * u;
    const float value = mAmplitude - e * mAmplitude;
    // Reached at about 45 % of the duration, with 5 % of the amplitude left.
    if (static_cast<double>(e) >= static_cast<double>(0.95f)) {
        mFinished = true;
    }
    return value;
}
