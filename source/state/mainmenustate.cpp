/*
 * Builds the menu from XML in enter() and then runs it frame by frame: update() advances movement
 * by time, logic() settles window flights and blocks or frees the menu's clicks, render() draws.
 * Button actions, and Escape while a window is open, go through action(), which looks up window
 * moves in kWindowActions and hands them to runWindowAction(). The greeting, the difficulty and
 * the briefing all depend on mCurrentProfile, so while the labels exist it is changed through
 * setCurrentProfile(). Resources must be loaded before buildMenu() and unloaded after
 * releaseWidgets(), because the widgets use their sprites.
 */
#include "state/mainmenustate.h"

#include "helper/datanumber.h"

#include "brief/itemlists.h"
#include "entity/entity.h"
#include "game.h"
#include "helper/faction.h"
#include "helper/profile.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "helper/utilsxml.h"
#include "level/background.h"
#include "level/foghor.h"
#include "level/rotateplanet.h"
#include "level/star.h"
#include "modifier/alphamodifier.h"
#include "modifier/repeatsequencemodifier.h"
#include "modifier/timermodifier.h"
#include "resourcemanager.h"
#include "appearance/expandappearance.h"
#include "appearance/minimizeappearance.h"
#include "state/exitgamestate.h"
#include "log.h"
#include "state/stateroutes.h"
#include "widget/animation.h"
#include "widget/ejectbutton.h"
#include "widget/oscillograph.h"
#include "widget/planship.h"
#include "widget/shine.h"
#include "widget/simpleimagebutton.h"
#include "widget/widgetfactory.h"
#include "window/aboutwnd.h"
#include "window/profilewnd.h"
#include "window/settingwnd.h"

#include <hge.h>
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"

#include <guichan/actionevent.hpp>
#include <guichan/gui.hpp>
#include <guichan/key.hpp>
#include <guichan/keyevent.hpp>
#include <guichan/mouseevent.hpp>
#include <guichan/widgets/button.hpp>
#include <guichan/widgets/container.hpp>
#include <guichan/widgets/label.hpp>

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

const char* const kResourceFile = "data\\config\\menu-resource.xml";
const char* const kSoundFile = "data\\config\\stream-menu.xml";
const char* const kMenuFile = "data\\config\\menu.xml";
const char* const kSpaceFile = "data\\config\\pure-space.xml";
const char* const kPlayMusic = "play";

// Opening a window, closing it, and how fast each closes (pixels a second:
// flight, width, height). The order is the one Escape walks.
constexpr MainMenuState::WindowAction kWindowActions[] = {
    {"setting", 0, true, 0, 0, 0},
    {"back-setting", 0, false, 3000.0f, 1180.0f, 1590.0f},
    {"profile", 1, true, 0, 0, 0},
    {"back-profile", 1, false, 2400.0f, 1180.0f, 1490.0f},
    {"about", 2, true, 0, 0, 0},
    {"back-about", 2, false, 3000.0f, 940.0f, 1090.0f},
};

// Null means that the id is no window move, which is how action() gets on to "eject" and
// "newgame". The pointer leads into the constant table, so it stays valid and nobody has to free
// it.
const MainMenuState::WindowAction* findWindowAction(const std::string& id)
{
    for (const auto& entry : kWindowActions) {
        if (id == entry.id) {
            return &entry;
        }
    }
    return nullptr;
}

// The bulbs of the panel's picture, in drawing order.
constexpr float kBulbs[8][2] = {{307, 247}, {462, 249}, {364, 417}, {214, 385},
                                {617, 124}, {776, 340}, {819, 339}, {865, 337}};
// Alpha units a second: 0.85 s up, 0.85 s down.
constexpr float kBulbSpeed = 300.0f;
// The frame of the radar animation that pings.
constexpr int kRadarPingFrame = 7;

}  // namespace

// The result is only kept here. It waits until buildMenu() has loaded the profiles, since
// storeResult() needs a current one to write to.
MainMenuState::MainMenuState(std::optional<ShipState> result)
    : mResult(std::move(result))
{
    mStateName = "MainMenuState";
    mGui->addGlobalKeyListener(this);
    Game::instance()->addTransitionListener(this);
}

