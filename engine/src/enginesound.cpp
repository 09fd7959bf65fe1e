// Sound effects, streams and channels of the engine: decoded whole and
// played by the mixer, which the audio device (or, without one, the frame
// clock) drives.
#include "engine.h"
#include "parallel.h"

#include <cstring>
#include <new>
#include <vector>

namespace hgeimpl {

Engine::AudioLock::AudioLock(Engine& engine) : mEngine(engine), mLocked(engine.mAudioOpen) {
    if (mLocked) mEngine.mDriver->lockAudio();
}

Engine::AudioLock::~AudioLock() {
    if (mLocked) mEngine.mDriver->unlockAudio();
}

HEFFECT Engine::Effect_Load(const char* filename, DWORD size) {
    HEFFECT effect = 0;
    const hgeLoadItem item{filename, size};
    Effect_LoadList(&item, 1, &effect);
    return effect;
}

namespace {

// The same file named twice (sound lists give one sound several names).
bool sameSource(const hgeLoadItem& a, const hgeLoadItem& b) {
    if (!a.filename || !b.filename || a.size != b.size) return false;
    return a.size == 0 ? std::strcmp(a.filename, b.filename) == 0
                       : a.filename == b.filename || std::memcmp(a.filename, b.filename, a.size) == 0;
}

}  // namespace

void Engine::Effect_LoadList(const hgeLoadItem* items, int count, HEFFECT* effects) {
    if (!items || !effects || count <= 0) return;
    // A file listed again is decoded once; its handles share the samples,
    // which nobody changes, as channels already share them.
    const size_t total = static_cast<size_t>(count);
    std::vector<size_t> first(total);
    std::vector<size_t> unique;
    for (size_t i = 0; i < total; ++i) {
        first[i] = i;
        for (size_t u : unique) {
            if (sameSource(items[u], items[i])) {
                first[i] = u;
                break;
            }
        }
        if (first[i] == i) unique.push_back(i);
    }
    // The files are read here and decoded on the workers, each into its own
    // slot; the mixer takes the sounds on this thread, in the list's order.
    std::vector<ItemBytes> bytes(unique.size());
    std::vector<std::shared_ptr<const SoundData>> decoded(unique.size());
    std::vector<double> costs(unique.size());
    for (size_t k = 0; k < unique.size(); ++k) {
        bytes[k] = readItem(items[unique[k]]);
        costs[k] = soundDecodeCost(bytes[k].data, bytes[k].size);
    }
    const auto decode = [&](size_t k) {
        try {
            decoded[k] = decodeSound(bytes[k].data, bytes[k].size);
        } catch (const std::bad_alloc&) {
            decoded[k] = nullptr;
        }
        bytes[k] = ItemBytes();
    };
    // Piece k's sound goes to every entry up to the next unique one.
    std::vector<size_t> uniqueOf(total);
    for (size_t k = 0; k < unique.size(); ++k) uniqueOf[unique[k]] = k;
    size_t next = 0;
    const auto add = [&](size_t k) {
        const size_t until = k + 1 < unique.size() ? unique[k + 1] : total;
        for (; next < until; ++next) {
            const std::shared_ptr<const SoundData>& sound = decoded[uniqueOf[first[next]]];
            if (!sound) {
                effects[next] = 0;
                continue;
            }
            // Held only while adding: the device's callback must not wait
            // for the decoding.
            AudioLock lock(*this);
            effects[next] = mMixer.addSound(sound);
        }
    };
    forEachInOrder(costs, decode, add);
}

void Engine::Effect_Free(HEFFECT eff) {
    AudioLock lock(*this);
    mMixer.freeSound(eff);
}

HCHANNEL Engine::Effect_PlayEx(HEFFECT eff, int volume, int pan, float pitch, bool loop) {
    AudioLock lock(*this);
    return mMixer.play(eff, volume, pan, pitch, loop, false);
}

HCHANNEL Engine::Stream_Play(HSTREAM stream, bool loop, int volume) {
    AudioLock lock(*this);
    return mMixer.play(stream, volume, 0, 1.0f, loop, true);
}

void Engine::Channel_SetPanning(HCHANNEL chn, int pan) {
    AudioLock lock(*this);
    mMixer.setPanning(chn, pan);
}

void Engine::Channel_SetVolume(HCHANNEL chn, int volume) {
    AudioLock lock(*this);
    mMixer.setVolume(chn, volume);
}

void Engine::Channel_SetPitch(HCHANNEL chn, float pitch) {
    AudioLock lock(*this);
    mMixer.setPitch(chn, pitch);
}

void Engine::Channel_Pause(HCHANNEL chn) {
    AudioLock lock(*this);
    mMixer.pause(chn);
}

void Engine::Channel_Resume(HCHANNEL chn) {
    AudioLock lock(*this);
    mMixer.resume(chn);
}

void Engine::Channel_Stop(HCHANNEL chn) {
    AudioLock lock(*this);
    mMixer.stop(chn);
}

void Engine::Channel_PauseAll() {
    AudioLock lock(*this);
    mMixer.pauseAll();
}

void Engine::Channel_ResumeAll() {
    AudioLock lock(*this);
    mMixer.resumeAll();
}

void Engine::Channel_StopAll() {
    AudioLock lock(*this);
    mMixer.stopAll();
}

bool Engine::Channel_IsPlaying(HCHANNEL chn) {
    AudioLock lock(*this);
    return mMixer.isPlaying(chn);
}

float Engine::Channel_GetLength(HCHANNEL chn) {
    AudioLock lock(*this);
    return mMixer.length(chn);
}

float Engine::Channel_GetPos(HCHANNEL chn) {
    AudioLock lock(*this);
    return mMixer.position(chn);
}

void Engine::Channel_SetPos(HCHANNEL chn, float seconds) {
    AudioLock lock(*this);
    mMixer.setPosition(chn, seconds);
}

}  // namespace hgeimpl
