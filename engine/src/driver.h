// What the engine core asks of a back-end: a window (or none), its renderer,
// its events and its clock. The core owns everything else (INI, random,
// textures, sound mixing, input state, the frame loop).
#pragma once

#include "hge.h"
#include "renderer.h"

#include <functional>
#include <memory>
#include <string>

namespace hgeimpl {

class Mixer;

struct DriverConfig {
    int width = 800;
    int height = 600;
    bool windowed = true;
    bool hideMouse = false;
    bool useSound = true;
    std::string title;
};

// Receives what the back-end gathered while pumping its events.
class EventSink {
public:
    virtual ~EventSink() = default;
    virtual void onInput(const hgeInputEvent& event) = 0;
    virtual void onQuitRequested() = 0;
    virtual void onFocusChanged(bool gained) = 0;
};

class Driver {
public:
    virtual ~Driver() = default;

    // Opens the window and rendering context; false with a message on failure.
    virtual bool open(const DriverConfig& config, std::string& error) = 0;
    virtual void close() = 0;
    virtual Renderer& renderer() = 0;

    virtual void pumpEvents(EventSink& sink) = 0;
    // Seconds on a monotonic clock.
    virtual double now() = 0;
    // Waits until the given time on that clock (frame rate cap).
    virtual void waitUntil(double time) = 0;
    virtual void present() = 0;

    virtual void warpMouse(float x, float y) = 0;
    virtual void setWindowed(bool windowed) = 0;
    virtual void setTitle(const std::string& title) = 0;
    virtual HWND windowHandle() = 0;

    // Starts pulling mixed sound from the mixer on an audio device. False
    // when there is none: the core then advances the mixer on the frame clock.
    // The error says why a device was wanted and not found; it stays empty
    // for a back-end that has no sound by design.
    virtual bool openAudio(Mixer& mixer, std::string& error) = 0;
    virtual void closeAudio() = 0;
    // Held while the core touches the mixer from the game thread.
    virtual void lockAudio() = 0;
    virtual void unlockAudio() = 0;
};

}  // namespace hgeimpl

namespace hgeimpl {
// The window back-end (SDL2 + OpenGL, SDL2 audio).
std::unique_ptr<Driver> createSdlDriver();
}  // namespace hgeimpl
