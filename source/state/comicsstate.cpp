/*
 * Keeps a stack of pictures as entities and turns them one at a time. Enter, Space and clicks end
 * in nextPicture(), which only starts a fade on the top entity; when the fade reports back through
 * onAction(), that entity is removed or, if it is the last, the state leaves for the main menu.
 * The back of mEntities is the picture on top, so both methods act on the same one.
 */
#include "state/comicsstate.h"

#include "entity/entity.h"
#include "resourcemanager.h"
#include "state/stateroutes.h"

#include <guichan/gui.hpp>
#include <guichan/key.hpp>
#include <guichan/keyevent.hpp>
#include <guichan/widgets/container.hpp>

namespace {

const char* const kResourceFile = "data\\config\\comics-state-resources.xml";
const char* const kNextPicture = "next-picture";
// Alpha units per second: a picture fades away in about a third of a second.
constexpr float kPictureFadeSpeed = 800.0f;

}  // namespace

ComicsState::ComicsState()
{
    mStateName = "ComicsState";
    ResourceManager::instance()->load(kResourceFile);
    mGui->addGlobalKeyListener(this);
    mClickArea = addClickArea(this);
}

ComicsState::~ComicsState()
{
    ResourceManager::instance()->unload(kResourceFile);
    mGui->removeGlobalKeyListener(this);
    delete mClickArea;
}

void ComicsState::enter()
{
    // The list is the drawing order: the first page is drawn last, on top.
    for (const char* name : {"comics-3", "comics-2", "comics-1"}) {
        auto* picture = new Entity();
        picture->mName = name;
        picture->setSprite(ResourceManager::instance()->getSprite(name, true, true));
        addEntity(picture);
    }
}

void ComicsState::update(float dt)
{
    updateModifiers(dt);
    updateEntities(dt);
}

void ComicsState::logic()
{
    mGui->logic();
    processEntities();
}

void ComicsState::render()
{
    mGui->draw();
    renderEntities();
}

void ComicsState::keyPressed(gcn::KeyEvent& keyEvent)
{
    const int key = keyEvent.getKey().getValue();
    if (key == gcn::Key::ESCAPE) {
        leaveForMainMenu(0.4f);
    } else if (key == gcn::Key::ENTER || key == gcn::Key::SPACE) {
        nextPicture();
    }
}

void ComicsState::mousePressed(gcn::MouseEvent& mouseEvent)
{
    nextPicture();
}

void ComicsState::nextPicture()
{
    // Leaving, the comics turn no more pages.
    if (isLeaving()) {
        return;
    }
    // With no picture left there is nothing to fade, and back() on an empty list is undefined, so
    // the input is treated as Escape.
    if (mEntities.empty()) {
        gcn::KeyEvent escape(nullptr, false, false, false, false, gcn::KeyEvent::PRESSED, false,
                             gcn::Key(gcn::Key::ESCAPE));
        keyPressed(escape);
        return;
    }
    auto* top = static_cast<Entity*>(mEntities.back());
    // The id marks a fade already running: a second click during it adds no second modifier, whose
    // event would take away a further page.
    if (!top->findModifierById(kNextPicture)) {
        top->addAlphaModifier(top->getSprite(), kPictureFadeSpeed, -1, this, kNextPicture);
    }
}

void ComicsState::onAction(const std::string& name)
{
    if (name != kNextPicture) {
        return;
    }
    // With three pictures the first two fades each remove one; the last picture stays in the list
    // while the state leaves.
    if (mEntities.size() > 1) {
        removeEntityByName(mEntities.back()->mName);
    } else {
        leaveForMainMenu(0.5f);
    }
}

void ComicsState::leaveForMainMenu(float fadeOutSeconds)
{
    leaveFor(0.7f, fadeOutSeconds, makeMainMenuState);
}
