// The galaxy map on the demo data, hosted by a bare screen with a stand-in
// briefing: which planets show and can be chosen, the task buttons, the
// three mission starts and the ship check; and its widgets on their own:
// radar, portal, task cards, the readout and the planet fade.
#include "frontend_support.h"
#include "shipped_game_dir.h"
#include "tabmap_support.h"

#include "brief/aboutplanetcontainer.h"
#include "brief/briefinglink.h"
#include "brief/compleximage.h"
#include "brief/infoplanet.h"
#include "brief/itemdata.h"
#include "brief/itemlists.h"
#include "brief/loadtasks.h"
#include "brief/photoplanet.h"
#include "brief/planetbutton.h"
#include "brief/planetcontainer.h"
#include "brief/portal.h"
#include "brief/radar.h"
#include "brief/tabmap.h"
#include "brief/task.h"
#include "brief/taskcontainer.h"
#include "brief/taskplanet.h"
#include "hge/hgeanim.h"
#include "hge/hgesprite.h"
#include "helper/hgeimagefont.h"
#include "helper/myfont.h"
#include "state/basestate.h"
#include "state/levelstate.h"
#include "weapondescription.h"
#include "widget/image.h"
#include "widget/simpleimagebutton.h"
#include "window/msgbox.h"
#include "widget/textbox.h"

#include <guichan/actionevent.hpp>
#include <guichan/gui.hpp>
#include <guichan/widgets/container.hpp>
#include <guichan/widgets/label.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

using tabmaptest::FakeBriefing;
using tabmaptest::MapScreen;

// A test opens its map through open(), drives it with send(), onPlanetClicked() or pushed mouse
// input, and reads the outcome from the map's widgets, the game's pending state, the counters in
// mLink or the draw calls of the last frame.
class TabMapTest : public FrontEndTest
{
protected:
    void SetUp() override
    {
        FrontEndTest::SetUp();
        ResourceManager::instance()->load("data\\config\\brief-resource.xml");
        Stream::instance()->load("data\\config\\stream-brief.xml");
    }

    void TearDown() override
    {
        // The screens go first, while the pictures their widgets point at are still loaded; the
        // briefing's resources follow and the base class comes last, the reverse of SetUp. The
        // fixture's members outlive all of this, so the map can use mLink and the radar item until
        // it is gone.
        Game::destroy();
        ResourceManager::instance()->unload("data\\config\\brief-resource.xml");
        FrontEndTest::TearDown();
    }

    // Builds the map inside a MapScreen and fits a radar. A radarId of 0 means a ship with no
    // radar item, which still leaves the map a small circle of its own.
    TabMap* open(int level, const std::string& faction, int radarId = ITEM_RADAR_01)
    {
        // With two nulls the new screen is in place at once, as the next line already reads it
        // from the top. A mission start is different: it stays pending, and getPendingState()
        // finds it.
        Game::instance()->changeState(nullptr, nullptr, new MapScreen(&mLink, level, faction));
        TabMap* map = top<MapScreen>()->mMap.get();
        if (radarId)
            mRadarItem = std::make_unique<ItemData>(radarId, "radar-circle-01", "radar-circle-01", 0, CATEGORY_RADAR);
        // The map gets a bare pointer, so the item is kept in the fixture rather than in a local
        // that would end with this call.
        map->setRadarItem(radarId ? mRadarItem.get() : nullptr);
        runFrames(1);
        return map;
    }

    // The ids come in the order of getPlanets(), and the tests compare whole vectors, so that
    // order matters. A planet that is still fading out counts as visible, so let the fades run out
    // before calling this.
    static std::vector<int> visiblePlanets(const TabMap* map)
    {
        std::vector<int> shown;
        for (const TaskPlanet* planet : map->getPlanets())
            if (planet->getPlanet()->isVisible())
                shown.push_back(planet->getPlanetId());
        return shown;
    }

    // Quads of the last frame drawn with the sprite's (or animation's)
    // texture.
    static long quadsOf(const char* sprite, bool animation = false)
    {
        ResourceManager* resources = ResourceManager::instance();
        const HTEXTURE texture = animation ? resources->getAnimation(sprite)->GetTexture()
                                           : resources->getSprite(sprite)->GetTexture();
        // The match is by texture handle: pictures that share one texture would be counted
        // together, so a count of 1 means something only for a picture with a texture to itself.
        return std::count_if(hgetest::drawCalls().begin(), hgetest::drawCalls().end(),
                             [texture](const auto& call) { return call.tex == texture; });
    }

    // The action goes straight to the map with no source widget, so a disabled or hidden button
    // does not hold it back. The map has to refuse by itself, as it does for "agree" when the
    // independent pilot has no card.
    static void send(TabMap* map, const std::string& id) { map->action(gcn::ActionEvent(nullptr, id)); }

