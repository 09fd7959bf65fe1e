// WAV and OGG Vorbis files decoded whole into stereo float at the mixer's
// rate. Every size read from a file is checked against the bytes at hand:
// sound files come from disk and from the pack, and a damaged one must only
// fail to load.
#include "mixer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace hgeimpl {

namespace {

// Rates outside this range are damaged headers rather than sounds; the lower
// bound also keeps the resampled size within a sane multiple of the file.
constexpr unsigned kMinRate = 1000;
constexpr unsigned kMaxRate = 384000;
// One hour at the mixer's rate: longer is a damaged file, not music.
constexpr size_t kMaxFrames = size_t(Mixer::kRate) * 3600;
// Working memory of the Vorbis decoder: ordinary files need well under the
// start size; the limit stops a damaged header from asking for more.
constexpr size_t kArenaStart = size_t(256) << 10;
constexpr size_t kArenaLimit = size_t(32) << 20;

uint16_t readU16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

uint32_t readU32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

float finiteOrZero(float v) { return std::isfinite(v) ? v : 0.0f; }

// Interleaved frames of one or two channels at any rate, before conversion.
struct RawSound {
    std::vector<float> samples;
    int channels = 0;
    unsigned rate = 0;
    size_t frames() const { return channels ? samples.size() / size_t(channels) : 0; }
};

// Stereo at Mixer::kRate by linear interpolation; null when nothing is left.
std::shared_ptr<const SoundData> toMixerFormat(const RawSound& raw)
{
    const size_t inFrames = raw.frames();
    if (inFrames == 0 || raw.rate < kMinRate || raw.rate > kMaxRate) return nullptr;
    const double ratio = double(raw.rate) / Mixer::kRate;
    const size_t outFrames = raw.rate == unsigned(Mixer::kRate)
                                 ? inFrames
                                 : size_t(std::llround(double(inFrames) / ratio));
    if (outFrames == 0 || outFrames > kMaxFrames) return nullptr;

    auto sound = std::make_shared<SoundData>();
    sound->samples.resize(outFrames * 2);
    const int ch = raw.channels;
    const float* in = raw.samples.data();
    float* out = sound->samples.data();
    if (raw.rate == unsigned(Mixer::kRate)) {
        // At the mixer's rate every frame falls on a source frame: the
        // interpolation below would give the same samples, many times slower.
        for (size_t i = 0; i < outFrames; ++i) {
            out[2 * i] = in[i * ch];
            out[2 * i + 1] = in[i * ch + ch - 1];  // mono feeds both sides
        }
        return sound;
    }
    for (size_t i = 0; i < outFrames; ++i) {
        double src = double(i) * ratio;
        size_t i0 = std::min(size_t(src), inFrames - 1);
        size_t i1 = std::min(i0 + 1, inFrames - 1);
        float t = float(src - double(i0));
        for (int c = 0; c < 2; ++c) {
            int from = std::min(c, ch - 1);  // mono feeds both sides
            float a = in[i0 * ch + from];
            float b = in[i1 * ch + from];
            out[2 * i + c] = a + (b - a) * t;
        }
    }
    return sound;
}

enum WaveFormat : uint16_t { kPcm = 1, kFloat = 3, kExtensible = 0xFFFE };

float decodeSample(const uint8_t* p, int bits, bool isFloat)
{
    if (isFloat) {
        if (bits == 32) {
            float f;
            std::memcpy(&f, p, 4);
            return finiteOrZero(f);
        }
        double d;
        std::memcpy(&d, p, 8);
        return finiteOrZero(float(d));
    }
    switch (bits) {
    case 8:
        return (float(p[0]) - 128.0f) / 128.0f;
    case 16:
        return float(int16_t(readU16(p))) / 32768.0f;
    case 24: {
        int32_t v = int32_t(uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24) >> 8;
        return float(v) / 8388608.0f;
    }
    default:
        return float(double(int32_t(readU32(p))) / 2147483648.0);
    }
}

std::shared_ptr<const SoundData> decodeWav(const uint8_t* data, size_t size)
{
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return nullptr;

    bool haveFormat = false;
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    const uint8_t* samples = nullptr;
    size_t sampleBytes = 0;

    size_t at = 12;
    while (at + 8 <= size && !(samples && haveFormat)) {
        const uint8_t* chunk = data + at;
        size_t chunkSize = readU32(chunk + 4);
        size_t bodyAt = at + 8;
        size_t available = size - bodyAt;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (chunkSize < 16 || chunkSize > available) return nullptr;
            const uint8_t* f = data + bodyAt;
            format = readU16(f);
            channels = readU16(f + 2);
            rate = readU32(f + 4);
            bits = readU16(f + 14);
            if (format == kExtensible) {
                // The real format is the first two bytes of the sub-format GUID.
                if (chunkSize < 26) return nullptr;
                format = readU16(f + 24);
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Writers that stream often leave the size unfinished: take what
            // is there.
            samples = data + bodyAt;
            sampleBytes = std::min(chunkSize, available);
        } else if (chunkSize > available) {
            return nullptr;
        }
        at = bodyAt + chunkSize + (chunkSize & 1);
        if (at < bodyAt) return nullptr;  // overflow on a 32-bit size_t
    }
    if (!haveFormat || !samples) return nullptr;

    const bool isFloat = format == kFloat;
    const bool validBits = isFloat ? (bits == 32 || bits == 64)
                                   : (format == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32));
    if (!validBits || channels < 1 || channels > 2) return nullptr;

