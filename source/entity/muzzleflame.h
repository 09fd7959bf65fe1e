#pragma once

#include <memory>

class EntityScalable;

// The short flame at a gun's muzzle: an own playing copy of
// "tank-flame-small" with its root at (x, y), turned by the angle, stretched
// by the two scales and fading out from opaque at fadeSpeed alpha steps per
// second. It stays where it is made unless its owner moves it.
std::unique_ptr<EntityScalable> makeMuzzleFlame(float x, float y, float angle, float fadeSpeed, float scaleH,
                                                float scaleV);
