// Every gun item firing at a row of enemies in the test scene, run through
// Game on the headless back-end while an input script moves the mouse: the
// recorded draw calls show the shots, the child shots, the rings, the
// casings, the muzzle flashes and the enemies' hit flashes.

#include "demo_scene_support.h"
#include "game_frame.h"
#include "guns_support.h"

#include "cursor.h"
#include "enemy/abstractenemy.h"
#include "enemy/compositeenemy.h"
#include "enemy/part/abstractpart.h"
#include "game.h"
#include "gun_scene.h"
#include "hge/hgeanim.h"
#include "hge/hgesprite.h"
#include "resourcemanager.h"
#include "scene/testfight.h"
#include "weapon/abstractweapon.h"

#include <iterator>
#include <map>
#include <set>

namespace {

std::string sceneGunWeapon(const char* name, int centreBarrels)
{
    std::string text = std::string("    <weapon name=\"") + name + R"(" type="gun" speed="700" damage="2">)" + "\n" +
                       R"(      <left x="8" y="10" angle="268"/>)" + "\n" + R"(      <right x="56" y="10" angle="272"/>)" +
                       "\n";
    for (int i = 0; i < centreBarrels; ++i)
        text += "      <center x=\"" + std::to_string(16 + 8 * i) + R"(" y="-6" angle="270"/>)" + "\n";
    return text + "    </weapon>\n";
}

class GunSceneTest : public GunsTest
{
protected:
    void SetUp() override
    {
        GunsTest::SetUp();
        std::string weapons;
        for (const char* name : {"vulcan-01", "laser-01", "laser-02", "laser-03", "gatling-01", "gauss-00",
                                 "gauss-01", "gauss-02", "gauss-03"})
            weapons += sceneGunWeapon(name, 2);
        for (const char* name : {"vulcan-02", "vulcan-03", "gatling-02", "gatling-03"})
            weapons += sceneGunWeapon(name, 5);
        weapons += sceneGunWeapon("fulgurator-01", 1);
        writeResources(weapons);
        folder().writePng("data\\art\\dart.png", 64, 32);
        folder().writePng("data\\art\\shield.png", 128, 128);
        folder().writePng("data\\art\\ring.png", 512, 128);
        folder().writeText("data\\config\\scene.xml", R"(<root>
  <sprites>
    <sprite name="dart" file="data\art\dart.png"/>
    <sprite name="shield-weapon" file="data\art\shield.png"/>
  </sprites>
  <animations>
    <animation name="shield-off" file="data\art\ring.png" frames="4" width="128" height="128" fps="10"/>
  </animations>
</root>)");
        ResourceManager::instance()->load("data\\config\\scene.xml");
    }

    void TearDown() override
    {
        hgetest::setFrameLimit(-1);
        hgetest::setFrameTime(-1.0f);
        sSeen = nullptr;
        GunsTest::TearDown();
    }

    // Texture -> the frames it was drawn in.
    static std::map<HTEXTURE, std::set<int>>* sSeen;
    static int sFrame;

    static bool frame()
    {
        gameframe::play(&GunSceneTest::record);
        ++sFrame;
        return false;
    }

    static void record()
    {
        for (const hgetest::DrawCall& call : hgetest::drawCalls())
            (*sSeen)[call.tex].insert(sFrame);
    }

    static HTEXTURE texture(const char* sprite)
    {
        return ResourceManager::instance()->getSprite(sprite)->GetTexture();
    }
};

std::map<HTEXTURE, std::set<int>>* GunSceneTest::sSeen = nullptr;
int GunSceneTest::sFrame = 0;

}  // namespace

