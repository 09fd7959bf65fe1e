// Shared by the sound manager tests: a scratch current directory with its own
// log and pack (packer_testing.h), a headless engine, silent WAV files of
// exact lengths, sound description files, and frame drivers.
#pragma once

#include "helper/stream.h"
#include "modifier/fadesound.h"
#include "modifier/timermodifier.h"
#include "packer_testing.h"

#include <hge.h>
#include <hgetest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace streamtest {

// A silent 8-bit mono WAV at 1000 Hz: small even for minutes of sound.
inline std::string silentWav(double seconds)
{
    const auto frames = static_cast<std::uint32_t>(seconds * 1000.0 + 0.5);
    std::string wav;
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            wav += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto put16 = [&](std::uint16_t v) {
        for (int i = 0; i < 2; ++i)
            wav += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    wav += "RIFF";
    put32(36 + frames);
    wav += "WAVEfmt ";
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(1000);
    put32(1000);
    put16(1);
    put16(8);
    wav += "data";
    put32(frames);
    wav.append(frames, static_cast<char>(0x80));
    return wav;
}

// Remembers what the radio tells its listener.
struct TrackListener : AppearanceListener
{
    void onActionParams(std::unique_ptr<AppearanceParams> params) override
    {
        received.push_back(*params);
    }
    std::vector<AppearanceParams> received;
};

class StreamTest : public PackDirTest
{
protected:
    void SetUp() override
    {
        PackDirTest::SetUp();
        hgetest::selectBackend(hgetest::Backend::Headless);
        mHge = hgeCreate(HGE_VERSION);
        ASSERT_NE(mHge, nullptr);
        mHge->System_SetState(HGE_FXVOLUME, 100);
        sHge = mHge;
    }

    void TearDown() override
    {
        delete Stream::instance();
        hgetest::setFrameLimit(-1);
        hgetest::setFrameTime(-1.0f);
        mHge->System_Shutdown();
        mHge->Release();
        sHge = nullptr;
        PackDirTest::TearDown();
    }

    static void writeWav(const std::string& path, double seconds)
    {
        writeText(path, silentWav(seconds));
    }

    // A sound description file with the given "sounds" and "musics" children.
    static void writeDescription(const std::string& path, const std::string& sounds,
                                 const std::string& musics)
    {
        writeText(path, "<root><sounds>" + sounds + "</sounds><musics>" + musics +
                            "</musics></root>");
    }

    // Game frames driven by hand: the logic pass, then the update pass. The
    // engine's channels do not move on.
    static void runFrames(int frames, float dt)
    {
        Stream* stream = Stream::instance();
        for (int i = 0; i < frames; ++i) {
            stream->processModifiers();
            stream->updateModifiers(dt);
        }
    }

    // Frames run by the engine: its channels move on by the frame time and
    // the sound manager runs as the Game runs it.
    void runEngineFrames(int frames, float dt)
    {
        if (!mInitiated) {
            mHge->System_SetState(HGE_FRAMEFUNC, &engineFrame);
            ASSERT_TRUE(mHge->System_Initiate()) << mHge->System_GetErrorMessage();
            mInitiated = true;
        }
        hgetest::setFrameTime(dt);
        hgetest::setFrameLimit(frames);
        mHge->System_Start();
    }

    // The first fade the manager runs (or has queued), if any.
    static FadeSound* fade()
    {
        return dynamic_cast<FadeSound*>(Stream::instance()->findModifierByName("fadesound"));
    }

    static TimerModifier* timer(const std::string& id)
    {
        return dynamic_cast<TimerModifier*>(Stream::instance()->findModifierById(id));
    }

    HGE* mHge = nullptr;

private:
    static bool engineFrame()
    {
        Stream* stream = Stream::instance();
        stream->processModifiers();
        stream->updateModifiers(sHge->Timer_GetDelta());
        return false;
    }

    static inline HGE* sHge = nullptr;
    bool mInitiated = false;
};

}  // namespace streamtest
