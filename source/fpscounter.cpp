/*
 * Draws the frame rate through one lazily created instance, which holds its own HGE reference
 * until destroy.
 */
#include "fpscounter.h"

#include "helper/myfont.h"
#include "resourcemanager.h"

#include <cstdio>

namespace {

FpsCounter* gInstance = nullptr;

constexpr float kRight = 1024.0f;
constexpr float kTop = 20.0f;
constexpr int kAlignRight = 1;

}  // namespace

FpsCounter* FpsCounter::instance()
{
    if (!gInstance)
        gInstance = new FpsCounter();
    return gInstance;
}

void FpsCounter::destroy()
{
    delete gInstance;
    gInstance = nullptr;
}

FpsCounter::FpsCounter() : mHge(hgeCreate(HGE_VERSION)) {}

FpsCounter::~FpsCounter()
{
    mHge->Release();
}

void FpsCounter::render()
{
    // A failed lookup leaves the pointer null, so the next frame tries again and nothing is drawn
    // meanwhile.
    if (!mFont)
        mFont = ResourceManager::instance()->getFont("neuropol-18");
    if (!mFont)
        return;
    const int fps = mHge->Timer_GetFPS();
    // The initial -1 matches no real rate, so the first drawn frame writes the text.
    if (fps != mShownFps) {
        std::snprintf(mText, sizeof mText, "FPS: %d", fps);
        mShownFps = fps;
    }
    mFont->render(kRight, kTop, kAlignRight, mText);
}
