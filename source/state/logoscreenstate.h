#pragma once

#include "modifier/appearancelistener.h"
#include "modifier/modifiable.h"
#include "state/basestate.h"
#include "state/transitionlistener.h"

#include <guichan/mouselistener.hpp>

#include <string>

class hgeSprite;

// A logo centred on a black screen. Once the fade-in has finished, a key, a
// click or three seconds move on to the next screen, exactly once.
class LogoScreenState : public BaseState,
                        public AppearanceListener,
                        public Modifiable,
                        public gcn::MouseListener,
                        public TransitionListener
{
public:
    ~LogoScreenState() override;

    void keyPressed(gcn::KeyEvent& keyEvent) override;
    void enter() override {}
    void leave() override {}
    void update(float dt) override;
    void render() override;
    void logic() override;

    void mousePressed(gcn::MouseEvent& mouseEvent) override;
    void onAction(const std::string& name) override;
    void onTransitionInFinished() override;

    bool isFadeInDone() const { return mFadeInDone; }

protected:
    // Loads the resource file that holds the logo sprite.
    LogoScreenState(const char* resourceFile, const char* spriteName);

    // The screen that follows this one.
    virtual BaseState* makeNextState() = 0;

    void advance();

    hgeSprite* mLogo;
    float mLogoX;
    float mLogoY;
    bool mFadeInDone = false;
    gcn::Container* mClickArea;

private:
    const char* mResourceFile;
};
