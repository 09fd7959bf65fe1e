#pragma once

#include "widget/appearancewindow.h"
#include "window/layoutlabels.h"

#include <hge.h>

#include <guichan/actionlistener.hpp>

#include <array>
#include <memory>
#include <string_view>

namespace gcn {
class Label;
}

namespace pugi {
class xml_node;
}

class CheckBox;
class SimpleImageButton;
class Slider;
class Switcher;

// The main menu's settings: effects and music volume, windowed or full
// screen, and the difficulty, laid out from the "setting" element of
// menu.xml. Volumes and the window mode live in the engine's INI file
// (settings.ini, section "ZARVO"); the difficulty belongs to the profile and
// the main menu sets and reads it here.
class SettingWnd : public AppearanceWindow, public gcn::ActionListener
{
public:
    // The label ids of the layout, in slot order.
    static constexpr std::array<std::string_view, 4> kLabelIds = {"sound", "music", "difficulty", "fullscreen"};

    // The layout must hold both sliders, the check box and the switcher; a
    // missing one, or a widget of an unknown name, ends the program. The
    // back button's action reaches the listener before the window.
    SettingWnd(const pugi::xml_node& element, gcn::ActionListener* listener);
    ~SettingWnd() override;

    // Sliders and engine volumes from the INI file (50 when missing).
    void loadSettings();
    void saveSettings();

    // A difficulty value of the switcher's labels (5 very easy to 1 hell);
    // others are ignored.
    void setDifficulty(int value);
    int getDifficulty() const;

    // Also while hidden: the check box always shows the mode in force.
    void logic() override;
    void action(const gcn::ActionEvent& actionEvent) override;
    void mouseEntered(gcn::MouseEvent& mouseEvent) override;

    gcn::Label* getLabel(std::string_view id) const;
    Slider* getSoundSlider() const { return mSoundSlider.get(); }
    Slider* getMusicSlider() const { return mMusicSlider.get(); }
    CheckBox* getCheckBox() const { return mCheckBox.get(); }
    Switcher* getSwitcher() const { return mSwitcher.get(); }
    SimpleImageButton* getBackButton() const { return mBackButton.get(); }

private:
    void buildSwitcher(const pugi::xml_node& element);
    // A missing widget would only show as a crash much later.
    void checkLayout() const;
    // The slider at its INI value, limited to its scale; the engine's volume
    // follows.
    void loadVolume(Slider& slider, const char* key, hgeIntState volumeState);

    LayoutLabels<kLabelIds.size()> mLabels{kLabelIds};
    std::unique_ptr<Slider> mSoundSlider;
    std::unique_ptr<Slider> mMusicSlider;
    std::unique_ptr<CheckBox> mCheckBox;
    std::unique_ptr<Switcher> mSwitcher;
    std::unique_ptr<SimpleImageButton> mBackButton;
};
