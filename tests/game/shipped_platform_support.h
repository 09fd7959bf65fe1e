#pragma once

// The installations as the game ships them: a copy of the demo game folder,
// one mission's resource file and the enemy weapons loaded, the real ship
// and HUD, and installations built from their real description files,
// wired as the level wires them. God mode is off.

#include "demo_data_copy.h"
#include "gamefolder_fixture.h"

#include "enemy/platformplacement.h"
#include "platform_lists.h"
#include "explosion/explosion.h"
#include "game.h"
#include "helper/explosioncreator.h"
#include "helper/platformcreator.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "level/uilevel.h"
#include "level/user.h"
#include "levelworld.h"
#include "objectfactory.h"
#include "platform/abstractplatform.h"
#include "resourcemanager.h"
#include "bonus/bonus.h"
#include "weapon/abstractweapon.h"
#include "cursor.h"

#include <filesystem>
#include <memory>
#include <string>

#ifndef ZARVO_GAME_DIR
#error "game_tests needs ZARVO_GAME_DIR, the folder the gamedata target assembles (tests/programs.cmake)"
#endif

class ShippedPlatformTest : public GameFolderTest, protected PlatformLists
{
protected:
    void SetUp() override
    {
        GameFolderTest::SetUp();
        const std::filesystem::path data = std::filesystem::path(ZARVO_GAME_DIR) / "data";
        ASSERT_TRUE(std::filesystem::exists(data / "config" / "platforms" / "platformbarrier.xml"))
            << "build the gamedata target first";
        copyDemoData(folder(), data, {"config", "images", "particles", "sounds"});
        ExplosionCreator::forget();
        Property::load("data\\config\\property.xml");
        ResourceManager::instance()->load("data\\config\\weapons-user.xml");
        ResourceManager::instance()->load(kWeaponsEnemy);
        wireWorld();
    }

    void TearDown() override
    {
        deletePlatforms();
        mUser.reset();
        mHud.reset();
        endLevel();
        ResourceManager* resources = ResourceManager::instance();
        if (!mMission.empty())
            resources->unload(mMission);
        resources->unload(kWeaponsEnemy);
        resources->unload("data\\config\\weapons-user.xml");
        delete Stream::instance();
        Game::destroy();
        ObjectFactory::destroy();
        GameFolderTest::TearDown();
    }

    // Loads the resource file of mission N and makes the ship and its HUD.
    void loadMission(int level)
    {
        mMission = "data\\config\\levels\\level-" + std::string(level < 10 ? "0" : "") + std::to_string(level) +
                   "-resource.xml";
        ResourceManager::instance()->load(mMission);
        mUser = std::make_unique<User>(nullptr);
        mHud = std::make_unique<UILevel>();
        mUser->mUiLevel = mHud.get();
        LevelWorld::instance()->mUser = mUser.get();
        LevelWorld::instance()->mUiLevel = mHud.get();
        parkShip(800.0f, 650.0f);
    }

    // The ship's centre at (x, y), where the ship and the pointer it follows
    // both are.
    void parkShip(float centreX, float centreY)
    {
        const float x = centreX - Property::getFloat("user-width") / 2.0f;
        const float y = centreY - Property::getFloat("user-height") / 2.0f;
        mUser->mShipX = x;
        mUser->mShipY = y;
        mUser->setPosition(x, y);
        mUser->mCenterX = centreX;
        mUser->mCenterY = centreY;
        Cursor::instance()->mX = x;
        Cursor::instance()->mY = y;
    }

    // Built from the shipped file at (x, y), standing still, in the
    // fixture's platform list.
    AbstractPlatform* build(const std::string& file, float x, float y)
    {
        PlatformPlacement placement;
        placement.mX = x;
        placement.mY = y;
        placement.mSpeed = 0.0f;
        placement.mFileName = file;
        std::unique_ptr<AbstractPlatform> platform = PlatformCreator::create(placement);
        wire(*platform, mUser.get());
        mPlatforms.push_back(platform.release());
        return mPlatforms.back();
    }

    // One logic pass and one update of the installations and the enemy
    // shots, which meet the ship as in the level.
    void frame(float dt)
    {
        for (AbstractPlatform* platform : mPlatforms)
            platform->process();
        for (AbstractPlatform* platform : mPlatforms)
            platform->update(dt);
        // The guns' shots join the level's list as in the level's flush.
        LevelWorld::instance()->flushPending();
        for (auto it = mEnemyShots.begin(); it != mEnemyShots.end();) {
            AbstractWeapon* shot = *it;
            shot->update(dt);
            shot->process();
            mUser->hitByShot(shot);
            if (shot->mDead) {
                delete shot;
                it = mEnemyShots.erase(it);
            } else {
                ++it;
            }
        }
    }

    static constexpr const char* kWeaponsEnemy = "data\\config\\weapons-enemy.xml";

    std::unique_ptr<User> mUser;
    std::unique_ptr<UILevel> mHud;
    std::string mMission;
};
