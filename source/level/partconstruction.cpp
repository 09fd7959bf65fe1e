/*
 * Draws a ground piece about its centre, with the hot spot and flips set once at construction.
 */
#include "level/partconstruction.h"

#include "helper/utilsgeometry.h"
#include "hge/hgesprite.h"
#include "level/backdrop.h"

#include <algorithm>

PartConstruction::PartConstruction(std::unique_ptr<hgeSprite> sprite, bool flipHorizontal, bool flipVertical)
    : mSprite(std::move(sprite))
    , mFlipHorizontal(flipHorizontal)
    , mFlipVertical(flipVertical)
{
    Backdrop::takeTextureSize(*this, *mSprite);
    // Halved as integers to land on a whole pixel: a width of 65 gives 32, not 32.5.
    mSprite->SetHotSpot(static_cast<float>(static_cast<int>(mWidth) / 2),
                        static_cast<float>(static_cast<int>(mHeight) / 2));
    mSprite->SetFlip(flipHorizontal, flipVertical, false);
}

PartConstruction::~PartConstruction() = default;

float PartConstruction::getReach() const
{
    return std::max(mWidth, mHeight) / 2.0f;
}

void PartConstruction::render()
{
    // Not yet come down to the screen.
    if (mY <= -std::max(mWidth, mHeight))
        return;
    mSprite->RenderEx(mX, mY, Utils::toRadians(mAngle), 1.0f);
}
