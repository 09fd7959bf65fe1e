#pragma once

// Test scaffolding for the enemy scene: grants the hovering distract ships
// their volleys as a running mission does, so the scene's waves fire.

#include "levellists.h"

#include <hge.h>

#include <map>
#include <string>

// One group per formation shape of the kind-10 ships hovering on "ellipse".
// A group takes its shot delay from the ship that opened it; each time its
// timer reaches the delay it starts again and, when it holds two ships or
// more, lets one of them, drawn at random, fire once.
class FormationGroups
{
public:
    FormationGroups();
    ~FormationGroups();
    FormationGroups(const FormationGroups&) = delete;
    FormationGroups& operator=(const FormationGroups&) = delete;

    void update(EnemyList& enemies, float dt);

private:
    struct Group
    {
        float delay = 0.0f;
        float timer = 0.0f;
        int members = 0;
    };
    HGE* mHge;
    std::map<std::string, Group, std::less<>> mGroups;
};
