// The level's backdrop file and what entering a level builds from it and
// from its construction map: the scenery's kinds, order, start-offset
// placement and its drawing behind everything else.
#include "level_state_support.h"

#include "hge/hgeanim.h"
#include "hge/hgesprite.h"
#include "level/background.h"
#include "level/construction.h"
#include "level/cosmos.h"
#include "level/fog.h"
#include "level/mist.h"
#include "level/planet.h"
#include "level/shinecosmos.h"
#include "level/star.h"
#include "level/staranim.h"
#include "level/starrandom.h"
#include "level/starrandomrotate.h"
#include "resourcemanager.h"

#include <algorithm>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using levelstatetest::LevelStateTest;

// Writes small backdrop files, lets a level build its scenery from them and checks the objects
// that end up in mConstructions. A case goes through fixed steps: write the file, make the level,
// set its clock if needed, then load. Random placement is checked by ranges, exact placement by
// numbers worked out from speed, wait and picture height. The second fixture adds a construction
// map and enters the level as a whole, with the start offset taken from options.ini. There the
// order of the list matters too, because the scenery is drawn in that order.
const char* const kBackdrop = "data\\config\\levels\\pure-space-level-07.xml";

// The picture sizes written here are the source of most expected numbers. The star is 16 x 32, so
// half its width gives the 8 px side margins and half its height the -16 at which it waits above
// the screen.
class BackdropTest : public LevelStateTest
{
protected:
    void SetUp() override
    {
        LevelStateTest::SetUp();
        folder().writePng("data\\images\\star.png", 16, 32);
        folder().writePng("data\\images\\layer.png", 8, 1024);
        folder().writePng("data\\images\\layer-2.png", 8, 512);
        folder().writePng("data\\images\\haze.png", 4, 4);
        folder().writePng("data\\images\\cloud.png", 60, 100);
        folder().writePng("data\\images\\planet.png", 200, 100);
        folder().writePng("data\\images\\piece.png", 100, 50);
        folder().writePng("data\\images\\twinkle.png", 128, 40);
        folder().writePng("data\\images\\column.png", 76, 552);
        // Both animations cut the 128 x 40 strip into four frames of 32 x 40. A frame's height of
        // 40, not the star sprite's 32, therefore sets how far an animated star travels.
        folder().writeText("data\\config\\backdrop.xml", R"(<root>
  <sprites>
    <sprite name="star" file="data\images\star.png"/>
    <sprite name="layer" file="data\images\layer.png"/>
    <sprite name="stars-back-base-2" file="data\images\layer-2.png"/>
    <sprite name="haze" file="data\images\haze.png"/>
    <sprite name="cloud" file="data\images\cloud.png"/>
    <sprite name="planet-7" file="data\images\planet.png"/>
    <sprite name="piece" file="data\images\piece.png"/>
    <sprite name="column" file="data\images\column.png"/>
  </sprites>
  <animations>
    <animation name="twinkle" file="data\images\twinkle.png" frames="4" fps="8" width="32" height="40"/>
    <animation name="shine" file="data\images\twinkle.png" frames="4" fps="8" width="32" height="40"/>
  </animations>
</root>)");
        // Comes after the pictures and the description are on disk, and before any backdrop is
        // loaded, since the backdrop names its sprites and animations by the keys defined here.
        ResourceManager::instance()->load("data\\config\\backdrop.xml");
        // A fixed seed makes the random places, speeds and angles the same on each run, so checks
        // such as "some star is low on the screen" can't fail by chance now and then.
        mHge->Random_Seed(3);
    }

    // Replaces the one backdrop file, so an earlier call's content is gone. Stars and still
    // pictures sit directly under the root, while mists have their own element, which is written
    // even when empty. The root's name is the sprite the fog is drawn with.
    void writeBackdrop(const std::string& stars, const std::string& mists = "", const std::string& pictures = "")
    {
        folder().writeText(kBackdrop,
                           "<root name=\"haze\">" + stars + "<mists>" + mists + "</mists>" + pictures + "</root>");
    }