    const size_t bytesPerSample = bits / 8;
    const size_t frameBytes = bytesPerSample * channels;
    const size_t frames = sampleBytes / frameBytes;
    RawSound raw;
    raw.channels = channels;
    raw.rate = rate;
    if (frames > kMaxFrames || rate < kMinRate || rate > kMaxRate) return nullptr;
    raw.samples.resize(frames * channels);
    for (size_t i = 0; i < frames * channels; ++i)
        raw.samples[i] = decodeSample(samples + i * bytesPerSample, bits, isFloat);
    return toMixerFormat(raw);
}

// One Ogg page: where its lacing values and its body are.
struct OggPage {
    const uint8_t* lacing = nullptr;
    size_t segments = 0;
    size_t bodyAt = 0;
    size_t bodySize = 0;
};

bool readOggPage(const uint8_t* data, size_t size, size_t at, OggPage& page)
{
    if (at > size || size - at < 27 || std::memcmp(data + at, "OggS", 4) != 0) return false;
    page.segments = data[at + 26];
    if (page.segments == 0 || size - at - 27 < page.segments) return false;
    page.lacing = data + at + 27;
    page.bodyAt = at + 27 + page.segments;
    page.bodySize = 0;
    for (size_t i = 0; i < page.segments; ++i) page.bodySize += page.lacing[i];
    return size - page.bodyAt >= page.bodySize;
}

// The Vorbis decoder trusts the lengths in the comment header (the packet
// that starts on the second page) and writes through them, so a damaged one
// would corrupt memory. Reads that packet the way the decoder does and checks
// every length against it.
bool oggCommentsFit(const uint8_t* data, size_t size)
{
    OggPage page;
    if (!readOggPage(data, size, 0, page)) return false;
    size_t at = page.bodyAt + page.bodySize;
    std::vector<uint8_t> packet;
    for (bool complete = false; !complete;) {
        if (!readOggPage(data, size, at, page)) return false;
        const uint8_t* body = data + page.bodyAt;
        for (size_t i = 0; i < page.segments && !complete; ++i) {
            packet.insert(packet.end(), body, body + page.lacing[i]);
            body += page.lacing[i];
            complete = page.lacing[i] < 255;
        }
        at = page.bodyAt + page.bodySize;
    }

    const size_t n = packet.size();
    size_t p = 7;  // packet type and "vorbis"
    auto length = [&](size_t& value) {
        if (p > n || n - p < 4) return false;
        value = readU32(packet.data() + p);
        p += 4;
        return true;
    };
    size_t vendor = 0, count = 0;
    if (!length(vendor) || vendor > n - p) return false;
    p += vendor;
    if (!length(count) || count > (n - p) / 4) return false;
    for (size_t i = 0; i < count; ++i) {
        size_t comment = 0;
        if (!length(comment) || comment > n - p) return false;
        p += comment;
    }
    return true;
}

constexpr int kChunkFrames = 4096;

