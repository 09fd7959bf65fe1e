// Sound channels mixed in software. Effects and streams are decoded whole
// into stereo float at one rate; a channel plays one of them with its own
// volume, pan, pitch, loop and pause state. The same model runs with an audio
// device (the device pulls mixed frames) and without one (the core advances it
// on the frame clock), so lengths and positions are real either way.
#pragma once

#include "hge.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace hgeimpl {

struct SoundData {
    // Interleaved stereo frames at Mixer::kRate.
    std::vector<float> samples;
    size_t frames() const { return samples.size() / 2; }
    float seconds() const;
};

// Decodes a WAV or OGG Vorbis file held in memory; null when it does not
// decode.
std::shared_ptr<const SoundData> decodeSound(const void* data, size_t size);

class Mixer {
public:
    static constexpr int kRate = 44100;

    Mixer();
    ~Mixer();

    // Handles for effects and streams: never 0, never reused.
    DWORD addSound(std::shared_ptr<const SoundData> sound);
    // Channels still playing the sound keep their own reference.
    void freeSound(DWORD sound);
    bool hasSound(DWORD sound) const;

    // isStream picks the global volume that applies (effects or streams).
    // Returns 0 for an unknown sound. Channel handles are never reused.
    HCHANNEL play(DWORD sound, int volume, int pan, float pitch, bool loop, bool isStream);

    void setVolume(HCHANNEL channel, int volume);
    void setPanning(HCHANNEL channel, int pan);
    void setPitch(HCHANNEL channel, float pitch);
    void pause(HCHANNEL channel);
    void resume(HCHANNEL channel);
    void stop(HCHANNEL channel);
    void pauseAll();
    void resumeAll();
    void stopAll();
    bool isPlaying(HCHANNEL channel) const;
    float length(HCHANNEL channel) const;
    float position(HCHANNEL channel) const;
    void setPosition(HCHANNEL channel, float seconds);

    // Global volumes 0..100.
    void setEffectVolume(int volume);
    void setStreamVolume(int volume);

    // Device path: writes frames of interleaved stereo float.
    void mix(float* out, int frames);
    // No device: moves every playing channel on by the given time.
    void advance(double seconds);

    size_t channelCount() const;

private:
    struct Channel;
    void step(double frames, float* out, int outFrames);
    Channel* find(HCHANNEL channel);
    const Channel* find(HCHANNEL channel) const;

    std::unordered_map<DWORD, std::shared_ptr<const SoundData>> mSounds;
    std::vector<std::unique_ptr<Channel>> mChannels;
    DWORD mNextSound = 1;
    HCHANNEL mNextChannel = 1;
    int mEffectVolume = 100;
    int mStreamVolume = 100;
};

}  // namespace hgeimpl