MainMenuState::~MainMenuState()
{
    // The widgets go before the resources, because they hold sprites from the resource file.
    releaseWidgets();
    mGui->removeGlobalKeyListener(this);
    Game::instance()->removeTransitionListener(this);
    // A state that is deleted without having been entered has loaded nothing, and so must not
    // unload anything.
    if (mLoaded) {
        ResourceManager::instance()->unload(kResourceFile);
        Stream::instance()->unload(kSoundFile);
    }
}

void MainMenuState::enter()
{
    // Both files have to be loaded before buildMenu(), which fetches its sprites and animations by
    // name.
    ResourceManager::instance()->load(kResourceFile);
    Stream::instance()->load(kSoundFile);
    mLoaded = true;
    buildMenu();
    // The music starts a second later: the timer reports its name to onAction(), which plays the
    // track.
    addModifier(new TimerModifier(kPlayMusic, this, 1.0f));
}

void MainMenuState::leave()
{
    releaseWidgets();
}

// Runs from leave() and again from the destructor; the second pass finds empty pointers and does
// nothing. The order matters: users go before what they use, so the flight goes before the windows
// it moves, and the radar and eject button go before their animations.
void MainMenuState::releaseWidgets()
{
    if (mTop) {
        // A guichan container does not own its children. Clearing it first keeps it from holding
        // pointers to widgets that are deleted below.
        mTop->clear();
    }
    mWindowAppearance.reset();
    mRadar.reset();
    mRadarAnimation.reset();
    mPlanShip.reset();
    mOscillograph.reset();
    mWindows.fill(nullptr);
    mProfileWnd.reset();
    mSettingWnd.reset();
    mAboutWnd.reset();
    mShine.reset();
    mInputBlocker.reset();
    mEjectButton.reset();
    mEjectAnimation.reset();
    mButtons.clear();
    mGreetingLabel.reset();
    mNameLabel.reset();
    mBackground.clear();
    // The profile came from the profile window, which is gone by now, so the pointer must not
    // outlive it.
    mCurrentProfile = nullptr;
}

// The order in which widgets are added to mTop is their drawing order, later ones on top: the
// menu's widgets, then the input blocker, then the windows. Moving the blocker would either leave
// the menu clickable behind a window or cover the windows themselves.
void MainMenuState::buildMenu()
{
    ResourceManager* resources = ResourceManager::instance();
    mLogo = resources->getSprite("logo-zarvo");
    mPanel = resources->getSprite("template");

    const auto menu = Utils::loadXmlDocument(kMenuFile);
    const DataNumber::FileScope numbersOf(kMenuFile);
    const pugi::xml_node root = menu->child("menu");
    readMainWidgets(root.child("main"));
    createInputBlocker();

    mProfileWnd = std::make_unique<ProfileWnd>(root.child("profile"), this);
    mProfileWnd->setProfileListener(this);
    // The labels were made by readMainWidgets() above, so the pilot's name can be put in at once.
    // storeResult() has to follow, since it writes to the profile chosen here.
    setCurrentProfile(mProfileWnd->loadProfiles());
    storeResult();
    mTop->add(mProfileWnd.get());

    mSettingWnd = std::make_unique<SettingWnd>(root.child("setting"), this);
    mTop->add(mSettingWnd.get());
    // The window and the game take the same value from the profile. Without a profile both are
    // left as they are.
    if (mCurrentProfile) {
        mSettingWnd->setDifficulty(mCurrentProfile->getDifficulty());
        Game::instance()->mDifficulty = static_cast<float>(mCurrentProfile->getDifficulty());
    }

    mAboutWnd = std::make_unique<AboutWnd>(root.child("about"), this);
    mTop->add(mAboutWnd.get());
    // The order must match WindowIndex and the window numbers in kWindowActions: settings 0,
    // profile 1, about 2.
    mWindows = {mSettingWnd.get(), mProfileWnd.get(), mAboutWnd.get()};

    loadBackdrop();
}

