#pragma once

#include <initializer_list>
#include <string>

class AbstractEnemy;
class hgeAnimation;

// One row of an enemy's table of state animations: the animation named
// <base><suffix> is drawn in that state, starting at firstFrame (-1: as the
// resource manager gives it).
struct StateAnimation
{
    int state;
    const char* suffix;
    int firstFrame;
};

namespace StateAnimations {

// Puts own copies of the table's animations (each must exist) into the
// enemy's state map, replacing any there.
void load(AbstractEnemy& enemy, const std::string& base, std::initializer_list<StateAnimation> table);
// The animation of the state, or null.
hgeAnimation* find(const AbstractEnemy& enemy, int state);
// Sets the hot spot of every state animation.
void setHotSpots(AbstractEnemy& enemy, float x, float y);
// The size of the animation's loaded image; with perFrame the width is that
// of one frame (the image is a strip of frames).
void imageSize(const hgeAnimation& animation, bool perFrame, float& width, float& height);

}  // namespace StateAnimations
