// Stand-in for the Mine enemy (see minerelease.h), which replaces it.

#include "standin/minerelease.h"

#include "enemy/enemy.h"
#include "hge/hgeanim.h"
#include "modifier/alphamodifier.h"
#include "resourcemanager.h"

#include <hge.h>

#include <algorithm>

namespace Standin {

// Builds the mine by hand instead of from a description file, and leaves adding it to an enemy
// list to the caller.
std::shared_ptr<AbstractEnemy> releaseMine(float x, float y)
{
    auto mine = std::make_shared<Enemy>();
    hgeAnimation* animation = ResourceManager::instance()->getAnimation("mine-round", true, true);
    // At least one, so the division below never divides by zero.
    const int frames = std::max(animation->GetFrames(), 1);
    // The frames share the texture's width: 512 px with 8 frames gives a mine 64 px wide.
    mine->mWidth = static_cast<float>(mine->mHge->Texture_GetWidth(animation->GetTexture(), true)) / frames;
    mine->mHeight = static_cast<float>(mine->mHge->Texture_GetHeight(animation->GetTexture(), true));
    animation->SetHotSpot(mine->mWidth / 2.0f, mine->mHeight / 2.0f);
    animation->Play();
    // The state slot owns the animation from here on; the fade below works on the same object.
    mine->mStateAnimations[0].reset(animation);
    // 0.4 of the longer side: 64 x 64 gives 25.6.
    mine->mRadius = std::max(mine->mWidth, mine->mHeight) / 2.5f;
    mine->mHealth = 15.0f;
    mine->mMaxHealth = 15.0f;
    mine->mHomingTarget = false;
    mine->mShell = false;
    mine->setPosition(x, y);
    // Fades in from transparent (the animation turns transparent at once).
    mine->addModifier(new AlphaModifier(animation, 300.0f, 1, false));
    return mine;
}

}  // namespace Standin
