#pragma once

class AbstractEnemy;

// Whether the sky is clear for a scripted step: the enemies that keep it
// busy are every enemy of the running level except the one asking, the final
// battle's director (it stays in the list for the whole mission) and the
// lingering ones (mines and the like, counted by the level world). The
// director's step starts and phase checks and the hangar boss's wait for
// its release ask the same question, so they agree on it.
namespace EmptySky {

// Enemies that keep the sky busy for the asker (null: nobody is left out
// but the director); 0 when no level runs.
int busyEnemies(const AbstractEnemy* asker);

inline bool isClear(const AbstractEnemy* asker)
{
    return busyEnemies(asker) == 0;
}

}  // namespace EmptySky
