/*
 * Runs the HUD from outside calls and input events. Digit keys select a slot at once, while mouse
 * buttons just set flags; update hands the left one to the energy bar after stepping the slots and
 * that bar. While mShakeClock is below kShakeTime, update also draws new random offsets, which
 * applyShake copies into the parts before render uses them. Render order is back to front: bars,
 * status picture, frame picture, slots.
 */
#include "level/uilevel.h"

#include "hge/hgesprite.h"
#include "level/bararmor3.h"
#include "level/barenergy.h"
#include "level/barshield.h"
#include "level/launcherslotframe.h"
#include "level/statusframe.h"
#include "resourcemanager.h"

#include <guichan/key.hpp>
#include <guichan/keyevent.hpp>
#include <guichan/mouseevent.hpp>
#include <hge.h>

namespace {

constexpr float kShakeTime = 0.08f;

// One row of kSlotPlaces; its values are listed in exactly this field order, as frame, icon and
// count positions.
struct SlotPlace
{
    float frameX, frameY, iconX, iconY, countX, countY;
};

constexpr SlotPlace kSlotPlaces[4] = {
    {43, 297, 16, 270, 15, 303},
    {43, 372, 16, 345, 15, 378},
    {43, 448, 16, 421, 15, 455},
    {43, 523, 16, 496, 15, 530},
};

}  // namespace

UILevel::UILevel()
    : mFramePicture(ResourceManager::instance()->getSprite("ui-level", false, true))
{
    // Slots count from 1 but the table and array from 0, hence i + 1. mSlots borrows the pointers
    // that mSlotFrames owns.
    for (int i = 0; i < 4; ++i) {
        const SlotPlace& place = kSlotPlaces[i];
        mSlotFrames[static_cast<std::size_t>(i)] = std::make_unique<LauncherSlotFrame>(
            i + 1, place.frameX, place.frameY, place.iconX, place.iconY, place.countX, place.countY);
        mSlots.push_back(mSlotFrames[static_cast<std::size_t>(i)].get());
    }
    mShield = std::make_unique<BarShield>();
    mEnergy = std::make_unique<BarEnergy>();
    mArmor = std::make_unique<BarArmor3>();
    mStatus = std::make_unique<StatusFrame>();
    mStatus->mSprite = ResourceManager::instance()->getSprite("state-usual", false, true);
    mHge = hgeCreate(HGE_VERSION);
    // Needs the bars and the status frame to exist, since it writes through their pointers.
    applyShake();
}

UILevel::~UILevel()
{
    // Gives back the reference taken by hgeCreate in the constructor.
    mHge->Release();
}

LauncherSlotFrame* UILevel::getSlot(int slot) const
{
    for (LauncherSlotFrame* frame : mSlots) {
        if (frame->mSlot == slot)
            return frame;
    }
    // The setters rely on null here to ignore unknown slot numbers.
    return nullptr;
}

void UILevel::setSlotIcon(int slot, hgeSprite* icon)
{
    if (LauncherSlotFrame* frame = getSlot(slot))
        frame->mIcon = icon;
}

void UILevel::setSlotCount(int slot, int count)
{
    if (LauncherSlotFrame* frame = getSlot(slot))
        frame->mCount = count;
}

void UILevel::selectSlot(int slot)
{
    for (LauncherSlotFrame* frame : mSlots) {
        // The old flag is saved before it is overwritten, because the fade depends on it: going
        // from slot 2 to 3 gives slot 2 mFading 1 and slots 1 and 4 mFading 0.
        frame->mWasSelected = frame->mSelected;
        if (frame->mSlot == slot) {
            frame->mSelected = true;
            frame->mFrame->SetColor(0xFFFFFFFF);
            frame->mFrameAlpha = 255.0f;
            frame->startFlash();
            frame->mFlashScale = 1.0f;
            frame->mFading = 0;
        } else {
            frame->mSelected = false;
            frame->mFading = frame->mWasSelected ? 1 : 0;
        }
    }
}

void UILevel::keyPressed(gcn::KeyEvent& keyEvent)
{
    const int value = keyEvent.getKey().getValue();
    // Subtracting '0' turns the character into its number: '3' becomes slot 3.
    if (value >= '1' && value <= '4')
        selectSlot(value - '0');
}

void UILevel::mousePressed(gcn::MouseEvent& mouseEvent)
{
    if (mouseEvent.getButton() == gcn::MouseEvent::LEFT)
        mLeftHeld = true;
    else if (mouseEvent.getButton() == gcn::MouseEvent::RIGHT)
        mRightHeld = true;
}

void UILevel::mouseReleased(gcn::MouseEvent& mouseEvent)
{
    if (mouseEvent.getButton() == gcn::MouseEvent::LEFT)
        mLeftHeld = false;
    else if (mouseEvent.getButton() == gcn::MouseEvent::RIGHT)
        mRightHeld = false;
}

float UILevel::getShieldAlpha() const
{
    // Scales percent to the alpha range: 50 gives 127.5.
    return 255.0f * static_cast<float>(mShield->getPercent()) / 100.0f;
}

int UILevel::getArmorPercent() const
{
    return mArmor->getPercent();
}

void UILevel::damageShield(float percent)
{
    mShield->damage(percent);
}

void UILevel::applyShake()
{
    for (BarArmo* bar : {static_cast<BarArmo*>(mShield.get()), static_cast<BarArmo*>(mEnergy.get()),
                         static_cast<BarArmo*>(mArmor.get())}) {
        bar->mDrawOffsetX = mShakeX;
        bar->mDrawOffsetY = mShakeY;
    }
    mStatus->mShakeX = mShakeX;
    mStatus->mShakeY = mShakeY;
    for (LauncherSlotFrame* frame : mSlots) {
        frame->mShakeX = mShakeX;
        frame->mShakeY = mShakeY;
    }
}

void UILevel::logic()
{
    // The slots animate in the update pass; the logic pass has nothing to do.
}

void UILevel::update(float dt)
{
    for (LauncherSlotFrame* frame : mSlots)
        frame->update(dt);

    mShield->logic();
    mEnergy->logic();
    // Copied after the bar's step: a press shows on the bar one pass later.
    mEnergy->mFiring = mLeftHeld;
    mArmor->logic();

    if (mShakeClock < kShakeTime) {
        const float signX = mHge->Random_Int(0, 1) != 0 ? 1.0f : -1.0f;
        const float signY = mHge->Random_Int(0, 1) != 0 ? 1.0f : -1.0f;
        const float sizeX = mHge->Random_Float(3.0f, 6.0f);
        const float sizeY = mHge->Random_Float(3.0f, 6.0f);
        mShakeX = signX * sizeX;
        mShakeY = signY * sizeY;
        mShakeClock += dt;
        // The pass that reaches the limit rests at zero, otherwise the last offset would stay.
        // With dt 0.03 the clock, started at 0, reads 0.03, 0.06, 0.09, and the third pass clears
        // the offsets.
        if (mShakeClock >= kShakeTime) {
            mShakeX = 0.0f;
            mShakeY = 0.0f;
        }
        applyShake();
    }
}

void UILevel::render()
{
    mShield->renderHud();
    mEnergy->renderHud();
    mArmor->renderHud();
    mStatus->mSprite->Render(mStatus->mX + mStatus->mShakeX, mStatus->mY + mStatus->mShakeY);
    mFramePicture->Render(mShakeX + 2.0f, mShakeY - 5.0f);
    for (LauncherSlotFrame* frame : mSlots)
        frame->render();
}