    // "passage" with mission 3's level file in the game folder: the mission
    // that starts is 3's, flown for no side.
    void expectPassageFliesMissionThree(TabMap* map)
    {
        // The file must exist before the action is sent. An empty root is enough, because no frame
        // runs afterwards and the level state is merely inspected while it is pending.
        folder().writeText("data\\config\\levels\\level-03.xml", "<root/>");
        send(map, "passage");
        auto* level = dynamic_cast<LevelState*>(Game::instance()->getPendingState());
        // The cast gives null both for no pending state and for one of another type. A failure
        // here leaves just this helper; the calling test goes on with its own checks.
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->mLevelNumber, 3);
        EXPECT_EQ(level->mFaction, "independent");
    }

    // Handed to the map by address. Its engine and radar flags decide the ship check, and its
    // drops and takes counters show what a mission start did; googletest builds a new fixture for
    // each test, so the counts do not carry over.
    FakeBriefing mLink;
    std::unique_ptr<ItemData> mRadarItem;
};

}  // namespace

TEST_F(TabMapTest, FirstMissionShowsOnlyThePlanetsInTheRadar)
{
    TabMap* map = open(1, "zet");
    ASSERT_EQ(map->getPlanets().size(), 14u);
    EXPECT_EQ(map->getCurrentPlanet()->getPlanetId(), 1);
    EXPECT_EQ(map->getRadar()->getRadius(), 150.0f);
    // Planets 2 and 5 lie within 150 px of planet 1; nothing is opened.
    EXPECT_EQ(visiblePlanets(map), (std::vector<int>{1, 2, 5}));
    // A planet can show because it is opened or because the radar reaches it. With none opened
    // here, the three visible ones are there through the radar alone.
    for (const TaskPlanet* planet : map->getPlanets())
        EXPECT_FALSE(planet->isOpened());
    EXPECT_TRUE(map->getButton("agree")->isEnabled());
    EXPECT_TRUE(map->getButton("another-task")->isEnabled());
    EXPECT_FALSE(map->getButton("toPortal")->isVisible());
    EXPECT_FALSE(map->getPortal()->isVisible());
    ASSERT_NE(map->getTaskContainer()->currentTask(), nullptr);
    EXPECT_EQ(map->getTaskContainer()->currentTask()->getFaction(), "zet");
    EXPECT_EQ(map->getAboutPlanet()->getShown(0)->getCaption(), "Aster");

    // What is drawn: the radar circle, the panel, the three planets.
    runFrames(1);
    EXPECT_EQ(quadsOf("radar-circle-01"), 1);
    EXPECT_EQ(quadsOf("map-template"), 1);
    EXPECT_EQ(quadsOf("map-planet-01"), 1);
    EXPECT_EQ(quadsOf("map-planet-05"), 1);
    EXPECT_EQ(quadsOf("map-planet-03"), 0) << "outside the radar";
    EXPECT_EQ(quadsOf("task-zet"), 1) << "one card shows";

    // Another planet's click empties the cards, the current one's brings
    // them back.
    map->onPlanetClicked(2);
    EXPECT_EQ(map->getSelectedPlanet()->getPlanetId(), 2);
    EXPECT_TRUE(map->getTaskContainer()->getTasks().empty());
    EXPECT_FALSE(map->getButton("agree")->isEnabled());
    EXPECT_FALSE(map->getButton("another-task")->isEnabled());
    EXPECT_EQ(map->getAboutPlanet()->getShown(0)->getCaption(), "Borea");
    // The cards belong to the planet the pilot is at, so choosing planet 1 again brings back both
    // of them, zet and krig, and with them the "agree" button.
    map->onPlanetClicked(1);
    EXPECT_EQ(map->getTaskContainer()->getTasks().size(), 2u);
    EXPECT_TRUE(map->getButton("agree")->isEnabled());

    // "another-task" twice quickly starts one slide; the cards alternate.
    send(map, "another-task");
    // This press arrives while the first slide is still running and is dropped. Were it counted,
    // the two cards would have gone from zet to krig and back to zet by the check below.
    send(map, "another-task");
    runFrames(200);
    EXPECT_EQ(map->getTaskContainer()->currentTask()->getFaction(), "krig");
    send(map, "another-task");
    runFrames(200);
    EXPECT_EQ(map->getTaskContainer()->currentTask()->getFaction(), "zet");

    // "agree" flies the card's faction at the current planet, with the
    // briefing's money and lists; the goods stay behind.
    send(map, "agree");
    auto* level = dynamic_cast<LevelState*>(Game::instance()->getPendingState());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->mLevelNumber, 1);
    EXPECT_EQ(level->mMoney, 777);
    // The faction is that of the card on show: after the two finished slides, zet to krig to zet,
    // it is zet again.
    EXPECT_EQ(level->mFaction, "zet");
    EXPECT_EQ(mLink.drops, 1);
    EXPECT_EQ(mLink.takes, 1);
    // The mission is entered through a fade, which is why the level was found as the pending state
    // and not as the current one.
    ASSERT_NE(Game::instance()->getFadeIn(), nullptr);
}

