/*
 * Checks what the manager holds from the start, what load adds, how lookups treat a missing name
 * and which messages stop the program. Creating the manager reads the fonts, so tests that change
 * a font file release it first and call manager() again; XML files are read later, by load.
 * Lookups hand out the one registered object unless a copy is asked for. Fatal cases compare the
 * whole message, so a change of wording in the manager has to be made here as well.
 */
#include "resourcemanager_support.h"
#include "shipped_game_dir.h"

#include "animationresource.h"
#include "helper/hgeimagefont.h"
#include "helper/myfont.h"
#include "helper/utilstext.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"
#include "log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

namespace {

TEST_F(ResourceManagerTest, PixelAndFontsExistBeforeAnyFileIsLoaded)
{
    hgeSprite* pixel = manager()->getSprite("pixel", false, true);
    ASSERT_NE(pixel, nullptr);
    EXPECT_EQ(pixel->GetWidth(), 1.0f);
    EXPECT_EQ(pixel->GetHeight(), 1.0f);
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
    ASSERT_TRUE(hgetest::textureImage(pixel->GetTexture(), width, height, rgba));
    // Four bytes are the whole 1 by 1 image, in red, green, blue, alpha order: opaque black.
    EXPECT_EQ(rgba, (std::vector<unsigned char>{0, 0, 0, 255}));

    for (const char* key : {"neuropol-5", "neuropol-13-bold", "neuropol-18", "neuropol-40"}) {
        ASSERT_NE(manager()->getFont(key), nullptr) << key;
        EXPECT_GT(manager()->getFont(key)->getHeight(), 0.0f) << key;
        EXPECT_NE(manager()->getGuiFont(key), nullptr) << key;
    }
    EXPECT_EQ(manager()->getFont("neuropol-19"), nullptr);
    EXPECT_EQ(manager()->getGuiFont("neuropol-19"), nullptr);
}

TEST_F(ResourceManagerTest, LoadsSpritesSheetsStringsAnimationsAndParticles)
{
    writeArt();
    manager()->load("data\\config\\art.xml");

    hgeSprite* ship = manager()->getSprite("ship", false, true);
    EXPECT_EQ(ship->GetWidth(), 8.0f);
    EXPECT_EQ(ship->GetHeight(), 4.0f);
    EXPECT_EQ(ship->GetBlendMode(), BLEND_DEFAULT);

    hgeSprite* iconB = manager()->getSprite("icon-b", false, true);
    float x, y, w, h;
    iconB->GetTextureRect(&x, &y, &w, &h);
    EXPECT_EQ(x, 16.0f);
    EXPECT_EQ(y, 8.0f);
    EXPECT_EQ(w, 10.0f);
    EXPECT_EQ(h, 12.0f);
    // Both icons point into the sheet's one texture and differ only in their rects.
    EXPECT_EQ(iconB->GetTexture(), manager()->getSprite("icon-a", false, true)->GetTexture());
    // The sheet's own name is not a sprite.
    EXPECT_EQ(manager()->getSprite("sheet", false, false), nullptr);

    EXPECT_EQ(manager()->getString("title", true), "Zarvo");

    AnimationResource* boom = manager()->getAnimationResource("boom");
    EXPECT_EQ(boom->mWidth, 16.0f);
    EXPECT_EQ(boom->mHeight, 16.0f);
    EXPECT_EQ(boom->mAnimation->GetFrames(), 4);
    EXPECT_FLOAT_EQ(boom->mAnimation->GetSpeed(), 10.0f);
    // The plain lookup returns the animation held by the resource, so the two ways of asking share
    // one frame position.
    EXPECT_EQ(manager()->getAnimation("boom", false, true), boom->mAnimation.get());

    // Named after its file; its sprite (also named after its file) is set up
    // for particles.
    hgeParticleSystem* trail = manager()->getParticle("trail", false, true);
    hgeSprite* dot = manager()->getSprite("dot", false, true);
    EXPECT_EQ(trail->info.sprite, dot);
    EXPECT_EQ(trail->info.nEmission, 100);
    // Blend mode 0 replaces the default that ship keeps, and the hot spot at 16, 16 is half of a
    // 32 pixel side, so particles are drawn centred on their position. The registered sprite
    // itself is changed, for everyone who shares it.
    EXPECT_EQ(dot->GetBlendMode(), 0);
    float hotX, hotY;
    dot->GetHotSpot(&hotX, &hotY);
    EXPECT_EQ(hotX, 16.0f);
    EXPECT_EQ(hotY, 16.0f);
}

TEST_F(ResourceManagerTest, LoadingAFileTwiceReplacesSpritesAndKeepsFirstStrings)
{
    writeArt();
    writeResources("data\\config\\again.xml", R"(
  <sprites><sprite name="ship" file="data\sprites\boom.png"/></sprites>
  <strings><string name="title" text="Other"/></strings>
)");
    manager()->load("data\\config\\art.xml");
    // again.xml's ship uses boom.png, 64 wide against the 8 of the first, so the width shows which
    // file won; for "title" the first text stays.
    manager()->load("data\\config\\again.xml");

    EXPECT_EQ(manager()->getSprite("ship", false, true)->GetWidth(), 64.0f);
    EXPECT_EQ(manager()->getString("title", true), "Zarvo");

    // Animations and sheet sprites must not come twice.
    writeResources("data\\config\\anim.xml", R"(
  <animations>
    <animation name="boom" file="data\sprites\boom.png" frames="4" width="16" height="16" fps="10"/>
  </animations>
)");
    writeResources("data\\config\\rect.xml", R"(
  <sprites><sprite name="other" file="data\sprites\sheet.png"><rect name="icon-b" width="1" height="1"/></sprite></sprites>
)");
    // Unlike sprites with a plain name, animations and rects stop on a name already registered.
    // The animation's message names the entry as well as the file; the rect's gives the file only.
    EXPECT_EQ(fatalMessage([&] { manager()->load("data\\config\\anim.xml"); }),
              R"(Find duplicates boom (data\config\anim.xml, animation "boom"))");
    EXPECT_EQ(fatalMessage([&] { manager()->load("data\\config\\rect.xml"); }),
              R"(Find duplicates icon-b (data\config\rect.xml))");
}

TEST_F(ResourceManagerTest, MissingResourcesThatMustExistAreFatal)
{
    writeArt();
    manager()->load("data\\config\\art.xml");
    const struct {
        // Kept as a callable so that each lookup runs inside fatalMessage and not while the table
        // is built.
        std::function<void()> lookup;
        const char* message;
    } cases[] = {
        {[&] { manager()->getSprite("nope", false, true); }, "Can't find sprite resource nope"},
        // A copy of nothing is fatal whatever the caller allows.
        {[&] { manager()->getSprite("nope", true, false); }, "Can't find resource nope"},
        {[&] { manager()->getAnimation("nope", false, true); }, "Can't find animation resource nope"},
        {[&] { manager()->getAnimation("nope", true, true); }, "Can't find animation resource nope"},
        {[&] { manager()->getAnimationResource("nope"); }, "Can't find animation resource nope"},
        {[&] { manager()->getParticle("nope", false, true); }, "Can not find particle: nope"},
        {[&] { manager()->getString("nope", true); }, "Can not find string \"nope\""},
        {[&] { manager()->getString("blank", true); }, "Can not find string \"blank\""},
    };
    for (const auto& test : cases)
        EXPECT_EQ(fatalMessage(test.lookup), test.message);
}

TEST_F(ResourceManagerTest, OptionalLookupsGiveNothingAndRegisterNothing)
{
    // These must run before the load below: a lookup that inserted an empty entry would make
    // icon-a or boom a duplicate there, or leave "title" empty, since the first string registered
    // stays.
    EXPECT_EQ(manager()->getSprite("icon-a", false, false), nullptr);
    EXPECT_EQ(manager()->getAnimation("boom", false, false), nullptr);
    EXPECT_EQ(manager()->getAnimation("boom", true, false), nullptr);
    EXPECT_EQ(manager()->getParticle("trail", true, false), nullptr);
    EXPECT_EQ(manager()->getString("title", false), "");
    EXPECT_EQ(manager()->getWeapon("vulcan"), nullptr);
    EXPECT_EQ(manager()->getLauncher(34), nullptr);
    EXPECT_EQ(manager()->getFont("title"), nullptr);

    // No empty entry was left behind: nothing counts as a duplicate, and the
    // file's text is the one found.
    writeArt();
    manager()->load("data\\config\\art.xml");
    EXPECT_EQ(manager()->getString("title", false), "Zarvo");
    // "blank" reads as empty here and is fatal when asked for as required: an empty text counts as
    // missing.
    EXPECT_EQ(manager()->getString("blank", false), "");
    EXPECT_NE(manager()->getSprite("icon-a", false, false), nullptr);
}

TEST_F(ResourceManagerTest, CopiesBelongToTheCaller)
{
    writeArt();
    manager()->load("data\\config\\art.xml");

    // The first flag asks for a copy, which the caller must delete; the shared object stays the
    // manager's and must not go into a unique_ptr.
    std::unique_ptr<hgeSprite> sprite(manager()->getSprite("ship", true, true));
    hgeSprite* shared = manager()->getSprite("ship", false, true);
    ASSERT_NE(sprite.get(), shared);
    sprite->SetColor(0x80FF0000);
    // The shared sprite keeps its opaque white while the copy turns half-transparent red.
    EXPECT_EQ(shared->GetColor(), 0xFFFFFFFFu);

    std::unique_ptr<hgeAnimation> animation(manager()->getAnimation("boom", true, true));
    ASSERT_NE(animation.get(), manager()->getAnimation("boom", false, true));
    // Playback position is part of the copy: frame 2 here leaves the shared animation at 0.
    animation->SetFrame(2);
    EXPECT_EQ(manager()->getAnimation("boom", false, true)->GetFrame(), 0);

    std::unique_ptr<hgeParticleSystem> particles(manager()->getParticle("trail", true, true));
    ASSERT_NE(particles.get(), manager()->getParticle("trail", false, true));
    // Each system holds its own info, so changing the copy's rate leaves the shared 100 as it was.
    particles->info.nEmission = 7;
    EXPECT_EQ(manager()->getParticle("trail", false, true)->info.nEmission, 100);
}

TEST_F(ResourceManagerTest, ASystemNeedingMoreThanTheCapIsKeptWithOneWarning)
{
    folder().writePng("data\\sprites\\dot.png", 32, 32);
    folder().copyFixture("hge/trail.psi", "data\\particles\\trail.psi");
    // The same trail emitting 1,000 a second for up to 1.5 s: 1,500 at once.
    std::vector<unsigned char> bytes;
    {
        std::ifstream in(ZARVO_TEST_DATA "hge/trail.psi", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Guards the writes at offsets 4 to 7: a fixture that is missing or cut stops the test here.
    ASSERT_GE(bytes.size(), hgeParticleSystemInfo::kFileSize);
    // 0xE8 + 0x03 * 256 = 232 + 768 = 1000; the two upper bytes of the 32-bit rate must be 0 or
    // the number would be far larger.
    bytes[4] = 0xE8;  // 1000, little-endian
    bytes[5] = 0x03;
    bytes[6] = bytes[7] = 0;
    folder().writeBytes("data\\particles\\busy.psi", bytes);
    writeResources("data\\config\\busy.xml", R"(<sprites><sprite file="data\sprites\dot.png"/></sprites>
        <particles><particle name="busy" file="data\particles\busy.psi" sprite="dot"/>
                   <particle name="calm" file="data\particles\trail.psi" sprite="dot"/></particles>)");
    manager()->load("data\\config\\busy.xml");

    int warnings = 0;
    // calm uses the unchanged trail: 100 a second for up to 1.5 s needs 150, below the limit of
    // 500, so only busy is warned about.
    for (const std::string& line : logLines()) {
        if (line.find("WARNING") == std::string::npos)
            continue;
        ++warnings;
        EXPECT_NE(line.find("particle system busy needs 1500 particles at once, more than 500"), std::string::npos)
            << line;
    }
    EXPECT_EQ(warnings, 1);
    hgeParticleSystem* busy = manager()->getParticle("busy", false, true);
    // The rate is kept as read from the file; the limit applies to the live particles only.
    EXPECT_EQ(busy->info.nEmission, 1000);
    busy->FireAt(0.0f, 0.0f);
    // Particles die at random moments and the cap refills only at the
    // emission rate, so the count may dip a little below the cap in a frame:
    // it reaches the cap and never goes over it.
    int most = 0;
    // 1.6 s in steps of 4 ms. Each step adds about 4 particles at 1,000 a second, so some 125
    // steps could fill the 500 if none died, and the rest of the run checks that the limit holds.
    for (int frame = 0; frame < 400; ++frame) {
        busy->Update(0.004f);
        EXPECT_LE(busy->GetParticlesAlive(), MAX_PARTICLES) << "frame " << frame;
        most = std::max(most, busy->GetParticlesAlive());
    }
    EXPECT_EQ(most, MAX_PARTICLES);
}

TEST_F(ResourceManagerTest, FileErrorsAreFatalAndNameTheFile)
{
    folder().writePng("data\\sprites\\dot.png", 32, 32);
    folder().copyFixture("hge/short.psi", "data\\particles\\short.psi");
    const struct {
        const char* sections;
        const char* message;
    } cases[] = {
        {R"(<sprites><sprite name="a" file="data\sprites\none.png"/></sprites>)",
         R"(Could not load data\sprites\none.png (data\config\bad.xml, sprite "a"))"},
        {R"(<animations><animation name="a" file="data\sprites\none.png" frames="1"/></animations>)",
         R"(Could not open file data\sprites\none.png (data\config\bad.xml, animation "a"))"},
        // The images are loaded together: the one missing in the middle is
        // the one named, after a sheet and a sprite that did load.
        {R"(<sprites><sprite file="data\sprites\dot.png"><rect name="r" x="0" y="0" width="1" height="1"/></sprite>
                     <sprite name="a" file="data\sprites\dot.png"/><sprite name="b" file="data\sprites\none.png"/>
                     <sprite name="c" file="data\sprites\dot.png"/></sprites>)",
         R"(Could not load data\sprites\none.png (data\config\bad.xml, sprite "b"))"},
        {R"(<sprites><sprite name="s" file="data\sprites\dot.png"/></sprites>
            <animations><animation name="a" file="data\sprites\dot.png" frames="1" fps="1"/>
                        <animation name="b" file="data\sprites\none.png" frames="1" fps="1"/></animations>)",
         R"(Could not open file data\sprites\none.png (data\config\bad.xml, animation "b"))"},
        {R"(<particles><particle name="a" file="data\particles\trail.psi" sprite="none"/></particles>)",
         R"(Can't find sprite resource none (data\config\bad.xml, particle "a"))"},
        {R"(<sprites><sprite file="data\sprites\dot.png"/></sprites>
            <particles><particle name="a" file="data\particles\none.psi" sprite="dot"/></particles>)",
         R"(Could not open file data\particles\none.psi (data\config\bad.xml, particle "a"))"},
        // Shorter than a particle description.
        {R"(<sprites><sprite file="data\sprites\dot.png"/></sprites>
            <particles><particle name="a" file="data\particles\short.psi" sprite="dot"/></particles>)",
         R"(Could not read particle system from data\particles\short.psi (data\config\bad.xml, particle "a"))"},
        // A frame period that is no finite number above 0.
        {R"(<animations><animation name="a" file="data\sprites\dot.png" frames="2" fps="nan"/></animations>)",
         R"(data\config\bad.xml: animation "a" fps "nan" must be a finite number above 0 and at most 1000)"},
        {R"(<animations><animation name="a" file="data\sprites\dot.png" frames="2" fps="0"/></animations>)",
         R"(data\config\bad.xml: animation "a" fps "0" must be a finite number above 0 and at most 1000)"},
        {R"(<animations><animation name="a" file="data\sprites\dot.png" frames="2"/></animations>)",
         R"(data\config\bad.xml: animation "a" fps "" must be a finite number above 0 and at most 1000)"},
        // Millions of frames a second, or more than a float holds.
        {R"(<animations><animation name="a" file="data\sprites\dot.png" frames="2" fps="1e9"/></animations>)",
         R"(data\config\bad.xml: animation "a" fps "1e9" must be a finite number above 0 and at most 1000)"},
        {R"(<animations><animation name="a" file="data\sprites\dot.png" frames="2" fps="1e40"/></animations>)",
         R"(data\config\bad.xml: animation "a" fps "1e40" must be a finite number above 0 and at most 1000)"},
    };
    for (const auto& test : cases) {
        writeResources("data\\config\\bad.xml", test.sections);
        EXPECT_EQ(fatalMessage([&] { manager()->load("data\\config\\bad.xml"); }), test.message);
        // A case can register sprites before it fails, such as "dot" before a bad particle;
        // releasing gives the next case a manager without them.
        ResourceManager::release();
    }
    // Every fatal line is reported by the resource manager.
    for (const std::string& line : logLines())
        EXPECT_EQ(line.rfind("resourcemanager [", 0), 0u) << line;
}

