#pragma once

// Test scaffolding: the enemy scene. The waves of a level file's "enemy"
// elements spawn on the test scene as their clocks say, through the enemy
// creator, and the hovering distract ships get their volleys from formation
// groups: the enemies' own behaviour, without a whole mission around it.

#include <string>

class TestScene;

namespace EnemyShow {

constexpr float kFrameTime = 0.004f;

// Loads the mission's enemy resources and weapons (the scene unloads
// them), reads the level file's waves and arms the scene's script; the
// waves' clocks start at startClock. weapons-user.xml, explosion-list.xml
// and the shape lists must be in place.
void stage(TestScene& scene, const std::string& levelFile = "data\\config\\levels\\level-01.xml",
           float startClock = 0.0f);

}  // namespace EnemyShow