TEST_F(TabMapTest, IndependentPilotFliesPassagesToAnyOpenedPlanet)
{
    TabMap* map = open(5, "independent");
    // The independent pilot has planets 1 to 13 opened although the level is 5; the portal planet,
    // 14, stays closed. Compare the zet pilot on level 1, who has none opened.
    for (int id = 1; id <= 14; ++id)
        EXPECT_EQ(map->findPlanet(id)->isOpened(), id <= 13) << id;
    // Every opened planet is drawn; the portal planet beyond the radar not.
    runFrames(1);
    EXPECT_EQ(quadsOf("map-planet-13"), 1);
    EXPECT_EQ(quadsOf("map-planet-14"), 0);
    EXPECT_EQ(quadsOf("task-zet"), 0) << "no card for the independent pilot";
    EXPECT_FALSE(map->getButton("agree")->isEnabled());
    EXPECT_FALSE(map->getButton("another-task")->isEnabled());
    // Planet 3 stays selected for the rest of the test: "agree" finds no card there and starts
    // nothing, while "passage" takes the planet's number as the level to fly.
    map->onPlanetClicked(3);
    EXPECT_FALSE(map->getButton("agree")->isEnabled());
    send(map, "agree");
    EXPECT_EQ(Game::instance()->getPendingState(), nullptr) << "no task, no mission";

    // A mission starts only when the game folder has its level file.
    expectPassageFliesMissionThree(map);
    // A passage leaves the goods behind just as an agreed task does; the earlier refused "agree"
    // has not added to the count.
    EXPECT_EQ(mLink.drops, 1);
}

TEST_F(TabMapTest, PortalPlanetShowsThePortalAtOnce)
{
    TabMap* map = open(14, "zet");
    Portal* portal = map->getPortal();
    EXPECT_TRUE(portal->isVisible());
    // A portal stepped on its own needs two seconds to appear. Here a single frame has run, so the
    // map itself must have put it into its appeared state.
    EXPECT_TRUE(portal->isAppeared());
    // The pulse starts from 0.5 and has already had a frame to move, hence the margin.
    EXPECT_NEAR(portal->getScale(), 0.5f, 0.01f);
    EXPECT_TRUE(map->getButton("toPortal")->isVisible());
    EXPECT_TRUE(map->getButton("toPortal")->isEnabled());
    // "toPortal" takes the place of "agree" at this planet; on the first mission it is the other
    // way round.
    EXPECT_FALSE(map->getButton("agree")->isVisible());
    runFrames(1);
    EXPECT_EQ(quadsOf("portal-hole", true), 1);
    send(map, "toPortal");
    auto* level = dynamic_cast<LevelState*>(Game::instance()->getPendingState());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->mLevelNumber, 14);
    // The level number alone would not tell this flight from a task flown at planet 14; the
    // special faction value does.
    EXPECT_EQ(level->mFaction, "toportal");
    EXPECT_EQ(mLink.drops, 0) << "the portal flight keeps the goods";
}

// The portal has no box of its own: it must be drawn in the map's clip
// area, over planet 14, not in its own empty one (which clips everything).
TEST_F(TabMapTest, PortalIsDrawnOverThePortalPlanetInsideItsClip)
{
    TabMap* map = open(14, "zet");
    runFrames(1);
    const HTEXTURE texture = ResourceManager::instance()->getAnimation("portal-hole")->GetTexture();
    const auto& calls = hgetest::drawCalls();
    const auto call = std::find_if(calls.begin(), calls.end(), [texture](const auto& c) { return c.tex == texture; });
    ASSERT_NE(call, calls.end());
    float cx = 0.0f;
    float cy = 0.0f;
    for (const hgeVertex& v : call->v) {
        // A quarter of each of the four corners adds up to the quad's centre. This holds at
        // whatever angle the portal has turned to, which a single corner or a left and top edge
        // would not.
        cx += v.x / 4.0f;
        cy += v.y / 4.0f;
    }
    int px = 0;
    int py = 0;
    map->findPlanet(14)->getPlanetCentre(px, py);
    EXPECT_NEAR(cx, static_cast<float>(px), 1.0f);
    EXPECT_NEAR(cy, static_cast<float>(py), 1.0f);
    // At scale 0.5 the picture reaches 64 px around its centre; all of it
    // lies inside the clip rectangle it was drawn with.
    if (call->clipped) {
        // An empty clip area would let nothing through, so the size is checked before the corners
        // are compared with its edges.
        EXPECT_GT(call->clipW, 0);
        EXPECT_GT(call->clipH, 0);
        for (const hgeVertex& v : call->v) {
            EXPECT_GE(v.x, static_cast<float>(call->clipX));
            EXPECT_GE(v.y, static_cast<float>(call->clipY));
            EXPECT_LE(v.x, static_cast<float>(call->clipX + call->clipW));
            EXPECT_LE(v.y, static_cast<float>(call->clipY + call->clipH));
        }
    }
}

TEST_F(TabMapTest, ShipCheckNamesTheMissingEngineThenRadar)
{
    TabMap* map = open(1, "zet");
    // One part is missing at a time, the engine for "passage" and then the radar for "agree", so
    // each message can be tied to its cause and both starts are seen to pass through the same
    // check.
    mLink.engine = false;
    send(map, "passage");
    ASSERT_NE(map->getMessageBox(), nullptr);
    EXPECT_EQ(map->getMessageBox()->getTextBox()->getText().find("no engine") != std::string::npos, true);
    mLink.engine = true;
    mLink.radar = false;
    send(map, "agree");
    // The first box was not dismissed before the second start, so the box is fetched from the map
    // again instead of being kept in a pointer.
    EXPECT_NE(map->getMessageBox()->getTextBox()->getText().find("no radar"), std::string::npos);
    EXPECT_EQ(Game::instance()->getPendingState(), nullptr);
    // The refusal comes before the item lists are handed over, so a pilot who is turned back still
    // has them in the briefing.
    EXPECT_EQ(mLink.takes, 0);
}

