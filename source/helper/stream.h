#pragma once

#include "helper/radioplaylist.h"
#include "helper/streamchannels.h"
#include "modifier/appearancelistener.h"
#include "modifier/modifiable.h"

#include <hge.h>

#include <pugixml.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// Owns every sound effect and music stream the states load and plays them by
// name. Effects play at the effects volume; music starts silent and fades in
// and out; during a mission a radio plays the tracks of the sound files one
// after the other unless a boss has set its own music. Its fades and timers
// are its own modifiers (the Game drives them every frame) and report back to
// it as named events.
class Stream : public Modifiable, public AppearanceListener
{
public:
    // The singleton, created on first use. Deleting it (at shutdown, or
    // between tests) clears the pointer.
    static Stream* instance();
    ~Stream() override;

    // The "sounds" and then the "musics" section of a sound description file
    // (a missing or malformed file is fatal). Sounds that cannot be found
    // are reported and stay unknown.
    void load(const std::string& path);
    // Frees what the two sections of that file name.
    void unload(const std::string& path);

    // The channel, or 0 when the name is unknown or its sound did not load.
    // keep: the channel is kept under the name (stopSound, isPlaying);
    // track: it pauses, resumes and stops with the name's other effects.
    HCHANNEL playEffect(const std::string& name, bool loop = false, bool keep = false,
                        bool track = false, bool warn = true);
    // Starts a music silently and fades it in; a start offset within the
    // music skips to it.
    void playMusic(const std::string& name, float fadeSpeed, float startOffset, bool loop);
    // Starts the radio track that holds the given moment of the playlist
    // (below 1: the current track from its start). The title, or "" when
    // there are no radio tracks.
    std::string playTrackAt(float startSeconds, float fadeSpeed);
    // Fades the music out and stops it; then nextTrack, when given, starts
    // looping and fades in at the speed.
    void fadeOutMusic(const std::string& name, const std::string& nextTrack, float speed);
    // Fade speed above 0 fades the kept channel out first; otherwise the
    // kept channel and every tracked effect of the name stop at once.
    void stopSound(const std::string& name, float fadeSpeed);

    bool isPlaying(const std::string& name) const;
    HCHANNEL getChannel(const std::string& name) const;

    // While a music name is set (a boss's own music), the radio finishes its
    // track and stays silent.
    void setCurrentMusic(const std::string& name);
    // The music name set, else the current radio track's name, else "".
    std::string getCurrentMusicName() const;

    // Focus loss and gain, and the Game's pause of everything.
    void pauseChannels();
    void resumeChannels();
    // While set, resumeChannels does nothing (the level's pause window).
    void setResumeLock(bool locked) { mResumeLock = locked; }
    bool isResumeLocked() const { return mResumeLock; }

    // Told with "change-track" when the radio starts another track.
    void setTrackListener(AppearanceListener* listener) { mTrackListener = listener; }
    AppearanceListener* getTrackListener() const { return mTrackListener; }
    void setCurrentTrackIndex(int index) { mRadio.setIndex(index); }
    int getCurrentTrackIndex() const { return mRadio.getIndex(); }
    const RadioPlaylist& getRadio() const { return mRadio; }
    HCHANNEL getCurrentMusicChannel() const { return mCurrentMusicChannel; }

    bool hasEffect(const std::string& name) const { return mEffects.contains(name); }
    bool hasMusic(const std::string& name) const { return mMusics.contains(name); }
    // The engine handle stored under the name (0: unknown or not loaded).
    HEFFECT getEffectHandle(const std::string& name) const;
    HSTREAM getMusicHandle(const std::string& name) const;
    std::size_t getTrackedChannelCount() const { return mChannels.getTrackedCount(); }

    void onAction(const std::string& name) override;
    void onActionParams(std::unique_ptr<AppearanceParams> params) override;
    void onPause() override;
    void onResume() override;

private:
    // An engine handle and whether it belongs to another entry (an alias
    // frees nothing).
    struct Sound
    {
        DWORD handle = 0;
        bool alias = false;
    };
    using SoundMap = std::unordered_map<std::string, Sound>;
    enum class Kind { Effect, Music };

    Stream();

    // What loading one sound's file gave: whether the file is there (loose
    // or in the pack) and its handle (0 when it does not decode).
    struct Loaded
    {
        bool found = false;
        DWORD handle = 0;
    };
    // The files of every sound element of one kind that names no other
    // sound, loaded in one call, in the order of the elements.
    std::vector<Loaded> loadHandles(const std::vector<pugi::xml_node>& children, Kind kind);
    // Stores one child of "sounds" or "musics" with what its file gave (a
    // reference to another sound takes nothing); the name it was stored under.
    std::string loadSound(const pugi::xml_node& child, Kind kind, const Loaded& loaded);
    void addRadioTrack(const pugi::xml_node& child, const std::string& name);
    void unloadSound(const pugi::xml_node& child, Kind kind);
    void freeHandle(DWORD handle, Kind kind);
    SoundMap& soundsOf(Kind kind) { return kind == Kind::Effect ? mEffects : mMusics; }

    // Starts the stop-track timer of the current music channel after the
    // given time.
    void armStopTrack(float seconds);

    HGE* mHge;
    bool mResumeLock = false;
    HCHANNEL mCurrentMusicChannel = 0;
    AppearanceListener* mTrackListener = nullptr;
    SoundMap mMusics;
    SoundMap mEffects;
    StreamChannels mChannels;
    RadioPlaylist mRadio;
    std::string mCurrentMusic;
};
