// The ground of a mission: the construction map's reader, the scrolling
// pieces, and the endless two-piece map that speeds up to hyper speed.
#include "level_state_support.h"

#include "entity/entity.h"
#include "hge/hgesprite.h"
#include "level/construction.h"
#include "platform/abstractplatform.h"
#include "level/constructiontile.h"
#include "level/partconstruction.h"
#include "level/uilevel.h"
#include "level/user.h"
#include "resourcemanager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using levelstatetest::LevelStateTest;

const char* const kMapFile = "data\\config\\construction\\07.xml";

class GroundTest : public LevelStateTest
{
protected:
    void SetUp() override
    {
        LevelStateTest::SetUp();
        folder().writePng("data\\images\\piece.png", 100, 50);
        folder().writePng("data\\images\\odd.png", 101, 51);
        folder().writePng("data\\images\\shaft.png", 1024, 1024);
        folder().writeText("data\\config\\ground.xml", R"(<root><sprites>
  <sprite name="piece" file="data\images\piece.png"/>
  <sprite name="odd" file="data\images\odd.png"/>
  <sprite name="shaft" file="data\images\shaft.png"/>
</sprites></root>)");
        ResourceManager::instance()->load("data\\config\\ground.xml");
    }

    // A map of the given height in 32 px tiles, with the properties and
    // the objects of one object group.
    static std::string map(int tiles, const std::string& properties, const std::string& objects,
                           const std::string& group = "ground")
    {
        return "<map height=\"" + std::to_string(tiles) + "\" tileheight=\"32\">" + properties +
               "<objectgroup name=\"" + group + "\">" + objects + "</objectgroup></map>";
    }

    static std::string speed(const std::string& value, const std::string& tile = "")
    {
        return "<properties><property name=\"speed\" value=\"" + value + "\"/>" +
               (tile.empty() ? "" : "<property name=\"tile\" value=\"" + tile + "\"/>") + "</properties>";
    }

    static std::string object(const std::string& name, float x, float y, float height,
                              const std::string& properties = "", const std::string& image = "piece")
    {
        return "<object name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
               "\" width=\"100\" height=\"" + std::to_string(height) + "\">" +
               (properties.empty() ? "" : "<properties>" + properties + "</properties>") +
               "<image source=\"../../images/" + image + ".png\"/></object>";
    }

    static std::string property(const std::string& name, const std::string& value)
    {
        return "<property name=\"" + name + "\" value=\"" + value + "\"/>";
    }

    Construction& loadMap(const std::string& text, float clock = 0.0f)
    {
        folder().writeText(kMapFile, text);
        makeLevel({});
        mLevel->mMissionTime = clock;
        mLevel->loadConstructionMap();
        return dynamic_cast<Construction&>(*mLevel->mConstructions.back());
    }

    static std::vector<std::string> names(const Construction& ground)
    {
        std::vector<std::string> result;
        for (const auto& piece : ground.getPieces())
            result.push_back(piece->mName);
        return result;
    }

    static const PartConstruction& piece(const Construction& ground, std::size_t index)
    {
        return dynamic_cast<const PartConstruction&>(*ground.getPieces().at(index));
    }
};

TEST_F(GroundTest, TheMapPropertiesGiveTheSpeedAndTheKind)
{
    struct Case
    {
        std::string properties;
        float speed;
        bool tile;
    };
    const Case cases[] = {
        {"", 15.0f, false},
        {speed("37.9"), 37.0f, false},
        {speed("40", "true"), 40.0f, true},
        {speed("40", "yes"), 40.0f, false},
    };
    for (const Case& c : cases) {
        Construction& ground = loadMap(map(10, c.properties, ""));
        EXPECT_FLOAT_EQ(ground.mSpeed, c.speed) << c.properties;
        EXPECT_EQ(dynamic_cast<ConstructionTile*>(&ground) != nullptr, c.tile) << c.properties;
    }
}

TEST_F(GroundTest, AMapWithPropertiesButNoSpeedEndsTheProgramNamingIt)
{
    folder().writeText(kMapFile, map(10, "<properties><property name=\"tile\" value=\"true\"/></properties>", ""));
    makeLevel({});
    EXPECT_EQ(fatalMessage([&] { mLevel->loadConstructionMap(); }),
              "Can not load speed for construction \"7.xml\" (data\\config\\construction\\07.xml)");
}