    // The stars of the file for a level at the clock.
    template <class Kind>
    std::vector<Kind*> load(const std::string& stars, float clock = 0.0f)
    {
        writeBackdrop(stars);
        makeLevel({});
        // Set before loading, because stars with an offset are placed from the clock while they
        // are being built; a later change would come too late for them.
        mLevel->mMissionTime = clock;
        mLevel->loadStars();
        return all<Kind>();
    }

    // Keeps the list's order and matches the exact class: the typeid test drops objects of a class
    // derived from Kind, which the cast alone would let through. The pointers are borrowed from
    // mConstructions and are good only while those entries live.
    template <class Kind>
    std::vector<Kind*> all() const
    {
        std::vector<Kind*> found;
        for (const auto& entity : mLevel->mConstructions) {
            if (auto* kind = dynamic_cast<Kind*>(entity.get()); kind && typeid(*entity) == typeid(Kind))
                found.push_back(kind);
        }
        return found;
    }

    // Returns the text of the fatal error that loading raises, so that a test can compare the
    // whole message, file name and star number included.
    std::string loadFails(const std::string& stars)
    {
        writeBackdrop(stars);
        makeLevel({});
        return fatalMessage([&] { mLevel->loadStars(); });
    }
};

TEST_F(BackdropTest, TheLayersPictureDependsOnTheLevel)
{
    // Levels 9 and 10 lie on the two sides of the switch between the background pictures. The
    // state is built directly and only its layers are created, so the list holds nothing else.
    for (int level : {9, 10}) {
        LevelState state(level, 0, "zet");
        state.createBackgroundLayers();
        ASSERT_EQ(state.mConstructions.size(), 2u);
        // The second layer starts one picture height above the first, so the two join without a
        // gap: at 0 and -32 for level 9, at 0 and -512 for level 10.
        const float height = level == 9 ? 32.0f : 512.0f;
        const char* key = level == 9 ? "stars-back-base" : "stars-back-base-2";
        for (std::size_t i = 0; i < 2; ++i) {
            auto& layer = dynamic_cast<Background&>(*state.mConstructions[i]);
            EXPECT_FLOAT_EQ(layer.mY, i == 0 ? 0.0f : -height) << level;
            EXPECT_FLOAT_EQ(layer.mSpeed, 15.0f);
            // Starts a fresh record of draw calls, so that the single quad counted below belongs
            // to this layer alone.
            newScene();
            layer.render();
            ASSERT_EQ(calls().size(), 1u);
            EXPECT_EQ(calls()[0].tex, ResourceManager::instance()->getSprite(key)->GetTexture()) << level;
        }
    }
}

// The number in the message counts the star elements of the file from 1, whatever their type. With
// a particle star first, the faulty sprite star is therefore reported as star 2, even though the
// particle star itself builds nothing.
TEST_F(BackdropTest, BadSpriteStarsEndTheProgramNamingTheFile)
{
    EXPECT_EQ(loadFails(R"(<star type="sprite" name="star" speedFrom="1" speedTo="2"/>)"),
              "type = sprite, may be forgot tag 'quantity'? (data\\config\\levels\\pure-space-level-07.xml, star 1)");
    // Dropped stars still need their quantity.
    EXPECT_EQ(loadFails(R"(<star type="particle" name="x"/><star type="sprite" name="star" quantity="0" delay="-1"/>)"),
              "type = sprite, may be forgot tag 'quantity'? (data\\config\\levels\\pure-space-level-07.xml, star 2)");
    // A rotating star with no speedRotate and one with 0.1 get the same error, so a speed that
    // small counts as not set. The straight stars further down use 45, which is accepted.
    for (const char* speed : {"", " speedRotate=\"0.1\""}) {
        EXPECT_EQ(loadFails(std::string(R"(<star type="sprite" name="star" quantity="2" rotate="true")") + speed + "/>"),
                  "Not set the speed of rotation stars. (data\\config\\levels\\pure-space-level-07.xml, star 1)");
    }
}

