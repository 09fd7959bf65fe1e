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

#include <memory>

class EnemyDescription;
class WaveWatch;

namespace pugi {
class xml_node;
}

namespace Utils {

// A wave from a level file's "enemy" element. Missing texts are "", missing
// numbers 0 (also scale and radius), and so is any number that does not read
// as a finite float. Health and shot delay are scaled by the difficulty; a
// curve name is given the level folder prefix "14\"; the formation shape's
// points are loaded when a shape is named.
std::unique_ptr<EnemyDescription> readEnemyDescription(const pugi::xml_node& element);

// A number attribute of a level file: 0 when missing or not a finite float.
float readNumber(const pugi::xml_node& element, const char* name);

// Prolongs the last scheduled wave of the watched enemy type by the seconds,
// when forced or when it has at most one second left. Nothing happens without
// a running level or without such a wave.
void extendWave(WaveWatch& waves, float seconds, bool force);

}  // namespace Utils
