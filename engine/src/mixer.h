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
// What decoding those bytes roughly costs (Vorbis far more than WAV per
// byte): what shares out a list of sounds between threads.
double soundDecodeCost(const void* data, size_t size);

// mix() runs on the audio thread; every other call comes from the game thread
// while the driver holds the audio lock. mix() neither allocates nor frees.
class Mixer {
public:
    static constexpr int kRate = 44100;
    // More channels than this at once and play() refuses (returns 0), so a
    // runaway caller cannot make the audio thread miss its deadline.
    static constexpr size_t kMaxChannels = 256;

    Mixer();
    ~Mixer();

    // Handles for effects and streams: never 0, never reused (0 means the
    // sound was null or empty and nothing was added).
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
    // pauseAll holds every channel that is playing; resumeAll releases only
    // what pauseAll held, so a channel paused on its own stays paused.
    void pauseAll();
    void resumeAll();
    void stopAll();
    bool isPlaying(HCHANNEL channel) const;
    // The channel's volume 0..100 as last set, or -1 for no such channel.
    int volume(HCHANNEL channel) const;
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

    // Channels alive (playing or paused).
    size_t channelCount() const;

private:
    struct Channel {
        HCHANNEL handle = 0;
        // Holds the sound alive while the channel plays it, even after
        // freeSound; released on the game thread only (see purgeFinished).
        std::shared_ptr<const SoundData> sound;
        const float* samples = nullptr;
        size_t frames = 0;
        double position = 0.0;  // in frames of the sound
        float gain = 1.0f;      // channel volume 0..1
        float pan = 0.0f;       // -1..1
        float pitch = 1.0f;
        bool loop = false;
        bool isStream = false;
        bool paused = false;    // by pause()
        bool held = false;      // by pauseAll(), undone only by resumeAll()
        bool finished = false;  // set by the audio thread; erased later
        bool live() const { return !finished; }
        bool running() const { return !finished && !paused && !held; }
    };

    // Moves one channel on by the given number of output frames.
    static void advanceChannel(Channel& channel, double outFrames);
    void mixChannel(Channel& channel, float* out, int frames) const;
    // Erases channels that ran out. Frees memory, so never called from mix().
    void purgeFinished();
    Channel* find(HCHANNEL channel);
    const Channel* find(HCHANNEL channel) const;

    std::unordered_map<DWORD, std::shared_ptr<const SoundData>> mSounds;
    // Ordered by handle (handles only grow), so lookups are a binary search.
    std::vector<Channel> mChannels;
    DWORD mNextSound = 1;
    HCHANNEL mNextChannel = 1;
    int mEffectVolume = 100;
    int mStreamVolume = 100;
};

}  // namespace hgeimpl