void MainMenuState::readMainWidgets(const pugi::xml_node& main)
{
    // The kinds of widget by "name"; others make nothing.
    using Reader = void (MainMenuState::*)(const pugi::xml_node&, int, int);
    // Pairs a widget name with the member function that builds it. A new kind of widget needs a
    // reader and a row here; the loop below stays the same.
    static const std::pair<std::string_view, Reader> kReaders[] = {
        {"button", &MainMenuState::readButton},
        {"label", &MainMenuState::readLabel},
        {"radar", &MainMenuState::readRadar},
        {"oscillograph", &MainMenuState::readOscillograph},
        {"planship", &MainMenuState::readPlanShip},
        {"shine", &MainMenuState::readShine},
    };
    for (pugi::xml_node element = main.child("widget"); element; element = element.next_sibling("widget")) {
        const std::string_view name = element.attribute("name").value();
        for (const auto& [kind, read] : kReaders) {
            if (kind == name) {
                // Some widgets keep lists in x and y ("230,520,820"): their
                // first number is the position.
                (this->*read)(element, element.attribute("x").as_int(), element.attribute("y").as_int());
                break;
            }
        }
    }
}

// The action id decides what is made, and an id that is not listed here makes nothing. The eject
// button is placed with x and y, while the others are built by the factory from the whole element.
// Both kinds get this state as mouse listener, which gives them their hover sound in
// mouseEntered().
void MainMenuState::readButton(const pugi::xml_node& element, int x, int y)
{
    const std::string id = element.attribute("actionEventId").value();
    if (id == "eject") {
        // Its own copy: the button plays it.
        mEjectAnimation.reset(ResourceManager::instance()->getAnimation("eject", true));
        mEjectButton = std::make_unique<EjectButton>("eject");
        mEjectButton->setAnimation(mEjectAnimation.get());
        mEjectButton->addActionListener(this);
        mEjectButton->addMouseListener(this);
        mEjectButton->setPosition(x, y);
        mTop->add(mEjectButton.get());
    } else if (id == "profile" || id == "setting" || id == "newgame" || id == "about") {
        gcn::Widget* button = WidgetFactory::createButton(element, this);
        button->addMouseListener(this);
        // The vector owns the button from here on; mTop merely refers to it.
        mButtons.emplace_back(button);
        mTop->add(button);
    }
}

void MainMenuState::readLabel(const pugi::xml_node& element, int x, int y)
{
    const std::string text = element.attribute("text").value();
    // Points at the member that is to own the label, so both labels share the code below. A label
    // with any other text leaves it null and is skipped.
    std::unique_ptr<gcn::Label>* slot = text == "label-greeting" ? &mGreetingLabel
                                        : text == "label-noname" ? &mNameLabel
                                                                 : nullptr;
    if (slot) {
        slot->reset(WidgetFactory::createLabel(element));
        (*slot)->setPosition(x, y);
        mTop->add(slot->get());
    }
}

void MainMenuState::readRadar(const pugi::xml_node&, int x, int y)
{
    // Its own copy: the widget plays it.
    mRadarAnimation.reset(ResourceManager::instance()->getAnimation("radar", true));
    // The widget gets a bare pointer, so mRadarAnimation has to live as long as mRadar does.
    mRadar = std::make_unique<Animation>(mRadarAnimation.get());
    mRadar->setPosition(x, y);
    mTop->add(mRadar.get());
}

void MainMenuState::readOscillograph(const pugi::xml_node& element, int x, int y)
{
    mOscillograph = std::make_unique<Oscillograph>(ResourceManager::instance()->getSprite("oscillograph"));
    mOscillograph->setSpeed(DataNumber::readAny(element, "speed"));
    mOscillograph->setPosition(x, y);
    mTop->add(mOscillograph.get());
}

