/*
 * Counts the enemies that keep the sky busy for one asker.
 */
#include "level/emptysky.h"

#include "levelworld.h"

int EmptySky::busyEnemies(const AbstractEnemy* asker)
{
    const LevelWorld* world = LevelWorld::instance();
    if (!world->mEnemies)
        return 0;
    int busy = 0;
    for (const auto& enemy : *world->mEnemies) {
        const AbstractEnemy* entry = enemy.get();
        if (entry != asker && entry != world->mDirector)
            ++busy;
    }
    // Taken off as a number, not entry by entry, so the result is held at 0 or more.
    busy -= world->mLingeringEnemies;
    return busy > 0 ? busy : 0;
}
