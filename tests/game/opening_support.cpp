/*
 * Provides the game folder, input and frame loop for tests of the opening screens. SetUp writes
 * the data files, loads the shared resources from them and hands the engine a frame function;
 * runFrames then lets the engine call it, and each call takes the game through logic, update and
 * render. Keys and clicks are queued for the frames that follow. Afterwards the draw calls of the
 * last frame can be searched for quads by the pixels of their textures.
 */
#include "opening_support.h"

#include "gui_input.h"

#include "cursor.h"
#include "game.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "resourcemanager.h"
#include "state/basestate.h"

#include <cstdio>
#include <map>

namespace opening {

namespace {

// The text is inserted unescaped, so it must consist of whole sprite elements, such as sprite()
// returns.
std::string spriteFile(const std::string& sprites)
{
    return "<?xml version=\"1.0\"?>\n<root>\n  <sprites>\n" + sprites + "  </sprites>\n</root>\n";
}

// The name doubles as the picture's file name: "logo" refers to data\images\logo.png. A sprite
// added through this helper therefore needs a picture of the same name written in writeGameData.
std::string sprite(const std::string& name)
{
    return "    <sprite name=\"" + name + "\" file=\"data\\images\\" + name + ".png\"/>\n";
}

}  // namespace

void writeGameData(const gamefolder::GameFolder& folder)
{
    folder.writeText("data\\config\\strings.xml",
                     "<root><strings><string name=\"label-ok\" text=\"OK\"/></strings></root>");
    folder.writeText("data\\config\\items-resource.xml", spriteFile(sprite("cursor-default")));
    folder.writeText("data\\config\\weapons-user.xml",
                     "<root><weapons><weapon name=\"vulcan-01\" speed=\"900\"/></weapons></root>");
    folder.writeText("data\\config\\property.xml",
                     "<root><item name=\"user-width\" value=\"64\"/>"
                     "<item name=\"user-height\" value=\"64\"/></root>");
    folder.writeText("data\\config\\logo-pellor.xml", spriteFile(sprite("logo-pellor")));
    folder.writeText("data\\config\\logo.xml", spriteFile(sprite("logo")));
    folder.writeText("data\\config\\comics-state-resources.xml",
                     spriteFile(sprite("comics-1") + sprite("comics-2") + sprite("comics-3")));
    // The curve editor, the first screen of the "editor" command line.
    folder.writeText("data\\config\\bezier-resource.xml",
                     spriteFile(sprite("square") + sprite("square-selected") + sprite("input-file") +
                                sprite("stars-back-base")));
    folder.writePng("data\\images\\square.png", 12, 12, 0x7DD3FFFFu);
    folder.writePng("data\\images\\square-selected.png", 12, 12, 0xFFB347FFu);
    folder.writePng("data\\images\\input-file.png", 495, 40, 0x10243AFFu);
    folder.writePng("data\\images\\stars-back-base.png", 64, 64, 0x04061AFFu);
    folder.writePng("data\\images\\cursor-default.png", 4, 4, 0xFFFFFFFFu);
    folder.writePng("data\\images\\logo-pellor.png", 64, 32, kPellorColor);
    folder.writePng("data\\images\\logo.png", 128, 48, kLogoColor);
    // Files count from 1 and colours from 0, so comics-1.png gets kComicsColor[0].
    for (int i = 0; i < 3; ++i) {
        folder.writePng("data\\images\\comics-" + std::to_string(i + 1) + ".png", 32, 24,
                        kComicsColor[i]);
    }
}

// The pointers lead into the engine's record of draw calls, so use them before running more
// frames.
std::vector<const hgetest::DrawCall*> quadsWithImage(const ImageTest& test)
{
    // Remembers the verdict for each texture, failed ones included, because reading back an image
    // for every quad would repeat the same work.
    std::map<HTEXTURE, bool> matches;
    std::vector<const hgetest::DrawCall*> quads;
    for (const hgetest::DrawCall& call : hgetest::drawCalls()) {
        if (call.kind != hgetest::DrawCall::Quad || call.tex == 0) {
            continue;
        }
        auto found = matches.find(call.tex);
        if (found == matches.end()) {
            int width = 0;
            int height = 0;
            std::vector<unsigned char> pixels;
            // An image that cannot be read counts as no match, and the test is not called for it.
            const bool match = hgetest::textureImage(call.tex, width, height, pixels) && test(width, height, pixels);
            found = matches.emplace(call.tex, match).first;
        }
        if (found->second) {
            quads.push_back(&call);
        }
    }
    return quads;
}

int countQuadsOfColor(std::uint32_t rgba)
{
    const auto quads = quadsWithImage([rgba](int, int, const std::vector<unsigned char>& pixels) {
        // The highest byte is red: 0xD02020FF matches the bytes D0, 20, 20, FF. The size check
        // comes first so that an empty image is not indexed.
        return pixels.size() >= 4 && pixels[0] == (rgba >> 24) && pixels[1] == ((rgba >> 16) & 0xFF) &&
               pixels[2] == ((rgba >> 8) & 0xFF) && pixels[3] == (rgba & 0xFF);
    });
    return static_cast<int>(quads.size());
}

}  // namespace opening