TEST_F(BackdropTest, NegativeDelaysAndParticleStarsMakeNothingButTheFogFollows)
{
    // The returned stars are ignored, since the test looks at the whole list: three stars with a
    // negative delay, a particle star and one of an unknown type must leave a single entry, the
    // fog.
    load<Star>(R"(<star type="sprite" name="star" quantity="3" delay="-1"/><star type="particle" name="star"/>
                  <star type="unknown" name="star"/>)");
    ASSERT_EQ(mLevel->mConstructions.size(), 1u);
    auto* fog = dynamic_cast<Fog*>(mLevel->mConstructions[0].get());
    ASSERT_NE(fog, nullptr);
    EXPECT_FLOAT_EQ(fog->mSpeed, 25.0f);
    EXPECT_FLOAT_EQ(fog->mY, 0.0f);
}

TEST_F(BackdropTest, StraightSpriteStarsSpreadOrWaitAboveTheScreen)
{
    // No wait: spread over the screen. A wait: all above the top edge.
    const auto spread = load<Star>(R"(<star type="sprite" name="star" quantity="30" speedFrom="10" speedTo="20"
                                        delay="0" interval="4" rotate="yes" speedRotate="45"/>)");
    ASSERT_EQ(spread.size(), 30u);
    float lowest = 0.0f;
    for (const Star* star : spread) {
        // Stars without a wait lie between 0 and 752, the screen's 768 less half the picture
        // height. Sideways they keep half their width from both edges, 8 to 1016.
        EXPECT_GE(star->mY, 0.0f);
        EXPECT_LE(star->mY, 768.0f - 16.0f);
        EXPECT_GE(star->mX, 8.0f);
        EXPECT_LE(star->mX, 1024.0f - 8.0f);
        EXPECT_GE(star->mSpeed, 10.0f);
        EXPECT_LE(star->mSpeed, 20.0f);
        // An angle of 90 degrees points straight down the screen.
        EXPECT_FLOAT_EQ(star->mAngle, 90.0f);
        EXPECT_FLOAT_EQ(star->mScale, 1.0f);
        EXPECT_FLOAT_EQ(star->getSpin(), 45.0f);
        EXPECT_FLOAT_EQ(star->getInterval(), 4.0f);
        lowest = std::max(lowest, star->mY);
    }
    // The range checks alone would also pass if all thirty stars sat at the top edge; one below
    // 400 shows that they really are spread out.
    EXPECT_GT(lowest, 400.0f);

    // Leaves out rotate and interval to show the defaults, a spin of 0 and an interval of 2000,
    // while limitX narrows the random x to 100 to 120.
    const auto waiting = load<Star>(R"(<star type="sprite" name="star" quantity="5" delay="5" scale="0.5"
                                         limitX="100,120"/>)");
    for (const Star* star : waiting) {
        EXPECT_FLOAT_EQ(star->mY, -16.0f);
        EXPECT_FLOAT_EQ(star->getDelay(), 5.0f);
        EXPECT_FLOAT_EQ(star->mScale, 0.5f);
        EXPECT_FLOAT_EQ(star->getSpin(), 0.0f);
        EXPECT_FLOAT_EQ(star->getInterval(), 2000.0f);
        EXPECT_GE(star->mX, 100.0f);
        EXPECT_LE(star->mX, 120.0f);
    }
}

