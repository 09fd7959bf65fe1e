/*
 * Lays out a small game folder for a level test, drives the engine's frame loop for a set number
 * of frames, and tells which recorded quads cover a screen point. The art is written to disk first
 * and then registered from there. The engine takes a plain function as its frame callback, so the
 * running test and its per-frame work pass through two statics that live from SetUp to TearDown.
 * The texel lookup stands apart from the fixture and works on draw calls alone.
 */
#include "level_support.h"

#include "helper/property.h"
#include "resourcemanager.h"

#include <algorithm>

std::function<void(float)> LevelTest::sOnFrame;
LevelTest* LevelTest::sCurrent = nullptr;

void LevelTest::SetUp()
{
    // The base goes first here and last in TearDown, so its setup encloses everything added by
    // this class.
    GameFolderTest::SetUp();
    // The ship's own explosions (a hull hit and its death); tests that need
    // more write their own list with these two.
    folder().writeText("data\\config\\explosion-list.xml", kShipExplosions);
    sCurrent = this;
    // Set before each test, so a test that wants another drone must store it after SetUp.
    Property::setString("drone", "none");
}

void LevelTest::TearDown()
{
    // runFrames clears this itself on a normal return; an exception out of the loop would leave it
    // holding captures of a finished test.
    sOnFrame = nullptr;
    sCurrent = nullptr;
    // runFrames leaves its limit and frame time set, so both are overwritten here to keep them
    // from the next test.
    hgetest::setFrameLimit(-1);
    hgetest::setFrameTime(-1.0f);
    GameFolderTest::TearDown();
}

void LevelTest::loadShipAndHudArt()
{
    writeShipAndHudArt("data\\config\\level-art.xml");
    ResourceManager::instance()->load("data\\config\\level-art.xml");
}