TEST_F(GroundTest, PiecesStartFromTheMapsBottomEdgeAndALateStartSkipsWhatHasPassed)
{
    // 100 tiles: H = 3200. At 10.5 s and 40 px/s, 10 x 40 = 400 px have
    // passed: map y 3100 lies at 3100 - (3200 - 400) + 768 = 1068.
    const std::string objects = object("short", 200.0f, 3100.0f, 535.0f) + object("tall", 300.0f, 3100.0f, 536.0f) +
                                object("top", 400.0f, 100.0f, 50.0f);
    Construction& late = loadMap(map(100, speed("40"), objects), 10.5f);
    EXPECT_EQ(names(late), (std::vector<std::string>{"tall", "top"}));
    EXPECT_FLOAT_EQ(late.getPieces()[0]->mY, 1068.0f);
    EXPECT_FLOAT_EQ(late.getPieces()[0]->mX, 300.0f);
    EXPECT_FLOAT_EQ(late.getPieces()[1]->mY, 100.0f - 2800.0f + 768.0f);

    // On time the bottom of the map meets the bottom of the screen.
    Construction& onTime = loadMap(map(100, speed("40"), objects));
    EXPECT_EQ(names(onTime), (std::vector<std::string>{"short", "tall", "top"}));
    EXPECT_FLOAT_EQ(onTime.getPieces()[0]->mY, 668.0f);
}

TEST_F(GroundTest, PiecesTakeTheirPictureFlipsAndWrappedAngles)
{
    const std::string objects =
        object("right", 10.0f, 10.0f, 50.0f, property("angle", "450") + property("flip-hor", "true"), "odd") +
        object("negative", 10.0f, 10.0f, 50.0f, property("angle", "-30") + property("flip-ver", "true")) +
        object("far", 10.0f, 10.0f, 50.0f, property("angle", "800") + property("flip-hor", "1")) +
        object("plain", 10.0f, 10.0f, 50.0f);
    Construction& ground = loadMap(map(1, speed("10", "true"), objects));
    ASSERT_EQ(ground.getPieces().size(), 4u);
    const float angles[] = {90.0f, 330.0f, 440.0f, 0.0f};
    const bool horizontal[] = {true, false, false, false};
    const bool vertical[] = {false, true, false, false};
    for (std::size_t i = 0; i < 4; ++i) {
        const PartConstruction& part = piece(ground, i);
        EXPECT_FLOAT_EQ(part.mAngle, angles[i]) << i;
        bool x = false;
        bool y = false;
        part.getSprite()->GetFlip(&x, &y);
        EXPECT_EQ(x, horizontal[i]) << i;
        EXPECT_EQ(y, vertical[i]) << i;
        EXPECT_EQ(part.isFlippedHorizontally(), horizontal[i]) << i;
    }
    // The picture is a copy of the sprite named by the file's stem, its hot
    // spot the middle in whole pixels.
    const PartConstruction& odd = piece(ground, 0);
    EXPECT_NE(odd.getSprite(), ResourceManager::instance()->getSprite("odd"));
    EXPECT_EQ(odd.getSprite()->GetTexture(), ResourceManager::instance()->getSprite("odd")->GetTexture());
    EXPECT_FLOAT_EQ(odd.mWidth, 101.0f);
    EXPECT_FLOAT_EQ(odd.mHeight, 51.0f);
    float hotX = 0.0f;
    float hotY = 0.0f;
    odd.getSprite()->GetHotSpot(&hotX, &hotY);
    EXPECT_FLOAT_EQ(hotX, 50.0f);
    EXPECT_FLOAT_EQ(hotY, 25.0f);
}

TEST_F(GroundTest, TheBackgroundGroupEnemiesAndInstallationsMakeNoPieces)
{
    // An installation object is built by the installation creator from the
    // description file it names, at its place on the screen, instead of a piece.
    folder().writeText("data\\config\\platforms\\turret.xml",
                       "<root><platform type=\"platform-action\"><properties>"
                       "<property name=\"width\" value=\"100\"/><property name=\"height\" value=\"40\"/>"
                       "</properties></platform></root>");
    const std::string text =
        "<map height=\"1\" tileheight=\"32\">" + speed("10") + "<objectgroup name=\"background\">" +
        object("guide", 10.0f, 10.0f, 10.0f) + "</objectgroup><objectgroup name=\"ground\">" +
        object("enemy", 10.0f, 10.0f, 10.0f, property("enemy", "stone")) +
        object("turret", 10.0f, 10.0f, 10.0f, property("platform", "turret.xml")) +
        object("piece", 10.0f, 10.0f, 10.0f) + "</objectgroup></map>";
    Construction& ground = loadMap(text);
    EXPECT_EQ(names(ground), std::vector<std::string>{"piece"});
    ASSERT_EQ(mLevel->mPlatforms.size(), 1u);
    const AbstractPlatform* turret = mLevel->mPlatforms.front();
    EXPECT_FLOAT_EQ(turret->mWidth, 100.0f);
    EXPECT_FLOAT_EQ(turret->mX, 10.0f);
    EXPECT_EQ(turret->mEnemies, &mLevel->mEnemies);
}