TEST_F(BackdropTest, SlantedStarsStartAboveTheScreenLeaningInward)
{
    const auto stars = load<Star>(R"(<star type="sprite" name="star" quantity="40" direction="slope" delay="2"/>)");
    ASSERT_EQ(stars.size(), 40u);
    std::set<bool> sides;
    for (const Star* star : stars) {
        // Slanted stars start a whole picture height above the edge, 32 px, and not the half
        // height of 16 px used for straight ones.
        EXPECT_FLOAT_EQ(star->mY, -32.0f);
        // More than 90 degrees leads down and to the left, so such a star has to begin in the
        // right half; less than 90 leads to the right and begins in the left half. Either way it
        // crosses the screen instead of leaving it at once.
        const bool fromRight = star->mAngle > 90.0f;
        sides.insert(fromRight);
        if (fromRight) {
            EXPECT_GE(star->mX, 512.0f);
            EXPECT_GE(star->mAngle, 92.0f);
            EXPECT_LE(star->mAngle, 135.0f);
        } else {
            EXPECT_LE(star->mX, 512.0f);
            EXPECT_GE(star->mAngle, 45.0f);
            EXPECT_LE(star->mAngle, 87.0f);
        }
    }
    // The set holds at most true and false, so a size of two means that both sides occurred among
    // the forty stars.
    EXPECT_EQ(sides.size(), 2u);
}

TEST_F(BackdropTest, OffsetStarsArePlacedAsIfTheLevelHadRun)
{
    // Speed 100, first wait 2, pause 3, 32 px high: one crossing takes
    // (32 + 768) / 100 = 8 s.
    struct Case
    {
        // The mission time given to the level before loading, followed by the place and the
        // remaining wait expected from it.
        float clock;
        float y;
        float delay;
    };
    // At 6 s the star has flown 6 - 2 = 4 s, and 4 x 100 gives 400, counted from 0 and not from
    // its waiting place at -16. At 12 s, 10 s have passed since the first wait; the crossing took
    // 8 of them, so 3 - 2 = 1 s of the pause is left and the star is back at -16.
    const Case cases[] = {
        {0.0f, -16.0f, 2.0f},  // not started: where it was, the whole wait
        {6.0f, 400.0f, 0.0f},  // 4 s into its first crossing
        {12.0f, -16.0f, 1.0f}, // crossed, 2 s into its 3 s pause
    };
    const std::string element =
        R"(<star type="sprite" name="star" quantity="1" speedFrom="100" speedTo="100" delay="2" interval="3" offset="true"/>)";
    for (const Case& c : cases) {
        const auto stars = load<Star>(element, c.clock);
        ASSERT_EQ(stars.size(), 1u);
        EXPECT_FLOAT_EQ(stars[0]->mY, c.y) << c.clock;
        EXPECT_FLOAT_EQ(stars[0]->getDelay(), c.delay) << c.clock;
    }
    // Just started with a wait of more than a second: 2 px below the top
    // becomes a random place on the screen.
    const auto early = load<Star>(element, 2.02f);
    // The plain sum would be (2.02 - 2) x 100 = 2, so any other value shows that the random place
    // was taken instead.
    EXPECT_NE(early[0]->mY, 2.0f);
    EXPECT_LE(early[0]->mY, 700.0f);
    // Without "offset" nothing moves ahead.
    const auto plain = load<Star>(R"(<star type="sprite" name="star" quantity="1" speedFrom="100" speedTo="100"
                                       delay="2" interval="3"/>)",
                                  12.0f);
    // The clock is the 12 s of the third case above, yet the star still has its full first wait of
    // 2 s ahead.
    EXPECT_FLOAT_EQ(plain[0]->mY, -16.0f);
    EXPECT_FLOAT_EQ(plain[0]->getDelay(), 2.0f);
}

