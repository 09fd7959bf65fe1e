#pragma once

#include <hge.h>

class MyFont;

// Draws the engine's frame rate in the top right corner.
class FpsCounter
{
public:
    // The singleton, created on first use.
    static FpsCounter* instance();
    // Deletes the singleton when it exists; the next use makes a fresh one.
    static void destroy();

    FpsCounter(const FpsCounter&) = delete;
    FpsCounter& operator=(const FpsCounter&) = delete;

    // "FPS: " and the rate with "neuropol-18", ending at the screen's right
    // edge.
    void render();

private:
    FpsCounter();
    ~FpsCounter();

    HGE* mHge;
    // Looked up on the first render: the fonts live as long as the resource
    // manager.
    MyFont* mFont = nullptr;
    // The rate changes once a second: the text is written again only then.
    int mShownFps = -1;
    char mText[24] = {};
};
