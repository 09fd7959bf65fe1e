// The window back-end: an SDL2 window with an OpenGL context, its events
// translated into the game's input, its clock, and SDL2 audio output pulling
// from the mixer.
#pragma once

#include "driver.h"
#include "glrenderer.h"

#include <SDL2/SDL.h>

#include <vector>

namespace hgeimpl {

class SdlDriver final : public Driver {
public:
    SdlDriver();
    ~SdlDriver() override;

    bool open(const DriverConfig& config, std::string& error) override;
    void close() override;
    Renderer& renderer() override { return mRenderer; }

    void pumpEvents(EventSink& sink) override;
    double now() override;
    void waitUntil(double time) override;
    void present() override;

    void warpMouse(float x, float y) override;
    void setWindowed(bool windowed) override;
    void setTitle(const std::string& title) override;
    HWND windowHandle() override { return mWindow; }

    bool openAudio(Mixer& mixer, std::string& error) override;
    void closeAudio() override;
    void lockAudio() override;
    void unlockAudio() override;

private:
    static void audioCallback(void* mixer, Uint8* stream, int bytes);

    // Fits the logical screen into the drawable, keeping its proportions.
    void updateViewport();
    // The size GL draws at; false when the platform gives no way to ask.
    bool realDrawableSize(int& width, int& height) const;
    // Gives the window manager a moment to apply a size; false if it did not.
    bool waitForDrawableSize(int width, int height);
    void swapEmptyFrame();
    void enterFullscreen();
    void leaveFullscreen();
    // Window coordinates to logical pixels.
    void toLogical(int windowX, int windowY, float& x, float& y) const;
    int modifierFlags(Uint16 mod) const;
    hgeInputEvent makeEvent(int type, int key, int flags) const;
    void onKeyDown(const SDL_KeyboardEvent& key);
    void onTextInput(const char* text);
    void deliver(EventSink& sink);

    GlRenderer mRenderer;
    DriverConfig mConfig;
    SDL_Window* mWindow = nullptr;
    SDL_GLContext mContext = nullptr;
    bool mVideoStarted = false;
    bool mWindowed = true;
    // Full screen made by hand with a borderless window.
    bool mCoveringWindow = false;
    bool mSwapPending = false;
    // SDL's offscreen driver: a swap flushes nothing.
    bool mSwapIsNoFlush = false;

    // Events of one pump, held back so the text that follows a key-down
    // can still set its character.
    std::vector<hgeInputEvent> mPending;
    int mLastKeyDown = -1;
    float mMouseX = 0.0f;
    float mMouseY = 0.0f;

    SDL_AudioDeviceID mAudioDevice = 0;
    double mTickSeconds = 0.0;
};

}  // namespace hgeimpl
