// The demo weapon files as the game ships them: every enemy weapon fires
// its shots, every launcher entry builds its missiles, and the fragments
// of the fragmentary missile come from the demo "homing-02".
#include "gamefolder_fixture.h"

#include "helper/explosioncreator.h"
#include "helper/stream.h"
#include "helper/weaponcreator.h"
#include "resourcemanager.h"
#include "weapon/abstractweapon.h"
#include "weapon/shotrequest.h"
#include "weapondescription.h"

#include <pugixml.hpp>

#include <filesystem>

#ifndef ZARVO_GAME_DIR
#error "game_tests needs ZARVO_GAME_DIR, the folder the gamedata target assembles (tests/programs.cmake)"
#endif

namespace {

// Gives each test a private copy of the assembled game data and loads the user and enemy weapon
// files from it. The tests thus check the real files through the same resource manager and creator
// as the game, without writing to the game's own folder.
class WeaponDemoDataTest : public GameFolderTest
{
protected:
    void SetUp() override
    {
        GameFolderTest::SetUp();
        const std::filesystem::path data = std::filesystem::path(ZARVO_GAME_DIR) / "data";
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so a missing data folder
        // shows up as this one message and not as a string of lookup errors.
        ASSERT_TRUE(std::filesystem::exists(data / "config" / "weapons-enemy.xml")) << "build the gamedata target first";
        // The sounds are left out here, and the one test that needs them copies them itself. Files
        // already in the test folder are replaced, since copying onto an existing file would
        // otherwise be an error.
        for (const char* part : {"config", "images", "particles"}) {
            std::filesystem::copy(data / part, folder().path() / "data" / part,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        }
        ResourceManager::instance()->load("data\\config\\weapons-user.xml");
        ResourceManager::instance()->load("data\\config\\weapons-enemy.xml");
    }

    void TearDown() override
    {
        // Unloads in the reverse order of loading, and before the base class ends the test
        // environment.
        ResourceManager::instance()->unload("data\\config\\weapons-enemy.xml");
        ResourceManager::instance()->unload("data\\config\\weapons-user.xml");
        GameFolderTest::TearDown();
    }
};

TEST_F(WeaponDemoDataTest, EveryEnemyWeaponFiresOneShotPerCentreBarrel)
{
    pugi::xml_document document;
    // The path is relative, so the working directory must be the test folder that received the
    // copy.
    ASSERT_TRUE(document.load_file("data/config/weapons-enemy.xml"));
    int weapons = 0;
    // The names come from the file itself, so a weapon added to the data is tested without a
    // change here. Each one must also be found by the resource manager under the same name.
    for (pugi::xml_node weapon : document.child("root").child("weapons").children("weapon")) {
        const std::string name = weapon.attribute("name").value();
        SCOPED_TRACE(name);
        ShotRequest request;
        request.mDescription = ResourceManager::instance()->getWeapon(name);
        ASSERT_NE(request.mDescription, nullptr);
        // The helicopter wall fires its sides' barrels itself, one side per
        // gun arm; it has no centre barrel.
        if (name == "shot-helicopter-wall") {
            EXPECT_TRUE(request.mDescription->barrelsOf(1).empty());
            EXPECT_FALSE(request.mDescription->barrelsOf(0).empty());
            EXPECT_FALSE(request.mDescription->barrelsOf(2).empty());
            continue;
        }
        request.mX = 500.0f;
        request.mY = 300.0f;
        WeaponList shots = WeaponCreator::createEnemyShots(request);
        // The list is compared with the barrels of the centre, index 1. The check after it rules
        // out a weapon for which both sides are zero.
        EXPECT_EQ(shots.size(), request.mDescription->mBarrels[1].size());
        EXPECT_FALSE(shots.empty());
        for (AbstractWeapon* shot : shots)
            delete shot;
        // The helicopter wall has left the loop by now and is not counted.
        ++weapons;
    }
    // If the root or weapons element were missing, the loop would run zero times and report
    // nothing. The minimum count turns that into a failure.
    EXPECT_GE(weapons, 12);
}

TEST_F(WeaponDemoDataTest, EveryEnemyWeaponAndMissileHasItsSound)
{
    std::filesystem::copy(std::filesystem::path(ZARVO_GAME_DIR) / "data" / "sounds", folder().path() / "data" / "sounds",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    Stream::instance()->load("data\\config\\stream-level.xml");
    // These effects are asked for by fixed names and not all of them match a weapon entry, so they
    // are listed by hand. The weapon names from both files are added below.
    std::vector<std::string> names = {"shot-black-hole", "black-hole", "nuclear", "fire-by-right-button-0",
                                      "fire-by-right-button-1", "fire-by-right-button-2", "turret4-mine-show",
                                      "shot8-reflect", "shot1"};
    // The level's resource file declares weapons of its own, and their sounds must be present as
    // well.
    for (const char* file : {"data/config/weapons-enemy.xml", "data/config/levels/level-01-resource.xml"}) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_file(file)) << file;
        for (pugi::xml_node weapon : document.child("root").child("weapons").children("weapon"))
            names.emplace_back(weapon.attribute("name").value());
    }
    for (const std::string& name : names)
        EXPECT_TRUE(Stream::instance()->hasEffect(name)) << name;
    delete Stream::instance();
}

TEST_F(WeaponDemoDataTest, EveryLauncherEntryBuildsItsMissilesAndTheBurstItsFragments)
{
    // The game data has five launchers, one more than the four that the launcher tests write for
    // themselves.
    for (int launcher = 34; launcher <= 38; ++launcher) {
        MissileList* missiles = ResourceManager::instance()->getLauncher(launcher);
        ASSERT_NE(missiles, nullptr) << launcher;
        // The position in the launcher's list is the slot number that createLauncherShots expects.
        for (std::size_t slot = 0; slot < missiles->size(); ++slot) {
            SCOPED_TRACE(std::to_string(launcher) + " " + (*missiles)[slot]->mName);
            EXPECT_FALSE((*missiles)[slot]->mIcon.empty());
            EXPECT_GT((*missiles)[slot]->mQuantity, 0);
            std::optional<WeaponList> shots =
                WeaponCreator::createLauncherShots(launcher, static_cast<int>(slot), 1, 500.0f, 600.0f);
            // A missing list here would mean that the data offers a missile its launcher does not
            // take. An empty one would mean that the missile has no centre barrel.
            ASSERT_TRUE(shots.has_value());
            EXPECT_FALSE(shots->empty());
            for (AbstractWeapon* shot : *shots)
                delete shot;
        }
    }
    WeaponList fragments = WeaponCreator::createFragments(500.0f, 300.0f, 270.0f);
    // Five is the number of centre barrels "homing-02" must have in the data, since each one gives
    // a fragment.
    EXPECT_EQ(fragments.size(), 5u);
    for (AbstractWeapon* fragment : fragments)
        delete fragment;
}

}  // namespace
