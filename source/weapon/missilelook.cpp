/*
 * Hands out animations and particle systems that are already running, owned by the caller through
 * unique_ptr. The take and fire functions dereference the result at once and so need an existing
 * name, while the find functions pass a null back. Both animation functions share fitToFrame(),
 * which also writes the owner's size.
 */
#include "weapon/missilelook.h"
#include "weapon/shotparticles.h"

#include "entity/abstractentity.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "resourcemanager.h"

#include <hge.h>

namespace MissileLook {

namespace {

void fitToFrame(AbstractEntity& owner, hgeAnimation& animation, float hotX, float hotYShift)
{
    const HTEXTURE texture = animation.GetTexture();
    // Guards the division below against a frame count of zero.
    const int frames = animation.GetFrames() > 0 ? animation.GetFrames() : 1;
    // Assumes that the frames lie in a single row: an image 256 wide with 8 frames makes the owner
    // 32 wide. Passing true asks HGE for the size of the original image, not of the texture, which
    // may be padded.
    owner.mWidth = static_cast<float>(owner.mHge->Texture_GetWidth(texture, true)) / static_cast<float>(frames);
    owner.mHeight = static_cast<float>(owner.mHge->Texture_GetHeight(texture, true));
    // Uses the height set just above: 64 with a shift of 0 puts the hot spot at y 32.
    animation.SetHotSpot(hotX, owner.mHeight / 2.0f + hotYShift);
    animation.Play();
}

}  // namespace

std::unique_ptr<hgeAnimation> takeAnimation(AbstractEntity& owner, std::string_view name, float hotX,
                                            float hotYShift)
{
    std::unique_ptr<hgeAnimation> animation(ResourceManager::instance()->getAnimation(name, true, true));
    fitToFrame(owner, *animation, hotX, hotYShift);
    return animation;
}

std::unique_ptr<hgeAnimation> findAnimation(AbstractEntity& owner, std::string_view name, float hotX,
                                            float hotYShift)
{
    // The last argument differs from takeAnimation(): here a missing name is an accepted outcome,
    // so the result is tested before use.
    std::unique_ptr<hgeAnimation> animation(ResourceManager::instance()->getAnimation(name, true, false));
    if (animation)
        fitToFrame(owner, *animation, hotX, hotYShift);
    return animation;
}

std::unique_ptr<hgeParticleSystem> fireParticles(std::string_view name, float x, float y)
{
    std::unique_ptr<hgeParticleSystem> particles(ResourceManager::instance()->getParticle(name, true, true));
    particles->FireAt(x, y);
    return particles;
}

std::unique_ptr<hgeParticleSystem> findParticles(std::string_view name, float x, float y)
{
    std::unique_ptr<hgeParticleSystem> particles(ResourceManager::instance()->getParticle(name, true, false));
    if (particles)
        particles->FireAt(x, y);
    return particles;
}

// Both conditions come from the one system, so a stopped trail still counts as unspent while
// particles remain alive.
bool isSpent(const hgeParticleSystem& particles, float ageBelow)
{
    return ShotParticles::isSpent(particles.GetAge(), particles.GetParticlesAlive(), ageBelow);
}

}  // namespace MissileLook
