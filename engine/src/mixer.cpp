/*
 * Keeps a table of shared sounds and a list of channels that play them, and turns the running
 * channels into clamped stereo output. Starting a channel copies a reference to its sound and
 * converts volume, pan and pitch into ready factors. Time then moves through either mix, which
 * resamples and sums the channels, or advance, which only moves their positions. Either way a
 * channel that runs out is first marked finished, and purgeFinished, called by play, stop and
 * advance, erases it.
 */
#include "mixer.h"

#include <algorithm>
#include <cmath>

namespace hgeimpl {

namespace {

constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 100.0f;

float volumeGain(int volume) { return float(std::clamp(volume, 0, 100)) / 100.0f; }

float panFactor(int pan) { return float(std::clamp(pan, -100, 100)) / 100.0f; }

// NaN would pass through std::clamp unchanged, so non-finite values become normal speed. The
// positive lower bound keeps a running channel moving forward.
float safePitch(float pitch)
{
    if (!std::isfinite(pitch)) return 1.0f;
    return std::clamp(pitch, kMinPitch, kMaxPitch);
}

}  // namespace

float SoundData::seconds() const { return float(double(frames()) / Mixer::kRate); }

// play refuses beyond this many channels, so the list never has to grow its storage.
Mixer::Mixer() { mChannels.reserve(kMaxChannels); }

Mixer::~Mixer() = default;

DWORD Mixer::addSound(std::shared_ptr<const SoundData> sound)
{
    if (!sound || sound->frames() == 0) return 0;
    DWORD handle = mNextSound++;
    mSounds.emplace(handle, std::move(sound));
    return handle;
}

void Mixer::freeSound(DWORD sound) { mSounds.erase(sound); }

bool Mixer::hasSound(DWORD sound) const { return mSounds.count(sound) != 0; }

HCHANNEL Mixer::play(DWORD sound, int volume, int pan, float pitch, bool loop, bool isStream)
{
    // Finished channels go first so that they do not count against the limit.
    purgeFinished();
    auto it = mSounds.find(sound);
    if (it == mSounds.end() || mChannels.size() >= kMaxChannels) return 0;

    Channel channel;
    channel.handle = mNextChannel++;
    channel.sound = it->second;
    channel.samples = channel.sound->samples.data();
    channel.frames = channel.sound->frames();
    channel.gain = volumeGain(volume);
    channel.pan = panFactor(pan);
    channel.pitch = safePitch(pitch);
    channel.loop = loop;
    channel.isStream = isStream;
    mChannels.push_back(std::move(channel));
    return mChannels.back().handle;
}

void Mixer::setVolume(HCHANNEL channel, int volume)
{
    if (Channel* c = find(channel)) c->gain = volumeGain(volume);
}

void Mixer::setPanning(HCHANNEL channel, int pan)
{
    if (Channel* c = find(channel)) c->pan = panFactor(pan);
}

void Mixer::setPitch(HCHANNEL channel, float pitch)
{
    if (Channel* c = find(channel)) c->pitch = safePitch(pitch);
}

void Mixer::pause(HCHANNEL channel)
{
    if (Channel* c = find(channel)) c->paused = true;
}

void Mixer::resume(HCHANNEL channel)
{
    if (Channel* c = find(channel)) c->paused = false;
}

void Mixer::stop(HCHANNEL channel)
{
    purgeFinished();
    auto it = std::lower_bound(mChannels.begin(), mChannels.end(), channel,
                               [](const Channel& c, HCHANNEL h) { return c.handle < h; });
    if (it != mChannels.end() && it->handle == channel) mChannels.erase(it);
}

// Only channels present now are held; one started afterwards plays at once.
void Mixer::pauseAll()
{
    for (Channel& c : mChannels) {
        if (c.running()) c.held = true;
    }
}

void Mixer::resumeAll()
{
    for (Channel& c : mChannels) c.held = false;
}

void Mixer::stopAll() { mChannels.clear(); }

int Mixer::volume(HCHANNEL channel) const
{
    const Channel* c = find(channel);
    // Rounded because the stored fraction may not give back the exact integer when multiplied by
    // 100. The group volume is not included.
    return c ? static_cast<int>(std::lround(c->gain * 100.0f)) : -1;
}

bool Mixer::isPlaying(HCHANNEL channel) const
{
    const Channel* c = find(channel);
    return c && c->running();
}

float Mixer::length(HCHANNEL channel) const
{
    const Channel* c = find(channel);
    return c ? float(double(c->frames) / kRate) : 0.0f;
}

float Mixer::position(HCHANNEL channel) const
{
    const Channel* c = find(channel);
    return c ? float(c->position / kRate) : 0.0f;
}

void Mixer::setPosition(HCHANNEL channel, float seconds)
{
    Channel* c = find(channel);
    if (!c) return;
    double frame = std::isfinite(seconds) ? double(seconds) * kRate : 0.0;
    // The last frame is the limit: seeking to 2 s in a sound of 44100 frames lands on 44099.
    // frames is at least 1, since addSound refuses empty sounds.
    c->position = std::clamp(frame, 0.0, double(c->frames - 1));
}

void Mixer::setEffectVolume(int volume) { mEffectVolume = std::clamp(volume, 0, 100); }

void Mixer::setStreamVolume(int volume) { mStreamVolume = std::clamp(volume, 0, 100); }

void Mixer::advanceChannel(Channel& channel, double outFrames)
{
    double end = double(channel.frames);
    channel.position += outFrames * channel.pitch;
    if (channel.position < end) return;
    if (channel.loop) {
        // The overshoot carries into the next round: 1250 in a sound of 1000 frames becomes 250.
        channel.position = std::fmod(channel.position, end);
    } else {
        channel.finished = true;
    }
}

void Mixer::mixChannel(Channel& channel, float* out, int frames) const
{
    float group = float(channel.isStream ? mStreamVolume : mEffectVolume) / 100.0f;
    float gain = channel.gain * group;
    if (gain <= 0.0f) {
        // Silent channels still move on (a stream started at volume 0 and
        // faded in must be where the clock says).
        advanceChannel(channel, frames);
        return;
    }
    // Panning only turns down the far side: pan 0.5 halves the left and leaves the right at full
    // gain.
    float left = gain * (channel.pan > 0.0f ? 1.0f - channel.pan : 1.0f);
    float right = gain * (channel.pan < 0.0f ? 1.0f + channel.pan : 1.0f);

    const float* s = channel.samples;
    const size_t count = channel.frames;
    const double end = double(count);
    const double step = channel.pitch;
    double pos = channel.position;
    for (int i = 0; i < frames; ++i) {
        size_t i0 = size_t(pos);
        size_t i1 = i0 + 1;
        // The frame after the last is the first one in a loop; otherwise the last frame is its own
        // neighbour, which keeps the read inside the samples.
        if (i1 >= count) i1 = channel.loop ? 0 : i0;
        float t = float(pos - double(i0));
        float l = s[2 * i0] + (s[2 * i1] - s[2 * i0]) * t;
        float r = s[2 * i0 + 1] + (s[2 * i1 + 1] - s[2 * i0 + 1]) * t;
        out[2 * i] += l * left;
        out[2 * i + 1] += r * right;
        pos += step;
        if (pos >= end) {
            if (!channel.loop) {
                channel.finished = true;
                break;
            }
            // One step may pass a short sound several times, as pitch goes up to 100, so a single
            // subtraction of the length would not do.
            pos = std::fmod(pos, end);
        }
    }
    channel.position = pos;
}

void Mixer::mix(float* out, int frames)
{
    if (frames <= 0) return;
    std::fill(out, out + size_t(frames) * 2, 0.0f);
    for (Channel& c : mChannels) {
        if (c.running()) mixChannel(c, out, frames);
    }
    // Clamped after the sum, so loud channels of opposite sign can still cancel: 0.8 + 0.5 - 0.6
    // comes out as 0.7.
    for (size_t i = 0, n = size_t(frames) * 2; i < n; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::advance(double seconds)
{
    if (seconds > 0.0) {
        double frames = seconds * kRate;
        for (Channel& c : mChannels) {
            if (c.running()) advanceChannel(c, frames);
        }
    }
    purgeFinished();
}

size_t Mixer::channelCount() const
{
    return size_t(std::count_if(mChannels.begin(), mChannels.end(),
                                [](const Channel& c) { return c.live(); }));
}

void Mixer::purgeFinished()
{
    std::erase_if(mChannels, [](const Channel& c) { return c.finished; });
}

Mixer::Channel* Mixer::find(HCHANNEL channel)
{
    auto it = std::lower_bound(mChannels.begin(), mChannels.end(), channel,
                               [](const Channel& c, HCHANNEL h) { return c.handle < h; });
    // A finished channel may still sit in the list until the next purge, but callers see it as
    // gone.
    if (it == mChannels.end() || it->handle != channel || it->finished) return nullptr;
    return &*it;
}

const Mixer::Channel* Mixer::find(HCHANNEL channel) const
{
    return const_cast<Mixer*>(this)->find(channel);
}

}  // namespace hgeimpl
