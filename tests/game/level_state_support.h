/*
 * Builds a small but complete mission on disk and hands the tests a LevelState to run on it. SetUp
 * writes the files, restarts the engine and loads the shared resources; makeLevel() then
 * constructs a level with its item lists, and enter() also starts it. The fixture owns the item
 * records and the lists, while the level works on them through pointers, so the level has to go
 * before either. dropLevel() sees to that and to the goods whose ownership has passed to the
 * level.
 */
#pragma once

// A mission folder for the level state tests: level 7's resource, level and
// random-enemy files, a launcher with two rocket types, item records, and
// the engine reopened with sound for the radio.

#include "level_support.h"
#include "stream_support.h"

#include "brief/itemdata.h"
#include "game.h"
#include "helper/enum.h"
#include "helper/property.h"
#include "levelworld.h"
#include "resourcemanager.h"
#include "state/levelstate.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace levelstatetest {

inline const char* const kLevelFile = R"(<?xml version="1.0"?>
<root>
  <checkpoint>
    <value seconds="20.7" x="100" y="600"/>
    <value seconds="40" x="300" y="500"/>
  </checkpoint>
  <checkpoint>
    <value seconds="90" x="1" y="1"/>
  </checkpoint>
  <platform name="turret.xml" delay="50" speed="30" x="100" y="-50"/>
  <platform name="early.xml" delay="49.9" speed="30" x="100" y="-50"/>
  <bonus name="shield" delay="60" quantity="2"/>
  <bonus name="energy" delay="70"/>
  <bonus name="early" delay="10"/>
  <bonus name="bomb" delay="80"/>
  <bonus name="deflatener" delay="80"/>
  <enemy name="kamikaze" delay="40" duration="30" interval="1" health="100" shotDelay="2" curve="wave"/>
  <enemy name="ghost" delay="10" duration="30" interval="1"/>
  <enemy name="enemy-homing" delay="60" duration="5" interval="0" dependDifficulty="yes"/>
  <enemy name="sequence-enemy" delay="70" duration="1" interval="1">
    <enemy name="geo" health="50"><child name="stone"/></enemy>
    <enemy name="stone"/>
  </enemy>
</root>
)";

// Level 6 must be passed over when level 7 loads. The second linear-enemy template repeats a name
// that is taken, so its health of 999 must not replace the 100.
inline const char* const kRandomDescriptions = R"(<?xml version="1.0"?>
<root>
  <level id="6"><enemy name="other"><behaviour name="x"><health value="1"/></behaviour></enemy></level>
  <level id="7">
    <enemy name="stone">
      <behaviour name="linear-enemy">
        <timer value="3"/><delay value="4"/><duration value="5"/><health value="100"/><shotDelay value="2"/>
        <interval value="6"/><speed value="150"/><sprite value="stone-01"/><nameExplosion value="boom"/>
        <nameWeapon value="shot-blue"/>
      </behaviour>
      <behaviour name="linear-enemy"><health value="999"/></behaviour>
    </enemy>
  </level>
</root>
)";

// Naming the same behaviour twice must give two choices that share one template. Level 8 names a
// behaviour that has none.
inline const char* const kRandomEnemies = R"(<?xml version="1.0"?>
<root>
  <level id="7"><enemy name="stone" behaviour="linear-enemy,linear-enemy"/></level>
  <level id="8"><enemy name="wrong" behaviour="x"/></level>
</root>
)";

// The two rocket types differ in delay (0.5 and 1.5 s) and in quantity (5 and 3), so a test can
// tell which slot it is looking at.
inline const char* const kWeaponsUser = R"(<?xml version="1.0"?>
<root>
  <weapons>
    <weapon name="rocket-a" type="rocket" speed="400" damage="10" shotDelay="0.5"><center x="0" y="0" angle="270"/></weapon>
    <weapon name="rocket-b" type="rocket" speed="400" damage="10" shotDelay="1.5"><center x="0" y="0" angle="270"/></weapon>
  </weapons>
  <rockets>
    <launcher name="launcher-01">
      <missile name="rocket-a" icon="icon-rocket" quantity="5"/>
      <missile name="rocket-b" icon="icon-rocket" quantity="3"/>
    </launcher>
  </rockets>
</root>
)";

class LevelStateTest : public LevelTest
{
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        // The radio needs the mixer.
        mHge->Gfx_EndScene();
        // The scene is ended before the engine goes down, and a new one is begun after the restart
        // so that tests can draw at once.
        mHge->System_Shutdown();
        mHge->System_SetState(HGE_USESOUND, true);
        // A failure here leaves SetUp at once. GoogleTest then skips the test body but still runs
        // TearDown, which copes with a level that was never made.
        ASSERT_TRUE(mHge->System_Initiate());
        mHge->Gfx_BeginScene();

