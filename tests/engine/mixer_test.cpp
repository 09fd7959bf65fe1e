// The mixer is internal to the engine library; tested here directly.
#include "mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using hgeimpl::decodeSound;
using hgeimpl::Mixer;
using hgeimpl::SoundData;

namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first, as RIFF files store numbers: 0x4000 is written as 00 40. Bits above the
// sixteenth are dropped.
void put16(Bytes& b, uint32_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

void put32(Bytes& b, uint32_t v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// Copies exactly four characters and not the string's terminator, so tag must have at least four.
void putTag(Bytes& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// A RIFF/WAVE file around the given sample bytes. format 0xFFFE writes the
// extensible header with subFormat as the real format.
Bytes makeWav(uint16_t format, int channels, uint32_t rate, int bits, const Bytes& samples,
              uint16_t subFormat = 1)
{
    // The format chunk is built apart from the file because its size is written ahead of it: 16
    // bytes, or 40 with the extensible part.
    Bytes fmt;
    put16(fmt, format);
    put16(fmt, uint16_t(channels));
    put32(fmt, rate);
    put32(fmt, rate * channels * bits / 8);
    put16(fmt, uint16_t(channels * bits / 8));
    put16(fmt, uint16_t(bits));
    if (format == 0xFFFE) {
        // The number of extension bytes that follow: 2 + 4 + 2 + 14.
        put16(fmt, 22);
        put16(fmt, uint16_t(bits));
        put32(fmt, channels == 2 ? 3 : 4);
        // The real format is the start of a 16-byte field. The other 14 bytes stay zero, so the
        // extensible cases must be recognised by these two alone.
        put16(fmt, subFormat);
        for (int i = 0; i < 14; ++i) fmt.push_back(0);
    }
    Bytes wav;
    putTag(wav, "RIFF");
    // Counts everything after this field: the WAVE tag, the format chunk, the 12 bytes of the LIST
    // chunk, and the data chunk, with 8 bytes of header for each chunk.
    put32(wav, uint32_t(4 + 8 + fmt.size() + 8 + 4 + 8 + samples.size()));
    putTag(wav, "WAVE");
    // An unknown chunk before the format must be skipped, odd size padded.
    putTag(wav, "LIST");
    // The size says 3 although 4 bytes follow, since the pad byte is not counted. A reader that
    // goes by the size alone would look for the next chunk one byte early.
    put32(wav, 3);
    wav.insert(wav.end(), {'a', 'b', 'c', 0});
    putTag(wav, "fmt ");
    put32(wav, uint32_t(fmt.size()));
    wav.insert(wav.end(), fmt.begin(), fmt.end());
    putTag(wav, "data");
    put32(wav, uint32_t(samples.size()));
    wav.insert(wav.end(), samples.begin(), samples.end());
    return wav;
}

Bytes repeat(const Bytes& frame, size_t count)
{
    Bytes out;
    for (size_t i = 0; i < count; ++i) out.insert(out.end(), frame.begin(), frame.end());
    return out;
}

// A null result means that the data was refused.
std::shared_ptr<const SoundData> decode(const Bytes& b) { return decodeSound(b.data(), b.size()); }

// A stereo sound of constant level, frames long.
std::shared_ptr<const SoundData> constant(size_t frames, float left, float right)
{
    // Samples are interleaved, left then right, so a frame takes two floats. No rate is given: the
    // data is taken to be at the mixer's rate already.
    auto s = std::make_shared<SoundData>();
    for (size_t i = 0; i < frames; ++i) {
        s->samples.push_back(left);
        s->samples.push_back(right);
    }
    return s;
}

Bytes readFixture(const std::string& name)
{
    // The path is built from this source file's own folder, so the test does not depend on the
    // working directory as long as __FILE__ holds a usable path.
    std::string dir = __FILE__;
    dir = dir.substr(0, dir.rfind('/')) + "/../fixtures/engine/";
    std::ifstream in(dir + name, std::ios::binary);
    // A file that cannot be opened gives an empty vector and no error, so callers assert that it
    // is not empty.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The fields up to subFormat describe the file to build; the last three are what the decoder must
// give for it.
struct WavCase {
    const char* name;
    uint16_t format;
    int channels;
    uint32_t rate;
    int bits;
    Bytes frame;  // one frame, repeated
    size_t frames;
    uint16_t subFormat;
    size_t expectFrames;
    float expectLeft;
    float expectRight;
};

}  // namespace

TEST(MixerDecode, WavFormatsGiveStereoAtMixerRate)
{
    auto f32 = [](float v) {
        // Copies the float's bytes as they lie in memory, which matches the file format on a
        // little-endian machine.
        Bytes b(4);
        std::memcpy(b.data(), &v, 4);
        return b;
    };
    Bytes floatFrame = f32(0.25f);
    Bytes floatStereo = f32(0.5f);
    Bytes right = f32(-0.75f);
    floatStereo.insert(floatStereo.end(), right.begin(), right.end());

    // Integers are scaled to -1..1: 8-bit 192 is (192 - 128) / 128 = 0.5, 16-bit 0xC000 is -16384
    // / 32768 = -0.5, and 32-bit 0x20000000 is 0.25. Mono goes to both sides. The frame count
    // grows with the rate, so 100 frames at 11025 Hz become 400 at 44100.
    const std::vector<WavCase> cases = {
        // 8-bit is unsigned around 128.
        {"8-bit mono 22050 Hz, 1 s", 1, 1, 22050, 8, {192}, 22050, 1, 44100, 0.5f, 0.5f},
        {"16-bit stereo", 1, 2, 44100, 16, {0x00, 0x40, 0x00, 0xC0}, 1000, 1, 1000, 0.5f, -0.5f},
        {"24-bit mono", 1, 1, 44100, 24, {0x00, 0x00, 0xC0}, 10, 1, 10, -0.5f, -0.5f},
        {"32-bit int mono", 1, 1, 44100, 32, {0, 0, 0, 0x20}, 10, 1, 10, 0.25f, 0.25f},
        {"32-bit float mono 11025 Hz", 3, 1, 11025, 32, floatFrame, 100, 1, 400, 0.25f, 0.25f},
        {"32-bit float stereo", 3, 2, 44100, 32, floatStereo, 10, 1, 10, 0.5f, -0.75f},
        {"extensible 16-bit mono", 0xFFFE, 1, 44100, 16, {0x00, 0x20}, 10, 1, 10, 0.25f, 0.25f},
        {"extensible float mono", 0xFFFE, 1, 44100, 32, floatFrame, 10, 3, 10, 0.25f, 0.25f},
    };
    for (const WavCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto sound = decode(makeWav(c.format, c.channels, c.rate, c.bits, repeat(c.frame, c.frames),
                                    c.subFormat));
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->frames(), c.expectFrames);
        EXPECT_NEAR(sound->seconds(), double(c.expectFrames) / Mixer::kRate, 1e-6);
        // The last frame is worth checking because, after resampling, it lies past the last source
        // frame. It has no right-hand neighbour to blend with and must hold its level instead of
        // fading.
        for (size_t i : {size_t(0), sound->frames() / 2, sound->frames() - 1}) {
            EXPECT_NEAR(sound->samples[2 * i], c.expectLeft, 1e-4);
            EXPECT_NEAR(sound->samples[2 * i + 1], c.expectRight, 1e-4);
        }
    }
}

TEST(MixerDecode, ResamplingInterpolatesBetweenSourceFrames)
{
    // 16-bit mono at half the mixer rate: 0, 0.5, 0 -> every other frame is
    // the midpoint.
    Bytes pcm = {0x00, 0x00, 0x00, 0x40, 0x00, 0x00};
    auto sound = decode(makeWav(1, 1, 22050, 16, pcm));
    ASSERT_TRUE(sound);
    // Three source frames become six. The even indexes below are the left samples of output frames
    // 0 to 3, which lie at source positions 0, 0.5, 1 and 1.5.
    ASSERT_EQ(sound->frames(), 6u);
    EXPECT_NEAR(sound->samples[0], 0.0f, 1e-6);
    EXPECT_NEAR(sound->samples[2], 0.25f, 1e-6);
    EXPECT_NEAR(sound->samples[4], 0.5f, 1e-6);
    EXPECT_NEAR(sound->samples[6], 0.25f, 1e-6);
}

TEST(MixerDecode, OggVorbisFixtureDecodes)
{
    Bytes ogg = readFixture("sine440.ogg");
    // Tells a missing fixture apart from a decoder that fails.
    ASSERT_FALSE(ogg.empty());
    auto sound = decode(ogg);
    ASSERT_TRUE(sound);
    EXPECT_NEAR(sound->seconds(), 0.5, 0.01);
    float peak = 0.0f;
    for (float s : sound->samples) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.3f);
    // Vorbis is lossy, so a decoded peak may lie slightly above full scale.
    EXPECT_LE(peak, 1.01f);
    // Mono: both sides carry the same signal.
    size_t mid = sound->frames() / 2;
    EXPECT_FLOAT_EQ(sound->samples[2 * mid], sound->samples[2 * mid + 1]);
}

TEST(MixerDecode, DamagedFilesGiveNullOrAShorterSound)
{
    // 100 frames of 4 bytes, so 400 bytes of samples behind 56 bytes of headers.
    Bytes wav = makeWav(1, 2, 44100, 16, repeat({1, 2, 3, 4}, 100));
    Bytes ogg = readFixture("sine440.ogg");
    ASSERT_FALSE(ogg.empty());

    // Header-level faults.
    EXPECT_FALSE(decodeSound(nullptr, 100));
    EXPECT_FALSE(decode({}));
    EXPECT_FALSE(decode({'R', 'I', 'F', 'F'}));
    // These cases carry 60 bytes of samples, enough for several frames, so the refusal has to come
    // from the header field named beside them.
    EXPECT_FALSE(decode(makeWav(1, 3, 44100, 16, repeat({0}, 60))));  // three channels
    EXPECT_FALSE(decode(makeWav(1, 1, 44100, 12, repeat({0}, 60))));  // 12-bit
    EXPECT_FALSE(decode(makeWav(2, 1, 44100, 16, repeat({0}, 60))));  // ADPCM
    EXPECT_FALSE(decode(makeWav(1, 1, 0, 16, repeat({0}, 60))));      // no rate
    EXPECT_FALSE(decode(makeWav(1, 1, 44100, 16, {})));               // no frames
    Bytes hugeChunk = wav;
    // Bytes 16 to 19 hold the LIST chunk's size, after 12 bytes of RIFF header and the 4-byte tag.
    // At 0xFFFFFFFF, adding even the pad byte in 32 bits wraps to 0, so the size must be checked
    // against what is left of the file.
    hugeChunk[16] = 0xFF;  // the LIST chunk claims 4 GB
    hugeChunk[17] = hugeChunk[18] = hugeChunk[19] = 0xFF;
    EXPECT_FALSE(decode(hugeChunk));

    // A data chunk cut short keeps the whole frames that are there.
    Bytes cut(wav.begin(), wav.end() - 10);
    auto partial = decode(cut);
    ASSERT_TRUE(partial);
    // 390 of the 400 sample bytes remain, which is 97 whole frames and half of another. The data
    // chunk still claims 400.
    EXPECT_EQ(partial->frames(), 97u);

    // Every prefix and random damage: never a crash, never more than the file holds.
    for (size_t n = 0; n < wav.size(); ++n) {
        // Null is a fine answer for a prefix that ends too early; if there is a sound, it cannot
        // be longer than the 100 frames of the full file.
        auto s = decodeSound(wav.data(), n);
        if (s) {
            EXPECT_LE(s->frames(), 100u);
        }
    }
    for (size_t n = 0; n < ogg.size(); n += 97) decodeSound(ogg.data(), n);
    // The fixed seed makes the damage the same on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        Bytes bad = round % 2 ? wav : ogg;
        // The first four bytes are left alone, so the decoder still recognises the type and goes
        // on into the damaged part.
        for (int k = 0; k < 8; ++k) bad[4 + random() % (bad.size() - 4)] = uint8_t(random());
        decode(bad);
        // At least 4 bytes and at most 303, so the tag copied in below has room.
        Bytes noise(random() % 300 + 4);
        for (auto& b : noise) b = uint8_t(random());
        std::memcpy(noise.data(), round % 2 ? "RIFF" : "OggS", 4);
        decode(noise);
    }
}

