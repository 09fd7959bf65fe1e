/*
 * Checks sound loading and playing on the headless back-end, through lengths, positions and the
 * playing state instead of anything heard. The WAV data is built in memory, so its duration is
 * known. One test moves a channel along by running frames; the other compares a list load with
 * single loads of the same items.
 */
#include "core_support.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

namespace {

// A silent 16-bit mono WAV of the given length at 44100 Hz.
std::string silentWav(double seconds) {
    auto frames = static_cast<uint32_t>(seconds * 44100);
    // Two bytes for each 16-bit mono frame: 0.1 s is 4410 frames and 8820 bytes.
    uint32_t dataSize = frames * 2;
    std::string wav;
    // WAV numbers are stored lowest byte first; shifting gives that order on any machine.
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) wav += static_cast<char>(v >> (8 * i)); };
    auto put16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) wav += static_cast<char>(v >> (8 * i)); };
    wav += "RIFF";
    // The RIFF size counts all that follows it: 4 bytes for WAVE, 24 for the format chunk, 8 for
    // the data header, then the samples.
    put32(36 + dataSize);
    wav += "WAVEfmt ";
    put32(16);
    put16(1);      // PCM
    put16(1);      // mono
    put32(44100);
    put32(44100 * 2);
    put16(2);
    put16(16);
    wav += "data";
    put32(dataSize);
    wav.append(dataSize, '\0');
    return wav;
}

using CoreSound = coretest::HeadlessTest;

TEST_F(CoreSound, ChannelsRunOnTheFrameClockWithoutADevice) {
    hgetest::setFrameTime(0.004f);
    initiate();
    const char garbage[] = "no sound here";
    EXPECT_EQ(hge->Effect_Load(garbage, sizeof garbage), 0u);

    std::string wav = silentWav(0.1);
    HEFFECT effect = hge->Effect_Load(wav.data(), static_cast<DWORD>(wav.size()));
    ASSERT_NE(effect, 0u);
    HCHANNEL channel = hge->Effect_Play(effect);
    ASSERT_NE(channel, 0u);
    EXPECT_NEAR(hge->Channel_GetLength(channel), 0.1f, 0.001f);

    coretest::frameBody() = [] { return false; };
    // Ten frames of 0.004 s bring the channel to 0.04 s. The limit counts afresh at the next
    // start, so twenty more make 0.12 s, past the sound's end at 0.1 s.
    hgetest::setFrameLimit(10);
    hge->System_Start();
    EXPECT_TRUE(hge->Channel_IsPlaying(channel));
    EXPECT_NEAR(hge->Channel_GetPos(channel), 0.04f, 0.002f);

    hgetest::setFrameLimit(20);
    hge->System_Start();
    EXPECT_FALSE(hge->Channel_IsPlaying(channel)) << "0.12 s have passed";
    hge->Effect_Free(effect);
}

}  // namespace

namespace {

TEST_F(CoreSound, ListLoadGivesWhatLoadingOneByOneGives) {
    initiate();
    coretest::ScratchDir dir;
    dir.write("short.wav", silentWav(0.1));
    const std::string file = dir.file("short.wav"), missing = dir.file("none.wav");
    const std::string longer = silentWav(0.2);
    const char garbage[] = "no sound here";
    // The same file twice is decoded once, yet gives two handles of its own.
    const hgeLoadItem items[] = {{file.c_str(), 0},    {garbage, sizeof garbage},
                                 {file.c_str(), 0},    {longer.data(), DWORD(longer.size())},
                                 {missing.c_str(), 0}, {nullptr, 0}};
    constexpr int kCount = sizeof items / sizeof items[0];
    HEFFECT listed[kCount];
    hge->Effect_LoadList(items, kCount, listed);
    HEFFECT single[kCount];
    for (int i = 0; i < kCount; ++i) single[i] = hge->Effect_Load(items[i].filename, items[i].size);

    const float seconds[kCount] = {0.1f, 0, 0.1f, 0.2f, 0, 0};
    // The single loads must carry on from the highest handle of the list, and failed items take no
    // number.
    HEFFECT expected = *std::max_element(std::begin(listed), std::end(listed));
    for (int i = 0; i < kCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(single[i], listed[i] ? ++expected : 0u);
        for (HEFFECT effect : {listed[i], single[i]}) {
            // An item that failed has no channel and counts as length 0, which matches its entry
            // in seconds.
            const HCHANNEL channel = effect ? hge->Effect_Play(effect) : 0;
            EXPECT_NEAR(channel ? hge->Channel_GetLength(channel) : 0.0f, seconds[i], 0.001f);
        }
    }
    hge->Effect_Free(listed[0]);
    EXPECT_NE(hge->Effect_Play(listed[2]), 0u) << "the other handle of the same file still plays";
}

}  // namespace
