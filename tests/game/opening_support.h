#pragma once

// The opening screens under test: a game folder holding the global resource
// files, the logos and the comics (small one-colour pictures that tell the
// screens apart), and frames run by the engine as the program runs them.

#include "gamefolder_fixture.h"

#include <hge.h>
#include <hgetest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace opening {

// RGBA colours of the pictures.
constexpr std::uint32_t kPellorColor = 0xD02020FFu;
constexpr std::uint32_t kLogoColor = 0x20D020FFu;
constexpr std::uint32_t kComicsColor[3] = {0x2020D0FFu, 0xD0D020FFu, 0x20D0D0FFu};

// Every file the start-up and the opening screens read.
void writeGameData(const gamefolder::GameFolder& folder);

// Whether a texture's image (RGBA rows) is the one looked for.
using ImageTest = std::function<bool(int width, int height, const std::vector<unsigned char>& pixels)>;

// The quads of the last frame drawn with a texture whose image passes the
// test; each texture is read once.
std::vector<const hgetest::DrawCall*> quadsWithImage(const ImageTest& test);

// The draw calls of the last frame whose texture holds the given colour at
// its first pixel (the pictures are one colour each).
int countQuadsOfColor(std::uint32_t rgba);

}  // namespace opening

// A game folder with the global resources loaded and the Game ready; frames
// run through the engine's loop with a frame function like the program's.
class OpeningTest : public GameFolderTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs that many frames of 4 ms (or until the Game asks to quit); the
    // number run. The draw calls of the last frame stay readable.
    int runFrames(int frames);
    void press(int key, int chr = 0);
    void click(float x = 512.0f, float y = 384.0f);

    template <class T>
    T* top()
    {
        return dynamic_cast<T*>(currentTop());
    }

private:
    static bool frame();
    static class BaseState* currentTop();
};
