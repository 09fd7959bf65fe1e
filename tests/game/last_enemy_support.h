#pragma once

// The last enemies on the test scene, from the demo files of mission 6: its
// resources and the enemy weapons loaded, frames of 4 ms through the Game.

#include "carrier_support.h"

#include "enemy/compositeenemy.h"
#include "enemy/part/abstractpart.h"
#include "scene/testshot.h"

#include <memory>
#include <string>

class LastEnemyTest : public CarrierTest
{
protected:
    LastEnemyTest() { mResourceFile = "data\\config\\levels\\level-06-resource.xml"; }

    // A still shot of that damage at (x, y), handed to the enemy's hit test;
    // the caller owns it.
    static std::unique_ptr<TestShot> shotAt(float x, float y, float damage = 1.0f)
    {
        auto shot = std::make_unique<TestShot>(x, y, 270.0f, 0.0f, damage);
        shot->mActive = true;
        return shot;
    }

    // The middle of a part on the screen (a part placed by its top-left
    // corner, or by its hot spot).
    static PathPoint middleOf(const CompositeEnemy& enemy, const AbstractPart& part)
    {
        float x = enemy.originX() + part.mX - part.mHotSpotX + part.mWidth / 2.0f;
        float y = enemy.originY() + part.mY - part.mHotSpotY + part.mHeight / 2.0f;
        return PathPoint{x, y, 0};
    }

    // Shots the scene's enemies fired into the level so far.
    std::size_t enemyShots() const { return mScene->mEnemyShots.size() + LevelWorld::instance()->mPendingEnemyShots.size(); }
};
