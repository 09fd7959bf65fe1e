#pragma once

// Told by the Game when a fade ends. Both callbacks are optional.
class TransitionListener
{
public:
    virtual ~TransitionListener() = default;

    virtual void onTransitionInFinished() {}
    // Heard after the new state's enter, in the frame of the swap.
    virtual void onTransitionOutFinished() {}
};
