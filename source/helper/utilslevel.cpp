#include "helper/utilslevel.h"

namespace Utils {

StartOffsetPlacement advanceByStartOffset(float initial, float speed, float firstDelay,
                                          float height, float pause, float startOffset)
{
    StartOffsetPlacement placement;
    if (firstDelay >= startOffset) {
        placement.position = initial;
        placement.wait = firstDelay - startOffset;
        return placement;
    }
    float d = startOffset - firstDelay;
    // One crossing covers the object and the 768 pixels of the screen.
    const float crossing = (height + 768.0f) / speed;
    // Bounded: a level never starts more than a few crossings late, and a
    // speed of 0 or below must not loop for ever.
    for (int i = 0; i < 20; ++i) {
        if (d <= crossing) {
            placement.position = d * speed;
            return placement;
        }
        d -= crossing;
        // The pause is only compared with what is left, never taken off it.
        if (d <= pause) {
            placement.position = initial;
            placement.wait = pause - d;
            return placement;
        }
    }
    return StartOffsetPlacement{};
}

}  // namespace Utils
