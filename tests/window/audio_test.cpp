// Sound through SDL's audio output: with a device (SDL's dummy one, which
// pulls sound at the pace of a real card) the device plays the channels;
// with none the engine still starts and plays them on the frame clock.
#include "window_support.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace windowtest;

namespace {

// Half a second of a quiet 16-bit stereo tone as a WAV file in memory.
std::vector<unsigned char> toneWav() {
    const uint32_t rate = 44100, frames = rate / 2, bytes = frames * 4;
    std::vector<unsigned char> wav;
    auto put = [&](const void* data, size_t size) {
        const size_t at = wav.size();
        wav.resize(at + size);
        std::memcpy(wav.data() + at, data, size);
    };
    auto u32 = [&](uint32_t v) { put(&v, 4); };
    auto u16 = [&](uint16_t v) { put(&v, 2); };
    put("RIFF", 4);
    u32(36 + bytes);
    put("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(2);
    u32(rate);
    u32(rate * 4);
    u16(4);
    u16(16);
    put("data", 4);
    u32(bytes);
    for (uint32_t i = 0; i < frames; ++i) {
        int16_t sample = int16_t((i % 100) * 40 - 2000);
        u16(uint16_t(sample));
        u16(uint16_t(sample));
    }
    return wav;
}

}  // namespace

TEST(WindowAudio, ChannelsPlayWithADeviceAndWithout) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    std::string saved = previous ? previous : "";
    // "dummy" opens a device that consumes sound in real time; a driver
    // that does not exist leaves the engine without one.
    for (const char* driver : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        setenv("SDL_AUDIODRIVER", driver, 1);
        {
            WindowEngine engine(320, 240, true, true);
            ASSERT_TRUE(engine.open()) << engine.error();
            HGE* hge = engine.hge();
            std::vector<unsigned char> wav = toneWav();
            HEFFECT effect = hge->Effect_Load(reinterpret_cast<const char*>(wav.data()),
                                              DWORD(wav.size()));
            ASSERT_NE(effect, 0u);
            HCHANNEL channel = hge->Effect_PlayEx(effect, 50, 0, 1.0f, false);
            ASSERT_NE(channel, 0u);
            float position = 0;
            // A few frames of about 20 ms: the sound moves on either way.
            engine.run(8, {}, "", [&](HGE* hge) {
                SDL_Delay(20);
                position = hge->Channel_GetPos(channel);
            });
            EXPECT_GT(position, 0.02f);
            EXPECT_LT(position, 0.5f);
            EXPECT_TRUE(hge->Channel_IsPlaying(channel));
            hge->Channel_StopAll();
            EXPECT_FALSE(hge->Channel_IsPlaying(channel));
        }
    }
    if (previous) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}
