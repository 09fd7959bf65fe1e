#pragma once

#include <string>

// The galaxy map's one-name callback: the fades of the planet pictures tell
// their owner by it that they have ended ("fadeineffect", "fadeouteffect").
// The briefing adds its further callbacks when it lands.
class Listener
{
public:
    virtual ~Listener() = default;

    virtual void notify(const std::string& name) {}
};
