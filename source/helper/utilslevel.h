#pragma once

// Schedule helpers of the running level.

namespace Utils {

// Where a background object that falls through the screen (height + 768
// pixels per crossing, then a pause) stands when the level starts late.
struct StartOffsetPlacement
{
    float reserved = 0.0f;  // always 0
    float position = 0.0f;
    float wait = 0.0f;      // seconds until it starts to move
};

// initial: the position before its first crossing; firstDelay: seconds before
// that crossing; height: the object's height; pause: the wait between two
// crossings; startOffset: the second of the level at which play begins.
StartOffsetPlacement advanceByStartOffset(float initial, float speed, float firstDelay,
                                          float height, float pause, float startOffset);

}  // namespace Utils