TEST_F(GroundTest, PiecesScrollTogetherAndLeaveBelowTheScreen)
{
    const std::string objects = object("low", 500.0f, 3150.0f, 50.0f) + object("high", 300.0f, 3000.0f, 50.0f, property("angle", "90")) +
                                object("above", 300.0f, 100.0f, 50.0f);
    Construction& ground = loadMap(map(100, speed("40"), objects));
    // low at 718, high at 568, above far up.
    newScene();
    ground.render();
    ASSERT_EQ(calls().size(), 2u) << "the piece far above the screen is not drawn";
    // Turned by 90 degrees about its middle: 50 wide, 100 high.
    const hgetest::DrawCall& turned = calls()[1];
    const float xs[] = {turned.v[0].x, turned.v[1].x, turned.v[2].x, turned.v[3].x};
    const float ys[] = {turned.v[0].y, turned.v[1].y, turned.v[2].y, turned.v[3].y};
    EXPECT_NEAR(*std::min_element(xs, xs + 4), 275.0f, 1e-3f);
    EXPECT_NEAR(*std::max_element(xs, xs + 4), 325.0f, 1e-3f);
    EXPECT_NEAR(*std::min_element(ys, ys + 4), 518.0f, 1e-3f);
    EXPECT_NEAR(*std::max_element(ys, ys + 4), 618.0f, 1e-3f);

    ground.update(2.0f);
    EXPECT_FLOAT_EQ(ground.getPieces()[0]->mY, 798.0f);
    EXPECT_FLOAT_EQ(ground.getPieces()[1]->mY, 648.0f);
    // "low" leaves once its middle is more than 50 px below the screen.
    ground.update(0.5f);
    ground.process();
    EXPECT_EQ(ground.getPieces().size(), 3u);
    ground.update(0.1f);
    ground.process();
    EXPECT_EQ(names(ground), (std::vector<std::string>{"high", "above"}));
}

class HyperGroundTest : public GroundTest
{
protected:
    // A shaft of two 1024 px pieces at 60 px/s in a running level.
    void enterShaft(const std::string& objects)
    {
        folder().writeText(kMapFile, map(32, speed("60", "true"), objects));
        // The shaft is the point: one wave far in the future keeps the
        // mission open.
        folder().writeText("data\\config\\levels\\level-07.xml",
                           R"(<root><enemy name="stone" delay="9999" duration="1" interval="1"/></root>)");
        enter({});
        mGround = dynamic_cast<ConstructionTile*>(mLevel->mConstructions.back().get());
        ASSERT_NE(mGround, nullptr);
    }

    void frames(int count)
    {
        runFrames(count, 0.01f, [&](float dt) {
            mLevel->logic();
            mLevel->update(dt);
        });
    }

    ConstructionTile* mGround = nullptr;
};

TEST_F(HyperGroundTest, AfterThreeSecondsTheShaftSpeedsUpToHyperSpeedWithTheFlamesLit)
{
    ASSERT_NO_FATAL_FAILURE(enterShaft(object("a", 512.0f, 512.0f, 1024.0f, "", "shaft") +
                                       object("b", 512.0f, -512.0f, 1024.0f, "", "shaft")));
    frames(295);
    EXPECT_FLOAT_EQ(mGround->mSpeed, 60.0f);
    EXPECT_FALSE(mGround->isSpeedingUp());
    frames(10);
    EXPECT_TRUE(mGround->isSpeedingUp());
    EXPECT_TRUE(mLevel->mUser->getLeftFlame()->mVisible);
    // 150 px/s more every second, the HUD shaking all the while.
    const float speed = mGround->mSpeed;
    frames(100);
    EXPECT_NEAR(mGround->mSpeed - speed, 150.0f, 0.1f);
    EXPECT_LT(mLevel->mUiLevel->mShakeClock, 0.08f);

    // 940 px/s take about 6.3 s; then it holds 1000 and the HUD calms down.
    frames(560);
    EXPECT_FALSE(mGround->isSpeedingUp());
    EXPECT_FLOAT_EQ(mGround->mSpeed, 1000.0f);
    frames(20);
    EXPECT_GE(mLevel->mUiLevel->mShakeClock, 0.08f);

    // The two pieces always join, one 1024 px above the other; the upper one
    // goes back above only in the next logic pass, so for one frame the top
    // edge may show up to a frame's travel of what lies behind.
    for (int i = 0; i < 300; ++i) {
        frames(1);
        const float a = mGround->getPieces()[0]->mY;
        const float b = mGround->getPieces()[1]->mY;
        EXPECT_NEAR(std::abs(a - b), 1024.0f, 0.01f);
        EXPECT_LE(std::min(a, b) - 512.0f, 10.01f);
        EXPECT_GE(std::max(a, b) + 512.0f, 768.0f);
    }
    EXPECT_EQ(mGround->getPieces().size(), 2u);
}

TEST_F(HyperGroundTest, AShaftWithoutPiecesDoesNothing)
{
    ASSERT_NO_FATAL_FAILURE(enterShaft(""));
    frames(500);
    EXPECT_FLOAT_EQ(mGround->mSpeed, 60.0f);
    EXPECT_FALSE(mGround->isSpeedingUp());
    EXPECT_FALSE(mLevel->mUser->getLeftFlame()->mVisible);
}

}  // namespace