void MainMenuState::readPlanShip(const pugi::xml_node&, int x, int y)
{
    ResourceManager* resources = ResourceManager::instance();
    mPlanShip = std::make_unique<PlanShip>(resources->getSprite("planship"));
    mPlanShip->setShipSprite(resources->getSprite("horline"));
    mPlanShip->setMarkerSprite(resources->getSprite("verline"));
    mPlanShip->setPosition(x, y);
    mTop->add(mPlanShip.get());
}

void MainMenuState::readShine(const pugi::xml_node& element, int, int)
{
    mShine = std::make_unique<Shine>(ResourceManager::instance()->getSprite("shine"),
                                     DataNumber::readAny(element, "speedRotation"),
                                     DataNumber::readAny(element, "speedScale"),
                                     DataNumber::readAny(element, "interval"));
    // The positions are passed on as raw text because x and y may be lists here; the whole numbers
    // parsed by readMainWidgets() would keep just the first entry, which is why this reader
    // ignores them.
    mShine->setPositions(element.attribute("x").value(), element.attribute("y").value());
    mTop->add(mShine.get());
}

void MainMenuState::createInputBlocker()
{
    // Above the menu, below every window: while a window is open or flying
    // it takes the clicks that would reach the menu.
    mInputBlocker = std::make_unique<gcn::Container>();
    const Game* game = Game::instance();
    mInputBlocker->setDimension(
        gcn::Rectangle(0, 0, static_cast<int>(game->mWidth), static_cast<int>(game->mHeight)));
    // Not opaque, so the menu stays visible through it. It starts hidden, and from then on logic()
    // decides in each frame whether it is shown.
    mInputBlocker->setOpaque(false);
    mInputBlocker->setVisible(false);
    mTop->add(mInputBlocker.get());
}

// Does nothing without a result, with a result whose money is -1, or without a current profile. In
// these cases mResult is left as it was, so getResult() still returns it.
void MainMenuState::storeResult()
{
    if (!mResult || mResult->money == -1 || !mCurrentProfile) {
        return;
    }
    // The profile has to be changed before saveProfiles(), or the old ship would be written.
    mCurrentProfile->setShipState(*mResult);
    // A refused save (another game holds profile.dat, a full disk) has said
    // why; the pilot plays on with the result, which a later save may store.
    const bool stored = mProfileWnd->saveProfiles();
    LOG_INFO("main menu: result " << (stored ? "stored" : "kept in memory only, profile.dat not written") << ", level "
                                  << mResult->missionCount << ", money " << mResult->money);
    // Cleared even if the save failed, since the profile in memory already holds the result. It
    // comes after the log line, which still reads it.
    mResult.reset();
}

