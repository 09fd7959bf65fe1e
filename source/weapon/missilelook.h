#pragma once

#include <memory>
#include <string_view>

class AbstractEntity;
class hgeAnimation;
class hgeParticleSystem;

// Pieces that the missiles and shots share: taking their animations and
// particle systems from the resource manager and reading a particle
// system's finishing state.
namespace MissileLook {

// A started copy of the named animation (it must exist). The owner's size
// becomes one frame of the image (texture width / frames by texture
// height); the hot spot goes to (hotX, height / 2 + hotYShift).
std::unique_ptr<hgeAnimation> takeAnimation(AbstractEntity& owner, std::string_view name, float hotX,
                                            float hotYShift = 0.0f);
// The same for an animation that may be missing: null, owner untouched.
std::unique_ptr<hgeAnimation> findAnimation(AbstractEntity& owner, std::string_view name, float hotX,
                                            float hotYShift = 0.0f);
// A copy of the named particle system (it must exist), fired at (x, y).
std::unique_ptr<hgeParticleSystem> fireParticles(std::string_view name, float x, float y);
// The same for a system that may be missing: null.
std::unique_ptr<hgeParticleSystem> findParticles(std::string_view name, float x, float y);

// No live particle and an age below the bound (a stopped system is -2, an
// endless running one -1).
bool isSpent(const hgeParticleSystem& particles, float ageBelow);
// Absent, or spent as above.
inline bool isSpentOrAbsent(const hgeParticleSystem* particles, float ageBelow)
{
    return !particles || isSpent(*particles, ageBelow);
}

}  // namespace MissileLook