TEST_F(BackdropTest, AnimatedRandomRotatingStarsAndTheGlint)
{
    // The animated star goes ahead by its frame height (40), whatever
    // "offset" says: 6 s at 100 px/s is within its (40 + 768) / 100 s.
    writeBackdrop(R"(<star type="anim" name="twinkle" speed="100" width="32" scale="2" delay="2" interval="3"/>
                     <star type="random" name="twinkle" speed="5" width="32" scale="0.5" delay="1" interval="2"/>
                     <star type="random-rotate" name="twinkle" speed="5" width="32" scale="1.5" delay="1"/>
                     <star type="twinkle" name="shine" width="64" speedRotation="90" speedScale="2" scale="1.2"
                           interval="5"/>)");
    makeLevel({});
    // The clock has to stand at 6 s before loadStars() for the animated star to be moved ahead: (6
    // - 2) x 100 = 400.
    mLevel->mMissionTime = 6.0f;
    mLevel->loadStars();
    const auto anims = all<StarAnim>();
    ASSERT_EQ(anims.size(), 1u);
    EXPECT_FLOAT_EQ(anims[0]->mY, 400.0f);
    EXPECT_FLOAT_EQ(anims[0]->getDelay(), 0.0f);
    EXPECT_FLOAT_EQ(anims[0]->mScale, 2.0f);
    // Half the width of 32 gives the margin of 16 on both sides; the left side keeps a further 80
    // px free.
    EXPECT_GE(anims[0]->mX, 16.0f + 80.0f);
    EXPECT_LE(anims[0]->mX, 1024.0f - 16.0f);

    const auto random = all<StarRandom>();
    ASSERT_EQ(random.size(), 1u);
    EXPECT_FLOAT_EQ(random[0]->mScale, 0.5f);
    // The clock doesn't move this kind ahead: at 6 s its delay of 1 s is still whole.
    EXPECT_FLOAT_EQ(random[0]->getDelay(), 1.0f);
    const auto rotating = all<StarRandomRotate>();
    ASSERT_EQ(rotating.size(), 1u);
    EXPECT_FLOAT_EQ(rotating[0]->mScale, 1.5f);

    const auto shines = all<ShineCosmos>();
    ASSERT_EQ(shines.size(), 1u);
    EXPECT_FLOAT_EQ(shines[0]->getLargestScale(), 1.2f);
    // The file gives this star an interval but no delay, and the interval of 5 is also its first
    // wait.
    EXPECT_FLOAT_EQ(shines[0]->getDelay(), 5.0f);
    ASSERT_EQ(shines[0]->getPoints().size(), 30u);
    for (const auto& point : shines[0]->getPoints()) {
        // The margins come from half the width of 64: x ends at 1024 - 32 = 992 and y runs from 32
        // to 768 - 32 = 736. The left side again keeps extra room, 50 px, which makes 82.
        EXPECT_GE(point.x, 82.0f);
        EXPECT_LE(point.x, 992.0f);
        EXPECT_GE(point.y, 32.0f);
        EXPECT_LE(point.y, 736.0f);
    }
    // The fog ends the stars.
    EXPECT_NE(dynamic_cast<Fog*>(mLevel->mConstructions.back().get()), nullptr);
}

TEST_F(BackdropTest, MistsKeepTheirOwnRangesUnlessTheFileGivesOthers)
{
    writeBackdrop("", R"(<mist name="cloud" quantity="10" speedFrom="5" speedTo="6"/>
                         <mist name="cloud" quantity="10" speedFrom="5" speedTo="6" scaleFrom="0.5" scaleTo="0.6"
                               alphaFrom="10" alphaTo="12" cols="3" rows="2"/>)");
    makeLevel({});
    mLevel->loadMists();
    const auto mists = all<Mist>();
    ASSERT_EQ(mists.size(), 20u);
    for (std::size_t i = 0; i < mists.size(); ++i) {
        // Mists are built in file order, so the first ten belong to the element without scale and
        // alpha attributes and have to fall in the built-in ranges; the other ten follow the
        // file's numbers.
        const bool own = i < 10;
        EXPECT_GE(mists[i]->mScale, own ? 2.0f : 0.5f) << i;
        EXPECT_LE(mists[i]->mScale, own ? 2.8f : 0.6f) << i;
        EXPECT_GE(mists[i]->getAlpha(), own ? 30.0f : 10.0f) << i;
        EXPECT_LE(mists[i]->getAlpha(), own ? 200.0f : 12.0f) << i;
        EXPECT_GE(mists[i]->mSpeed, 5.0f);
        EXPECT_LE(mists[i]->mSpeed, 6.0f);
    }
}

