#pragma once

// How fast a path turns its owner: the turn spread over the flight time to
// the next point, so that the turn ends on arrival. With nothing to fly
// (distance 0) or no speed to fly it the flight takes no time: the rate is
// 0 and the caller takes the new heading at once.
inline float pathTurnRate(float turn, float distance, float speed)
{
    if (distance <= 0.0f || speed <= 0.0f)
        return 0.0f;
    return turn / (distance / speed);
}