TEST_F(ResourceManagerTest, FontFilesThatDoNotParseAreFatalAndNameTheFile)
{
    // Fonts are read when the manager is created, so the present one has to go before a changed
    // file has any effect.
    ResourceManager::release();
    const std::string path = Utils::getCurrentDirectory() + "data\\fonts\\neuropol-13.fnt";
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {"", "the first line is not [HGEFONT]"},
        {"\x89PNG garbage\n", "the first line is not [HGEFONT]"},
        {"[HGEFONT]\n", "no glyph"},
        // Cut before its first whole glyph.
        {"[HGEFONT]\nBitmap = glyphs.png\nChar=41,0,0,1", "no glyph"},
        {"[HGEFONT]\nBitmap = gone.png\nChar=41,0,0,10,12,1,2\n", "no page \"gone.png\""},
    };
    for (const auto& test : cases) {
        folder().writeText("data\\fonts\\neuropol-13.fnt", test.text);
        // The fatal error comes out of creating the manager, so none is left behind and the next
        // call to manager() reads the font again without a release.
        EXPECT_EQ(fatalMessage([&] { manager(); }), "Could not load font " + path + ": " + test.problem);
    }
}

// Half a font, or junk in one, still draws the glyphs that parse; the lines
// that do not are counted in a warning naming the file.
TEST_F(ResourceManagerTest, GlyphLinesThatDoNotParseAreCountedInAWarning)
{
    ResourceManager::release();
    const std::string path = Utils::getCurrentDirectory() + "data\\fonts\\neuropol-13.fnt";
    // Of four glyph lines, 41 and 42 parse: 222 - 2 = 220 characters lack a glyph. The line with
    // zz and the last one, which stops after three fields, are the 2 that do not parse.
    folder().writeText("data\\fonts\\neuropol-13.fnt",
                       "[HGEFONT]\nBitmap = glyphs.png\nChar=41,0,0,10,12,1,2\nChar=zz\x01\x7f\nChar=42,0,0,10,12,1,2\n"
                       "Char=43,0,0");
    manager();
    const auto messages = logMessages();
    // One warning sums up the whole font; a line per missing glyph would give hundreds. The ASSERT
    // also guards messages[0].
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "WARNING: " + path +
                               ": 220 of its 222 characters have no glyph (2 glyph lines do not parse); texts show "
                               "them as \"?\" or not at all");
    EXPECT_NE(manager()->getFont("neuropol-13"), nullptr);
}

