/*
 * Builds the settings window from its layout element and carries the player's changes to the
 * engine and the INI file. The constructor makes the widgets by name, checks that the needed ones
 * are there and then loads the volumes. A moved slider acts on the engine at once, the check box
 * only raises a flag for the game, and the INI file is written when the back button's action
 * arrives. The difficulty takes no part in loading or saving: the switcher holds it for whoever
 * calls setDifficulty() and getDifficulty().
 */
#include "window/settingwnd.h"

#include "helper/datanumber.h"
#include "game.h"
#include "helper/stream.h"
#include "log.h"
#include "resourcemanager.h"
#include "widget/checkbox.h"
#include "widget/imagebutton.h"
#include "widget/simpleimagebutton.h"
#include "widget/slider.h"
#include "widget/switcher.h"
#include "widget/widgetfactory.h"

#include <hge.h>
#include <hgeini.h>

#include <guichan/actionevent.hpp>
#include <guichan/mouseevent.hpp>
#include <guichan/widgets/label.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

const char* const kSection = "ZARVO";
const char* const kCheckBoxId = "checkbox-fullscreen";
const char* const kBackId = "back-setting";
constexpr int kDefaultVolume = 50;

struct Difficulty
{
    const char* label;
    int value;
};

// The switcher gets its labels in this order. The values must stay 1 to the number of rows,
// because setDifficulty() checks its argument against the number of entries.
const Difficulty kDifficulties[] = {
    {"label-setting-very-easy", 5}, {"label-setting-easy", 4}, {"label-setting-normal", 3},
    {"label-setting-hard", 2},      {"label-setting-hell", 1},
};

// A layout number read as a decimal and truncated; one that is no number,
// or is beyond any screen, must not become undefined behaviour.
int truncatedNumber(const char* text)
{
    const double value = std::strtod(text, nullptr);
    // Written as a negation so that NaN, which fails every comparison, gives 0 too. "12.9" gives
    // 12 and "-3.7" gives -3.
    if (!(value > -1.0e6 && value < 1.0e6))
        return 0;
    return static_cast<int>(value);
}

ImageButton* arrowButton(const std::string& side, int x)
{
    ResourceManager* resources = ResourceManager::instance();
    auto* button = new ImageButton();
    button->setPosition(x, 0);
    button->setImage(resources->getSprite("btn-difficulty-" + side + "-default", false, true));
    button->mSpriteHover = resources->getSprite("btn-difficulty-" + side + "-hover", false, true);
    button->mSpritePressed = resources->getSprite("btn-difficulty-" + side + "-pressed", false, true);
    return button;
}

}  // namespace

SettingWnd::SettingWnd(const pugi::xml_node& element, gcn::ActionListener* listener)
{
    layOutClosed("window-setting", element);

    for (pugi::xml_node child = element.child("widget"); child; child = child.next_sibling("widget")) {
        const std::string_view name = child.attribute("name").value();
        if (name == "button") {
            // Only the button with the back id is built; another button is skipped quietly, while
            // an unknown widget name is fatal.
            if (std::string_view(child.attribute("actionEventId").value()) != kBackId)
                continue;
            mBackButton.reset(WidgetFactory::createButton(child, listener));
            // The outer listener went in when the button was created, so it hears of the click
            // before saveSettings() has run.
            mBackButton->addActionListener(this);
            mBackButton->addMouseListener(this);
            add(mBackButton.get());
        } else if (name == "label") {
            if (gcn::Label* label = mLabels.create(child))
                add(label);
        } else if (name == "slider-sound" || name == "slider-music") {
            auto& slider = name == "slider-sound" ? mSoundSlider : mMusicSlider;
            slider.reset(WidgetFactory::createSlider(child));
            slider->addActionListener(this);
            add(slider.get());
        } else if (name == "checkbox") {
            mCheckBox.reset(WidgetFactory::createCheckBox(child));
            // Selected means windowed, despite the "fullscreen" in the id; saveSettings()
            // therefore stores the opposite.
            mCheckBox->setSelected(mHge->System_GetState(HGE_WINDOWED));
            mCheckBox->setActionEventId(kCheckBoxId);
            mCheckBox->addActionListener(this);
            add(mCheckBox.get());
        } else if (name == "switcher") {
            buildSwitcher(child);
        } else {
            LOG_FATAL("unknown type for \"name\" " << DataNumber::quoted(name) << DataNumber::origin());
        }
    }
    // Must come before loadSettings(), which dereferences both sliders.
    checkLayout();
    loadSettings();
}

// Defined here, where the widget types are complete; the header only forward-declares them, and
// unique_ptr could not delete them there.
SettingWnd::~SettingWnd() = default;

