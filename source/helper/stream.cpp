/*
 * Loads the sounds named in XML files, plays them through HGE and runs a radio playlist. load
 * fills two maps from name to handle, which the play calls look up; a channel that was kept can
 * later be found, faded or stopped by name. Timed work is left to modifiers that call back:
 * onAction drives the radio from a stop-track timer to a fade, a next-track timer and playTrackAt,
 * while onActionParams completes the fades. onAction starts no new radio track while mCurrentMusic
 * is set.
 */
#include "helper/stream.h"

#include "helper/datanumber.h"

#include "helper/packer.h"
#include "helper/utilstext.h"
#include "helper/utilsxml.h"
#include "log.h"
#include "modifier/fadesound.h"
#include "modifier/timermodifier.h"

#include <hgepath.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Set by the first instance() call and reset by the destructor, so a later call builds a fresh
// object.
Stream* gInstance = nullptr;

// The first two name timers and come back in onAction; the other two are "actionId" values read by
// onActionParams.
const std::string kStopTrack = "stop-track";
const std::string kNextTrack = "next-track";
const std::string kActionStop = "stop";
const std::string kActionStopSound = "stop-sound";

// The radio fades a track out this long before it ends and starts the next
// one this long after the fade began.
constexpr float kTrackGap = 2.0f;
constexpr float kRadioFadeOut = 100.0f;
constexpr float kRadioFadeIn = 150.0f;

std::string attribute(const pugi::xml_node& node, const char* name)
{
    return node.attribute(name).value();
}

// A sound's name: its own, else its file's name without folder and extension.
std::string soundName(const pugi::xml_node& node, const std::string& file)
{
    std::string name = attribute(node, "name");
    if (name.empty())
        name = Utils::getFileStem(file);
    return name;
}

// Every sound element of a sound file, the effects first: visit(element,
// isMusic).
template <class Visit>
void forEachSound(const pugi::xml_node& root, Visit visit)
{
    for (const pugi::xml_node& child : root.child("sounds").children()) {
        if (child.type() == pugi::node_element)
            visit(child, false);
    }
    for (const pugi::xml_node& child : root.child("musics").children()) {
        if (child.type() == pugi::node_element)
            visit(child, true);
    }
}

// Keeps the document alive for the whole walk, since the visited nodes point into it.
template <class Visit>
void forEachSound(const std::string& path, Visit visit)
{
    const auto document = Utils::loadXmlDocument(path);
    forEachSound(document->child("root"), visit);
}

// A missing key reads as empty text, which onActionParams takes as "no next track".
std::string paramOf(const AppearanceParams& params, const std::string& key)
{
    const auto found = params.find(key);
    return found == params.end() ? std::string() : found->second;
}

// The pack entry's bytes (delete[]), or nullptr when there is no pack or the
// entry is not in it: a missing sound is only reported, whereas the pack
// treats a missing name as fatal.
char* readPackEntry(const std::string& file, std::uint32_t& size)
{
    Packer* packer = Packer::instance();
    if (!packer->contains(file))
        return nullptr;
    return packer->getFile(file, size);
}

}  // namespace

Stream* Stream::instance()
{
    if (!gInstance)
        gInstance = new Stream();
    return gInstance;
}

Stream::Stream()
    : mHge(hgeCreate(HGE_VERSION))
    , mChannels(mHge)
{
}

Stream::~Stream()
{
    // An alias shares the handle of another entry, so only the owning entry frees it; otherwise
    // one handle would be freed twice.
    for (const auto& [name, sound] : mEffects) {
        if (!sound.alias)
            freeHandle(sound.handle, Kind::Effect);
    }
    for (const auto& [name, sound] : mMusics) {
        if (!sound.alias)
            freeHandle(sound.handle, Kind::Music);
    }
    // mChannels was built on mHge, so it is cleared while the engine reference is still held.
    mChannels.clear();
    mHge->Release();
    if (gInstance == this)
        gInstance = nullptr;
}

// ---------------------------------------------------------------- loading

void Stream::load(const std::string& path)
{
    const auto document = Utils::loadXmlDocument(path);
    const pugi::xml_node root = document->child("root");
    // The files are decoded first, each kind in one call; the elements are
    // then stored and reported in their order, as if each loaded its own.
    std::vector<pugi::xml_node> files[2];
    // The music flag doubles as the array index: 0 for effects, 1 for music. Elements with a ref
    // have nothing of their own to decode.
    forEachSound(root, [&files](const pugi::xml_node& child, bool music) {
        if (attribute(child, "ref").empty())
            files[music].push_back(child);
    });
    const std::vector<Loaded> loaded[2] = {loadHandles(files[0], Kind::Effect), loadHandles(files[1], Kind::Music)};
    // This walk must apply the same ref test in the same order as the first, or results go to the
    // wrong names. With musics a, b (ref to a) and c, loaded[1] has two entries: a takes entry 0,
    // b gets an empty Loaded and c takes entry 1.
    std::size_t next[2] = {0, 0};
    forEachSound(root, [&](const pugi::xml_node& child, bool music) {
        const Loaded& mine = attribute(child, "ref").empty() ? loaded[music][next[music]++] : Loaded{};
        const std::string name = loadSound(child, music ? Kind::Music : Kind::Effect, mine);
        // Other elements under musics are loaded but do not join the radio.
        if (music && std::string_view(child.name()) == "music")
            addRadioTrack(child, name);
    });
}

