/*
 * Fills and queries an enemy's map from state number to animation, which owns the animations it
 * holds.
 */
#include "enemy/stateanimations.h"

#include "enemy/abstractenemy.h"
#include "hge/hgeanim.h"
#include "resourcemanager.h"

#include <hge.h>

namespace StateAnimations {

void load(AbstractEnemy& enemy, const std::string& base, std::initializer_list<StateAnimation> table)
{
    for (const StateAnimation& row : table) {
        hgeAnimation* animation = ResourceManager::instance()->getAnimation(base + row.suffix, true, true);
        if (row.firstFrame >= 0)
            animation->SetFrame(row.firstFrame);
        // The map takes ownership; if two rows name the same state, the later one replaces and
        // deletes the earlier.
        enemy.mStateAnimations[row.state].reset(animation);
    }
}

hgeAnimation* find(const AbstractEnemy& enemy, int state)
{
    const auto found = enemy.mStateAnimations.find(state);
    // The pointer is borrowed and is valid only until the state's animation is replaced.
    return found == enemy.mStateAnimations.end() ? nullptr : found->second.get();
}

void setHotSpots(AbstractEnemy& enemy, float x, float y)
{
    for (auto& [state, animation] : enemy.mStateAnimations)
        animation->SetHotSpot(x, y);
}

void imageSize(const hgeAnimation& animation, bool perFrame, float& width, float& height)
{
    HGE* hge = hgeCreate(HGE_VERSION);
    const HTEXTURE texture = animation.GetTexture();
    // True asks for the image's original size, not that of the possibly larger texture holding it.
    width = static_cast<float>(hge->Texture_GetWidth(texture, true));
    height = static_cast<float>(hge->Texture_GetHeight(texture, true));
    hge->Release();
    // A strip 512 wide with 8 frames gives 64; the check on the count avoids dividing by zero.
    if (perFrame && animation.GetFrames() > 0)
        width /= static_cast<float>(animation.GetFrames());
}

}  // namespace StateAnimations