// A shipped font cut at half: the line cut in the middle and every glyph
// line after the cut are counted, and the whole font has all its glyphs.
TEST_F(ResourceManagerTest, AFontCutShortCountsWhatIsMissing)
{
    const std::filesystem::path shipped = shippedGameDir() / "data" / "fonts" / "neuropol-13.fnt";
    // An empty shippedGameDir() turns the path above into a relative one that could exist by
    // chance, so it is checked on its own.
    if (shippedGameDir().empty() || !std::filesystem::exists(shipped))
        GTEST_SKIP() << "no shipped game folder in this build";
    std::ifstream in(shipped, std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The shipped glyph positions refer to the shipped page image, so that image has to replace
    // any already there; without overwrite_existing, copy_file fails when the target exists.
    std::filesystem::copy_file(shipped.parent_path() / "neuropol-13.png", folder().path() / "data" / "fonts" / "neuropol-13.png",
                               std::filesystem::copy_options::overwrite_existing);
    const std::string path = Utils::getCurrentDirectory() + "data\\fonts\\neuropol-13.fnt";

    struct Case
    {
        const char* what;
        std::string text;
        std::string warning;  // empty: none
    };
    // The cut falls inside the first glyph line after the middle, after its
    // character: that line does not parse, and none after it is there.
    const std::size_t lineStart = whole.find('\n', whole.size() / 2) + 1;
    const std::size_t half = whole.find(',', lineStart) + 1;
    std::size_t glyphsKept = 0;
    // Counts the glyph lines that start before lineStart, which both cuts keep in full; at is the
    // position of the newline, so the line itself starts at at + 1.
    for (std::size_t at = whole.find("\nChar"); at + 1 < lineStart; at = whole.find("\nChar", at + 1))
        ++glyphsKept;
    // Holds for both cuts, because the line broken in the middle gives no glyph either. With 100
    // lines kept it would be 222 - 100 = 122.
    const std::size_t missing = MyFont::kTextCharacters - glyphsKept;
    ASSERT_GT(missing, 100u) << "the cut leaves many glyph lines out, not one";
    const Case cases[] = {
        {"the whole font", whole, ""},
        {"cut at half", whole.substr(0, half),
         "WARNING: " + path + ": " + std::to_string(missing) +
             " of its 222 characters have no glyph (1 glyph line does not parse); texts show them as \"?\" or not "
             "at all"},
        {"cut after a whole line", whole.substr(0, lineStart),
         "WARNING: " + path + ": " + std::to_string(missing) +
             " of its 222 characters have no glyph; texts show them as \"?\" or not at all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The order counts: the old manager goes first, then the log is reopened so that one
        // case's warning is not counted in the next, and the font is in place before manager()
        // reads it.
        ResourceManager::release();
        zlog::reopen((folder().path() / "test.log").string());
        folder().writeText("data\\fonts\\neuropol-13.fnt", c.text);
        manager();
        const auto messages = logMessages();
        if (c.warning.empty()) {
            EXPECT_TRUE(messages.empty()) << messages.front();
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], c.warning);
        }
    }
}

