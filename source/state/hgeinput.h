#pragma once

#include <hgeinput.hpp>

// The input object of every state's GUI: the engine's guichan input, which
// a leaving state mutes.
class HGEInput : public gcn::HGEInput
{
public:
    // Muted, the frame's events are taken and dropped: the GUI hears no key
    // or button, only where the pointer went.
    void setMuted(bool muted) { mMuted = muted; }

    void _pollInput() override;

private:
    bool mMuted = false;
};
