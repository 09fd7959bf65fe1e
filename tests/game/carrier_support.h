#pragma once

// Mission 2's enemies on the test scene, from the demo files: the mission's
// resources and the enemy weapons are loaded, the scene runs through the
// Game one frame of 4 ms at a time, and enemies are made from descriptions
// as the level's waves make them.

#include "demo_scene_support.h"

#include "cursor.h"
#include "enemy/abstractenemy.h"
#include "enemy/enemydescription.h"
#include "levelworld.h"
#include "modifier/timermodifier.h"

#include <memory>
#include <string>

class CarrierTest : public DemoSceneTest
{
protected:
    void SetUp() override
    {
        DemoSceneTest::SetUp();
        if (HasFatalFailure())
            return;
        mScene->loadResources(mResourceFile);
        // Mission 2's resource file holds the flyers' looks too.
        if (mLoadFirstMission)
            mScene->loadResources("data\\config\\weapons-enemy.xml");
        mPreviousDifficulty = Game::instance()->mDifficulty;
        start();
    }

    void TearDown() override
    {
        Game::instance()->mDifficulty = mPreviousDifficulty;
        DemoSceneTest::TearDown();
    }

    static EnemyDescription wave(const std::string& name, float health, float speed)
    {
        EnemyDescription description;
        description.mName = name;
        description.mHealth = health;
        description.mSpeed = speed;
        description.mInterval = 1.0f;
        return description;
    }

    // Made and set up as the enemy creator does, then put into the scene.
    template <class T>
    std::shared_ptr<T> spawn(const EnemyDescription& description)
    {
        auto enemy = std::make_shared<T>();
        enemy->init(description);
        mScene->addEnemy(enemy);
        return enemy;
    }

    void runSeconds(float seconds)
    {
        const int frames = static_cast<int>(seconds / 0.004f + 0.5f);
        for (int i = 0; i < frames; ++i)
            runFrame();
    }

    // Puts the ship's centre, where the enemies aim, at (x, y): the pointer
    // goes there less half the ship (the Game copies it into the cursor
    // every frame).
    void pointShipAt(float x, float y)
    {
        Cursor* cursor = Cursor::instance();
        cursor->mX = 0.0f;
        cursor->mY = 0.0f;
        float cx = 0.0f;
        float cy = 0.0f;
        cursor->getUserCenter(cx, cy);
        cursor->mX = x - cx;
        cursor->mY = y - cy;
        mHge->Input_SetMousePos(cursor->mX, cursor->mY);
    }

    // The duration of the timer of that event, 0 when there is none.
    template <class T>
    static float timer(const T& owner, const std::string& event)
    {
        const auto* found = dynamic_cast<const TimerModifier*>(owner.findModifierById(event));
        return found ? found->getDuration() : 0.0f;
    }

    static const WeaponList& pendingPlayerShots() { return LevelWorld::instance()->mPendingPlayerShots; }

    float mPreviousDifficulty = 1.0f;
    // The level resource file of the enemies under test.
    std::string mResourceFile = "data\\config\\levels\\level-02-resource.xml";
    // Mission 1's resources (the distract ships' explosion) and the enemy
    // weapons; the enemy scene's staging loads them itself.
    bool mLoadFirstMission = true;
};
