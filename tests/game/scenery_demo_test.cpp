// The demo missions' scenery as the game folder ships it: mission 1's
// backdrop with every kind of star and its ground map, mission 2's backdrop
// and endless shaft, built by the level's loaders from the real files.
#include "gamefolder_fixture.h"

#include "hge/hgeanim.h"
#include "hge/hgesprite.h"
#include "helper/property.h"
#include "level/construction.h"
#include "level/constructiontile.h"
#include "level/fog.h"
#include "level/mist.h"
#include "level/partconstruction.h"
#include "level/shinecosmos.h"
#include "level/star.h"
#include "level/staranim.h"
#include "level/starrandom.h"
#include "level/starrandomrotate.h"
#include "resourcemanager.h"
#include "state/levelstate.h"

#include <filesystem>
#include <set>
#include <string>
#include <typeinfo>

#ifndef ZARVO_GAME_DIR
#error "game_tests needs ZARVO_GAME_DIR, the folder the gamedata target assembles (tests/programs.cmake)"
#endif

namespace {

// Copies the assembled game data into the test's own folder, loads the resource lists shared by
// the levels, then builds one level's scenery through the level's own loaders and checks what came
// out. SetUp has to come first, because build adds only the list of the level it is asked for.
// Both tests read the same list of entities: kinds reduces it to a set of names, and the ground is
// taken from its back. No frame is run, so places and speeds are those right after loading.
class SceneryDemoTest : public GameFolderTest
{
protected:
    void SetUp() override
    {
        GameFolderTest::SetUp();
        const std::filesystem::path data = std::filesystem::path(ZARVO_GAME_DIR) / "data";
        // A fatal failure here ends SetUp and skips the test body, so missing data gives this
        // message instead of an exception from the copy below.
        ASSERT_TRUE(std::filesystem::exists(data / "config" / "construction" / "01.xml"))
            << "build the gamedata target first";
        for (const char* part : {"config", "images", "particles"}) {
            // copy creates only the last folder of its target, so the base SetUp must already have
            // made "data". A file that is already there is replaced; without overwrite_existing
            // the copy would throw on it.
            std::filesystem::copy(data / part, folder().path() / "data" / part,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        }
        for (const char* file : {"data\\config\\strings.xml", "data\\config\\items-resource.xml",
                                 "data\\config\\weapons-user.xml", "data\\config\\weapons-enemy.xml"}) {
            ResourceManager::instance()->load(file);
        }
        Property::load("data\\config\\property.xml");
    }

    // The scenery of the level, as entering it builds it at second 0.
    std::unique_ptr<LevelState> build(int level)
    {
        ResourceManager::instance()->load("data\\config\\levels\\level-" + LevelState::levelText(level) +
                                          "-resource.xml");
        auto state = std::make_unique<LevelState>(level, 0, "zet");
        // Set before the loaders run, because the map reader skips ground pieces that have already
        // passed by this time. At 0 nothing has passed.
        state->mMissionTime = 0.0f;
        state->createBackgroundLayers();
        state->loadStars();
        state->loadMists();
        // Has to stay last: both tests expect the ground at the back of mConstructions.
        state->loadConstructionMap();
        return state;
    }

    static std::set<std::string> kinds(const LevelState& state)
    {
        std::set<std::string> names;
        for (const auto& entity : state.mConstructions) {
            // typeid compares the exact class, so an object of a derived class is not counted as
            // its base. Entities of other classes, such as the ground, add no name.
            const std::type_info& type = typeid(*entity);
            // 90 degrees is straight down; any other angle counts as slanted.
            if (type == typeid(Star))
                names.insert(static_cast<const Star&>(*entity).mAngle == 90.0f ? "straight" : "slanted");
            else if (type == typeid(StarAnim))
                names.insert("anim");
            else if (type == typeid(StarRandom))
                names.insert("random");
            else if (type == typeid(StarRandomRotate))
                names.insert("random-rotate");
            else if (type == typeid(ShineCosmos))
                names.insert("shine");
            else if (type == typeid(Fog))
                names.insert("fog");
            else if (type == typeid(Mist))
                names.insert("mist");
        }
        return names;
    }
};

TEST_F(SceneryDemoTest, MissionOneHasEveryKindOfStarAndAGroundOfTurnedAndMirroredPieces)
{
    const auto state = build(1);
    // These are all eight names kinds can give, so a single missing kind fails. How many there are
    // of each is not checked.
    EXPECT_EQ(kinds(*state), (std::set<std::string>{"straight", "slanted", "anim", "random", "random-rotate", "shine",
                                                    "fog", "mist"}));
    EXPECT_NE(ResourceManager::instance()->getSprite("planet-1", false, false), nullptr);

    // This cast accepts a ConstructionTile too, so the next check is the one that rules out the
    // endless kind.
    const auto& ground = dynamic_cast<const Construction&>(*state->mConstructions.back());
    EXPECT_EQ(dynamic_cast<const ConstructionTile*>(&ground), nullptr);
    EXPECT_FLOAT_EQ(ground.mSpeed, 40.0f);
    ASSERT_GT(ground.getPieces().size(), 3u);
    int turned = 0;
    int mirrored = 0;
    for (const auto& entity : ground.getPieces()) {
        const auto& piece = dynamic_cast<const PartConstruction&>(*entity);
        EXPECT_GT(piece.mWidth, 0.0f) << piece.mName;
        // A piece that is both turned and mirrored counts in both sums.
        turned += piece.mAngle != 0.0f ? 1 : 0;
        mirrored += piece.isFlippedHorizontally() || piece.isFlippedVertically() ? 1 : 0;
    }
    EXPECT_GT(turned, 0);
    EXPECT_GT(mirrored, 0);
}

TEST_F(SceneryDemoTest, MissionTwoRacesDownAnEndlessShaftWithTheFlamesAtHand)
{
    const auto state = build(2);
    EXPECT_TRUE(kinds(*state).count("fog"));
    EXPECT_TRUE(kinds(*state).count("straight"));
    const auto* shaft = dynamic_cast<const ConstructionTile*>(state->mConstructions.back().get());
    ASSERT_NE(shaft, nullptr);
    ASSERT_EQ(shaft->getPieces().size(), 2u);
    // The places are the middles of the pieces: 512 - 512 = 0 is the top edge of the first, -512 +
    // 512 = 0 the bottom edge of the second, so they join without a gap.
    EXPECT_FLOAT_EQ(shaft->getPieces()[0]->mY, 512.0f);
    EXPECT_FLOAT_EQ(shaft->getPieces()[1]->mY, -512.0f);
    EXPECT_FLOAT_EQ(shaft->getPieces()[0]->mHeight, 1024.0f);
    // The ship's hyper-engine flames and the layer of the later missions.
    EXPECT_NE(ResourceManager::instance()->getAnimation("user-engine", false, false), nullptr);
    EXPECT_NE(ResourceManager::instance()->getSprite("stars-back-base-2", false, false), nullptr);
}

}  // namespace
