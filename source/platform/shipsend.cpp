/*
 * Builds a ship from a record, sets it up from its enemy file, launches it at the given point and
 * only then lists it with the sender's enemies.
 */
#include "platform/shipsend.h"

#include "enemy/compositeenemy.h"
#include "enemy/enemydescription.h"
#include "levelworld.h"
#include "log.h"
#include "platform/abstractplatform.h"

namespace ShipSend {

std::shared_ptr<CompositeEnemy> send(AbstractPlatform& from, const Record& record, const ShipLaunch::Record& flight,
                                     float x, float y)
{
    std::shared_ptr<CompositeEnemy> ship = record.make();
    ship->mExplosions = LevelWorld::instance()->mExplosions;
    EnemyDescription description;
    description.mName = record.file;
    ship->init(description);
    if (record.startsUnsolid)
        ship->mSolid = false;
    ShipLaunch::launch(*ship, x, y, flight);
    // Without an enemy list the ship is still launched and handed to the caller.
    if (from.mEnemies)
        from.mEnemies->push_back(ship);
    LOG_INFO(from.mType << " sent a ship of " << record.file);
    return ship;
}

}  // namespace ShipSend