// Fills mBackground from back to front, as update(), logic() and render() walk it in this order.
// Anything pushed later is drawn over what is already there.
void MainMenuState::loadBackdrop()
{
    ResourceManager* resources = ResourceManager::instance();
    const auto document = Utils::loadXmlDocument(kSpaceFile);
    const DataNumber::FileScope numbersOf(kSpaceFile);
    const pugi::xml_node root = document->child("root");

    hgeSprite* layer = resources->getSprite(root.attribute("name").value());
    const float speed = DataNumber::readAny(root, "speed");
    // The true asks HGE for the height of the original picture, not that of the texture, which may
    // have been padded to a larger size.
    const float layerHeight = static_cast<float>(mHge->Texture_GetHeight(layer->GetTexture(), true));
    mBackground.push_back(std::make_unique<Background>(layer, 0.0f, 0.0f, speed));
    // The second copy sits exactly one layer height above the first, so the two join without a
    // gap: with a height of 768 they start at 0 and -768.
    mBackground.push_back(std::make_unique<Background>(layer, 0.0f, -layerHeight, speed));

    loadStars(root);

    auto moon = std::make_unique<Entity>();
    moon->setSprite(resources->getSprite("moon", true));
    // In HGE a sprite is placed and scaled about its hot spot, so the position below is where this
    // point of the picture lands, not its top left corner.
    moon->getSprite()->SetHotSpot(97.0f, 97.0f);
    moon->mX = 200.0f;
    moon->mY = 250.0f;
    moon->setScale(0.7f);
    mBackground.push_back(std::move(moon));

    mBackground.push_back(std::make_unique<FogHor>(resources->getSprite("mist"), 0.0f, 100.0f, 2.5f));

    const pugi::xml_node cosmos = root.child("cosmos");
    // Pictures are added in the order of the file, so a later one covers an earlier one. The name
    // selects the kind; a name other than the two special ones becomes a plain picture with speed
    // 0.
    for (pugi::xml_node picture = cosmos.child("picture"); picture; picture = picture.next_sibling("picture")) {
        const std::string name = picture.attribute("name").value();
        const float x = DataNumber::readAny(picture, "x");
        const float y = DataNumber::readAny(picture, "y");
        if (name == "planet") {
            mBackground.push_back(std::make_unique<RotatePlanet>(resources->getSprite("planet"), x, y,
                                                                 DataNumber::readAny(picture, "speed")));
        } else if (name == "planet-shadow") {
            auto shadow = std::make_unique<Entity>(x, y, resources->getSprite("planet-shadow", true));
            // The shadow's x and y from the file therefore refer to the point (512, 512) of its
            // picture.
            shadow->getSprite()->SetHotSpot(512.0f, 512.0f);
            mBackground.push_back(std::move(shadow));
        } else {
            mBackground.push_back(std::make_unique<Background>(resources->getSprite(name), x, y, 0.0f));
        }
    }

    createBulbs();

    const pugi::xml_node ps = cosmos.child("ps");
    // The particles are not part of mBackground. update() and render() handle them separately,
    // which lets them be drawn over the panel.
    mParticles = resources->getParticle(ps.attribute("name").value());
    mParticles->FireAt(DataNumber::readAny(ps, "x"), DataNumber::readAny(ps, "y"));
}

// Makes "quantity" stars for each star element. They share one sprite, but each draws its own
// speed from the given range and its own starting place.
void MainMenuState::loadStars(const pugi::xml_node& root)
{
    ResourceManager* resources = ResourceManager::instance();
    const float width = Game::instance()->mWidth;
    const float height = Game::instance()->mHeight;
    for (pugi::xml_node star = root.child("star"); star; star = star.next_sibling("star")) {
        const int quantity = DataNumber::readAnyInt(star, "quantity");
        if (quantity < 1) {
            continue;
        }
        hgeSprite* sprite = resources->getSprite(star.attribute("name").value());
        const float speedFrom = DataNumber::readAny(star, "speedFrom");
        const float speedTo = DataNumber::readAny(star, "speedTo");
        const float delay = DataNumber::readAny(star, "delay");
        const float interval = DataNumber::readAny(star, "interval");
        const bool slope = std::string(star.attribute("direction").value()) == "slope";
        for (int i = 0; i < quantity; ++i) {
            const float speed = mHge->Random_Float(speedFrom, speedTo);
            float x = 0.0f;
            // One sprite height above the top edge, so the star is out of sight at first.
            float y = -sprite->GetHeight();
            float heading = 90.0f;
            if (slope) {
                // An even chance picks the side. On a screen 900 wide the star starts either
                // between 600 and 900 with a heading of 100 to 135, or between 0 and 300 with a
                // heading of 45 to 85. The headings lie on either side of the 90 that straight
                // stars use.
                if (mHge->Random_Int(0, 1) == 1) {
                    x = mHge->Random_Float(2.0f * width / 3.0f, width);
                    heading = mHge->Random_Float(100.0f, 135.0f);
                } else {
                    x = mHge->Random_Float(0.0f, width / 3.0f);
                    heading = mHge->Random_Float(45.0f, 85.0f);
                }
            } else {
                x = mHge->Random_Float(0.0f, width);
                // Stars without a delay are spread over the whole height, so the sky is already
                // filled in the first frame. With a delay they start above the top edge.
                if (delay == 0.0f) {
                    y = mHge->Random_Float(0.0f, height);
                }
            }
            mBackground.push_back(std::make_unique<Star>(sprite, x, y, speed, heading, delay, interval));
        }
    }
}