// At the mixer's rate the decoded frames go straight into the sound, a chunk
// at a time: the whole-file buffer and the conversion pass of the general
// path would give the same samples for several times the memory traffic.
std::shared_ptr<const SoundData> readOggAtMixerRate(stb_vorbis* vorbis, int channels)
{
    auto sound = std::make_shared<SoundData>();
    std::vector<float>& out = sound->samples;
    std::vector<float> chunk(size_t(kChunkFrames) * channels);
    for (;;) {
        const int got = stb_vorbis_get_samples_float_interleaved(vorbis, channels, chunk.data(),
                                                                 kChunkFrames * channels);
        if (got <= 0) break;
        const size_t have = out.size();
        if (have / 2 + size_t(got) > kMaxFrames) return nullptr;
        out.resize(have + size_t(got) * 2);
        float* to = out.data() + have;
        for (size_t i = 0; i < size_t(got); ++i) {
            to[2 * i] = finiteOrZero(chunk[i * channels]);
            to[2 * i + 1] = finiteOrZero(chunk[i * channels + channels - 1]);  // mono feeds both sides
        }
    }
    if (out.empty()) return nullptr;
    return sound;
}

std::shared_ptr<const SoundData> decodeOgg(const uint8_t* data, size_t size)
{
    if (size > size_t(INT_MAX) || !oggCommentsFit(data, size)) return nullptr;
    // The decoder takes all its memory from this arena: on damaged input it
    // gives up without freeing what it had taken, and the arena makes that
    // harmless. Grown until the headers fit.
    std::vector<char> arena;
    stb_vorbis* vorbis = nullptr;
    for (size_t bytes = kArenaStart; !vorbis && bytes <= kArenaLimit; bytes *= 2) {
        arena.assign(bytes, 0);
        stb_vorbis_alloc alloc{arena.data(), int(arena.size())};
        int error = 0;
        vorbis = stb_vorbis_open_memory(data, int(size), &error, &alloc);
        if (!vorbis && error != VORBIS_outofmem) return nullptr;
    }
    if (!vorbis) return nullptr;

    stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    RawSound raw;
    raw.channels = std::clamp(info.channels, 1, 2);  // beyond stereo: the front pair
    raw.rate = info.sample_rate;
    if (info.channels < 1 || raw.rate < kMinRate || raw.rate > kMaxRate) {
        stb_vorbis_close(vorbis);
        return nullptr;
    }
    if (raw.rate == unsigned(Mixer::kRate)) {
        std::shared_ptr<const SoundData> sound = readOggAtMixerRate(vorbis, raw.channels);
        stb_vorbis_close(vorbis);
        return sound;
    }
    const size_t frameLimit = size_t(double(kMaxFrames) * raw.rate / Mixer::kRate);
    for (;;) {
        size_t have = raw.samples.size();
        raw.samples.resize(have + size_t(kChunkFrames) * raw.channels);
        int got = stb_vorbis_get_samples_float_interleaved(vorbis, raw.channels, raw.samples.data() + have,
                                                           kChunkFrames * raw.channels);
        raw.samples.resize(have + size_t(std::max(got, 0)) * raw.channels);
        if (got <= 0) break;
        if (raw.frames() > frameLimit) {
            stb_vorbis_close(vorbis);
            return nullptr;
        }
    }
    stb_vorbis_close(vorbis);
    for (float& s : raw.samples) s = finiteOrZero(s);
    return toMixerFormat(raw);
}

}  // namespace

std::shared_ptr<const SoundData> decodeSound(const void* data, size_t size)
{
    if (!data || size < 4) return nullptr;
    const auto* bytes = static_cast<const uint8_t*>(data);
    if (std::memcmp(bytes, "RIFF", 4) == 0) return decodeWav(bytes, size);
    if (std::memcmp(bytes, "OggS", 4) == 0) return decodeOgg(bytes, size);
    return nullptr;
}

double soundDecodeCost(const void* data, size_t size)
{
    if (!data || size < 4) return 0.0;
    // Measured on the demo sounds: a Vorbis byte takes about a hundred times
    // a WAV byte.
    return std::memcmp(data, "OggS", 4) == 0 ? 100.0 * double(size) : double(size);
}

}  // namespace hgeimpl
