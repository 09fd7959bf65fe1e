#pragma once

#include "modifier/appearancelistener.h"
#include "modifier/modifiable.h"
#include "state/basestate.h"

#include <guichan/mouselistener.hpp>

#include <array>
#include <memory>
#include <string>

class AboutAppearance;
class Entity;

// The closing scene after the final battle: the ship flies away from the
// earth into the distance, meteorites streak across the screen, the music
// "end" plays and the credits fade in. Escape or a click returns to the
// publisher's logo, once.
class EndingState : public BaseState, public AppearanceListener, public Modifiable, public gcn::MouseListener
{
public:
    static constexpr int kMeteorites = 3;

    EndingState();
    ~EndingState() override;

    void keyPressed(gcn::KeyEvent& keyEvent) override;
    void enter() override;
    void leave() override {}
    void update(float dt) override;
    void render() override;
    void logic() override;

    void mousePressed(gcn::MouseEvent& mouseEvent) override;
    void onAction(const std::string& name) override;

    const Entity* getShip() const { return mShip.get(); }
    const Entity* getMeteorite(int index) const { return mMeteorites[index].get(); }
    const AboutAppearance* getCredits() const { return mCredits.get(); }

private:
    void launchMeteorite(int index);
    void rearmMeteorite(int index);

    std::unique_ptr<Entity> mShip;
    std::unique_ptr<Entity> mBackdrop;
    std::unique_ptr<Entity> mEarth;
    std::unique_ptr<AboutAppearance> mCredits;
    std::array<std::unique_ptr<Entity>, kMeteorites> mMeteorites;
    std::unique_ptr<gcn::Container> mClickArea;
    bool mEntered = false;
};