void MainMenuState::createBulbs()
{
    for (const auto& place : kBulbs) {
        auto bulb = std::make_unique<Entity>(place[0], place[1], ResourceManager::instance()->getSprite("bulb", true));
        bulb->setSprite(bulb->getSprite());
        // The sequence changes the alpha of the bulb's sprite, first up and then down. One pass
        // takes about 1.7 seconds, because 255 / 300 is 0.85 in each direction.
        auto* blink = new RepeatSequenceModifier();
        blink->setRepeatCount(-1);
        blink->addModifier(new AlphaModifier(bulb->getSprite(), kBulbSpeed, 1, false));
        blink->addModifier(new AlphaModifier(bulb->getSprite(), kBulbSpeed, -1, false));
        bulb->addModifier(blink);
        mBackground.push_back(std::move(bulb));
    }
}

// Changes the pointer and the labels together, so that the greeting cannot name a pilot who is no
// longer current. Null hides both labels. Either label may be missing if menu.xml does not define
// it.
void MainMenuState::setCurrentProfile(Profile* profile)
{
    mCurrentProfile = profile;
    // The greeting names the pilot who plays: with none, nobody is greeted.
    for (gcn::Label* label : {mGreetingLabel.get(), mNameLabel.get()}) {
        if (label)
            label->setVisible(profile != nullptr);
    }
    if (profile && mNameLabel) {
        mNameLabel->setCaption(profile->getName());
        // A guichan label keeps its old size when the caption changes, so a longer name would be
        // cut off without this.
        mNameLabel->adjustSize();
    }
}

// Moves things on by dt. A window flight is advanced here but takes effect in logic(), which calls
// its apply().
void MainMenuState::update(float dt)
{
    for (const auto& entity : mBackground) {
        entity->update(dt);
    }
    if (mParticles) {
        mParticles->Update(dt);
    }
    if (mWindowAppearance) {
        mWindowAppearance->update(dt);
    }
    updateModifiers(dt);
}

void MainMenuState::logic()
{
    for (const auto& entity : mBackground) {
        entity->process();
    }
    if (mWindowAppearance) {
        mWindowAppearance->apply();
        // Tested after apply(), so the last step still reaches the window. Dropping the flight
        // here also lets the blocker test below see in this same frame that it has ended.
        if (mWindowAppearance->isFinished()) {
            mWindowAppearance.reset();
        }
    }
    // Derived rather than toggled by the flights' ends: a flight dropped for
    // another never ends, and the menu must take clicks whenever no window
    // is open or flying.
    if (mInputBlocker) {
        const bool windowShown = std::any_of(mWindows.begin(), mWindows.end(),
                                             [](const AppearanceWindow* w) { return w && w->isVisible(); });
        mInputBlocker->setVisible(windowShown || mWindowAppearance != nullptr);
    }
    playRadarSound();
    mGui->logic();
    if (mProfileWnd) {
        mProfileWnd->updateButtons();
    }
    processModifiers();
}

// The animation can stay on the ping frame for several calls, so the flag limits the sound to one
// for each visit. With frames 6, 7, 7, 8 the first 7 plays it, the second is silent, and 8 arms it
// again.
void MainMenuState::playRadarSound()
{
    if (!mRadar) {
        return;
    }
    if (mRadar->getAnimation()->GetFrame() == kRadarPingFrame) {
        if (!mRadarSoundPlayed) {
            Stream::instance()->playEffect("radar");
            mRadarSoundPlayed = true;
        }
    } else {
        mRadarSoundPlayed = false;
    }
}

// Draws from back to front: the backdrop with its bulbs, the logo, the panel, the particles, the
// window flight and finally the widgets.
void MainMenuState::render()
{
    for (const auto& entity : mBackground) {
        entity->render();
    }
    if (mLogo) {
        mLogo->Render(0.0f, 0.0f);
    }
    if (mPanel) {
        mPanel->Render(0.0f, 0.0f);
    }
    if (mParticles) {
        mParticles->Render();
    }
    if (mWindowAppearance) {
        mWindowAppearance->render();
    }
    mGui->draw();
}

