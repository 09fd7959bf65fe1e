#pragma once

#include "enemy/behaviour/waypointrecord.h"
#include "enemy/linearhorenemy.h"

#include <vector>

// Drops onto the first of two way points at one height, then shuttles
// between them for good, banking while it moves sideways; it shoots only
// while banking with its banking animation run out.
class HorizEnemy : public LinearHorEnemy
{
public:
    // The type the level files and the object factory know it by.
    static constexpr const char* kType = "horiz-enemy";
    void update(float dt) override;
    void render() override;
    void process() override;
    void init(const EnemyDescription& description) override;
    void start() override;
    void fire(float dt, WeaponList& shots) override;
    void onAction(const std::string& name) override;

    std::vector<WayPointRecord> mWayPoints;
};