TEST(MixerChannels, LengthPositionLoopAndFinish)
{
    Mixer mixer;
    // As many frames as the mixer plays in a second, so positions in seconds are easy to follow.
    DWORD sound = mixer.addSound(constant(Mixer::kRate, 0.1f, 0.1f));  // 1 s
    ASSERT_NE(sound, 0u);

    // After the sound come volume, pan, speed, whether it loops, and whether it counts as a
    // stream.
    HCHANNEL once = mixer.play(sound, 100, 0, 1.0f, false, false);
    HCHANNEL looped = mixer.play(sound, 100, 0, 1.0f, true, false);
    HCHANNEL fast = mixer.play(sound, 100, 0, 2.0f, true, false);
    ASSERT_NE(once, 0u);
    EXPECT_NE(once, looped);
    EXPECT_FLOAT_EQ(mixer.length(once), 1.0f);
    EXPECT_FLOAT_EQ(mixer.position(once), 0.0f);

    mixer.advance(0.25);
    EXPECT_NEAR(mixer.position(once), 0.25, 1e-5);
    // At double speed, 0.25 s of playing covers 0.5 s of the sound. Positions are counted in the
    // sound's own time.
    EXPECT_NEAR(mixer.position(fast), 0.5, 1e-5);

    mixer.advance(1.0);
    // After 1.25 s in all, the one-second loop has wrapped once.
    EXPECT_NEAR(mixer.position(looped), 0.25, 1e-5);  // wrapped
    EXPECT_NEAR(mixer.position(fast), 0.5, 1e-5);     // 2.5 s of sound played
    EXPECT_TRUE(mixer.isPlaying(looped));

    // The non-looping one ran out: its handle is dead for good.
    EXPECT_FALSE(mixer.isPlaying(once));
    EXPECT_EQ(mixer.length(once), 0.0f);
    EXPECT_EQ(mixer.position(once), 0.0f);
    EXPECT_EQ(mixer.channelCount(), 2u);
    HCHANNEL next = mixer.play(sound, 100, 0, 1.0f, false, false);
    // Handles keep rising and that of the finished channel is not given out again, so the old
    // handle cannot reach the new channel.
    EXPECT_GT(next, fast);
    mixer.setPosition(once, 0.5f);  // no effect on anything alive
    mixer.setVolume(once, 0);
    EXPECT_FLOAT_EQ(mixer.position(next), 0.0f);

    // setPosition is clamped into the sound.
    mixer.setPosition(next, 0.75f);
    EXPECT_NEAR(mixer.position(next), 0.75, 1e-5);
    mixer.setPosition(next, -3.0f);
    EXPECT_FLOAT_EQ(mixer.position(next), 0.0f);
    mixer.setPosition(next, 7.0f);
    // A position past the end lands just before it, so the channel goes on playing and does not
    // finish at once.
    EXPECT_GT(mixer.position(next), 0.99f);
    EXPECT_LT(mixer.position(next), 1.0f);
    EXPECT_TRUE(mixer.isPlaying(next));

    // An unknown sound gives handle 0, the value that stands for no channel.
    EXPECT_EQ(mixer.play(sound + 100, 100, 0, 1.0f, false, false), 0u);
}

