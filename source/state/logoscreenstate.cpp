/*
 * Shows one sprite centred on the screen and then hands over to the state that makeNextState()
 * supplies. The constructor loads the resources, registers the listeners and starts a three-second
 * timer. A key, a click and the timer all end in advance(), which does nothing until the fade-in
 * has finished. A subclass gives the resource file, the sprite name and the next state.
 */
#include "state/logoscreenstate.h"

#include "game.h"
#include "hge/hgesprite.h"
#include "modifier/timermodifier.h"
#include "resourcemanager.h"

#include <guichan/gui.hpp>
#include <guichan/widgets/container.hpp>

namespace {

const char* const kNextState = "next-state";

}  // namespace

LogoScreenState::LogoScreenState(const char* resourceFile, const char* spriteName)
    : mResourceFile(resourceFile)
{
    ResourceManager* resources = ResourceManager::instance();
    resources->load(mResourceFile);
    mLogo = resources->getSprite(spriteName, false, true);
    mGui->addGlobalKeyListener(this);
    const Game* game = Game::instance();
    // Half of the space left over: a 1024 wide screen and a 400 wide logo give 312.
    mLogoX = (game->mWidth - mLogo->GetWidth()) / 2.0f;
    mLogoY = (game->mHeight - mLogo->GetHeight()) / 2.0f;
    addModifier(new TimerModifier(kNextState, this, 3.0f));
    mClickArea = addClickArea(this);
    Game::instance()->addTransitionListener(this);
}

LogoScreenState::~LogoScreenState()
{
    // Takes back the constructor's registrations, so that no listener list keeps a pointer to a
    // deleted state.
    mGui->removeGlobalKeyListener(this);
    Game::instance()->removeTransitionListener(this);
    ResourceManager::instance()->unload(mResourceFile);
    delete mClickArea;
}

void LogoScreenState::keyPressed(gcn::KeyEvent& keyEvent)
{
    advance();
}

void LogoScreenState::mousePressed(gcn::MouseEvent& mouseEvent)
{
    advance();
}

void LogoScreenState::onAction(const std::string& name)
{
    if (name == kNextState) {
        advance();
    }
}

void LogoScreenState::onTransitionInFinished()
{
    mFadeInDone = true;
}

void LogoScreenState::advance()
{
    if (!mFadeInDone) {
        return;
    }
    leaveFor(0.5f, 0.5f, [this] {
        removeModifierById(kNextState);
        return makeNextState();
    });
}

void LogoScreenState::update(float dt)
{
    updateModifiers(dt);
}

void LogoScreenState::render()
{
    mLogo->Render(mLogoX, mLogoY);
    mGui->draw();
}

void LogoScreenState::logic()
{
    mGui->logic();
    processModifiers();
}
