// Mission 1 of the demo game folder in a real window, read back from
// screenshots: the fight (ship, enemies, shots, an explosion, the HUD and a
// cracked glass) and the message box that closes a won mission.
#include "screen_support.h"

#include "brief/itemlists.h"
#include "cursor.h"
#include "game.h"
#include "helper/profile.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "level/crack.h"
#include "level/user.h"
#include "levelworld.h"
#include "objectfactory.h"
#include "resourcemanager.h"
#include "state/levelstate.h"
#include "weapon/abstractweapon.h"

#include <memory>
#include <string>

using namespace windowtest;

namespace {

struct HeavyShot : AbstractWeapon
{
    HeavyShot(float x, float y)
    {
        setPosition(x, y);
        mDamage = 125.0f;
    }
};

class MissionWindowTest : public GameFolderScreenTest
{
protected:
    MissionWindowTest() : GameFolderScreenTest("mission") {}

    void TearDown() override
    {
        Game::destroy();
        mLists.reset();
        delete Stream::instance();
        Cursor::destroy();
        LevelWorld::destroy();
        ObjectFactory::destroy();
        ResourceManager::release();
        hgetest::setFrameLimit(-1);
        hgetest::setFrameTime(-1.0f);
        GameFolderScreenTest::TearDown();
    }

    // Mission 1, 20 s in (the first distract ships come at 22 s), with the
    // new pilot's ship; no hint box: the level counts as restarted.
    LevelState* startMission(HGE* hge)
    {
        hge->Random_Seed(5);
        Property::load("data\\config\\property.xml");
        for (const char* file : {"data\\config\\strings.xml", "data\\config\\items-resource.xml",
                                 "data\\config\\weapons-user.xml"}) {
            ResourceManager::instance()->load(file);
        }
        mLists = ItemLists::fromProfile(Profile());
        for (const char* damage : {"damaged-armor", "damaged-shield", "damaged-energy"})
            Property::setInt(damage, 0);
        auto* level = new LevelState(1, 5000, "zet");
        level->mRestarted = true;
        level->mMissionTime = 20.0f;
        level->setItems(&mLists->fitted, &mLists->hold, &mLists->shop);
        hge->Input_SetMousePos(437.0f, 560.0f);
        Game::instance()->changeState(nullptr, nullptr, level);
        return level;
    }

    bool shoot(WindowEngine& engine, int frames, const std::string& name, Picture& picture)
    {
        const std::string path = (mPrevious / name).string();
        const bool ran = engine.run(
            frames,
            [](HGE* h) {
                h->Gfx_Clear(0);
                Game::instance()->render();
            },
            path,
            [](HGE* h) {
                h->Input_SetMousePos(437.0f, 560.0f);
                Game::instance()->logic();
                Game::instance()->update(h->Timer_GetDelta());
            });
        return ran && loadPicture(path, picture);
    }

    std::unique_ptr<ItemLists> mLists;
};

// Pixels of the box whose green and blue are both at least the level: pale
// and white pictures, also under the red damage glow.
int pale(const Picture& picture, int x0, int y0, int x1, int y1, int level)
{
    return count(picture, x0, y0, x1, y1,
                 [&](const auto& pixel) { return pixel[1] >= level && pixel[2] >= level; });
}

}  // namespace

TEST_F(MissionWindowTest, TheFightAndTheBoxThatClosesAWonMission)
{
    hgetest::setFrameTime(0.01f);
    WindowEngine engine(1024, 768, true, true);
    ASSERT_TRUE(engine.open()) << engine.error();
    LevelState* level = startMission(engine.hge());
    LevelWorld::instance()->mGodMode = true;

    // The guns fire for 3.8 s while the distract ships curve in; a heavy
    // hit on the hull cracks the glass and explodes on the ship.
    Picture fight;
    level->mFireHeld = true;
    ASSERT_TRUE(shoot(engine, 180, "mission-warmup.png", fight));
    LevelWorld::instance()->mGodMode = false;
    HeavyShot shot(level->mUser->mShipX + 75.0f, level->mUser->mShipY + 50.0f);
    level->mUser->hitByShot(&shot);
    LevelWorld::instance()->mGodMode = true;
    ASSERT_FALSE(level->mUser->mCracks->mShown.empty());
    level->mFireHeld = true;
    ASSERT_TRUE(shoot(engine, 20, "mission-fight.png", fight));
    EXPECT_FALSE(level->mEnemies.empty());
    EXPECT_FALSE(level->mPlayerShots.empty());
    EXPECT_FALSE(level->mUser->mExplosions.empty());
    // The ship's pale middle strip at the pointer (its corner clamped to the
    // screen's height less the ship's).
    EXPECT_GT(pale(fight, 495, 590, 530, 645, 120), 100);
    // The energy and armour bars of the HUD (the hit emptied the shield).
    EXPECT_GT(near(fight, 29, 67, 44, 230, {255, 211, 42}, 90), 200);
    EXPECT_GT(near(fight, 50, 61, 59, 240, {125, 255, 125}, 120), 50);
    // The light lines and splinters of the cracks: a fall from 100 to 40
    // percent shows three of the six at their places.
    const int cracked = pale(fight, 447, 740, 577, 768, 150) + pale(fight, 0, 584, 180, 768, 150) +
                        pale(fight, 822, 0, 1024, 150, 150) + pale(fight, 951, 267, 1024, 467, 150) +
                        pale(fight, 838, 618, 1024, 768, 150) + pale(fight, 314, 0, 514, 90, 150);
    EXPECT_GT(cracked, 300);

    // The mission is won: the zet faction's answer in its box.
    level->completeMission();
    Picture box;
    ASSERT_TRUE(shoot(engine, 120, "mission-complete.png", box));
    EXPECT_TRUE(level->isPaused());
    // The box's frame and caption in their light blue over the darkened
    // scene.
    EXPECT_GT(near(box, 190, 90, 840, 680, {0, 206, 209}, 60), 2000);
}