// Still pictures come after the mists, in file order, where the file puts
// their top left corner, and stay there; one that names no sprite of the
// level ends the program naming the file and the picture.
TEST_F(BackdropTest, StillPicturesFollowTheMistsAndStayWhereTheFilePutsThem)
{
    writeBackdrop("", R"(<mist name="cloud" quantity="1" speedFrom="5" speedTo="6"/>)",
                  R"(<picture name="column" x="3" y="11"/><picture name="star"/>)");
    makeLevel({});
    // One call loads both the mists and the still pictures, which is why no other loader runs
    // here.
    mLevel->loadMists();
    ASSERT_EQ(mLevel->mConstructions.size(), 3u);
    EXPECT_NE(dynamic_cast<Mist*>(mLevel->mConstructions[0].get()), nullptr);
    const auto pictures = all<Background>();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0], mLevel->mConstructions[1].get());
    for (int frame = 0; frame < 100; ++frame) {
        // Still pictures share their class with the scrolling layers, which move at 15. The
        // hundred steps of 0.1 s make 10 s, enough to carry such a layer 150 px away, so an
        // unchanged place shows that the picture has no speed.
        for (const auto& construction : mLevel->mConstructions)
            construction->update(0.1f);
    }
    EXPECT_FLOAT_EQ(pictures[0]->mX, 3.0f);
    EXPECT_FLOAT_EQ(pictures[0]->mY, 11.0f);
    // The second picture gives no x or y, and both fall back to 0.
    EXPECT_FLOAT_EQ(pictures[1]->mX, 0.0f);
    EXPECT_FLOAT_EQ(pictures[1]->mY, 0.0f);

    writeBackdrop("", "", R"(<picture name="column-x" x="3" y="11"/>)");
    makeLevel({});
    EXPECT_EQ(fatalMessage([&] { mLevel->loadMists(); }),
              "data\\config\\levels\\pure-space-level-07.xml: picture \"column-x\" is no sprite of the level's "
              "resource file");
}

// Adds one file with each kind of star, two mists and a still picture, plus a map with a single
// piece, so that entering the level builds the complete scenery. The tests differ in the start
// offset they write, which decides how far everything has moved and whether there is a planet.
class EnteredBackdropTest : public BackdropTest
{
protected:
    void SetUp() override
    {
        // Goes first, because the sprites and animations named below are written and loaded there.
        BackdropTest::SetUp();
        writeBackdrop(R"(<star type="sprite" name="star" quantity="2" delay="0" speedFrom="50" speedTo="50"
                               interval="0" offset="true"/>
                         <star type="anim" name="twinkle" speed="100" width="32" delay="1" interval="1"/>
                         <star type="random" name="twinkle" speed="5" width="32" scale="1" delay="1"/>
                         <star type="random-rotate" name="twinkle" speed="5" width="32" scale="1" delay="1"/>
                         <star type="glint" name="shine" width="32"/>)",
                      R"(<mist name="cloud" quantity="2" speedFrom="5" speedTo="6"/>)",
                      R"(<picture name="column" x="3" y="11"/>)");
        // 100 tiles of 32 px (3200 px) at 40 px/s; one piece 400 px above
        // the map's bottom edge.
        folder().writeText("data\\config\\construction\\07.xml",
                           R"(<map height="100" tileheight="32"><properties><property name="speed" value="40"/>
</properties><objectgroup name="ground"><object name="p" x="512" y="2800" height="50">
<image source="piece.png"/></object></objectgroup></map>)");
    }

    // Turns the list into words so that its order can be compared at a glance. Types are matched
    // exactly, and a class not named here shows up as "?" instead of being passed over. Still
    // pictures are read as "layer", since they are of the same class.
    std::vector<std::string> kinds() const
    {
        std::vector<std::string> names;
        for (const auto& entity : mLevel->mConstructions) {
            const std::type_info& type = typeid(*entity);
            names.push_back(type == typeid(Background)         ? "layer"
                            : type == typeid(Cosmos)           ? "cosmos"
                            : type == typeid(Star)             ? "star"
                            : type == typeid(StarAnim)         ? "anim"
                            : type == typeid(StarRandom)       ? "random"
                            : type == typeid(StarRandomRotate) ? "rotate"
                            : type == typeid(ShineCosmos)      ? "shine"
                            : type == typeid(Fog)              ? "fog"
                            : type == typeid(Planet)           ? "planet"
                            : type == typeid(Mist)             ? "mist"
                            : type == typeid(Construction)     ? "ground"
                                                               : "?");
        }
        return names;
    }
};