TEST_F(GunSceneTest, EveryGunFiresAtTheEnemiesWhereTheMouseIs)
{
    auto* scene = new TestScene();
    gunscene::addEnemies(*scene, "dart");
    // Where each volley's first shot started, against the mouse.
    std::vector<std::pair<float, float>> volleys;
    scene->mScript = [&volleys](TestScene& s) {
        const std::size_t before = s.mGunShots.size();
        gunscene::script(s);
        if (s.mGunShots.size() > before)
            volleys.emplace_back(Cursor::instance()->mX, (*std::next(s.mGunShots.begin(), before))->mX);
    };
    Game::instance()->changeState(nullptr, nullptr, scene);

    std::map<HTEXTURE, std::set<int>> seen;
    sSeen = &seen;
    sFrame = 0;
    std::string error;
    ASSERT_TRUE(hgetest::loadInputScript("0 move 300 620\n200 move 700 600\n400 move 450 640\n", error)) << error;
    mHge->Gfx_EndScene();
    mHge->System_SetState(HGE_FRAMEFUNC, &GunSceneTest::frame);
    hgetest::setFrameTime(0.004f);
    hgetest::setFrameLimit(700);
    mHge->System_Start();
    mHge->Gfx_BeginScene();

    // Every gun's shots, the children a gatling-03 hit sends off (drawn with
    // copies of its sprite: the same texture, after the last gatling-03
    // volley), the rings of gauss hits, casings, the fulgurator's frames
    // and the enemies' hit flashes were drawn.
    for (const char* sprite : {"weapon-vulcan-01", "weapon-vulcan-02", "weapon-vulcan-03", "weapon-gatling-01",
                               "weapon-gatling-02", "weapon-gatling-03", "weapon-laser-01", "weapon-laser-02",
                               "weapon-laser-03", "weapon-gauss-01", "weapon-gauss-02", "blast-wave-04",
                               "blast-wave-05", "shell", "shield-weapon", "dot"})
        EXPECT_FALSE(seen[texture(sprite)].empty()) << sprite;
    EXPECT_FALSE(seen[ResourceManager::instance()->getAnimation("weapon-fulgurator-01")->GetTexture()].empty());

    // Each volley left from where the mouse was: its first shot from the
    // first barrel of the centre mount (16 px right of the ship, the
    // fulgurator's stands there too); the moves of the script show.
    ASSERT_EQ(volleys.size(), std::size(gunscene::kItems) * gunscene::kVolleysPerItem);
    std::set<float> mice;
    for (const auto& [mouse, shot] : volleys) {
        EXPECT_FLOAT_EQ(shot - mouse, 16.0f) << mouse;
        mice.insert(mouse);
    }
    EXPECT_EQ(mice, (std::set<float>{300.0f, 450.0f, 700.0f}));

    // The enemies took hits.
    int hurt = 0;
    for (const auto& enemy : scene->mEnemies)
        hurt += enemy->mHealth < enemy->mMaxHealth ? 1 : 0;
    EXPECT_GE(hurt, 3);
    Game::instance()->clearStates();
}

namespace {

// The demo game folder's data (target gamedata) with the first level's
// cruiser fight staged, the guns' script firing instead of the fight's
// straight shots.
class GunDemoSceneTest : public DemoSceneTest
{
protected:
    GunDemoSceneTest() : DemoSceneTest(3) {}

    void SetUp() override
    {
        DemoSceneTest::SetUp();
        if (HasFatalFailure())
            return;
        TestFight::stage(*mScene);
        mScene->mScript = gunscene::script;
        start();
    }
};

}  // namespace

TEST_F(GunDemoSceneTest, EveryDemoGunFiresAndHurtsTheCruisersShellAndParts)
{
    std::string error;
    // Under the cruiser (at 512, 220), then under the dart.
    ASSERT_TRUE(hgetest::loadInputScript("0 move 480 600\n", error)) << error;
    // Held here too: the scene drops it once it is destroyed.
    std::shared_ptr<AbstractEnemy> cruiser;
    for (const auto& enemy : mScene->mEnemies)
        if (enemy->mName == "cruiser")
            cruiser = enemy;
    ASSERT_NE(cruiser, nullptr);
    const float shell = cruiser->mHealth;
    auto partsHealth = [&cruiser] {
        float sum = 0.0f;
        for (const auto& part : static_cast<CompositeEnemy&>(*cruiser).getParts())
            sum += std::max(part->mHealth, 0.0f);
        return sum;
    };
    const float parts = partsHealth();
    mHge->Gfx_EndScene();
    mHge->System_SetState(HGE_FRAMEFUNC, &GunDemoSceneTest::frame);
    hgetest::setFrameTime(0.004f);
    // The vulcans' volleys only, while the cruiser keeps its shell.
    hgetest::setFrameLimit(150);
    mHge->System_Start();
    ASSERT_FALSE(mScene->mEnemies.empty());
    EXPECT_LT(cruiser->mHealth, shell);
    // Every gun of the demo data fires: no resource is missing, the ship
    // stays where the mouse is, and the casings and shots come and go.
    hgetest::setFrameLimit(gunscene::kVolleyFrames * gunscene::kVolleysPerItem *
                           static_cast<int>(std::size(gunscene::kItems)));
    mHge->System_Start();
    mHge->Gfx_BeginScene();
    // The shell broke under the gauss rings and lasers, and parts went.
    EXPECT_FALSE(cruiser->mShell);
    EXPECT_LT(partsHealth(), parts);
    for (const std::string& message : logMessages())
        EXPECT_EQ(message.find("Can not find effect"), std::string::npos) << message;
}
