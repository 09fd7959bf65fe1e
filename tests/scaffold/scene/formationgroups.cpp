/*
 * Recounts the ellipse-flying ships of each shape on every update, then lets a group whose timer
 * is due pick one ship to fire. Groups outlive their ships, so delay and timer carry over when a
 * shape returns.
 */
#include "scene/formationgroups.h"

#include "enemy/distractship.h"

#include <vector>

FormationGroups::FormationGroups() : mHge(hgeCreate(HGE_VERSION)) {}

FormationGroups::~FormationGroups()
{
    mHge->Release();
}

void FormationGroups::update(EnemyList& enemies, float dt)
{
    for (auto& [shape, group] : mGroups)
        group.members = 0;
    for (const auto& enemy : enemies) {
        auto* ship = dynamic_cast<DistractShip*>(enemy.get());
        if (!ship || ship->getBehaviourName() != "ellipse")
            continue;
        auto [found, opened] = mGroups.try_emplace(ship->mShapeName);
        if (opened)
            found->second.delay = ship->mShotDelay;
        ++found->second.members;
    }
    for (auto& [shape, group] : mGroups) {
        // An empty group's timer keeps growing past the delay, so ships that join later may find
        // it due at once.
        if (group.members == 0 || group.timer < group.delay) {
            group.timer += dt;
            continue;
        }
        group.timer = 0.0f;
        if (group.members < 2)
            continue;
        // Random_Int includes both bounds, hence members - 1.
        int chosen = mHge->Random_Int(0, group.members - 1);
        for (const auto& enemy : enemies) {
            auto* ship = dynamic_cast<DistractShip*>(enemy.get());
            if (!ship || ship->getBehaviourName() != "ellipse" || ship->mShapeName != shape)
                continue;
            // Counts down to the drawn ship: with chosen 1, the second match fires. If that ship
            // is dead, the volley is lost.
            if (chosen-- == 0) {
                if (!ship->isDead())
                    ship->mMayShoot = true;
                break;
            }
        }
    }
}