TEST(MixerChannels, PauseResumeAndStop)
{
    Mixer mixer;
    DWORD sound = mixer.addSound(constant(Mixer::kRate, 0.1f, 0.1f));
    HCHANNEL a = mixer.play(sound, 100, 0, 1.0f, true, false);
    HCHANNEL b = mixer.play(sound, 100, 0, 1.0f, true, true);
    HCHANNEL c = mixer.play(sound, 100, 0, 1.0f, true, false);
    mixer.advance(0.1);

    mixer.pause(a);
    EXPECT_FALSE(mixer.isPlaying(a));
    mixer.advance(0.2);
    // Only the 0.1 s before the pause counts for this one, while the others have reached 0.3.
    EXPECT_NEAR(mixer.position(a), 0.1, 1e-5);  // held where it was
    EXPECT_NEAR(mixer.position(b), 0.3, 1e-5);
    EXPECT_FLOAT_EQ(mixer.length(a), 1.0f);     // paused is not dead

    // pauseAll holds the rest; resumeAll leaves the one paused on its own
    // paused (the game keeps its music paused behind a pause window while
    // focus comes and goes).
    mixer.pauseAll();
    EXPECT_FALSE(mixer.isPlaying(b));
    mixer.advance(0.2);
    EXPECT_NEAR(mixer.position(b), 0.3, 1e-5);
    mixer.resumeAll();
    EXPECT_TRUE(mixer.isPlaying(b));
    EXPECT_TRUE(mixer.isPlaying(c));
    EXPECT_FALSE(mixer.isPlaying(a));
    mixer.resume(a);
    EXPECT_TRUE(mixer.isPlaying(a));
    mixer.advance(0.1);
    EXPECT_NEAR(mixer.position(a), 0.2, 1e-5);

    mixer.stop(b);
    EXPECT_FALSE(mixer.isPlaying(b));
    EXPECT_EQ(mixer.length(b), 0.0f);
    // A stopped channel is gone, unlike a paused one, so resuming it must not bring it back.
    mixer.resume(b);
    EXPECT_FALSE(mixer.isPlaying(b));
    EXPECT_EQ(mixer.channelCount(), 2u);

    mixer.stopAll();
    EXPECT_EQ(mixer.channelCount(), 0u);
    EXPECT_FALSE(mixer.isPlaying(a));
    // Numbering goes on after stopAll, so handles from before it stay dead.
    EXPECT_GT(mixer.play(sound, 100, 0, 1.0f, false, false), c);
}

