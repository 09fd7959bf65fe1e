#pragma once

#include <string>

// A random enemy a level may generate: a template group of the level's
// random-enemy descriptions and the behaviours (comma-separated) it may use.
struct RandomEnemyEntry
{
    std::string mName;
    std::string mBehaviours;
};
