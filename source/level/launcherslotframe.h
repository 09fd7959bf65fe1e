#pragma once

#include <memory>

class MyFont;
class hgeSprite;

// One of the HUD's four rocket slots: the rocket type's icon, how many are
// left, and the frame that shows which slot is selected. A newly selected
// slot flashes; the one it replaces fades out.
struct LauncherSlotFrame
{
    LauncherSlotFrame(int slot, float frameX, float frameY, float iconX, float iconY, float countX, float countY);
    ~LauncherSlotFrame();

    void update(float dt);
    void render();
    // A new flash over the frame, replacing one still running.
    void startFlash();

    bool mSelected;
    bool mWasSelected = false;
    int mFading = 0;
    int mSlot;
    // -1 shows no text.
    int mCount = -1;
    std::unique_ptr<hgeSprite> mFrame;
    std::unique_ptr<hgeSprite> mFlash;
    // The rocket type's registered icon, or null.
    hgeSprite* mIcon = nullptr;
    float mFadeSpeed = 400.0f;
    float mFrameAlpha = 255.0f;
    float mFlashGrowth = 1.0f;
    float mFlashScale = 1.0f;
    float mFlashAlpha = 255.0f;
    float mFlashFadeSpeed = 600.0f;
    float mFrameX;
    float mFrameY;
    float mIconX;
    float mIconY;
    float mCountX;
    float mCountY;
    float mShakeX = 0.0f;
    float mShakeY = 0.0f;
    // The game font "neuropol-18", found once.
    MyFont* mFont;
};
