// Stand-in: replaced by the enemy-shot side of WeaponCreator, which builds
// the shots of each request. This one records the request and makes no
// shot.

#include "standin/weaponcreatorenemyshots.h"

#include "helper/weaponcreator.h"

namespace {

std::vector<ShotRequest>& requests()
{
    static std::vector<ShotRequest> recorded;
    return recorded;
}

}  // namespace

namespace StandIn {

const std::vector<ShotRequest>& enemyShotRequests()
{
    return requests();
}

void clearEnemyShotRequests()
{
    requests().clear();
}

}  // namespace StandIn

WeaponList WeaponCreator::createEnemyShots(const ShotRequest& request)
{
    requests().push_back(request);
    return {};
}
