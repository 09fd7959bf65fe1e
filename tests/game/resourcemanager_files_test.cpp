/*
 * Checks how resources enter and leave the manager when their files come from a pack, from loose
 * files or from both. The tests put XML and art into the fixture's game folder, load the XML by
 * its path and look the resources up by name. Unload takes the same path and removes what that
 * file registered. Lookups that do not require the name give null or an empty string, which is how
 * the tests see that something is gone.
 */
#include "resourcemanager_support.h"

#include "animationresource.h"
#include "helper/packwriter.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"

#include <fstream>
#include <iterator>

namespace {

std::string fixtureBytes(const std::string& name)
{
    std::ifstream in(std::string(ZARVO_TEST_DATA) + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string asText(const std::vector<unsigned char>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

TEST_F(ResourceManagerTest, ReadsDescriptionImagesAndParticlesFromThePack)
{
    // The pack's particle description emits 7 per second, the loose one 100:
    // the loose file wins where both exist.
    std::string packedTrail = fixtureBytes("hge/trail.psi");
    // Offset 4 holds the low byte of the little-endian emission rate: 100 is below 256, so
    // replacing this one byte turns it into 7.
    packedTrail[4] = 7;
    PackWriter pack;
    ASSERT_TRUE(pack.addFile("data\\config\\packed.xml", R"(<root>
  <sprites><sprite name="ship" file="data\sprites\ship.png"/><sprite name="dot" file="data\sprites\dot.png"/></sprites>
  <strings><string name="title" text="Packed"/></strings>
  <animations><animation name="boom" file="data\sprites\boom.png" frames="2" width="8" height="8" fps="5"/></animations>
  <particles>
    <particle name="packed" file="data\particles\packed.psi" sprite="dot"/>
    <particle name="both" file="data\particles\trail.psi" sprite="dot"/>
  </particles>
</root>)"));
    // The sizes let the lookups below tell the images apart: ship is 12 wide, and boom is 16 by 8,
    // room for its two frames of 8 by 8.
    ASSERT_TRUE(pack.addFile("data\\sprites\\ship.png", asText(gamefolder::makePng(12, 6))));
    ASSERT_TRUE(pack.addFile("data\\sprites\\dot.png", asText(gamefolder::makePng(32, 32))));
    ASSERT_TRUE(pack.addFile("data\\sprites\\boom.png", asText(gamefolder::makePng(16, 8))));
    ASSERT_TRUE(pack.addFile("data\\particles\\packed.psi", packedTrail));
    ASSERT_TRUE(pack.addFile("data\\particles\\trail.psi", packedTrail));
    folder().writeBytes("resources.pak", pack.build());
    // Same path as a pack entry, so "both" reads 100 from the loose file; packed.psi has no loose
    // copy and gives 7.
    folder().copyFixture("hge/trail.psi", "data\\particles\\trail.psi");

    manager()->load("data\\config\\packed.xml");

    EXPECT_EQ(manager()->getSprite("ship", false, true)->GetWidth(), 12.0f);
    EXPECT_EQ(manager()->getString("title", true), "Packed");
    EXPECT_EQ(manager()->getAnimationResource("boom")->mAnimation->GetFrames(), 2);
    hgeParticleSystem* packed = manager()->getParticle("packed", false, true);
    EXPECT_EQ(packed->info.nEmission, 7);
    // The particle system points at the registered "dot" sprite itself, not at a copy.
    EXPECT_EQ(packed->info.sprite, manager()->getSprite("dot", false, true));
    EXPECT_EQ(manager()->getParticle("both", false, true)->info.nEmission, 100);

    // Unloading works from the pack alike.
    manager()->unload("data\\config\\packed.xml");
    EXPECT_EQ(manager()->getSprite("ship", false, false), nullptr);
    EXPECT_EQ(manager()->getParticle("packed", false, false), nullptr);
}

TEST_F(ResourceManagerTest, UnloadingRemovesOnlyWhatThatFileRegistered)
{
    writeArt();
    folder().writePng("data\\sprites\\menu.png", 4, 4);
    writeResources("data\\config\\strings.xml", R"(
  <strings><string name="ok" text="OK"/><string name="title" text="Global"/></strings>
)");
    writeResources("data\\config\\menu.xml", R"(
  <sprites><sprite name="menu" file="data\sprites\menu.png"/></sprites>
  <strings><string name="start" text="Start"/><string name="title" text="Menu"/></strings>
  <weapons><weapon name="menu-gun" type="laser"/></weapons>
)");
    // Order matters: strings.xml registers "title" first, and a string that exists already is not
    // replaced by a later file, so "Global" is the one in use and menu.xml's "Menu" does not take
    // its place.
    manager()->load("data\\config\\strings.xml");
    manager()->load("data\\config\\art.xml");
    manager()->load("data\\config\\menu.xml");

    manager()->unload("data\\config\\menu.xml");
    EXPECT_EQ(manager()->getSprite("menu", false, false), nullptr);
    EXPECT_EQ(manager()->getString("start", false), "");
    EXPECT_EQ(manager()->getWeapon("menu-gun"), nullptr);
    // Other files' strings stay, including one this file named as well.
    EXPECT_EQ(manager()->getString("ok", true), "OK");
    EXPECT_EQ(manager()->getString("title", true), "Global");
    EXPECT_NE(manager()->getSprite("ship", false, false), nullptr);

    manager()->unload("data\\config\\art.xml");
    // The icons are rects of one sheet, so unloading has to go through the rects as well as the
    // plain sprites.
    for (const char* sprite : {"ship", "dot", "icon-a", "icon-b"})
        EXPECT_EQ(manager()->getSprite(sprite, false, false), nullptr) << sprite;
    EXPECT_EQ(manager()->getAnimation("boom", false, false), nullptr);
    EXPECT_EQ(manager()->getParticle("trail", false, false), nullptr);
    EXPECT_EQ(manager()->getString("ok", true), "OK");
    // The pixel sprite comes with the manager and not from a file, so unloading art.xml leaves it
    // alone.
    EXPECT_NE(manager()->getSprite("pixel", false, false), nullptr);

    // A state that enters again loads its file again without duplicates.
    manager()->load("data\\config\\art.xml");
    // icon-a and boom would be fatal duplicates on this second load if the unload had left them
    // registered.
    EXPECT_NE(manager()->getSprite("icon-a", false, false), nullptr);
    EXPECT_NE(manager()->getAnimation("boom", false, false), nullptr);
}

TEST_F(ResourceManagerTest, UnloadingASpriteTheNextFileReplacedKeepsTheCurrentOne)
{
    writeArt();
    writeResources("data\\config\\again.xml", R"(
  <sprites><sprite name="ship" file="data\sprites\boom.png"/></sprites>
)");
    manager()->load("data\\config\\art.xml");
    // Kept as a raw pointer across the next load: replacing the registration must not delete the
    // object.
    hgeSprite* first = manager()->getSprite("ship", false, true);
    manager()->load("data\\config\\again.xml");
    hgeSprite* second = manager()->getSprite("ship", false, true);
    // Whoever took the first one still holds a live sprite.
    EXPECT_EQ(first->GetWidth(), 8.0f);

    // art.xml names "ship" too, but the name now belongs to again.xml's sprite; removal by name
    // alone would drop the wrong one.
    manager()->unload("data\\config\\art.xml");
    EXPECT_EQ(manager()->getSprite("ship", false, true), second);
    manager()->unload("data\\config\\again.xml");
    EXPECT_EQ(manager()->getSprite("ship", false, false), nullptr);
}

TEST_F(ResourceManagerTest, UnloadingASpriteWithoutANameIsFatal)
{
    writeResources("data\\config\\nameless.xml", "<sprites><sprite/></sprites>");
    // The file was never loaded: unload parses it by itself and stops at the sprite that has
    // neither name nor file.
    EXPECT_EQ(fatalMessage([&] { manager()->unload("data\\config\\nameless.xml"); }), "name sprite is null in data\\config\\nameless.xml");
}

}  // namespace