void MainMenuState::keyPressed(gcn::KeyEvent& keyEvent)
{
    if (keyEvent.getKey().getValue() != gcn::Key::ESCAPE) {
        return;
    }
    // Looks at the closing rows only. The first visible window takes the key, and the return below
    // ends the search even if its back button is disabled, so Escape cannot leave the game from
    // behind a window.
    for (const auto& entry : kWindowActions) {
        if (!entry.opens && mWindows[entry.window] && mWindows[entry.window]->isVisible()) {
            // Escape is the window's back button, and does nothing while
            // that is disabled (the pilot window with no pilot left).
            if (mayGoBack(entry))
                action(gcn::ActionEvent(nullptr, entry.id));
            return;
        }
    }
    leaveFor(0.0f, 0.2f, [] { return new ExitGameState(); });
}

// The profile window is the only one that can refuse. keyPressed() has already checked that the
// window exists, so mProfileWnd is not null here.
bool MainMenuState::mayGoBack(const WindowAction& entry) const
{
    if (entry.window != kProfile)
        return true;
    // As this frame's list has it, not as the last pass left the button.
    mProfileWnd->updateButtons();
    return mProfileWnd->getBackButton()->isEnabled();
}

// Window moves are tried first, through the table, and then the two ids that have code of their
// own. Any other id is ignored.
void MainMenuState::action(const gcn::ActionEvent& actionEvent)
{
    const std::string& id = actionEvent.getId();
    if (const WindowAction* entry = findWindowAction(id)) {
        runWindowAction(*entry, true);
    } else if (id == "eject") {
        if (mSettingWnd) {
            mSettingWnd->saveSettings();
        }
        if (mEjectButton && mEjectButton->getAnimation()) {
            mEjectButton->getAnimation()->Play();
            // Has to follow Play(), which sets the animation back to its starting frame; in the
            // reverse order this choice of frame would be lost.
            mEjectButton->getAnimation()->SetFrame(1);
        }
    } else if (id == "newgame") {
        // The click sounds only if the briefing was asked for. Without a pilot, startNewGame()
        // opens the profile window, which plays its own sound.
        if (startNewGame())
            Stream::instance()->playEffect("btn-click");
    }
}

// Starts an opening or closing flight. Assigning mWindowAppearance drops a flight that is still
// running, so there is at most one at a time.
void MainMenuState::runWindowAction(const WindowAction& entry, bool withSound)
{
    AppearanceWindow* window = mWindows[entry.window];
    if (!window) {
        return;
    }
    if (withSound) {
        Stream::instance()->playEffect(entry.opens ? "open-window" : "close-window");
    }
    if (entry.opens) {
        // The window is brought up to date before it flies open: the profile window selects the
        // current pilot, and the settings window shows the difficulty that applies.
        if (entry.window == kProfile) {
            mProfileWnd->selectProfile(mCurrentProfile);
        } else if (entry.window == kSetting) {
            // Without a current profile the window shows the difficulty in
            // force.
            mSettingWnd->setDifficulty(mCurrentProfile ? mCurrentProfile->getDifficulty()
                                                       : static_cast<int>(Game::instance()->mDifficulty));
        }
        mWindowAppearance = std::make_unique<ExpandAppearance>(window, this);
        return;
    }
    // Closing the settings window is what puts the chosen difficulty into force. It goes to the
    // game at once and, if there is a pilot, into the profile, which is saved here.
    if (entry.window == kSetting) {
        const int difficulty = mSettingWnd->getDifficulty();
        Game::instance()->mDifficulty = static_cast<float>(difficulty);
        if (mCurrentProfile) {
            mCurrentProfile->setDifficulty(difficulty);
            Profile::save(*mCurrentProfile);
        }
    }
    auto minimize = std::make_unique<MinimizeAppearance>(window, this);
    // The speeds come from the table row, so "back-setting" flies at 3000 and shrinks by 1180 in
    // width and 1590 in height a second.
    minimize->setSpeed(entry.speed);
    minimize->setWidthRate(entry.widthRate);
    minimize->setHeightRate(entry.heightRate);
    mWindowAppearance = std::move(minimize);
}

