#pragma once

// A full-screen fade that dresses a change of state. The Game owns it from
// the change request on, advances it, draws it over the state and deletes it
// once it has finished.
class Transition
{
public:
    Transition() = default;
    Transition(const Transition&) = delete;
    Transition& operator=(const Transition&) = delete;
    // The cover sprite is shared: nothing to free.
    virtual ~Transition() = default;

    virtual void update(float dt) = 0;
    virtual void render() = 0;
    virtual bool isFinished() = 0;
};