// The ship check's box as drawn: its button shows the shipped "OK" label,
// glyph by glyph, and its opening sound is one the briefing has.
TEST_F(TabMapTest, TheStartCheckBoxSaysTheShippedOkLabelAndSounds)
{
    TabMap* map = open(1, "zet");
    mLink.engine = false;
    send(map, "agree");
    const MsgBox* box = map->getMessageBox();
    ASSERT_NE(box, nullptr);
    // Time for the box to finish opening; the draw calls read below are those of the last of these
    // frames.
    runFrames(300);

    const std::string label = ResourceManager::instance()->getString("button-label-ok");
    const SimpleImageButton* button = box->getButton();
    EXPECT_EQ(button->getCaption(), label);
    // The cast is unchecked: it relies on the button being given an HGEImageFont.
    const MyFont& font = static_cast<HGEImageFont*>(button->getFont())->getMyFont();
    const HTEXTURE glyphs = font.getTexture();
    const HTEXTURE picture = box->getPicture()->getSprite()->GetTexture();
    int left = 0;
    int top = 0;
    button->getAbsolutePosition(left, top);
    // The quads of the button's font drawn over the button after the box's
    // picture (the map's own buttons lie under the box).
    const auto& calls = hgetest::drawCalls();
    // The search runs backwards to find the last quad with the box's picture. base() of a reverse
    // iterator points one element further on, so the loop below starts with the quad drawn right
    // after it.
    auto after = std::find_if(calls.rbegin(), calls.rend(), [picture](const auto& c) { return c.tex == picture; });
    ASSERT_NE(after, calls.rend()) << "the box is not drawn";
    std::vector<const hgetest::DrawCall*> caption;
    for (auto it = after.base(); it != calls.end(); ++it) {
        // Corners 0 and 2 lie opposite each other, so their mean is the glyph's centre. Testing
        // the centre keeps a glyph whose edge reaches past the button's border.
        const float x = (it->v[0].x + it->v[2].x) / 2.0f;
        const float y = (it->v[0].y + it->v[2].y) / 2.0f;
        if (it->tex == glyphs && x >= left && x < left + button->getWidth() && y >= top &&
            y < top + button->getHeight())
            caption.push_back(&*it);
    }
    // A hard stop, because the loop below uses one index for both the label and the collected
    // quads. It also takes the quads in drawing order to be the letters in reading order.
    ASSERT_EQ(caption.size(), label.size());
    // Vertices carry texture coordinates as fractions of the texture, whereas GetTextureRect gives
    // pixels; multiplying by the size makes them comparable. On a texture 256 wide, 0.25 would be
    // pixel 64.
    const float width = static_cast<float>(mHge->Texture_GetWidth(glyphs));
    const float height = static_cast<float>(mHge->Texture_GetHeight(glyphs));
    for (std::size_t i = 0; i < label.size(); ++i) {
        SCOPED_TRACE(std::string("glyph ") + label[i]);
        // The cast keeps a character above 127 from turning into a negative glyph index where char
        // is signed.
        const hgeSprite* glyph = font.getGlyph(static_cast<unsigned char>(label[i]));
        ASSERT_NE(glyph, nullptr);
        float x = 0.0f;
        float y = 0.0f;
        float w = 0.0f;
        float h = 0.0f;
        glyph->GetTextureRect(&x, &y, &w, &h);
        EXPECT_NEAR(caption[i]->v[0].tx * width, x, 0.01f);
        EXPECT_NEAR(caption[i]->v[0].ty * height, y, 0.01f);
    }

    // Dismissing the box asks for the closing sound. The log is read afterwards so that it covers
    // both the opening and the closing request.
    send(map, "ok-msgbox");
    const auto messages = logMessages();
    for (const char* effect : {"show-msg", "close-msg"}) {
        const std::string warning = std::string("WARNING: Can not find effect \"") + effect + "\"";
        EXPECT_EQ(std::count(messages.begin(), messages.end(), warning), 0) << effect;
    }
}

// The map's boxes open and close with sounds the briefing's sound list has,
// their files in the shipped game folder.
TEST(BriefShippedSounds, TheBriefingHasTheMessageBoxSounds)
{
    if (!std::filesystem::exists(shippedConfigDir()))
        GTEST_SKIP() << "no assembled game folder (build the gamedata target)";
    const pugi::xml_document stream = loadShippedXml(shippedConfigDir() / "stream-brief.xml");
    for (const char* effect : {"show-msg", "close-msg"}) {
        SCOPED_TRACE(effect);
        // In pugixml a child looked up on a missing node is again an empty node, so a file without
        // the sound list fails the assertion below rather than crashing in this chain.
        const pugi::xml_node sound = stream.child("root").child("sounds").find_child_by_attribute("name", effect);
        ASSERT_TRUE(sound);
        std::string file = sound.attribute("file").value();
        // The paths in the list are written with backslashes, which std::filesystem takes as
        // separators on Windows alone.
        std::replace(file.begin(), file.end(), '\\', '/');
        EXPECT_TRUE(std::filesystem::exists(shippedGameDir() / file)) << file;
    }
}

