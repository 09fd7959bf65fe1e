#pragma once

#include <string>
#include <vector>

struct EnemyDescription;

// A random enemy a level may generate: a template group of the level's
// random-enemy descriptions and the behaviours it may use, each found in
// the group when the level loads (a name that is missing there ends the
// load, not a mission part-way).
struct RandomEnemyEntry
{
    struct Choice
    {
        std::string mBehaviour;
        const EnemyDescription* mPattern = nullptr;
    };

    std::string mName;
    std::vector<Choice> mChoices;
};
