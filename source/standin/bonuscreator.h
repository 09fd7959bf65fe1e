#pragma once

// Stand-in for BonusCreator, the level's bonus scheduler (replaced by the
// real BonusCreator of the level). It only counts the requests so that the
// enemies' bonus rules can be tested; it drops nothing.

class AbstractEnemy;
class Bonus;

class BonusCreator
{
public:
    // A new bonus where the enemy dies, or null; the caller appends it to
    // the level's bonus list. The stand-in never drops one.
    Bonus* dropBonus(AbstractEnemy* enemy, int enemyCount)
    {
        ++mRequests;
        mLastEnemy = enemy;
        return nullptr;
    }

    int mRequests = 0;
    AbstractEnemy* mLastEnemy = nullptr;
};