TEST_F(TabMapTest, ABiggerRadarShowsMorePlanetsAndRemovingItHidesNone)
{
    TabMap* map = open(1, "zet", 0);
    EXPECT_EQ(visiblePlanets(map), (std::vector<int>{1}));
    EXPECT_FALSE(map->getButton("agree")->isEnabled()) << "planet 2 lies outside the small circle";
    // A local whose address the map holds until setRadarItem(nullptr) below; that call has to come
    // before the end of the test, since the map outlives this variable.
    ItemData big(ITEM_RADAR_02, "radar-circle-02", "radar-circle-02", 0, CATEGORY_RADAR);
    map->setRadarItem(&big);
    runFrames(100);
    // Planet 6 lies exactly on the larger circle: out.
    EXPECT_EQ(visiblePlanets(map), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(map->getButton("agree")->isEnabled());
    map->setRadarItem(nullptr);
    runFrames(100);
    // Showing and reaching are separate: planets once revealed stay on the map when the radar is
    // removed, but "agree" follows the radar now fitted and is disabled again.
    EXPECT_EQ(visiblePlanets(map).size(), 5u);
    EXPECT_FALSE(map->getButton("agree")->isEnabled());
}

TEST_F(TabMapTest, RocketTopUpFollowsTheDifficulty)
{
    MissileList* rockets = ResourceManager::instance()->getLauncher(ITEM_LAUNCHER_04);
    ASSERT_NE(rockets, nullptr);
    // The tables below hold four counts, one for each kind of rocket, and index the list without a
    // further check.
    ASSERT_EQ(rockets->size(), 4u);
    struct Case
    {
        float difficulty;
        int before[4];
        int after[4];
    };
    // The counts show a fill level that rises with the difficulty: kind 0 goes to 5 at difficulty
    // 1 and to 10 at 3, kind 1 to 4 and 8. A count already at or above it is kept, such as 7 of
    // kind 0 at difficulty 2. A count of -1 stays for kind 2 in the first two cases, but for kind
    // 3 it becomes 3 at difficulty 2.
    const Case cases[] = {{1, {2, 0, -1, 1}, {5, 4, -1, 2}},
                          {3, {2, 0, -1, 5}, {10, 8, -1, 5}},
                          {2, {7, 6, 4, -1}, {7, 6, 4, 3}}};
    for (const Case& c : cases) {
        ItemLists lists;
        // The id is what ties this item to the rocket list fetched above; the picture names play
        // no part in the counts.
        ItemData launcher(ITEM_LAUNCHER_04, "radar-circle-01", "radar-circle-01", 0, CATEGORY_LAUNCHER);
        lists.fitted.push_back(&launcher);
        for (int i = 0; i < 4; ++i)
            (*rockets)[i]->mQuantity = c.before[i];
        TabMap::topUpRockets(lists, c.difficulty);
        // The launcher lives on the stack and is destroyed before the lists, so its pointer is
        // taken out while it is still good.
        lists.fitted.clear();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ((*rockets)[i]->mQuantity, c.after[i]) << "difficulty " << c.difficulty << " kind " << i;
    }
}

TEST_F(TabMapTest, HoverShowsPhotoAndTypesTheReadout)
{
    TabMap* map = open(1, "zet");
    TaskPlanet* planet = map->findPlanet(2);
    PlanetButton* button = planet->getPlanet()->getButton();
    int x = 0, y = 0;
    button->getAbsolutePosition(x, y);
    hgetest::pushInput(guiinput::mouseEvent(INPUT_MOUSEMOVE, x + 24.0f, y + 24.0f));
    runFrames(2);
    EXPECT_TRUE(planet->getPlanet()->isHovered());
    EXPECT_TRUE(planet->getPlanet()->getPhoto()->isVisible());
    EXPECT_TRUE(planet->getPlanet()->getInfo()->isVisible());
    // The readout keeps two sets of texts: the shown ones for the chosen planet and the preview
    // ones for the planet under the pointer. Index 0 is the name, and hovering fills the preview
    // without changing the choice.
    EXPECT_EQ(map->getAboutPlanet()->getPreview(0)->getCaption(), "Borea");
    runFrames(250);
    EXPECT_GT(planet->getPlanet()->getInfo()->getTypedCount(), 0);
    // The hovered planet's texts have replaced the chosen one's.
    EXPECT_EQ(map->getAboutPlanet()->getShownRecord(0).mAlpha, 0.0f);
    EXPECT_EQ(map->getAboutPlanet()->getPreviewRecord(0).mAlpha, 255.0f);

    hgetest::pushInput(guiinput::mouseEvent(INPUT_MOUSEMOVE, 1000.0f, 20.0f));
    runFrames(200);
    EXPECT_FALSE(planet->getPlanet()->getInfo()->isVisible());
    EXPECT_FALSE(planet->getPlanet()->getPhoto()->isVisible()) << "the photo fades out and hides";
    EXPECT_TRUE(planet->getPlanet()->isVisible()) << "a planet inside the radar stays";
}

TEST_F(TabMapTest, AGalaxyWithoutTheCurrentPlanetIsFatal)
{
    // The file is replaced before the map is built, as the constructor reads it. Its one planet,
    // "p-02", is number 2, while level 1 looks for planet 1.
    folder().writeText("data\\config\\brief.xml",
                       "<root><galaxy galaxy=\"1\" template=\"map-template\"><widget name=\"taskplanet\">"
                       "<star name=\"map-star-0\"/><about planet=\"p-02\"/><planet name=\"map-planet-02\"/>"
                       "</widget></galaxy></root>");
    gcn::Container parent;
    const std::string message = fatalMessage([&] { TabMap map(&mLink, 1, "zet", nullptr, &parent); });
    EXPECT_EQ(message, "no planet 1 in galaxy 1 of data\\config\\brief.xml");
}

TEST_F(TabMapTest, AStarShowsItsHiddenPlanetWhileHovered)
{
    TabMap* map = open(1, "zet");
    TaskPlanet* far = map->findPlanet(4);
    ASSERT_FALSE(far->getPlanet()->isVisible());
    int x = 0, y = 0;
    // The star has a hover area of its own, which is what can catch the pointer while the planet
    // beside it is hidden.
    far->getStar()->getHoverArea()->getAbsolutePosition(x, y);
    hgetest::pushInput(guiinput::mouseEvent(INPUT_MOUSEMOVE, x + 2.0f, y + 2.0f));
    runFrames(2);
    EXPECT_TRUE(far->getPlanet()->isVisible());
    // Outside the radar: no pop-up, no photo, and no click gets through.
    EXPECT_FALSE(far->getPlanet()->getInfo()->isVisible());
    EXPECT_FALSE(far->getPlanet()->getPhoto()->isVisible());
    hgetest::pushInput(guiinput::mouseEvent(INPUT_MOUSEMOVE, 1000.0f, 20.0f));
    runFrames(100);
    EXPECT_FALSE(far->getPlanet()->isVisible()) << "hidden again once its fade-out ends";
    map->onPlanetClicked(1);
    EXPECT_EQ(map->getSelectedPlanet()->getPlanetId(), 1);
}

// Keeps the parent's set-up for its loaded pictures and texts, but these tests open no map: they
// build single widgets and call step() or the listener methods by hand, so no frames have to run.
class MapWidgetTest : public TabMapTest
{
};

TEST_F(MapWidgetTest, RadarContainsStrictlyInsideItsRadius)
{
    gcn::Container parent;
    parent.setDimension(gcn::Rectangle(0, 0, 1024, 768));
    Radar radar(ResourceManager::instance()->getSprite("radar-circle-01"), 3.0f);
    parent.add(&radar);
    radar.setPosition(400, 300);
    EXPECT_EQ(radar.getRadius(), 150.0f);
    // The position is the circle's centre, (400, 300). A point at x = 549 is 149 px away and
    // inside; x = 550 is exactly 150 px away and outside. The y values 151 and 150 repeat this for
    // absolute coordinates, which are equal here because the parent sits at the origin.
    EXPECT_TRUE(radar.contains(549, 300));
    EXPECT_FALSE(radar.contains(550, 300));
    EXPECT_TRUE(radar.containsAbsolute(400, 151));
    EXPECT_FALSE(radar.containsAbsolute(400, 150));
    EXPECT_EQ(radar.contains(500, 400), radar.containsAbsolute(500, 400));
    // The radar was declared after the parent and is destroyed first, so it is taken out while
    // both exist.
    parent.remove(&radar);
}

TEST_F(MapWidgetTest, PortalWaitsThenPulsesBetweenItsScales)
{
    Portal portal;
    portal.setVisible(true);
    float t = 0.0f;
    // The five second limit ends the loop if the portal never appears; the check of t then fails
    // instead of the test hanging.
    while (!portal.isAppeared() && t < 5.0f) {
        portal.step(0.004f);
        t += 0.004f;
    }
    EXPECT_NEAR(t, 2.0f, 0.01f);
    float low = 1.0f, high = 0.0f, firstLow = -1.0f;
    // Twelve seconds are more than one full pulse: shrinking takes about 4.7 s and growing back as
    // long, so both turning points fall inside the loop.
    for (float s = 0.0f; s < 12.0f; s += 0.004f) {
        portal.step(0.004f);
        low = std::min(low, portal.getScale());
        high = std::max(high, portal.getScale());
        if (firstLow < 0.0f && portal.getScale() <= 0.36f)
            firstLow = s;
    }
    // From 0.5 down to 0.36 in 4.7 s is about 0.03 a second. The time counts from the moment the
    // portal appeared, not from the start of the wait.
    EXPECT_NEAR(firstLow, 4.7f, 0.1f);
    EXPECT_GT(low, 0.355f);
    EXPECT_LT(high, 0.505f);
    // The portal turns 4 degrees a second once it has appeared: 4 * 12.004 gives about 48. The
    // extra 0.004 is the step in which it appeared, which already turned it.
    EXPECT_NEAR(portal.getAngle(), std::fmod(4.0f * (12.0f + 0.004f), 360.0f), 0.2f);
}

TEST_F(MapWidgetTest, TaskCardsFollowTheListOrderAndSkipUnknownIds)
{
    pugi::xml_document tasks;
    ASSERT_TRUE(tasks.load_string("<root><task id=\"1\" image=\"task-zet\" text=\"task-text-0101\" faction=\"zet\"/>"
                                  "<t id=\"3\" image=\"task-krig\" text=\"no-such-text\" faction=\"krig\"/></root>"));
    // The list gives the order: card 3, then card 1. Id 9 has no element and is skipped, and the
    // comma at the end adds nothing. The second element is named "t", so cards are found by their
    // id and not by the element's name.
    const std::vector<Task*> cards = TaskCards::loadTasks(tasks, "3,9,1,");
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->getFaction(), "krig");
    // An unknown text name gives an empty card text; the card itself is still made.
    EXPECT_EQ(cards[0]->getTextBox()->getText(), "");
    EXPECT_EQ(cards[1]->getFaction(), "zet");
    EXPECT_EQ(cards[1]->getWidth(), Task::kWidth);
    EXPECT_TRUE(TaskCards::loadTasks(tasks, "").empty());

    TaskContainer strip;
    strip.setTasks(cards);
    EXPECT_EQ(strip.currentTask(), cards[0]);
    EXPECT_FALSE(cards[1]->isVisible());
    strip.nextTask();
    // No frames run here, so the end of the slide is reported by hand, under the name the strip
    // expects for it.
    strip.onWidgetAppearanceFinished("", "nexttask");
    EXPECT_EQ(strip.currentTask(), cards[1]);
    EXPECT_EQ(cards[1]->getScrollX(), 0.0f);
    EXPECT_EQ(cards[0]->getScrollX(), 539.0f);
    EXPECT_FALSE(cards[0]->isVisible());
    // The strip does not own the cards; loadTasks leaves them to the caller. They are taken off
    // the strip before being deleted so that it keeps no dead pointers.
    strip.setTasks({});
    for (Task* card : cards)
        delete card;
}

