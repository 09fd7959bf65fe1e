#pragma once

// Test scaffolding: one scripted fight on the test scene: a cruiser built of sprite, animated and gun parts hovers with its
// shell up, a dart flies beside it and a wreck burns below; straight player
// shots, fired at set frames, break the cruiser's shell, take its guns and
// wings one by one, kill the dart and finally the cruiser's hull.

#include <memory>

class CompositeEnemy;
class TestScene;

namespace TestFight {

// Frames of the fight at 250 frames per second (4 ms each).
constexpr float kFrameTime = 0.004f;
// By this frame the shell is broken, the guns are gone and the wings burn.
constexpr int kWingsFrame = 300;
// By this frame both ships are gone.
constexpr int kEndFrame = 700;

// The cruiser's box: 260 x 130 around its position.
constexpr float kCruiserWidth = 260.0f;
constexpr float kCruiserHeight = 130.0f;

// The six-part cruiser at (x, y): engine, two wings, hull (the head), two
// aiming guns; a 60-point shell; hovering. Needs the level's resources.
std::shared_ptr<CompositeEnemy> makeCruiser(float x, float y);

// Loads the level's enemy resources (the scene unloads them), puts the
// ships and the fire into the scene and arms its script. The global
// resources (weapons-user.xml) and explosion-list.xml must be in place.
void stage(TestScene& scene);

}  // namespace TestFight
