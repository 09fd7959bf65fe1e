#pragma once

// The logical screen size. Game sets it at start-up; the screen tests of the
// geometry helpers read it from here so that they need no Game.
namespace Screen {

inline int width = 1024;
inline int height = 768;

}  // namespace Screen
