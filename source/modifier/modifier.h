#pragma once

#include "modifier/appearance.h"

// An appearance that changes a property of its target (position, angle,
// scale, alpha, volume, speed) or only waits. Owned by exactly one holder:
// a Modifiable or a composite modifier.
class Modifier : public Appearance
{
public:
    Modifier();

    void update(float dt) override {}
    void render() override {}
    void apply() override {}
    bool isFinished() override { return false; }
    void start() override {}
    // Rewinds the progress so that a repeating composite can run it again.
    virtual void restart() {}

    // Replaces the kind name (timers are named after their event).
    void setTypeName(std::string name) { mTypeName = std::move(name); }
};