void SettingWnd::buildSwitcher(const pugi::xml_node& element)
{
    mSwitcher = std::make_unique<Switcher>();
    mSwitcher->setPosition(truncatedNumber(element.attribute("x").value()),
                           truncatedNumber(element.attribute("y").value()));
    mSwitcher->setLeftButton(arrowButton("left", 0));
    for (const Difficulty& difficulty : kDifficulties)
        mSwitcher->addLabel(ResourceManager::instance()->getString(difficulty.label, true), difficulty.value);
    mSwitcher->setRightButton(arrowButton("right", 153));
    add(mSwitcher.get());
}

void SettingWnd::checkLayout() const
{
    const std::pair<bool, const char*> required[] = {
        {mSoundSlider != nullptr, "slider-sound"},
        {mMusicSlider != nullptr, "slider-music"},
        {mCheckBox != nullptr, "checkbox"},
        {mSwitcher != nullptr, "switcher"},
    };
    for (const auto& [present, name] : required) {
        if (!present)
            LOG_FATAL("The layout of window-setting has no widget \"" << name << "\"");
    }
}

// The slider is set first and the engine gets the slider's value, so the two agree. On a scale of
// 0 to 100, a stored 250 puts both at 100.
void SettingWnd::loadVolume(Slider& slider, const char* key, hgeIntState volumeState)
{
    // Held as a double to match the slider's scale bounds, since std::clamp takes three values of
    // one type.
    const double stored = mHge->Ini_GetInt(kSection, key, kDefaultVolume);
    slider.setValue(std::clamp(stored, slider.getScaleStart(), slider.getScaleEnd()));
    mHge->System_SetState(volumeState, static_cast<int>(slider.getValue()));
}

void SettingWnd::loadSettings()
{
    loadVolume(*mSoundSlider, "sound", HGE_FXVOLUME);
    loadVolume(*mMusicSlider, "music", HGE_STREAMVOLUME);
}

void SettingWnd::saveSettings()
{
    const std::pair<const char*, int> values[] = {
        {"fullscreen", mCheckBox->isSelected() ? 0 : 1},
        {"sound", static_cast<int>(mSoundSlider->getValue())},
        {"music", static_cast<int>(mMusicSlider->getValue())},
    };
    std::string error;
    for (const auto& [key, value] : values) {
        mHge->Ini_SetInt(kSection, key, value);
        // A successful write clears the last error, so the first failure is kept here before a
        // later key can wipe it.
        if (error.empty())
            error = hgeIniWriteError();
    }
    // One save, one report: in the log, and where the player looks.
    if (!error.empty())
        LOG_SHOWN_WARNING(error << ": the window mode and the volumes are not kept for the next start");
}

void SettingWnd::setDifficulty(int value)
{
    if (value <= 0 || value > static_cast<int>(mSwitcher->getEntries().size()))
        return;
    // Values run against the order of the labels (5 is the first one), so the value must be turned
    // into an index.
    mSwitcher->setCurrentIndex(mSwitcher->indexOf(value));
}

int SettingWnd::getDifficulty() const
{
    return mSwitcher->getCurrentValue();
}

void SettingWnd::logic()
{
    AppearanceWindow::logic();
    // A click flips the box by itself, but this puts it back to the engine's mode each frame until
    // the game has really switched.
    mCheckBox->setSelected(mHge->System_GetState(HGE_WINDOWED));
}

void SettingWnd::action(const gcn::ActionEvent& actionEvent)
{
    const std::string& id = actionEvent.getId();
    if (id == kCheckBoxId) {
        // The frame function switches the mode after the frame is drawn.
        Game::instance()->mToggleWindowed = true;
    } else if (id == kBackId) {
        saveSettings();
    } else if (id == "slider-sound") {
        const int volume = static_cast<int>(mSoundSlider->getValue());
        mHge->System_SetState(HGE_FXVOLUME, volume);
        // The menu's ambient loop is already playing: it must be heard at the
        // new volume at once.
        const HCHANNEL channel = Stream::instance()->getChannel("mainmenu-background");
        // Without a channel there is no loop to adjust, and the engine state set above is all that
        // changes.
        if (channel)
            mHge->Channel_SetVolume(channel, volume);
    } else if (id == "slider-music") {
        mHge->System_SetState(HGE_STREAMVOLUME, static_cast<int>(mMusicSlider->getValue()));
    }
}

void SettingWnd::mouseEntered(gcn::MouseEvent& mouseEvent)
{
    if (mouseEvent.getSource()->getActionEventId() == kBackId)
        Stream::instance()->playEffect("btn-hover");
}

gcn::Label* SettingWnd::getLabel(std::string_view id) const
{
    return mLabels.get(id);
}
