#pragma once

// A game folder with the pictures, particles and properties of the player
// ship and the HUD, and a frame loop that runs the headless engine with a
// fixed frame time so that Timer_GetDelta is what the test asks for.

#include "gamefolder_fixture.h"

#include <hgetest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// The explosions the ship makes, as explosion-list.xml entries.
inline const char* const kShipExplosions = R"(<root>
  <explosion name="damage-user-ship"><smallfragments size="2" speedMin="50" speedMax="60"/></explosion>
  <explosion name="user-destroy"><smallfragments size="2" speedMin="50" speedMax="60"/></explosion>
</root>)";

class LevelTest : public GameFolderTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The ship's nine 150 x 112 animations of 3 frames, engines, side
    // thrusters, overlays, drone and the HUD's pictures, registered from
    // data\config\level-art.xml; "user-width" 150, "user-height" 112.
    void loadShipAndHudArt();
    // The same art written as a resource file (not loaded); extra sections
    // go before the root's end.
    void writeShipAndHudArt(const std::string& dataPath, const std::string& extra = "");

    // Runs frames of dt seconds; each calls onFrame(dt) between its own
    // begin and end of scene, so calls() holds the last frame's drawing.
    void runFrames(int frames, float dt, const std::function<void(float)>& onFrame);

    // Puts the engine's pointer there (the ship reads it every pass).
    void movePointer(float x, float y);

    static std::function<void(float)> sOnFrame;
    static LevelTest* sCurrent;

private:
    static bool frameFunc();
};

// The texels of the textures recorded quads drew, each read once: whether a
// quad (unturned) covers a point of the screen with a texel of full alpha,
// under vertex colours of full alpha. Lines cover nothing.
class DrawnTexels
{
public:
    bool opaqueAt(const hgetest::DrawCall& call, float x, float y);

private:
    struct Image
    {
        int width = 0;
        int height = 0;
        std::vector<unsigned char> rgba;
    };
    std::map<HTEXTURE, Image> mImages;
};
