#pragma once

// How the profile window tells its owner about the player's choice.

namespace gcn {
class Widget;
}

class Profile;

class ProfileListener
{
public:
    virtual ~ProfileListener() = default;

    // The record has become the player's choice; window is the window that
    // reports it, or null when the choice was made for the player.
    virtual void onProfileSelected(Profile* profile, gcn::Widget* window) = 0;
    // The current profile was removed; no profile is current now.
    virtual void onProfileCleared() = 0;
};