TEST_F(ResourceManagerTest, ImagesThatDoNotLoadGiveSpritesThatDrawNothing)
{
    writeResources("data\\config\\sheet.xml", R"(
  <sprites><sprite name="sheet" file="data\sprites\gone.png"><rect name="icon" width="16" height="8"/></sprite></sprites>
)");
    // A sheet's missing image is not fatal, unlike that of a plain sprite, which stops the load
    // with "Could not load". The icon is still registered, with texture 0.
    manager()->load("data\\config\\sheet.xml");
    hgeSprite* icon = manager()->getSprite("icon", false, true);
    EXPECT_EQ(icon->GetTexture(), 0u);
    // The caller gets a sprite and not null even though the image is missing, and has to delete
    // it.
    std::unique_ptr<hgeSprite> background(manager()->loadSpriteFromFile("data/sprites/gone.png"));
    EXPECT_EQ(background->GetTexture(), 0u);

    newScene();
    icon->Render(10, 10);
    icon->RenderEx(10, 10, 0.5f, 3.0f);
    background->Render(0, 0);
    // v[0] and v[2] are opposite corners: when they meet, the quad covers no area, even scaled by
    // 3 and rotated. Making no draw call at all passes as well.
    for (const hgetest::DrawCall& call : calls()) {
        EXPECT_EQ(call.v[0].x, call.v[2].x);
        EXPECT_EQ(call.v[0].y, call.v[2].y);
    }
}

TEST_F(ResourceManagerTest, LoadsASpriteFromAnyImagePath)
{
    folder().writePng("back.png", 20, 10);
    std::unique_ptr<hgeSprite> background(
        manager()->loadSpriteFromFile((folder().path() / "back.png").string()));
    EXPECT_NE(background->GetTexture(), 0u);
    EXPECT_EQ(background->GetWidth(), 20.0f);
    EXPECT_EQ(background->GetHeight(), 10.0f);
    // Deleting an hgeSprite leaves its texture alone, so the texture has to be freed here, while
    // the sprite can still give the handle.
    mHge->Texture_Free(background->GetTexture());
}

}  // namespace