TEST_F(MapWidgetTest, PlanetNumberComesFromTheLastTwoDigits)
{
    const auto tasks = TaskCards::loadFile();
    gcn::Container photos;
    std::vector<std::unique_ptr<gcn::Widget>> owned;
    // "planet-name-07" gives 7 and "x14" gives 14: whatever stands before the last two digits is
    // ignored.
    for (const auto& [text, id] : {std::pair<const char*, int>{"planet-name-07", 7}, {"x14", 14}}) {
        pugi::xml_document element;
        const std::string xml = std::string("<widget x=\"1\" y=\"junk\"><star name=\"map-star-0\"/><about planet=\"") +
                                text + "\"/><planet name=\"map-planet-01\"/></widget>";
        ASSERT_TRUE(element.load_string(xml.c_str()));
        TaskPlanet planet(element.first_child(), *tasks, &photos, owned);
        EXPECT_EQ(planet.getPlanetId(), id);
        EXPECT_EQ(planet.getY(), 0) << "junk numbers read as 0";
        EXPECT_TRUE(planet.getTasks().empty());
    }
    // The photo widgets belong to the owned vector, which is destroyed before this container, so
    // the container lets go of them first.
    photos.clear();
    pugi::xml_document bad;
    // A single digit is too short for a two-digit number and is fatal rather than read as planet
    // 7; the message must name both the text and the file it came from.
    ASSERT_TRUE(bad.load_string("<widget><star name=\"map-star-0\"/><about planet=\"7\"/>"
                                "<planet name=\"map-planet-01\"/></widget>"));
    const std::string message = fatalMessage([&] { TaskPlanet planet(bad.first_child(), *tasks, &photos, owned); });
    EXPECT_NE(message.find("\"7\""), std::string::npos) << message;
    EXPECT_NE(message.find("brief.xml"), std::string::npos) << message;
    photos.clear();
}