TEST(MixerChannels, FreedSoundKeepsPlayingItsChannels)
{
    Mixer mixer;
    auto data = constant(100, 0.5f, 0.5f);
    // Watches the sample data without keeping it alive, so the test can see when the mixer lets go
    // of it.
    std::weak_ptr<const SoundData> watch = data;
    // Moved in, so the test keeps no owning reference that would hold up the release.
    DWORD sound = mixer.addSound(std::move(data));
    HCHANNEL ch = mixer.play(sound, 100, 0, 1.0f, false, false);
    // Takes away the sound's id, and no new channel can be started from it, but the channel
    // already playing still holds the data.
    mixer.freeSound(sound);
    EXPECT_FALSE(mixer.hasSound(sound));
    EXPECT_EQ(mixer.play(sound, 100, 0, 1.0f, false, false), 0u);
    EXPECT_TRUE(mixer.isPlaying(ch));

    float out[2 * 50];
    mixer.mix(out, 50);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FALSE(watch.expired());
    // The second 50 of 100 frames: the channel ends exactly at the end of this buffer and must
    // count as finished already.
    mixer.mix(out, 50);
    EXPECT_FALSE(mixer.isPlaying(ch));
    mixer.advance(0.0);  // the game thread lets go of the finished channel
    EXPECT_TRUE(watch.expired());
}