void LevelTest::writeShipAndHudArt(const std::string& dataPath, const std::string& extra)
{
    folder().writeText("data\\config\\property.xml", R"(<?xml version="1.0"?>
<root>
  <item name="user-width" value="150"/>
  <item name="user-height" value="112"/>
  <item name="offset-left" value="40"/>
  <item name="offset-right" value="60"/>
  <item name="left-drone-to-left-side" value="-60"/>
  <item name="left-drone-to-right-side" value="700"/>
  <item name="right-drone-to-left-side" value="200"/>
  <item name="right-drone-to-right-side" value="900"/>
  <item name="vulcan-01" value="1000"/>
  <item name="launcher-01" value="2000"/>
  <item name="launcher-03" value="2000"/>
  <item name="shield-01" value="1000"/>
  <item name="shield-02" value="1000"/>
  <item name="armor-01" value="1000"/>
  <item name="armor-03" value="1000"/>
  <item name="drone-war-01" value="1000"/>
  <item name="drone-medic-01" value="1000"/>
  <item name="goods-01" value="500"/>
</root>
)");
    // Loaded here, not in loadShipAndHudArt, so a caller that only wants the resource file still
    // gets the properties.
    Property::load("data\\config\\property.xml");

    // Strip sizes must agree with the animations below: 3 frames of 150 make 450, and 2 flame
    // frames of 62 make 124.
    folder().writePng("data\\images\\ship.png", 450, 112);
    folder().writePng("data\\images\\flame.png", 124, 18);
    folder().writePng("data\\images\\dot.png", 32, 32);
    folder().writePng("data\\images\\screen.png", 1024, 768);
    folder().writePng("data\\images\\shield.png", 150, 150);
    folder().writePng("data\\images\\drone.png", 20, 30);
    folder().writePng("data\\images\\frame.png", 60, 40);
    folder().writePng("data\\images\\ui.png", 1024, 768, 0x00000000u);
    folder().writePng("data\\images\\small.png", 36, 36);
    folder().writePng("data\\images\\bar-shield.png", 9, 193);
    folder().writePng("data\\images\\bar-energy.png", 15, 166);
    folder().writePng("data\\images\\bar-armor.png", 9, 192);
    folder().writePng("data\\images\\armo.png", 12, 20);
    folder().writePng("data\\images\\bonus-frame.png", 1002, 30);
    folder().writePng("data\\images\\bonus-timer.png", 998, 26);
    folder().writePng("data\\images\\back-music.png", 1024, 40);
    folder().copyFixture("hge/trail.psi", "data\\particles\\trail.psi");

    // Despite its name this gathers all the generated sprite entries, cracks and splinters
    // included; it is spliced in just before the sprites section closes.
    std::string armo;
    for (int i = 1; i <= 13; ++i)
        armo += "    <sprite name=\"armo-" + std::to_string(i) + "\" file=\"data\\images\\armo.png\"/>\n";
    // The cockpit glass: six cracks, the death picture and ten splinters.
    folder().writePng("data\\images\\crack.png", 40, 30);
    folder().writePng("data\\images\\fragment.png", 8, 8);
    for (const char* crack : {"crack1", "crack2", "crack3", "crack4", "crack5", "crack6", "crack-finish"})
        armo += std::string("    <sprite name=\"") + crack + "\" file=\"data\\images\\crack.png\"/>\n";
    for (int i = 1; i <= 10; ++i)
        armo += "    <sprite name=\"fragment" + std::to_string(i) + "\" file=\"data\\images\\fragment.png\"/>\n";
    armo += "    <sprite name=\"shield-hell\" file=\"data\\images\\shield.png\"/>\n";
    // The ring of a shield hit.
    armo += "    <sprite name=\"shield-weapon\" file=\"data\\images\\shield.png\"/>\n";
    std::string animations;
    for (const char* name : {"user-fly", "user-left", "user-left-small", "user-right", "user-right-small",
                             "user-front", "user-front-small", "user-back", "user-back-small"}) {
        animations += std::string("    <animation name=\"") + name +
                      "\" file=\"data\\images\\ship.png\" frames=\"3\" fps=\"20\" width=\"150\" height=\"112\"/>\n";
    }
    // Backslashes are single inside the raw string and doubled in the generated pieces, which
    // yields the same paths. The extra text lands after the particles section, so it must hold
    // whole sections, not loose entries.
    folder().writeText(dataPath, R"(<?xml version="1.0"?>
<root>
  <sprites>
    <sprite name="dot" file="data\images\dot.png"/>
    <sprite name="glow-health" file="data\images\screen.png"/>
    <sprite name="timeglow" file="data\images\screen.png"/>
    <sprite name="shield-invisible" file="data\images\shield.png"/>
    <sprite name="war" file="data\images\drone.png"/>
    <sprite name="ui-level" file="data\images\ui.png"/>
    <sprite name="frame-active" file="data\images\frame.png"/>
    <sprite name="state-usual" file="data\images\small.png"/>
    <sprite name="icon-rocket" file="data\images\small.png"/>
    <sprite name="bar-shield" file="data\images\bar-shield.png"/>
    <sprite name="bar-energy-weapon" file="data\images\bar-energy.png"/>
    <sprite name="bar-armor" file="data\images\bar-armor.png"/>
    <sprite name="armo-scale" file="data\images\armo.png"/>
    <sprite name="bonus-frame" file="data\images\bonus-frame.png"/>
    <sprite name="bonus-timer" file="data\images\bonus-timer.png"/>
    <sprite name="back-music-text" file="data\images\back-music.png"/>
    <sprite name="par1" file="data\images\dot.png"/>
)" + armo + R"(  </sprites>
  <animations>
)" + animations + R"(    <animation name="user-engine" file="data\images\flame.png" frames="2" fps="10" width="62" height="18"/>
    <animation name="shield-gold" file="data\images\shield.png" frames="1" fps="1" width="150" height="150"/>
  </animations>
  <particles>
    <particle name="user-engine-left" file="data\particles\trail.psi" sprite="dot"/>
    <particle name="user-engine-right" file="data\particles\trail.psi" sprite="dot"/>
    <particle name="left-side" file="data\particles\trail.psi" sprite="dot"/>
    <particle name="right-side" file="data\particles\trail.psi" sprite="dot"/>
  </particles>
)" + extra + R"(</root>
)");
}