void MainMenuState::mouseEntered(gcn::MouseEvent& mouseEvent)
{
    const gcn::Widget* source = mouseEvent.getSource();
    const bool eject = source && source->getActionEventId() == "eject";
    Stream::instance()->playEffect(eject ? "btn-hover-exit" : "btn-hover");
}

// Called with the name of a timer that has run out; the one started in enter() begins the music.
void MainMenuState::onAction(const std::string& name)
{
    if (name == kPlayMusic) {
        Stream::instance()->playEffect("mainmenu-background", true, true);
    }
}

void MainMenuState::onProfileSelected(Profile* profile, gcn::Widget* window)
{
    // The old pilot loses the current mark before the new one gets it, so the two are not marked
    // at the same time. Choosing the same pilot again leaves the marks alone.
    if (profile != mCurrentProfile) {
        if (mCurrentProfile) {
            mCurrentProfile->setCurrent(false);
        }
        setCurrentProfile(profile);
        profile->setCurrent(true);
    }
    // The pilot flies at the difficulty stored with the profile, not at the
    // one of the pilot before.
    if (profile) {
        Game::instance()->mDifficulty = static_cast<float>(profile->getDifficulty());
    }
    // A choice made in the profile window also closes it, without the closing sound. The result of
    // the lookup can be used unchecked, because "back-profile" is a row of the table.
    if (window && window->getId() == "window-profile") {
        runWindowAction(*findWindowAction("back-profile"), false);
    }
}

// With no current profile the greeting is hidden, and the next new game opens the profile window.
void MainMenuState::onProfileCleared()
{
    setCurrentProfile(nullptr);
}

bool MainMenuState::startNewGame()
{
    if (!mCurrentProfile) {
        // Nobody to fly: the player chooses or makes a pilot first.
        LOG_INFO("main menu: new game without a pilot, the pilot window opens");
        runWindowAction(*findWindowAction("profile"), true);
        return false;
    }
    // The briefing is made inside the lambda, so a finished campaign is not reset before
    // leaveFor() asks for the next state.
    return leaveFor(0.3f, 0.3f, [this] { return makeBriefingOfPilot(); });
}

// Needs a current profile, which startNewGame() has checked. It copies the pilot's ship, money and
// progress into a BriefingStart for the next state.
BaseState* MainMenuState::makeBriefingOfPilot()
{
    if (mCurrentProfile->isCampaignCompleted()) {
        // A finished campaign starts over: a fresh record of the same name.
        setCurrentProfile(mProfileWnd->recreateProfile(mCurrentProfile));
    }
    // Taken after the possible restart above, since that may have put another profile in place of
    // the old one.
    const Profile& profile = *mCurrentProfile;
    BriefingStart start;
    start.lists = ItemLists::fromProfile(profile);
    start.levelNumber = profile.getMissionCount();
    start.money = profile.getMoney();
    start.armourDamage = profile.getArmorDamage();
    start.repairCost = profile.getRepairPrice();
    start.faction = profile.isIndependent() ? Faction::kIndependent : "";
    // Read again from this profile, which may be the fresh one, so the game and the pilot agree
    // when the briefing starts.
    Game::instance()->mDifficulty = static_cast<float>(profile.getDifficulty());
    Property::setString("name-profile", profile.getName());
    return makeBriefing(std::move(start));
}

// The eject button has a member of its own and is not in mButtons, so it is looked up separately.
// The state keeps ownership: the pointer is good until releaseWidgets(), and before the menu is
// built the answer is null.
gcn::Widget* MainMenuState::getMenuButton(const std::string& actionId) const
{
    if (actionId == "eject") {
        return mEjectButton.get();
    }
    for (const auto& button : mButtons) {
        if (button->getActionEventId() == actionId) {
            return button.get();
        }
    }
    return nullptr;
}