TEST(MixerOutput, VolumesPanAndClamp)
{
    Mixer mixer;
    DWORD sound = mixer.addSound(constant(1000, 0.5f, 0.5f));
    float out[2 * 4];

    struct Case {
        const char* name;
        int volume, pan, effects, streams;
        bool stream;
        float left, right;
    };
    // The level is 0.5 times the channel volume, times the effect or the stream volume, whichever
    // group the channel belongs to: 0.5 x 0.2 = 0.1 for the stream. Pan lowers only the far side,
    // so -50 leaves the left at 0.5 and halves the right.
    const Case cases[] = {
        {"full", 100, 0, 100, 100, false, 0.5f, 0.5f},
        {"channel volume", 50, 0, 100, 100, false, 0.25f, 0.25f},
        {"effect volume", 100, 0, 40, 100, false, 0.2f, 0.2f},
        {"stream volume spares effects", 100, 0, 100, 0, false, 0.5f, 0.5f},
        {"stream volume", 100, 0, 100, 20, true, 0.1f, 0.1f},
        {"pan right", 100, 100, 100, 100, false, 0.0f, 0.5f},
        {"pan half left", 100, -50, 100, 100, false, 0.5f, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the channels of earlier cases would still sound and add to the level.
        mixer.stopAll();
        mixer.setEffectVolume(c.effects);
        mixer.setStreamVolume(c.streams);
        mixer.play(sound, c.volume, c.pan, 1.0f, false, c.stream);
        mixer.mix(out, 4);
        // Indexes 6 and 7 are the left and right samples of the fourth and last frame.
        EXPECT_NEAR(out[6], c.left, 1e-6);
        EXPECT_NEAR(out[7], c.right, 1e-6);
    }

    // Three loud channels add up but the output stays in range.
    mixer.stopAll();
    mixer.setEffectVolume(100);
    for (int i = 0; i < 3; ++i) mixer.play(sound, 100, 0, 1.0f, false, false);
    mixer.mix(out, 4);
    // Three times 0.5 is 1.5, which must be held at 1.
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    mixer.stopAll();
    mixer.mix(out, 4);
    // The buffer still held 1.0 from the mix before, so mixing with no channels has to write
    // silence over it.
    EXPECT_FLOAT_EQ(out[0], 0.0f);
}

TEST(MixerOutput, MixAndAdvanceAgreeOnPositions)
{
    Mixer a;
    Mixer b;
    for (Mixer* m : {&a, &b}) {
        // About 0.68 s. After one second, or 44100 frames, the first channel has wrapped to frame
        // 14100 and the second, at 1.5 times the speed, to frame 6150.
        DWORD sound = m->addSound(constant(30000, 0.1f, 0.1f));
        m->play(sound, 100, 0, 1.0f, true, false);
        m->play(sound, 0, 0, 1.5f, true, true);  // silent channels move too
        m->play(sound, 100, 0, 0.7f, false, false);
    }
    std::vector<float> out(2 * 441);
    // 100 buffers of 441 frames make the same second that the other mixer advances in one step, so
    // rounding must not build up from buffer to buffer.
    for (int i = 0; i < 100; ++i) a.mix(out.data(), 441);
    b.advance(1.0);
    // A fresh mixer numbers its channels from 1 in the order they were played.
    for (HCHANNEL ch = 1; ch <= 3; ++ch) {
        SCOPED_TRACE(ch);
        EXPECT_EQ(a.isPlaying(ch), b.isPlaying(ch));
        EXPECT_NEAR(a.position(ch), b.position(ch), 1e-4);
    }
    EXPECT_FALSE(a.isPlaying(3));  // 0.7 s of a 0.68 s sound
}