TEST_F(EnteredBackdropTest, EnteringBuildsTheSceneryInItsOrderWithTheEarlyPlanet)
{
    // Written before entering, because the level takes its start time in seconds from this file
    // when it is entered.
    folder().writeText("options.ini", "[options]\noffset=10\n");
    enter({});
    // The last "layer" is the still picture: it follows the two mists, and the ground closes the
    // list.
    EXPECT_EQ(kinds(), (std::vector<std::string>{"layer", "layer", "cosmos", "star", "star", "anim", "random",
                                                 "rotate", "shine", "fog", "planet", "mist", "mist", "layer",
                                                 "ground"}));
    // Index 10 follows from the list above: two layers, the cosmos, two sprite stars, four single
    // stars and the fog fill 0 to 9.
    const auto* planet = dynamic_cast<Planet*>(mLevel->mConstructions[10].get());
    EXPECT_FLOAT_EQ(planet->mX, 850.0f);
    EXPECT_FLOAT_EQ(planet->mY, 720.0f);
    EXPECT_FLOAT_EQ(planet->mSpeed, 15.0f);
    // 10 s at 40 px/s have brought the piece 400 px above the map's bottom
    // edge down to the screen's bottom edge.
    const auto& ground = dynamic_cast<Construction&>(*mLevel->mConstructions.back());
    ASSERT_EQ(ground.getPieces().size(), 1u);
    EXPECT_FLOAT_EQ(ground.getPieces()[0]->mY, 768.0f);
}

TEST_F(EnteredBackdropTest, ALateStartPlacesMapAndStarsAsIfTheTimeHadPassedWithoutAPlanet)
{
    folder().writeText("options.ini", "[options]\noffset=100\n");
    enter({});
    // The local name hides the method, hence the explicit this.
    const auto kinds = this->kinds();
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "planet"), 0);
    // 100 s at 40 px/s: the ground has moved on by 4000 px, past the piece.
    const auto& ground = dynamic_cast<Construction&>(*mLevel->mConstructions.back());
    // The piece needed only 400 px to reach the bottom edge, so after 4000 px it is long past the
    // screen and is no longer kept.
    EXPECT_TRUE(ground.getPieces().empty());
    // The straight stars (crossing in (32 + 768) / 50 = 16 s, no pause) are
    // somewhere on their way, not waiting.
    for (const Star* star : all<Star>()) {
        // With an interval of 0 there is no pause to be caught in, so each star is on a crossing,
        // whose length of 32 + 768 = 800 px also limits y.
        EXPECT_FLOAT_EQ(star->getDelay(), 0.0f);
        EXPECT_GE(star->mY, 0.0f);
        EXPECT_LE(star->mY, 800.0f);
    }
    // The animated star: 99 s after its start, crossings of 8.4 s and a 1 s
    // pause leave it waiting out its pause or on its way.
    const auto anims = all<StarAnim>();
    ASSERT_EQ(anims.size(), 1u);
    // A star on its way has a delay of 0 and a pausing one at most its interval of 1 s, so this
    // bound holds in both states.
    EXPECT_LE(anims[0]->getDelay(), 1.0f);
}

