#pragma once

#include <guichan/keylistener.hpp>
#include <guichan/mouselistener.hpp>

#include <array>
#include <memory>
#include <vector>

class BarArmor3;
class BarEnergy;
class BarShield;
class HGE;
class hgeSprite;
struct LauncherSlotFrame;
struct StatusFrame;

// The heads-up display of a mission: the shield, energy and armour bars,
// the four rocket slots, the status picture and the frame over them. It is
// no widget: the level updates and draws it from its own passes and only
// adds its mouse-listener side to the screen, so that a held left button
// drains the energy. A hit on the hull shakes all of it for a moment.
class UILevel : public gcn::KeyListener, public gcn::MouseListener
{
public:
    UILevel();
    ~UILevel() override;

    void update(float dt);
    void logic();
    void render();

    // Slots 1..4; other numbers change nothing.
    void setSlotIcon(int slot, hgeSprite* icon);
    void setSlotCount(int slot, int count);
    void selectSlot(int slot);

    // "1".."4" select a slot.
    void keyPressed(gcn::KeyEvent& keyEvent) override;
    void mousePressed(gcn::MouseEvent& mouseEvent) override;
    void mouseReleased(gcn::MouseEvent& mouseEvent) override;

    // The ship's shield ripple is this opaque.
    float getShieldAlpha() const;
    int getArmorPercent() const;
    void damageShield(float percent);
    // Moves every part by the shake offset.
    void applyShake();

    LauncherSlotFrame* getSlot(int slot) const;
    bool isLeftHeld() const { return mLeftHeld; }
    bool isRightHeld() const { return mRightHeld; }
    float getShakeX() const { return mShakeX; }
    float getShakeY() const { return mShakeY; }

    // Read and changed by the ship, the level and the bonuses.
    std::unique_ptr<BarShield> mShield;
    std::unique_ptr<BarEnergy> mEnergy;
    std::unique_ptr<BarArmor3> mArmor;
    // Seconds since the last hull hit; below 0.08 the HUD shakes.
    float mShakeClock = 0.5f;

private:
    bool mLeftHeld = false;
    bool mRightHeld = false;
    // The registered "ui-level".
    hgeSprite* mFramePicture;
    std::unique_ptr<StatusFrame> mStatus;
    std::array<std::unique_ptr<LauncherSlotFrame>, 4> mSlotFrames;
    std::vector<LauncherSlotFrame*> mSlots;
    float mShakeX = 0.0f;
    float mShakeY = 0.0f;
    HGE* mHge;
};
