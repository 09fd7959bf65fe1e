#pragma once

#include "state/basestate.h"
#include "state/transitionlistener.h"

// The empty last screen: when the fade-out that leads to it has finished it
// asks the Game to quit, which ends the engine loop after that frame.
class ExitGameState : public BaseState, public TransitionListener
{
public:
    ExitGameState();
    ~ExitGameState() override;

    void enter() override;
    void leave() override {}
    void update(float dt) override {}
    void render() override {}
    void logic() override {}

    void onTransitionOutFinished() override;
};
