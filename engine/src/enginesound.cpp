// Sound effects, streams and channels of the engine: decoded whole and
// played by the mixer, which the audio device (or, without one, the frame
// clock) drives.
#include "engine.h"

namespace hgeimpl {

Engine::AudioLock::AudioLock(Engine& engine) : mEngine(engine), mLocked(engine.mAudioOpen) {
    if (mLocked) mEngine.mDriver->lockAudio();
}

Engine::AudioLock::~AudioLock() {
    if (mLocked) mEngine.mDriver->unlockAudio();
}

HEFFECT Engine::Effect_Load(const char* filename, DWORD size) {
    if (!filename) return 0;
    std::shared_ptr<const SoundData> sound;
    if (size == 0) {
        DWORD length = 0;
        void* data = Resource_Load(filename, &length);
        if (data) sound = decodeSound(data, length);
        Resource_Free(data);
    } else {
        sound = decodeSound(filename, size);
    }
    if (!sound) return 0;
    AudioLock lock(*this);
    return mMixer.addSound(std::move(sound));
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
