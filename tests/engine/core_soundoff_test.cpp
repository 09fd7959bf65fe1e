// A back-end that finds no audio device: the engine says once, with the
// reason, that sound is off, shows it in the sound state and goes on; a
// back-end without sound by design (headless) says nothing.
#include "engine.h"
#include "headlessdriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using namespace hgeimpl;

// The headless back-end whose audio output fails with the given reason.
class NoAudioDriver final : public Driver {
public:
    explicit NoAudioDriver(std::string reason) : mReason(std::move(reason)) {}

    bool open(const DriverConfig& config, std::string& error) override { return mInner.open(config, error); }
    void close() override { mInner.close(); }
    Renderer& renderer() override { return mInner.renderer(); }
    void pumpEvents(EventSink& sink) override { mInner.pumpEvents(sink); }
    double now() override { return mInner.now(); }
    void waitUntil(double time) override { mInner.waitUntil(time); }
    void present() override {}
    void warpMouse(float, float) override {}
    void setWindowed(bool) override {}
    void setTitle(const std::string&) override {}
    HWND windowHandle() override { return nullptr; }
    bool openAudio(Mixer&, std::string& error) override
    {
        error = mReason;
        return false;
    }
    void closeAudio() override {}
    void lockAudio() override {}
    void unlockAudio() override {}

private:
    HeadlessDriver mInner;
    std::string mReason;
};

std::string readText(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(EngineSoundOff, NoDeviceIsSaidOnceAndTurnsSoundOff)
{
    const std::filesystem::path log = std::filesystem::temp_directory_path() / "engine_soundoff_test.log";
    struct Case {
        const char* reason;
        const char* expectedLog;
        bool soundState;
    } cases[] = {
        {"no audio device was found (ALSA: no card)",
         "Sound is off: no audio device was found (ALSA: no card)\n", false},
        {"", "", true},  // no sound by design
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        Engine engine(std::make_unique<NoAudioDriver>(c.reason), hgetest::Backend::Headless);
        engine.System_SetState(HGE_LOGFILE, log.c_str());
        engine.System_SetState(HGE_USESOUND, true);
        ASSERT_TRUE(engine.System_Initiate());
        EXPECT_EQ(engine.System_GetState(HGE_USESOUND), c.soundState);
        // Still off: asking for no sound again says nothing more.
        if (!c.soundState) engine.System_SetState(HGE_USESOUND, false);
        engine.System_Shutdown();
        EXPECT_EQ(readText(log), c.expectedLog);
    }
    std::filesystem::remove(log);
}

}  // namespace