bool LevelTest::frameFunc()
{
    HGE* hge = sCurrent->mHge;
    hge->Gfx_BeginScene();
    if (sOnFrame)
        sOnFrame(hge->Timer_GetDelta());
    hge->Gfx_EndScene();
    // Returning true would stop HGE's loop; with false, the frame limit is what ends it.
    return false;
}

void LevelTest::runFrames(int frames, float dt, const std::function<void(float)>& onFrame)
{
    sOnFrame = onFrame;
    // frameFunc opens its own scene every frame, so one left open by the setup is closed first.
    // Nothing reopens it afterwards.
    mHge->Gfx_EndScene();
    mHge->System_SetState(HGE_FRAMEFUNC, &LevelTest::frameFunc);
    hgetest::setFrameTime(dt);
    hgetest::setFrameLimit(frames);
    // Blocks until the limit is reached, so callback, time and limit must all be set before. With
    // 10 frames of 0.05 the callback covers half a second.
    mHge->System_Start();
    sOnFrame = nullptr;
}

void LevelTest::movePointer(float x, float y)
{
    mHge->Input_SetMousePos(x, y);
}

bool DrawnTexels::opaqueAt(const hgetest::DrawCall& call, float x, float y)
{
    if (call.kind != hgetest::DrawCall::Quad)
        return false;
    // Corners 0 and 2 are diagonal, so they span an unturned quad; min and max allow for a flipped
    // one.
    const hgeVertex& first = call.v[0];
    const hgeVertex& last = call.v[2];
    const float left = std::min(first.x, last.x);
    const float right = std::max(first.x, last.x);
    const float top = std::min(first.y, last.y);
    const float bottom = std::max(first.y, last.y);
    // Right and bottom edges are excluded: a quad from 10 to 30 covers 29.9 but not 30, so
    // neighbours never share a point. A quad without width or height stops here, before the
    // divisions below.
    if (x < left || x >= right || y < top || y >= bottom)
        return false;
    // Alpha is the top byte of the colour; one faded corner rules out the whole quad.
    if (std::any_of(std::begin(call.v), std::end(call.v), [](const hgeVertex& corner) { return (corner.col >> 24) != 0xFF; }))
        return false;
    if (!call.tex)
        return true;
    // Pictures are kept by texture handle and never dropped, so use one object only while its
    // textures live.
    auto found = mImages.find(call.tex);
    if (found == mImages.end()) {
        Image image;
        // A failed read fails the test but carries on; the entry is stored anyway, so the read is
        // not repeated.
        EXPECT_TRUE(hgetest::textureImage(call.tex, image.width, image.height, image.rgba));
        found = mImages.emplace(call.tex, std::move(image)).first;
    }
    const Image& image = found->second;
    if (image.width <= 0 || image.height <= 0)
        return false;
    // Measured from the first corner, not from left, so mirrored quads map correctly. With x from
    // 100 to 162, tx from 0 to 0.5 and a width of 124, point 131 gives u 0.25 and texel 31.
    const float u = first.tx + (x - first.x) / (last.x - first.x) * (last.tx - first.tx);
    const float v = first.ty + (y - first.y) / (last.y - first.y) * (last.ty - first.ty);
    // Coordinates outside 0 to 1 take the edge texel; they do not wrap.
    const int px = std::clamp(static_cast<int>(u * static_cast<float>(image.width)), 0, image.width - 1);
    const int py = std::clamp(static_cast<int>(v * static_cast<float>(image.height)), 0, image.height - 1);
    // Four bytes per texel, row by row, alpha last: texel (2, 1) of a 36 wide picture has its
    // alpha at (36 + 2) * 4 + 3 = 155.
    return image.rgba[(static_cast<std::size_t>(py) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(px)) * 4 + 3] == 0xFF;
}
