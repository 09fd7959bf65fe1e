#pragma once

#include "entity/entityrenderable.h"
#include "modifier/appearancelistener.h"
#include "modifier/modifiable.h"
#include "state/basestate.h"

#include <guichan/mouselistener.hpp>

#include <string>

// Three pictures stacked on one another: Enter, Space or a click fades the
// top one away and shows the next; after the last one, or on Escape at any
// time, the game moves on to the main menu.
class ComicsState : public BaseState,
                    public Modifiable,
                    public gcn::MouseListener,
                    public AppearanceListener,
                    public EntityRenderable
{
public:
    ComicsState();
    ~ComicsState() override;

    void keyPressed(gcn::KeyEvent& keyEvent) override;
    void enter() override;
    void leave() override {}
    void update(float dt) override;
    void render() override;
    void logic() override;

    void mousePressed(gcn::MouseEvent& mouseEvent) override;
    void onAction(const std::string& name) override;

    // The pictures still shown, bottom first.
    std::size_t getPictureCount() const { return mEntities.size(); }

private:
    void nextPicture();
    void leaveForMainMenu(float fadeOutSeconds);

    gcn::Container* mClickArea;
};
