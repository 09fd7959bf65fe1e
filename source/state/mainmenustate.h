#pragma once

#include "helper/profilelistener.h"
#include "helper/shipstate.h"
#include "modifier/appearancelistener.h"
#include "modifier/modifiable.h"
#include "state/basestate.h"
#include "state/transitionlistener.h"

#include <guichan/mouselistener.hpp>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gcn {
class Label;
class Widget;
}  // namespace gcn

namespace pugi {
class xml_node;
}

class AboutWnd;
class AbstractEntity;
class Animation;
class Appearance;
class AppearanceWindow;
class EjectButton;
class Oscillograph;
class PlanShip;
class Profile;
class ProfileWnd;
class SettingWnd;
class Shine;
class hgeAnimation;
class hgeParticleSystem;
class hgeSprite;

// The main menu: an animated space backdrop under the menu panel, the five
// buttons (profile, settings, new game, about, eject), the pilot's greeting
// and the profile, settings and about windows, which fly open out of their
// icon spots and back into them. Built from menu.xml ("main"),
// pure-space.xml, menu-resource.xml and stream-menu.xml when entered.
class MainMenuState : public BaseState,
                      public TransitionListener,
                      public AppearanceListener,
                      public ProfileListener,
                      public gcn::MouseListener,
                      public Modifiable
{
public:
    // The ship the briefing hands back when the player leaves it; it is
    // stored in the current profile when the menu is built (money -1: none).
    explicit MainMenuState(std::optional<ShipState> result = std::nullopt);
    ~MainMenuState() override;

    void enter() override;
    void leave() override;
    void update(float dt) override;
    void render() override;
    void logic() override;
    void keyPressed(gcn::KeyEvent& keyEvent) override;
    void action(const gcn::ActionEvent& actionEvent) override;

    void mouseEntered(gcn::MouseEvent& mouseEvent) override;

    void onAction(const std::string& name) override;

    void onProfileSelected(Profile* profile, gcn::Widget* window) override;
    void onProfileCleared() override;

    // Leaves for the briefing with the current profile's ship; without a
    // profile the pilot window opens instead. Whether the briefing was asked
    // for.
    bool startNewGame();

    Profile* getCurrentProfile() const { return mCurrentProfile; }
    // The briefing's result until the menu has stored it.
    const std::optional<ShipState>& getResult() const { return mResult; }
    ProfileWnd* getProfileWindow() const { return mProfileWnd.get(); }
    SettingWnd* getSettingWindow() const { return mSettingWnd.get(); }
    AboutWnd* getAboutWindow() const { return mAboutWnd.get(); }
    gcn::Container* getInputBlocker() const { return mInputBlocker.get(); }
    Appearance* getWindowAppearance() const { return mWindowAppearance.get(); }
    EjectButton* getEjectButton() const { return mEjectButton.get(); }
    gcn::Label* getNameLabel() const { return mNameLabel.get(); }
    Animation* getRadar() const { return mRadar.get(); }
    // The backdrop in drawing order: two layers, the stars, the moon, the
    // mist, the pictures, the eight bulbs.
    const std::vector<std::unique_ptr<AbstractEntity>>& getBackground() const { return mBackground; }
    // The button of an action id ("profile", "setting", "newgame", "about",
    // "eject"), or null.
    gcn::Widget* getMenuButton(const std::string& actionId) const;

    // The windows' moves, by action id: which window, its sound, whether it
    // opens and how fast it closes.
    struct WindowAction
    {
        const char* id;
        int window;  // index into mWindows
        bool opens;
        float speed;
        float widthRate;
        float heightRate;
    };

private:
    enum WindowIndex { kSetting = 0, kProfile = 1, kAbout = 2 };

    void buildMenu();
    void readMainWidgets(const pugi::xml_node& main);
    void readButton(const pugi::xml_node& element, int x, int y);
    void readLabel(const pugi::xml_node& element, int x, int y);
    void readRadar(const pugi::xml_node& element, int x, int y);
    void readOscillograph(const pugi::xml_node& element, int x, int y);
    void readPlanShip(const pugi::xml_node& element, int x, int y);
    void readShine(const pugi::xml_node& element, int x, int y);
    void createInputBlocker();
    void storeResult();
    void loadBackdrop();
    void loadStars(const pugi::xml_node& root);
    void createBulbs();
    void setCurrentProfile(Profile* profile);
    // Whether the window's back button takes Escape now.
    bool mayGoBack(const WindowAction& entry) const;
    BaseState* makeBriefingOfPilot();
    void runWindowAction(const WindowAction& entry, bool withSound);
    void playRadarSound();
    void releaseWidgets();

    Profile* mCurrentProfile = nullptr;
    std::optional<ShipState> mResult;
    std::vector<std::unique_ptr<AbstractEntity>> mBackground;
    hgeSprite* mPanel = nullptr;
    hgeSprite* mLogo = nullptr;
    std::unique_ptr<hgeAnimation> mRadarAnimation;
    std::unique_ptr<Animation> mRadar;
    std::unique_ptr<PlanShip> mPlanShip;
    std::unique_ptr<Oscillograph> mOscillograph;
    std::unique_ptr<ProfileWnd> mProfileWnd;
    std::unique_ptr<AboutWnd> mAboutWnd;
    std::unique_ptr<Shine> mShine;
    std::unique_ptr<SettingWnd> mSettingWnd;
    hgeParticleSystem* mParticles = nullptr;
    std::unique_ptr<gcn::Container> mInputBlocker;
    std::unique_ptr<Appearance> mWindowAppearance;
    std::unique_ptr<hgeAnimation> mEjectAnimation;
    std::unique_ptr<EjectButton> mEjectButton;
    std::vector<std::unique_ptr<gcn::Widget>> mButtons;
    std::unique_ptr<gcn::Label> mGreetingLabel;
    std::unique_ptr<gcn::Label> mNameLabel;
    std::array<AppearanceWindow*, 3> mWindows{};
    bool mRadarSoundPlayed = false;
    bool mLoaded = false;
};
