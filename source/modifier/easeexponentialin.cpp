/*
 * Doubles with each tenth of the duration: 1 at the start, 1024 at its end.
 */
#include "modifier/easeexponentialin.h"

#include <cmath>

float EaseExponentialIn::getValue()
{
    return std::pow(2.0f, 10.0f * progress());
}
