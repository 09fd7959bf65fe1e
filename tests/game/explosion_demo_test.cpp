// The demo explosions, hit flashes and their sounds, run from the game
// folder the build assembles.
#include "gamefolder_fixture.h"

#include "cursor.h"
#include "explosion/explosion.h"
#include "explosion/explosionrequest.h"
#include "helper/explosioncreator.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "resourcemanager.h"
#include "weapon/shell.h"
#include "weapon/shield.h"
#include "weapon/shieldoff.h"

#include <pugixml.hpp>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>

#ifndef ZARVO_GAME_DIR
#error "game_tests needs ZARVO_GAME_DIR, the folder the gamedata target assembles (tests/programs.cmake)"
#endif

namespace {

// Plays the explosions and flashes of the assembled demo data to their end in fixed time steps and
// checks that the names they depend on lead to real data. The fixture copies the built folders
// into its own game folder and then loads weapons, properties and streams by relative path, so the
// tests read the copy. One test walks the explosion list itself, which covers a newly added
// explosion without a change here; the other builds flashes, shields and a shell by fixed names.
class DemoExplosionTest : public GameFolderTest
{
protected:
    void SetUp() override
    {
        // The base goes first, because folder() and mHge, used below, come from it.
        GameFolderTest::SetUp();
        const std::filesystem::path data = std::filesystem::path(ZARVO_GAME_DIR) / "data";
        // Stopping here gives one clear hint when the data was not built; otherwise the copy below
        // would throw on the absent folder.
        ASSERT_TRUE(std::filesystem::exists(data / "config" / "explosion-list.xml"))
            << "build the gamedata target first";
        // Without overwrite_existing the copy would throw on the first file that is already there,
        // so the built data wins over a file of the same name.
        for (const char* folder : {"config", "images", "particles", "sounds"})
            std::filesystem::copy(data / folder, folder_path() / "data" / folder,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        ResourceManager::instance()->load("data\\config\\weapons-user.xml");
        Property::load("data\\config\\property.xml");
        Stream::instance()->load("data\\config\\stream-level.xml");
        folder().writePng("data\\images\\hull.png", 64, 64);
        mTexture = mHge->Texture_Load("data/images/hull.png");
    }

    void TearDown() override
    {
        // TearDown runs also after SetUp stopped at its assertion, and then no texture was loaded
        // and the handle is still 0.
        if (mTexture)
            mHge->Texture_Free(mTexture);
        ResourceManager::instance()->unload("data\\config\\weapons-user.xml");
        GameFolderTest::TearDown();
    }

    std::filesystem::path folder_path() { return folder().path(); }

    HTEXTURE mTexture = 0;
};

TEST_F(DemoExplosionTest, EveryExplosionHasItsSoundRunsAndEnds)
{
    pugi::xml_document list;
    ASSERT_TRUE(list.load_file("data/config/explosion-list.xml"));
    std::set<std::string> kinds;
    int explosions = 0;
    for (const pugi::xml_node node : list.child("root").children("explosion")) {
        const std::string name = node.attribute("name").value();
        EXPECT_NE(Stream::instance()->getEffectHandle(name), 0u) << name << " has no sound";
        ExplosionRequest request;
        request.name = name;
        request.texture = mTexture;
        request.x = 400.0f;
        request.y = 300.0f;
        // One point goes in and exactly one explosion has to come out. The check on the size also
        // protects front() below from an empty list.
        request.points.push_back(ExplosionPoint{});
        const ExplosionList made = ExplosionCreator::create(request);
        ASSERT_EQ(made.size(), 1u);
        // The list holds plain pointers, so the test takes ownership here and the explosion is
        // freed at the end of each round.
        std::unique_ptr<Explosion> explosion(made.front());
        EXPECT_NE(explosion->pieceCount(), 0u) << name;
        // The kinds are collected over the whole list and compared after the loop, so no single
        // explosion needs to have them all.
        for (const Blast01& blast : explosion->blasts())
            kinds.insert(blast.getAnimation() ? "blast-animation" : "blast-particles");
        // Flash is counted here but is not in the set expected below, so a list explosion that
        // brings a flash fails the comparison.
        const std::pair<std::size_t, const char*> counts[] = {
            {explosion->strips().size(), "strip"},   {explosion->shards().size(), "shard"},
            {explosion->emitters().size(), "emitter"}, {explosion->smokes().size(), "smoke"},
            {explosion->waves().size(), "wave"},     {explosion->flashes().size(), "flash"}};
        for (const auto& [count, kind] : counts) {
            if (count > 0)
                kinds.insert(kind);
        }
        int frames = 0;
        // The limit keeps an endless explosion from hanging the test: 2500 frames of 0.004 s are
        // the 10 s in the message.
        for (; frames < 2500 && !explosion->isFinished(); ++frames) {
            explosion->update(0.004f);
            explosion->apply();
        }
        EXPECT_TRUE(explosion->isFinished()) << name << " still runs after 10 s";
        ++explosions;
    }
    // With an empty list the loop would check nothing and still pass; this lower bound rules that
    // out.
    EXPECT_GE(explosions, 4);
    EXPECT_TRUE(list.child("root").find_child_by_attribute("name", "enemy-damaged-explosion"));
    EXPECT_EQ(kinds, (std::set<std::string>{"shard", "smoke", "wave", "blast-animation", "blast-particles", "strip",
                                             "emitter"}));
    for (const char* sound : {"shield-off", "damage-from-weapon"})
        EXPECT_NE(Stream::instance()->getEffectHandle(sound), 0u) << sound;
    // Comes last, so that warnings logged while the explosions were made and played are looked at
    // too.
    for (const std::string& message : logMessages())
        EXPECT_EQ(message.find("WARNING"), std::string::npos) << message;
}

TEST_F(DemoExplosionTest, HitFlashesAndMuzzleFlashesAreThere)
{
    // The cursor is a shared instance, so its place is set here and not left to whatever ran
    // before.
    Cursor::instance()->mX = 500.0f;
    Cursor::instance()->mY = 600.0f;
    for (const char* name : {"flash-vulcan-01", "flyght-flash-vulcan-01-left", "flyght-flash-vulcan-01-center",
                             "flyght-flash-vulcan-01-right", "black-hole-explosion"}) {
        Flash flash(name, 0.0f, -20.0f);
        int frames = 0;
        // At most 1000 frames of 0.004 s, which gives each flash 4 s to finish.
        for (; frames < 1000 && !flash.isFinished(); ++frames) {
            flash.update(0.004f);
            flash.process();
        }
        EXPECT_TRUE(flash.isFinished()) << name << " never ends";
    }
    // The scale is the wanted size over the picture's width: 64 / 128 = 0.5.
    Shield shield(100.0f, 100.0f, 0.0f, 1, 64.0f);
    EXPECT_FLOAT_EQ(shield.mScale, 0.5f) << "the demo ring is 128 px wide";
    ShieldOff off(100.0f, 100.0f, 128.0f);
    EXPECT_FLOAT_EQ(off.mScale, 1.0f);
    Shell shell(10.0f, 10.0f);
    EXPECT_GT(shell.mWidth, 0.0f);
    for (const char* sprite : {"smoke-explosion", "blast-wave-04", "blast-wave-05"})
        EXPECT_NE(ResourceManager::instance()->getSprite(sprite), nullptr) << sprite;
}

}  // namespace