        // Track one is 100 s long, so a start offset of 45 s still falls inside it.
        folder().writeText("data\\music\\one.wav", streamtest::silentWav(100.0));
        folder().writeText("data\\music\\two.wav", streamtest::silentWav(50.0));
        writeShipAndHudArt("data\\config\\levels\\level-07-resource.xml", R"(  <musics>
    <music name="one" file="data\music\one.wav" title="Track One"/>
    <music name="two" file="data\music\two.wav" title="Track Two"/>
  </musics>
)");
        folder().writeText("data\\config\\weapons-enemy.xml", "<root><sprites/></root>");
        folder().writeText("data\\config\\stream-level.xml", "<root><sounds/></root>");
        folder().writeText("data\\config\\enemy-random-description.xml", kRandomDescriptions);
        folder().writeText("data\\config\\enemy-random.xml", kRandomEnemies);
        folder().writeText("data\\config\\levels\\level-07.xml", kLevelFile);
        for (const char* installation : {"turret.xml", "early.xml"})
            folder().writeText(std::string("data\\config\\platforms\\") + installation,
                               "<root><platform type=\"platform\"/></root>");
        folder().writeText("data\\config\\weapons-user.xml", kWeaponsUser);
        // What the waves above read while they run, read when the level loads.
        folder().writeText("data\\config\\enemy\\geo.xml", "<root/>");
        folder().writeText("data\\config\\engine\\stone-01.xml",
                           R"(<engine particle="trail"><point1 x="0" y="0"/></engine>)");
        folder().writeText("data\\config\\bonus-list.xml", "<root/>");
        folder().writePng("data\\images\\icon.png", 32, 32);
        folder().writeText("data\\config\\items.xml", R"(<root><sprites>
  <sprite name="item" file="data\images\icon.png"/>
  <sprite name="icon-rocket" file="data\images\icon.png"/>
  <sprite name="stars-back-base" file="data\images\icon.png"/>
  <sprite name="fog" file="data\images\icon.png"/>
</sprites></root>)");
        // The plainest backdrop and ground: two layers, the points and the
        // fog; a map without pieces.
        folder().writeText("data\\config\\levels\\pure-space-level-07.xml", R"(<root name="fog"/>)");
        folder().writeText("data\\config\\construction\\07.xml", R"(<map height="1" tileheight="1"/>)");
        // Registers the icon-rocket sprite before the launcher file that names it is loaded.
        ResourceManager::instance()->load("data\\config\\items.xml");
        ResourceManager::instance()->load("data\\config\\weapons-user.xml");
        Property::setInt("damaged-armor", 0);
        // The difficulty lives in a shared Game object that outlasts the level, so it is set here
        // and put back in TearDown for tests that change it.
        Game::instance()->mDifficulty = 1.0f;
        // The random-enemy files are the loaders' cases (one names a
        // behaviour without template): no random waves unless a test asks.
        LevelWorld::instance()->mAutoGenerate = false;
    }

    void TearDown() override
    {
        // The level goes first, while the items it points to and the engine it draws with still
        // exist.
        dropLevel();
        mItems.clear();
        Game::instance()->mDifficulty = 1.0f;
        LevelTest::TearDown();
    }

    // The fixture keeps the record and lends out a plain pointer. It stays valid as mItems grows,
    // because the vector moves the owning pointers and not the records.
    ItemData* item(int id, ItemCategory category)
    {
        mItems.push_back(std::make_unique<ItemData>(id, "item", "item", category, MOUNT_CENTER));
        return mItems.back().get();
    }

    // Deletes the level; the goods it took from the hold are its to delete.
    void dropLevel()
    {
        if (!mLevel)
            return;
        // Goods in mGoods will be deleted by the level, so the fixture gives them up first;
        // otherwise mItems.clear() would delete them a second time. A test that resets mLevel
        // directly skips this step and must not have goods on board.
        for (auto& owned : mItems) {
            if (std::find(mLevel->mGoods.begin(), mLevel->mGoods.end(), owned.get()) != mLevel->mGoods.end())
                static_cast<void>(owned.release());
        }
        mLevel.reset();
    }

    // Stops short of entering, for tests that set the clock, the restart flag or checkpoints
    // first, or that call single loaders.
    void makeLevel(std::vector<ItemData*> fitted, std::vector<ItemData*> hold = {})
    {
        // The old level holds the addresses of the lists overwritten below, so it must be gone
        // before they change.
        dropLevel();
        mFitted = std::move(fitted);
        mHold = std::move(hold);
        mLevel = std::make_unique<LevelState>(7, 1000, "zet");
        // The level gets the lists themselves and may change them: goods it takes aboard disappear
        // from mHold.
        mLevel->setItems(&mFitted, &mHold, &mShop);
    }

    void enter(std::vector<ItemData*> fitted, std::vector<ItemData*> hold = {})
    {
        makeLevel(std::move(fitted), std::move(hold));
        mLevel->enter();
    }

    std::vector<std::unique_ptr<ItemData>> mItems;
    std::vector<ItemData*> mFitted;
    std::vector<ItemData*> mHold;
    std::vector<ItemData*> mShop;
    // Declared last and so destroyed first, ahead of the lists and items it points to.
    std::unique_ptr<LevelState> mLevel;
};

}  // namespace levelstatetest