void OpeningTest::SetUp()
{
    GameFolderTest::SetUp();
    opening::writeGameData(folder());
    ResourceManager* resources = ResourceManager::instance();
    resources->load("data\\config\\strings.xml");
    resources->load("data\\config\\items-resource.xml");
    resources->load("data\\config\\weapons-user.xml");
    Property::load("data\\config\\property.xml");
    Cursor::instance()->init();
    // The engine takes a plain function pointer, which is why frame() is static and fetches the
    // engine and the game itself.
    mHge->System_SetState(HGE_FRAMEFUNC, &OpeningTest::frame);
    // A fixed step keeps results independent of the machine's speed: 250 frames make one second of
    // game time.
    hgetest::setFrameTime(0.004f);
}

void OpeningTest::TearDown()
{
    Game::destroy();
    delete Stream::instance();
    // Both settings belong to hgetest and not to the fixture, so they would otherwise carry over
    // into the next test.
    hgetest::setFrameLimit(-1);
    hgetest::setFrameTime(-1.0f);
    GameFolderTest::TearDown();
}

bool OpeningTest::frame()
{
    // Adds a reference to the one engine object; the Release below gives it back.
    HGE* hge = hgeCreate(HGE_VERSION);
    Game* game = Game::instance();
    hge->Gfx_BeginScene(0);
    hge->Gfx_Clear(0);
    game->logic();
    game->update(hge->Timer_GetDelta());
    game->render();
    hge->Gfx_EndScene();
    hge->Release();
    // True ends the engine's loop, so a game that asks to quit stops runFrames early.
    return game->mQuit;
}

int OpeningTest::runFrames(int frames)
{
    // frame() begins a scene of its own, so one still open has to be closed first.
    mHge->Gfx_EndScene();
    hgetest::setFrameLimit(frames);
    // The counter runs on across calls, so only the difference tells this call's frames: 10 before
    // and 13 after give 3.
    const int before = hgetest::framesRun();
    mHge->System_Start();
    // The scene stays closed: drawCalls() keeps the last frame's picture.
    return hgetest::framesRun() - before;
}

void OpeningTest::press(int key, int chr)
{
    hgetest::pushInput(guiinput::keyEvent(INPUT_KEYDOWN, key, chr));
}

// Sends only the press of the button, without a release.
void OpeningTest::click(float x, float y)
{
    hgetest::pushInput(guiinput::mouseEvent(INPUT_MBUTTONDOWN, x, y));
}

// Lives here so that the template top() in the header needs no definition of Game.
BaseState* OpeningTest::currentTop()
{
    return Game::instance()->getTopState();
}