std::vector<Stream::Loaded> Stream::loadHandles(const std::vector<pugi::xml_node>& children, Kind kind)
{
    // Loose files first, then the pack's bytes (read here, so that the
    // engine only decodes); nothing to load for a file in neither.
    std::vector<Loaded> loaded(children.size());
    // The load items keep bare pointers into files and packed, so both are sized up front and must
    // live until the LoadList call returns.
    std::vector<std::string> files(children.size());
    std::vector<std::unique_ptr<char[]>> packed(children.size());
    std::vector<hgeLoadItem> items(children.size());
    const std::string base = Utils::getCurrentDirectory();
    for (std::size_t i = 0; i < children.size(); ++i) {
        files[i] = attribute(children[i], "file");
        if (hgeFileExists(base + files[i])) {
            loaded[i].found = true;
            items[i] = hgeLoadItem{files[i].c_str(), 0};
            continue;
        }
        std::uint32_t size = 0;
        packed[i].reset(readPackEntry(files[i], size));
        if (packed[i]) {
            loaded[i].found = true;
            items[i] = hgeLoadItem{packed[i].get(), size};
        }
    }
    // A file that was not found keeps its empty item, so handles[i] still belongs to children[i].
    std::vector<DWORD> handles(children.size(), 0);
    if (kind == Kind::Effect)
        mHge->Effect_LoadList(items.data(), static_cast<int>(items.size()), handles.data());
    else
        mHge->Stream_LoadList(items.data(), static_cast<int>(items.size()), handles.data());
    for (std::size_t i = 0; i < children.size(); ++i)
        loaded[i].handle = handles[i];
    return loaded;
}

std::string Stream::loadSound(const pugi::xml_node& child, Kind kind, const Loaded& loaded)
{
    const std::string file = attribute(child, "file");
    const std::string name = soundName(child, file);
    const std::string ref = attribute(child, "ref");

    SoundMap& sounds = soundsOf(kind);
    // A ref wins over a file and is looked up among sounds of the same kind, so its target must
    // already be stored, by an earlier element or an earlier load. An unknown ref stores nothing.
    if (!ref.empty()) {
        const auto referred = sounds.find(ref);
        if (referred != sounds.end())
            sounds.insert_or_assign(name, Sound{referred->second.handle, true});
        return name;
    }

    if (loaded.found)
        sounds.insert_or_assign(name, Sound{loaded.handle, false});
    // A file that is there but does not decode is stored as it is (it plays
    // nothing) and reported like one that is missing.
    const auto stored = sounds.find(name);
    // The map is checked rather than loaded.found: if the file is missing but the name was stored
    // before, that sound stays in use and no warning is logged.
    if (stored == sounds.end() || stored->second.handle == 0) {
        if (kind == Kind::Effect)
            LOG_WARNING("Can not load effect \"" << name << "\"");
        else
            LOG_WARNING("Can not load sound \"" << name << "\"");
    }
    return name;
}

void Stream::addRadioTrack(const pugi::xml_node& child, const std::string& name)
{
    const HSTREAM handle = getMusicHandle(name);
    // Tracks without a usable handle stay out of the radio, including an alias whose target was
    // unknown.
    if (handle == 0)
        return;
    // The length comes from a silent start.
    const HCHANNEL channel = mHge->Stream_Play(handle, false, 0);
    // Fractions are dropped: 187.9 s counts as 187 in the playlist's seek.
    const int length = static_cast<int>(mHge->Channel_GetLength(channel));
    mHge->Channel_Stop(channel);
    mRadio.add(RadioTrack{name, attribute(child, "title"), length});
}

void Stream::unload(const std::string& path)
{
    // Reads the XML again to learn the names, so it must still list the same sounds as when it was
    // loaded.
    forEachSound(path, [this](const pugi::xml_node& child, bool music) {
        unloadSound(child, music ? Kind::Music : Kind::Effect);
    });
}

