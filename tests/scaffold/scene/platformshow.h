#pragma once

// Test scaffolding: the installation scene. The first mission's demo
// installations, built by the creator from their description files, scroll
// down the test scene; at kBreakTime the plain platform's bunker breaks,
// leaving its wreck and fires.

#include <string>
#include <vector>

class AbstractPlatform;
class TestScene;

namespace PlatformShow {

constexpr float kFrameTime = 0.004f;
// Scroll speed of every installation (pixels per second).
constexpr float kSpeed = 40.0f;
constexpr float kBreakTime = 2.0f;

struct Placement
{
    const char* file;
    float x;
    float y;
};

// Where each installation stands after 4 s of scrolling (it starts 160
// pixels higher): two plain platforms, the shielded one, the rotating one,
// the spray and the trigger above them all.
const std::vector<Placement>& layout();

// Loads the mission's resources and enemy weapons (the scene unloads them),
// places the installations and arms the scene's script; weapons-user.xml,
// explosion-list.xml and property.xml must be loaded. The ship's centre,
// at which the guns aim, is put at the bottom middle.
void stage(TestScene& scene);

}  // namespace PlatformShow
