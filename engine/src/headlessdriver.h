// The back-end without a window: no events, no audio device, a clock that
// only moves when the core waits on it (so runs are reproducible and never
// sleep), and the recording renderer.
#pragma once

#include "driver.h"
#include "recordingrenderer.h"

namespace hgeimpl {

class HeadlessDriver final : public Driver {
public:
    bool open(const DriverConfig& config, std::string& error) override;
    void close() override {}
    Renderer& renderer() override { return mRenderer; }
    RecordingRenderer& recorder() { return mRenderer; }

    void pumpEvents(EventSink& sink) override {}
    double now() override { return mClock; }
    void waitUntil(double time) override;
    void present() override {}

    void warpMouse(float x, float y) override {}
    void setWindowed(bool windowed) override {}
    void setTitle(const std::string& title) override {}
    HWND windowHandle() override { return nullptr; }

    bool openAudio(Mixer& mixer, std::string& error) override { return false; }
    void closeAudio() override {}
    void lockAudio() override {}
    void unlockAudio() override {}

private:
    RecordingRenderer mRenderer;
    double mClock = 0;
};

}  // namespace hgeimpl