void Stream::unloadSound(const pugi::xml_node& child, Kind kind)
{
    const std::string file = attribute(child, "file");
    const std::string name = soundName(child, file);
    // An alias track goes too: the radio must not keep a name that is gone.
    if (kind == Kind::Music && std::string_view(child.name()) == "music")
        mRadio.removeFirstNamed(name);

    SoundMap& sounds = soundsOf(kind);
    const auto found = sounds.find(name);
    if (found == sounds.end())
        return;
    // For an alias only the map entry goes, as its handle belongs to another name.
    if (!file.empty() && !found->second.alias)
        freeHandle(found->second.handle, kind);
    sounds.erase(found);
}

void Stream::freeHandle(DWORD handle, Kind kind)
{
    if (handle == 0)
        return;
    if (kind == Kind::Effect)
        mHge->Effect_Free(handle);
    else
        mHge->Stream_Free(handle);
}

HEFFECT Stream::getEffectHandle(const std::string& name) const
{
    const auto found = mEffects.find(name);
    return found == mEffects.end() ? 0 : found->second.handle;
}

HSTREAM Stream::getMusicHandle(const std::string& name) const
{
    const auto found = mMusics.find(name);
    return found == mMusics.end() ? 0 : found->second.handle;
}

// ---------------------------------------------------------------- playing

HCHANNEL Stream::playEffect(const std::string& name, bool loop, bool keep, bool track, bool warn)
{
    const auto found = mEffects.find(name);
    if (found == mEffects.end()) {
        if (warn)
            LOG_WARNING("Can not find effect \"" << name << "\"");
        return 0;
    }
    // A sound that did not load plays nothing, and no channel is kept for it.
    if (found->second.handle == 0)
        return 0;
    // The volume is the engine's effect volume at the moment of the start.
    const HCHANNEL channel = mHge->Effect_PlayEx(found->second.handle,
                                                 mHge->System_GetState(HGE_FXVOLUME), 0, 1.0f, loop);
    if (channel == 0)
        return 0;
    // keep and track are independent: getChannel, isPlaying and a faded stop look only at kept
    // channels, while an immediate stopSound ends both sorts.
    if (keep)
        mChannels.keep(name, channel);
    if (track)
        mChannels.track(name, channel);
    return channel;
}

void Stream::playMusic(const std::string& name, float fadeSpeed, float startOffset, bool loop)
{
    const auto found = mMusics.find(name);
    if (found == mMusics.end()) {
        LOG_WARNING("Can not find stream \"" << name << "\"");
        return;
    }
    const HCHANNEL channel = found->second.handle ? mHge->Stream_Play(found->second.handle, loop, 0) : 0;
    // Stored even when the start failed: with 0 here onPause and onResume do nothing and
    // playTrackAt arms no timer.
    mCurrentMusicChannel = channel;
    if (channel == 0)
        return;
    // Callers pass -1 to play from the beginning; an offset at or past the end is ignored too.
    if (startOffset > 0.0f && startOffset < mHge->Channel_GetLength(channel))
        mHge->Channel_SetPos(channel, startOffset);
    mChannels.keep(name, channel);
    addModifier(new FadeSound(channel, fadeSpeed, 1));
}

std::string Stream::playTrackAt(float startSeconds, float fadeSpeed)
{
    if (mRadio.empty())
        return std::string();
    // seek moves the playlist position and cuts startSeconds down to the offset inside that track.
    // With tracks of 100 s and 200 s, position 0 and a start of 130, it ends on the second track
    // at 30 s, and the stop timer below gets 200 - 30 - 2 = 168 s.
    mRadio.seek(startSeconds);
    const RadioTrack track = mRadio.current();
    playMusic(track.name, fadeSpeed, startSeconds, false);
    if (mCurrentMusicChannel)
        armStopTrack(mHge->Channel_GetLength(mCurrentMusicChannel) - startSeconds - kTrackGap);
    return track.title;
}

void Stream::armStopTrack(float seconds)
{
    addModifier(new TimerModifier(kStopTrack, this, seconds));
}

void Stream::fadeOutMusic(const std::string& name, const std::string& nextTrack, float speed)
{
    const HCHANNEL channel = mChannels.getKept(name);
    if (channel == 0) {
        // Nothing to fade (the music already ended or was never started):
        // the next music must still come.
        stopSound(name, -1.0f);
        if (!nextTrack.empty())
            playMusic(nextTrack, speed, -1.0f, true);
        return;
    }
    // These values travel with the fade to onActionParams, which stops the old music and starts
    // nextTrack. The radio passes an empty nextTrack because its own timer brings the next one.
    auto params = std::make_unique<AppearanceParams>();
    (*params)["actionId"] = kActionStop;
    (*params)["nameTrack"] = name;
    (*params)["nextTrack"] = nextTrack;
    (*params)["speedFade"] = Utils::toString(speed);
    auto* fade = new FadeSound(channel, speed, -1);
    fade->setParams(std::move(params), this);
    addModifier(fade);
}