TEST_F(MapWidgetTest, ReadoutDropsTwoLinesAfterSixtyEightCharacters)
{
    InfoPlanet info(ResourceManager::instance()->getAnimation("planetinfo", true), 0, 0);
    info.open();
    float t = 0.0f;
    while (info.getPanelHeight() < InfoPlanet::kOpenHeight && t < 5.0f) {
        info.step(0.004f);
        t += 0.004f;
    }
    // The animation (4 frames at 16 fps), then 50 px at 150 px/s.
    EXPECT_NEAR(t, 0.25f + 49.0f / 150.0f, 0.05f);
    int typed = 0;
    for (int i = 0; i < 100000 && typed < 67; ++i) {
        // The steps are shorter here so that the typing is seen one character at a time and the
        // count of 67 is not jumped over.
        info.step(0.001f);
        typed = info.getTypedCount();
    }
    EXPECT_EQ(typed, 67);
    while (info.getTypedCount() == 67)
        info.step(0.001f);
    // The character after the 67th makes the two oldest lines go together: 68 less their 23
    // characters leaves 45. The text now begins with what was the third line, eight characters and
    // its line break.
    EXPECT_EQ(info.getTypedCount(), 45);
    EXPECT_EQ(info.getTyped().substr(0, 9), "aqdfhfzm\n");

    // Leaving closes it; the next opening goes on with the queue.
    gcn::MouseEvent left(nullptr, false, false, false, false, gcn::MouseEvent::EXITED, 0, 0, 0, 0);
    info.mouseExited(left);
    EXPECT_EQ(info.getTypedCount(), 0);
    EXPECT_FALSE(info.getPanel()->isVisible());
}

