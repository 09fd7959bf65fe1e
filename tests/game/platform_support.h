/*
 * Turns a piece of platform XML into a live installation wired to a test level. SetUp puts
 * pictures and descriptions on disk, loads them, wires the world and then makes the ship and its
 * HUD. A test writes its own XML with writePlatform and passes the same file name to build. What
 * build returns is a plain pointer: the object belongs to the platform list or to mUnlisted, and
 * TearDown frees both while the ship they were wired to still exists.
 */
#pragma once

// A game folder for the installation tests: the ship and HUD art (ship 150 x
// 112), the installations' pictures and weapons, a level context whose lists
// belong to the fixture, and helpers that write description files and build
// installations from them through the creator, wired as the level wires
// them.

#include "level_support.h"

#include "enemy/platformplacement.h"
#include "platform_lists.h"
#include "explosion/explosion.h"
#include "game.h"
#include "helper/explosioncreator.h"
#include "helper/platformcreator.h"
#include "level/uilevel.h"
#include "level/user.h"
#include "levelworld.h"
#include "objectfactory.h"
#include "platform/abstractplatform.h"
#include "resourcemanager.h"
#include "bonus/bonus.h"
#include "weapon/abstractweapon.h"

#include <map>
#include <memory>
#include <string>

class PlatformTest : public LevelTest, protected PlatformLists
{
protected:
    // A derived fixture calls this before it adds art of its own, because later resource files
    // refer to names defined here, such as the sprite "shot".
    void SetUp() override
    {
        LevelTest::SetUp();
        ExplosionCreator::forget();
        loadShipAndHudArt();
        folder().writePng("data\\art\\deck.png", 100, 80);
        folder().writePng("data\\art\\body.png", 40, 30);
        folder().writePng("data\\art\\gun.png", 20, 20);
        folder().writePng("data\\art\\wreck.png", 40, 30);
        folder().writePng("data\\art\\crater.png", 32, 32);
        folder().writePng("data\\art\\vent.png", 64, 16);
        // An animation strip holds its frames side by side: four frames of 128 x 128 need 512 x
        // 128, as the 64 x 16 strip above holds four of 16 x 16.
        folder().writePng("data\\art\\ring.png", 512, 128);
        folder().writePng("data\\art\\shield.png", 128, 128);
        folder().writePng("data\\art\\dot.png", 8, 8);
        folder().copyFixture("hge/trail.psi", "data\\particles\\trail.psi");
        folder().writeText("data\\config\\explosion-list.xml", R"(<root>
  <explosion name="enemy-damaged-explosion"><smallfragments size="2" speedMin="50" speedMax="60"/></explosion>
  <explosion name="part-boom"><smallfragments size="3" speedMin="50" speedMax="60"/></explosion>
  <explosion name="user-destroy"><smallfragments size="2" speedMin="50" speedMax="60"/></explosion>
</root>)");
        // The pictures named here have to be on disk before load reads this list. Of the two
        // weapons, "burst" puts a delay on its centre barrel and "single" does not; the turret8
        // tests use "burst" as the weapon without a centre barrel.
        folder().writeText(kArtFile, R"(<?xml version="1.0"?>
<root>
  <sprites>
    <sprite name="deck" file="data\art\deck.png"/>
    <sprite name="body" file="data\art\body.png"/>
    <sprite name="gun" file="data\art\gun.png"/>
    <sprite name="wreck" file="data\art\wreck.png"/>
    <sprite name="crater" file="data\art\crater.png"/>
    <sprite name="shield-weapon" file="data\art\shield.png"/>
    <sprite name="shot" file="data\art\dot.png"/>
  </sprites>
  <animations>
    <animation name="vent" file="data\art\vent.png" frames="4" width="16" height="16" fps="10"/>
    <animation name="energy" file="data\art\vent.png" frames="4" width="16" height="16" fps="10"/>
    <animation name="shield" file="data\art\vent.png" frames="4" width="16" height="16" fps="10"/>
    <animation name="shield-off" file="data\art\ring.png" frames="4" width="128" height="128" fps="10"/>
  </animations>
  <particles>
    <particle name="smoke" file="data\particles\trail.psi" sprite="shot"/>
  </particles>
  <weapons>
    <weapon name="single" type="sprite" sprite="shot" speed="100" damage="5" shotDelay="2">
      <center x="10" y="20" angle="90"/>
    </weapon>
    <weapon name="burst" type="sprite" sprite="shot" speed="100" damage="5" shotDelay="1">
      <center x="0" y="0" angle="90" delay="0"/>
    </weapon>
  </weapons>
</root>
)");
        ResourceManager::instance()->load(kArtFile);
        wireWorld();
        mUser = std::make_unique<User>(nullptr);
        mHud = std::make_unique<UILevel>();
        // The ship only borrows the HUD, so TearDown drops mUser before mHud.
        mUser->mUiLevel = mHud.get();
        // Far from everything unless a test moves it.
        mUser->setPosition(800.0f, 600.0f);
    }

    // The order matters: installations go first because they are wired to the ship and the lists.
    // The difficulty returns to 1 because Game is one shared instance and tests change it.
    void TearDown() override
    {
        deletePlatforms();
        mUnlisted.clear();
        mUser.reset();
        mHud.reset();
        endLevel();
        Game::instance()->mDifficulty = 1.0f;
        ObjectFactory::destroy();
        LevelTest::TearDown();
    }

    // Writes data\config\platforms\<file> with a root around the text.
    void writePlatform(const std::string& file, const std::string& platform)
    {
        folder().writeText("data\\config\\platforms\\" + file,
                           "<?xml version=\"1.0\"?>\n<root>\n" + platform + "\n</root>\n");
    }

    // Built by the creator at (x, y) scrolling at speed, wired to the
    // fixture's lists and ship; the fixture keeps it (in its platform list
    // when listed).
    AbstractPlatform* build(const std::string& file, float x = 100.0f, float y = 100.0f, float speed = 0.0f,
                            std::map<std::string, std::string> properties = {}, bool listed = true)
    {
        PlatformPlacement placement;
        placement.mX = x;
        placement.mY = y;
        placement.mSpeed = speed;
        placement.mFileName = file;
        placement.mProperties = std::move(properties);
        std::unique_ptr<AbstractPlatform> platform = PlatformCreator::create(placement);
        wire(*platform, mUser.get());
        // Ownership is let go here and taken up at once by one of the two lists below, so a caller
        // must not delete the result.
        AbstractPlatform* raw = platform.release();
        if (listed)
            mPlatforms.push_back(raw);
        else
            mUnlisted.emplace_back(raw);
        return raw;
    }

    static constexpr const char* kArtFile = "data\\config\\platform-art.xml";

    // Owns what build was told not to list. Clearing it in the middle of a test frees those
    // installations and ends the pointers build gave out for them.
    std::vector<std::unique_ptr<AbstractPlatform>> mUnlisted;
    std::unique_ptr<User> mUser;
    std::unique_ptr<UILevel> mHud;
};