void Stream::stopSound(const std::string& name, float fadeSpeed)
{
    // A positive speed only starts a fade and needs a kept channel. The real stop comes from
    // onActionParams, which calls back here with -1 and so takes the immediate path below instead
    // of fading again.
    if (fadeSpeed > 0.0f) {
        const HCHANNEL channel = mChannels.getKept(name);
        if (channel == 0)
            return;
        auto params = std::make_unique<AppearanceParams>();
        (*params)["actionId"] = kActionStopSound;
        (*params)["sound"] = name;
        auto* fade = new FadeSound(channel, fadeSpeed, -1);
        fade->setParams(std::move(params), this);
        addModifier(fade);
        return;
    }
    mChannels.stopKept(name);
    mChannels.stopTracked(name);
}

bool Stream::isPlaying(const std::string& name) const
{
    const HCHANNEL channel = mChannels.getKept(name);
    return channel != 0 && mHge->Channel_IsPlaying(channel);
}

HCHANNEL Stream::getChannel(const std::string& name) const { return mChannels.getKept(name); }

void Stream::setCurrentMusic(const std::string& name) { mCurrentMusic = name; }

std::string Stream::getCurrentMusicName() const
{
    if (!mCurrentMusic.empty())
        return mCurrentMusic;
    if (mRadio.empty())
        return std::string();
    // Repeats the rule of RadioPlaylist::current(), which cannot be called from a const method
    // because it corrects the stored index. With 3 tracks and index 5, the first track's name is
    // returned.
    const int index = mRadio.getIndex();
    const auto& tracks = mRadio.getTracks();
    return index >= 0 && static_cast<std::size_t>(index) < tracks.size() ? tracks[index].name
                                                                          : tracks.front().name;
}

void Stream::pauseChannels() { mChannels.pauseAll(); }

void Stream::resumeChannels()
{
    // The lock holds back only this call; pauseChannels and onResume do not look at it.
    if (!mResumeLock)
        mChannels.resumeAll();
}

// ---------------------------------------------------------------- events

void Stream::onAction(const std::string& name)
{
    if (name == kStopTrack) {
        // The position is not moved yet, so current() still names the track that is to fade.
        if (!mRadio.empty())
            fadeOutMusic(mRadio.current().name, std::string(), kRadioFadeOut);
        if (mCurrentMusic.empty())
            addModifier(new TimerModifier(kNextTrack, this, kTrackGap));
    } else if (name == kNextTrack) {
        // Tested again because music may have been set while the timer ran. Returning here arms no
        // further timer, so the radio cycle ends.
        if (!mCurrentMusic.empty())
            return;
        mRadio.advance();
        const std::string title = playTrackAt(-1.0f, kRadioFadeIn);
        // The title is empty for an empty playlist, but also for a track without a title, which
        // then starts unannounced.
        if (!title.empty() && mTrackListener) {
            auto params = std::make_unique<AppearanceParams>();
            (*params)["actionId"] = "change-track";
            (*params)["track"] = title;
            mTrackListener->onActionParams(std::move(params));
        }
    }
}

void Stream::onActionParams(std::unique_ptr<AppearanceParams> params)
{
    if (!params)
        return;
    const std::string action = paramOf(*params, "actionId");
    if (action == kActionStop) {
        stopSound(paramOf(*params, "nameTrack"), -1.0f);
        const std::string next = paramOf(*params, "nextTrack");
        if (next.empty())
            return;
        // The whole part of the speed that was written out as text.
        const auto speed = params->find("speedFade");
        // A speed of "150.75" becomes 150, and a missing one 100. The next music fades in at the
        // speed its predecessor faded out and, unlike a radio track, loops.
        const float fade = speed == params->end() ? 100.0f : std::trunc(DataNumber::textAny(speed->second, "speedFade", 100.0f));
        playMusic(next, fade, -1.0f, true);
    } else if (action == kActionStopSound) {
        stopSound(paramOf(*params, "sound"), -1.0f);
    }
}

void Stream::onPause()
{
    if (mCurrentMusicChannel == 0)
        return;
    mHge->Channel_Pause(mCurrentMusicChannel);
    // The timer has to go: onResume takes a pending one as a sign that nothing was paused and
    // would return without resuming the channel.
    removeModifierById(kStopTrack);
}

void Stream::onResume()
{
    if (mCurrentMusicChannel == 0 || findModifierById(kStopTrack))
        return;
    // The time is worked out anew from the play position: at 50 s of 200 s, 148 s remain. At 199 s
    // the result is -1, so the fade is due after half a second instead.
    float left = mHge->Channel_GetLength(mCurrentMusicChannel) -
                 mHge->Channel_GetPos(mCurrentMusicChannel) - kTrackGap;
    if (left < 0.0f)
        left = 0.5f;
    armStopTrack(left);
    mHge->Channel_Resume(mCurrentMusicChannel);
}