TEST_F(MapWidgetTest, ShowingAShownPlanetStartsNoSecondFade)
{
    const auto tasks = TaskCards::loadFile();
    gcn::Container photos;
    std::vector<std::unique_ptr<gcn::Widget>> owned;
    pugi::xml_document element;
    ASSERT_TRUE(element.load_string("<widget><planet name=\"map-planet-01\" x=\"24\" y=\"24\"/></widget>"));
    PlanetContainer planet(&photos, owned, element.first_child(), nullptr, nullptr);
    planet.setVisible(false);
    planet.show(true);
    EXPECT_TRUE(planet.isVisible());
    EXPECT_TRUE(planet.isFading());
    // The top byte of an HGE colour is its alpha. The planet is already visible at this point but
    // fully transparent, as the fade-in has had no step yet.
    const DWORD alpha = planet.getButton()->getSprite()->GetColor() >> 24;
    EXPECT_EQ(alpha, 0u);
    planet.show(true);
    EXPECT_EQ(planet.getButton()->getSprite()->GetColor() >> 24, alpha) << "no second fade from transparent";
    // Hidden again at the end of a fade-out only; shown during it, it
    // fades back in.
    planet.show(false);
    EXPECT_TRUE(planet.isVisible());
    planet.show(true);
    // The end of the fade-out is reported by hand after the planet was called back. It comes late
    // and must not hide a planet that is meant to be shown.
    planet.notify("fadeouteffect");
    EXPECT_TRUE(planet.isVisible());
    photos.clear();
}

// An independent pilot's opened planets all show their name, data and photo
// while hovered, but only those inside the radar can be chosen. A click on
// one beyond the radar does nothing: its look stays while the pointer rests
// on it and goes once the pointer leaves, so the map shows the chosen
// planet, which "passage" then flies; a click inside the radar chooses the
// planet "passage" flies.
TEST_F(TabMapTest, APassageFliesTheClickedPlanetAndAClickBeyondTheRadarDoesNothing)
{
    TabMap* map = open(2, "independent");
    // A whole click by the pointer: the hover gets time to settle, then press and release fall in
    // different frames, so guichan sees both on the same button.
    const auto clickOn = [&](const TaskPlanet* planet) {
        int x = 0;
        int y = 0;
        planet->getPlanet()->getButton()->getAbsolutePosition(x, y);
        hgetest::pushInput(guiinput::mouseEvent(INPUT_MOUSEMOVE, x + 20.0f, y + 24.0f));
        runFrames(100);
        hgetest::pushInput(guiinput::mouseEvent(INPUT_MBUTTONDOWN, x + 20.0f, y + 24.0f));
        runFrames(1);
        hgetest::pushInput(guiinput::mouseEvent(INPUT_MBUTTONUP, x + 20.0f, y + 24.0f));
        runFrames(100);
    };
    TaskPlanet* mira = map->findPlanet(13);
    ASSERT_TRUE(mira->isOpened());
    // The case depends on both conditions: the planet is opened, so it reacts to the pointer, yet
    // it lies beyond the radar, so it cannot be chosen.
    ASSERT_FALSE(mira->isInRadar());
    clickOn(mira);
    EXPECT_FALSE(mira->isSelected());
    // Planet 2, where the pilot is, remains the choice after the click on planet 13.
    EXPECT_EQ(map->findSelectedPlanet(), map->findPlanet(2));
    EXPECT_EQ(map->getAboutPlanet()->getPreviewRecord(0).mAlpha, 255.0f) << "the click took Mira's hovered look";
    EXPECT_TRUE(mira->getPlanet()->getPhoto()->isVisible());
    // The pointer leaves for the empty sky at the map's bottom left.
    hgetest::pushInput(guiinput::mouseEvent(INPUT_MOUSEMOVE, 30.0f, 740.0f));
    runFrames(100);
    EXPECT_EQ(map->getAboutPlanet()->getShownRecord(0).mAlpha, 255.0f) << "the chosen planet's name shows";
    EXPECT_EQ(map->getAboutPlanet()->getPreviewRecord(0).mAlpha, 0.0f) << "Mira's name still shows";
    EXPECT_FALSE(mira->getPlanet()->getPhoto()->isVisible()) << "Mira's photo still shows";
    EXPECT_TRUE(map->findPlanet(2)->getPlanet()->getPhoto()->isVisible());

    TaskPlanet* near = map->findPlanet(3);
    ASSERT_TRUE(near->isInRadar());
    clickOn(near);
    EXPECT_TRUE(near->isSelected());
    EXPECT_EQ(map->getAboutPlanet()->getShownRecord(0).mAlpha, 255.0f);
    // The pointer still rests on the clicked planet, so the preview holds its name; equal captions
    // mean the choice has moved to that planet too.
    EXPECT_EQ(map->getAboutPlanet()->getShown(0)->getCaption(), map->getAboutPlanet()->getPreview(0)->getCaption());
    expectPassageFliesMissionThree(map);
}