TEST_F(EnteredBackdropTest, TheBackdropAndTheGroundAreDrawnFirstBackToFront)
{
    folder().writeText("options.ini", "[options]\noffset=10\n");
    enter({});
    // Drops whatever was recorded while entering, so that index 0 is the first quad of this
    // render.
    newScene();
    mLevel->render();
    const auto& drawn = calls();
    // The indices used below add up to 912 calls: 2 layers, 900 lines, 2 sprite stars, 1 animated
    // star, 2 for the fog, the planet, 2 mists, the still picture and the piece.
    ASSERT_GT(drawn.size(), 910u);
    const HTEXTURE layer = ResourceManager::instance()->getSprite("stars-back-base")->GetTexture();
    // The two layers, one picture height apart (the fixture's layer is the
    // 32 px icon).
    EXPECT_EQ(drawn[0].tex, layer);
    EXPECT_EQ(drawn[1].tex, layer);
    EXPECT_FLOAT_EQ(drawn[0].v[0].y, 0.0f);
    EXPECT_FLOAT_EQ(drawn[1].v[0].y, -32.0f);
    // The points: 900 lines.
    for (std::size_t i = 2; i < 902; ++i)
        ASSERT_EQ(drawn[i].kind, hgetest::DrawCall::Line) << i;
    // The two sprite stars, then the animated star (drawn while it waits
    // above the screen); the random stars show nothing while they wait.
    const HTEXTURE star = ResourceManager::instance()->getSprite("star")->GetTexture();
    // The two layers and the 900 lines take the indices 0 to 901, which puts the first star at
    // 902.
    EXPECT_EQ(drawn[902].tex, star);
    EXPECT_EQ(drawn[903].tex, star);
    const HTEXTURE twinkle = ResourceManager::instance()->getAnimation("twinkle")->GetTexture();
    std::size_t at = 904;
    EXPECT_EQ(drawn[at].tex, twinkle);
    // The fog twice, the planet, the mists twice, the still picture and the
    // ground's piece.
    const HTEXTURE haze = ResourceManager::instance()->getSprite("haze")->GetTexture();
    // Steps over whatever lies between the animated star and the fog, so the checks that follow
    // count from the first haze quad and not from a fixed index.
    while (at < drawn.size() && drawn[at].tex != haze)
        ++at;
    ASSERT_LT(at + 5, drawn.size());
    // Both haze quads come from the one fog object, whereas the two cloud quads below are two
    // separate mists.
    EXPECT_EQ(drawn[at + 1].tex, haze);
    EXPECT_EQ(drawn[at + 2].tex, ResourceManager::instance()->getSprite("planet-7")->GetTexture());
    EXPECT_EQ(drawn[at + 3].tex, ResourceManager::instance()->getSprite("cloud")->GetTexture());
    EXPECT_EQ(drawn[at + 4].tex, ResourceManager::instance()->getSprite("cloud")->GetTexture());
    EXPECT_EQ(drawn[at + 5].tex, ResourceManager::instance()->getSprite("column")->GetTexture());
    // The first corner of the quad is its top left one, so it has to match the x and y of the file
    // directly.
    EXPECT_FLOAT_EQ(drawn[at + 5].v[0].x, 3.0f);
    EXPECT_FLOAT_EQ(drawn[at + 5].v[0].y, 11.0f);
    EXPECT_EQ(drawn[at + 6].tex, ResourceManager::instance()->getSprite("piece")->GetTexture());
    // The piece's own y is its centre, 768 at this offset; with a height of 50 its top edge is
    // drawn 25 px higher, at 743.
    EXPECT_FLOAT_EQ(drawn[at + 6].v[0].y, 768.0f - 25.0f);
}

}  // namespace
