/*
 * Draws one rocket slot from its icon, count and frame, with the shake offset added to each of
 * them. Selection, icon, count and the start of a fade are set from outside; update only runs the
 * two fades, and render shows the frame while the slot is selected or still fading.
 */
#include "level/launcherslotframe.h"

#include "helper/myfont.h"
#include "hge/hgesprite.h"
#include "resourcemanager.h"

#include <hge.h>

#include <algorithm>

namespace {

constexpr DWORD kCountColour = 0xFF02FFFC;

// The caller owns the returned sprite. hgeCreate adds a reference to the engine, so Release must
// follow; the hot spot in the middle lets the flash grow evenly to all sides.
hgeSprite* centredFrameCopy()
{
    hgeSprite* sprite = ResourceManager::instance()->getSprite("frame-active", true, true);
    HGE* hge = hgeCreate(HGE_VERSION);
    sprite->SetHotSpot(static_cast<float>(hge->Texture_GetWidth(sprite->GetTexture(), true)) / 2.0f,
                       static_cast<float>(hge->Texture_GetHeight(sprite->GetTexture(), true)) / 2.0f);
    hge->Release();
    return sprite;
}

// Expects 0 to 255; the fraction is cut, so 127.5 gives 0x7FFFFFFF.
DWORD alphaColour(float alpha)
{
    return static_cast<DWORD>(static_cast<int>(alpha)) << 24 | 0xFFFFFFu;
}

}  // namespace

LauncherSlotFrame::LauncherSlotFrame(int slot, float frameX, float frameY, float iconX, float iconY, float countX,
                                     float countY)
    : mSelected(slot == 1),
      mSlot(slot),
      mFrame(centredFrameCopy()),
      mFrameX(frameX),
      mFrameY(frameY),
      mIconX(iconX),
      mIconY(iconY),
      mCountX(countX),
      mCountY(countY),
      mFont(ResourceManager::instance()->getFont("neuropol-18"))
{
}

LauncherSlotFrame::~LauncherSlotFrame() = default;

void LauncherSlotFrame::startFlash()
{
    mFlash.reset(centredFrameCopy());
    mFlashAlpha = 255.0f;
}

void LauncherSlotFrame::update(float dt)
{
    if (mFading) {
        mFrameAlpha -= mFadeSpeed * dt;
        // From 255 at 400 a second the fade takes about 0.64 seconds, and clearing mFading then
        // hides the frame unless the slot is selected.
        if (mFrameAlpha < 0.0f) {
            mFrameAlpha = 0.0f;
            mFading = 0;
        }
        mFrame->SetColor(alphaColour(mFrameAlpha));
    }
    if (mFlash) {
        mFlashScale += mFlashGrowth * dt;
        mFlashAlpha = std::max(0.0f, mFlashAlpha - mFlashFadeSpeed * dt);
        if (mFlashAlpha <= 1.0f)
            mFlash.reset();
        else
            mFlash->SetColor(alphaColour(mFlashAlpha));
    }
}

void LauncherSlotFrame::render()
{
    if (mIcon)
        mIcon->Render(mIconX + mShakeX, mIconY + mShakeY);
    if (mCount != -1) {
        // Through the font's own buffer: no text is built per frame.
        mFont->setColor(kCountColour);
        mFont->printf(mCountX + mShakeX, mCountY + mShakeY, 0, "%d", mCount);
        // The font is shared, so its colour is put back to white for the next text.
        mFont->setColor(0xFFFFFFFF);
    }
    if (mSelected || mFading)
        mFrame->Render(mFrameX + mShakeX, mFrameY + mShakeY);
    if (mFlash)
        mFlash->RenderEx(mFrameX + mShakeX, mFrameY + mShakeY, 0.0f, mFlashScale, mFlashScale);
}
