/*
 * Runs the engine core over a back-end driver: start and stop, the frame loop, states, logging,
 * file reading and INI access. The environment is read at construction and checked at
 * System_Initiate, which opens the driver; System_Start then repeats runFrame until a limit, a
 * callback or a script ends it. Each frame gathers input from the driver, the script and the test
 * hooks before the game's callbacks run, and takes snapshots before presenting. Most states set
 * before System_Initiate are only stored and take effect when the driver opens.
 */
#include "engine.h"

#include "hgeini.h"
#include "hgepath.h"
#include "ini.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hgeimpl {

namespace {

// Reads the number at the start of the variable and ignores text after it; checkEnvironment is the
// stricter reader. Unset, empty, zero, negative, infinite and NaN values all give the fallback,
// since NaN fails both comparisons.
double positiveFromEnvironment(const char* name, double fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    double value = std::strtod(text, &end);
    return end != text && value > 0 && value < 1e6 ? value : fallback;
}

int clampVolume(int volume) { return std::clamp(volume, 0, 100); }

// HGE_HEADLESS_FRAMES: any whole number the frame counter can reach, read
// exactly (a long run asked for must stop where it was asked to); nothing
// for anything else, a number beyond the largest int included.
std::optional<int> frameCount(const char* text) {
    const std::string_view digits(text);
    // std::from_chars would take a leading minus, so anything but digits is refused first. What
    // remains can fail only by overflow: "250" gives 250, "2147483648" gives nothing where int has
    // 32 bits.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    int frames = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), frames);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return frames;
}

// The variables that choose the back-end and pace it. A value that is set
// but cannot be read ends the start with one line naming the variable and
// what it accepts, instead of silently meaning something else.
bool checkEnvironment(std::string& error) {
    // A variable set to an empty string counts as unset, so it passes every check below.
    const auto value = [](const char* name) -> const char* {
        const char* text = std::getenv(name);
        return text && *text ? text : nullptr;
    };
    // Digits only, with at most one leading minus when allowed. The test after the sign refuses a
    // lone "-" and an empty text.
    const auto wholeText = [](const char* text, bool allowSign) {
        const char* at = text;
        if (allowSign && *at == '-') ++at;
        if (!*at) return false;
        for (; *at; ++at) {
            if (*at < '0' || *at > '9') return false;
        }
        return true;
    };
    if (const char* backend = value("HGE_BACKEND");
        backend && std::string_view(backend) != "headless" && std::string_view(backend) != "sdl") {
        error = std::string("HGE_BACKEND=") + backend + " is not a back-end: use headless or sdl.";
        return false;
    }
    if (const char* frames = value("HGE_HEADLESS_FRAMES"); frames && !frameCount(frames)) {
        error = std::string("HGE_HEADLESS_FRAMES=") + frames +
                " is not a number of frames: use a whole number from 0 to " + std::to_string(INT_MAX) +
                " (0: no limit).";
        return false;
    }
    for (const char* name : {"HGE_HEADLESS_DT", "HGE_FIXED_DT"}) {
        const char* text = value(name);
        if (!text) continue;
        char* end = nullptr;
        const double seconds = std::strtod(text, &end);
        // The whole text must be used up, so "0.004s" is refused here. The range is written as a
        // negated condition so that NaN, for which every comparison is false, is refused too.
        if (end == text || *end != '\0' || !(seconds > 0 && seconds < 1e6)) {
            error = std::string(name) + "=" + text + " is not a frame time: use seconds above 0, such as 0.004.";
            return false;
        }
    }
    // The limit of three characters is tested before std::atoi, which therefore never meets a
    // number too large for an int. "999" passes, "000" fails as less than 1.
    if (const char* units = value("HGE_GL_TEXTURE_UNITS");
        units && (!wholeText(units, false) || std::string_view(units).size() > 3 || std::atoi(units) < 1)) {
        error = std::string("HGE_GL_TEXTURE_UNITS=") + units +
                " is not a number of texture units: use a whole number from 1 (the GPU's count caps it).";
        return false;
    }
    if (const char* seed = value("HGE_SEED"); seed && !wholeText(seed, true)) {
        error = std::string("HGE_SEED=") + seed + " is not a seed: use a whole number.";
        return false;
    }
    return true;
}

// The last INI write's failure, for hgeIniWriteError.
std::string& iniWriteError() {
    // One string for the whole process, built at first use. It belongs to no engine, so it
    // outlives the one whose write failed.
    static std::string error;
    return error;
}

}  // namespace

// Cannot report a bad variable, so unreadable values become defaults here: no frame limit, a
// headless step of 0.004 s and no fixed step. System_Initiate later refuses to start on them
// through checkEnvironment.
Engine::Engine(std::unique_ptr<Driver> driver, hgetest::Backend backend)
    : mDriver(std::move(driver)), mBackend(backend) {
    const char* frames = std::getenv("HGE_HEADLESS_FRAMES");
    mEnvFrameLimit = frames ? frameCount(frames).value_or(0) : 0;
    mEnvHeadlessStep = positiveFromEnvironment("HGE_HEADLESS_DT", 0.004);
    mEnvFixedStep = positiveFromEnvironment("HGE_FIXED_DT", 0);
    mPendingSnapshots.reserve(4);
    // The script is handed over once: the hook is emptied so that no later engine plays it again.
    if (std::optional<InputScript>& script = testHooks().script) {
        mScript = std::move(*script);
        script.reset();
    }
}

Engine::~Engine() {
    // Shuts down while the driver and textures still exist, then puts the test hooks back to their
    // defaults so that the next engine starts without this one's settings.
    System_Shutdown();
    testHooks() = TestHooks();
}

// ---------------------------------------------------------------- system

bool Engine::System_Initiate() {
    // A repeated call succeeds without doing anything. A failed start leaves mInitiated false, so
    // it can be tried again once the cause is gone.
    if (mInitiated) return true;
    mError.clear();
    if (std::string error; !checkEnvironment(error)) {
        setError(error);
        return false;
    }
    // A script already taken from the test hooks wins over the environment's.
    // mScriptFromEnvironment stays false for a hook script, and runFrame then leaves the
    // renderer's frame keeping alone.
    if (const char* script = std::getenv("HGE_INPUT_SCRIPT"); script && *script && mScript.empty()) {
        std::string error;
        if (!mScript.load(script, error)) {
            setError(error);
            return false;
        }
        mScriptFromEnvironment = true;
    }

    DriverConfig config;
    config.width = mScreenWidth;
    config.height = mScreenHeight;
    config.windowed = mWindowed;
    config.hideMouse = mHideMouse;
    config.useSound = mUseSound;
    config.title = mTitle;
    std::string error;
    if (!mDriver->open(config, error)) {
        setError(error.empty() ? "Can't open the window" : error);
        return false;
    }
    mInitiated = true;
    mFramesRun = 0;
    mTimer.reset(mDriver->now());
    // Must follow open(), since it uses the renderer: images the texture store still holds are
    // turned into renderer textures here.
    mTextures.takePending([this](HTEXTURE tex, Image&& image) { renderer().createTexture(tex, std::move(image)); });
    if (mUseSound) openSound();
    return true;
}

void Engine::openSound() {
    std::string error;
    // There are three outcomes: a device opened; none by design (empty error), where mUseSound
    // stays on; or a failure, where it is switched off. Without a device runFrame advances the
    // mixer itself.
    mAudioOpen = mDriver->openAudio(mMixer, error);
    if (mAudioOpen || error.empty()) return;
    // The game goes on silently, the mixer on the frame clock; the sound
    // state says so.
    mUseSound = false;
    logLine("Sound is off: " + error);
}

void Engine::System_Shutdown() {
    if (!mInitiated) return;
    // The order matters: the audio device stops pulling from the mixer first, then the textures
    // are freed while their renderer is still open, and the driver closes last.
    if (mAudioOpen) {
        mDriver->closeAudio();
        mAudioOpen = false;
    }
    mTextures.forEach([this](HTEXTURE tex) { renderer().freeTexture(tex); });
    mTextures.clear();
    mDriver->close();
    mInitiated = false;
    mInScene = false;
}

bool Engine::System_Start() {
    if (!mInitiated) {
        setError("System_Start: System_Initiate wasn't called");
        return false;
    }
    if (!mFrameFunc) {
        setError("System_Start: No frame function defined");
        return false;
    }
    const TestHooks& hooks = testHooks();
    // A hook limit of 0 or more wins on either back-end, and the environment's limit counts only
    // for the headless one. Zero or less means no limit; with 3, frames 0, 1 and 2 run.
    int limit = hooks.frameLimit >= 0 ? hooks.frameLimit
                : mBackend == hgetest::Backend::Headless ? mEnvFrameLimit
                                                          : 0;
    mQuitRequested = false;
    mTimer.startLoop(mDriver->now());
    for (int frame = 0; limit <= 0 || frame < limit; ++frame)
        if (!runFrame()) break;
    // True means that the loop ran, however it ended; false is kept for a missing System_Initiate
    // or frame function.
    return true;
}

// Built anew for each frame, so a changed hook step or HGE_FPS takes effect on the next one. A
// positive hook step wins over the environment's.
FrameTiming Engine::frameTiming() const {
    const TestHooks& hooks = testHooks();
    FrameTiming timing;
    timing.simulated = mBackend == hgetest::Backend::Headless;
    if (timing.simulated) {
        timing.fixedStep = hooks.frameTime > 0 ? hooks.frameTime : mEnvHeadlessStep;
    } else {
        timing.fixedStep = hooks.frameTime > 0 ? hooks.frameTime : mEnvFixedStep;
        // HGEFPS_VSYNC is -1, so it gives a cap of 0 just as HGEFPS_UNLIMITED does.
        timing.fpsCap = mFps > 0 ? mFps : 0;
    }
    return timing;
}

// One turn of the loop; false ends System_Start. The input has to be complete before the frame
// function runs, so the driver's events, the script's and the hooks' are all added first.
bool Engine::runFrame() {
    mInput.beginFrame();
    mPendingSnapshots.clear();
    mScriptQuit = false;
    mDriver->pumpEvents(*this);
    // mFramesRun counts from System_Initiate, not from System_Start, so a second System_Start
    // carries on with the script where the first stopped.
    feedInput(mScript.take(mFramesRun));
    // A run played from a script file is read only through its snapshots; a
    // snapshot of a frame that draws nothing shows the frame before.
    if (mScriptFromEnvironment)
        renderer().setKeepingFrame(mScript.snapshotAt(mFramesRun) || mScript.snapshotAt(mFramesRun + 1));
    TestHooks& hooks = testHooks();
    // Events pushed by a test act in one frame only, as the queue is emptied here. Those pushed
    // while the frame function runs wait for the next frame.
    for (const hgeInputEvent& event : hooks.pendingInput) mInput.add(event);
    hooks.pendingInput.clear();

    if (mQuitRequested) {
        // Cleared before asking, so that a refused quit is not asked again every frame. An
        // accepted one leaves at once: the frame function does not run and the frame is not
        // counted.
        mQuitRequested = false;
        // The exit function may refuse (for instance to ask first).
        if (!mExitFunc || mExitFunc()) return false;
    }

    float dt = mTimer.advance(*mDriver, frameTiming());
    // No lock is needed here, because without an open device no audio callback shares the mixer.
    if (!mAudioOpen) mMixer.advance(dt);

    // Cleared before the callbacks and read after them, so that present() runs only for a frame in
    // which a scene ended.
    mSceneEnded = false;
    bool end = mFrameFunc();
    // Skipped once the frame function has asked to end, so the last frame may draw nothing.
    if (!end && mRenderFunc) mRenderFunc();
    ++mFramesRun;
    // Requested for a frame that never ended a scene: the last picture.
    takeSnapshots();
    if (mSceneEnded) mDriver->present();
    // A script's quit is looked at only here, so the frame it falls in still runs, is counted and
    // gets its snapshots.
    return !end && !mScriptQuit;
}

void Engine::feedInput(std::span<const ScriptAction> actions) {
    for (const ScriptAction& action : actions) {
        switch (action.kind) {
            case ScriptAction::Input: {
                hgeInputEvent event = action.event;
                // Key, button and wheel actions take the pointer position that mInput holds at
                // this moment; only a mouse move brings its own. The event is a copy because the
                // actions are const.
                if (event.type != INPUT_MOUSEMOVE) {
                    event.x = mInput.mouseX();
                    event.y = mInput.mouseY();
                }
                mInput.add(event);
                break;
            }
            case ScriptAction::Snapshot:
                // Only queued: the picture is written by takeSnapshots once the callbacks have
                // drawn this frame.
                mPendingSnapshots.push_back(action.path);
                break;
            case ScriptAction::Quit:
                mScriptQuit = true;
                break;
        }
    }
}

// A snapshot that fails is logged and the rest are still tried; neither mError nor the frame loop
// is affected.
void Engine::takeSnapshots() {
    for (const std::string& path : mPendingSnapshots)
        if (!snapshot(path)) logLine("Can't write the snapshot " + path);
    mPendingSnapshots.clear();
}

bool Engine::snapshot(const std::string& pngPath) {
    // The renderer is asked only between System_Initiate and System_Shutdown; outside them the
    // answer is false.
    return mInitiated && renderer().snapshot(pngPath);
}

void Engine::onInput(const hgeInputEvent& event) { mInput.add(event); }

void Engine::onFocusChanged(bool gained) {
    hgeCallback callback = gained ? mFocusGainFunc : mFocusLostFunc;
    if (callback) callback();
}

void Engine::System_Log(const char* format, va_list args) {
    if (!format) return;
    char buffer[1024];
    // Formatting a va_list uses it up, so the first attempt works on a copy and leaves args for
    // the second.
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (length < 0) return;
    // The length leaves out the terminator: 1023 characters fit the buffer, while 1024 would be
    // cut and take the longer way below.
    if (static_cast<size_t>(length) < sizeof buffer) {
        logLine(buffer);
        return;
    }
    // One character more than the text, for the terminator vsnprintf writes; the resize below
    // drops it again.
    std::string line(static_cast<size_t>(length) + 1, '\0');
    std::vsnprintf(line.data(), line.size(), format, args);
    line.resize(static_cast<size_t>(length));
    logLine(line);
}

void Engine::logLine(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    if (!mHasLogFile) return;
    // Opened and closed for every line, so that each is handed to the system at once and survives
    // a later crash of the game. If the file can't be opened, the line is on stderr only.
    if (std::FILE* file = std::fopen(mLogFile.c_str(), "a")) {
        std::fprintf(file, "%s\n", line.c_str());
        std::fclose(file);
    }
}

void Engine::setError(const std::string& message) {
    mError = message;
    logLine(message);
}

// ---------------------------------------------------------------- states

void Engine::System_SetState(hgeBoolState state, bool value) {
    switch (state) {
        case HGE_WINDOWED:
            // Before System_Initiate the value is only stored, and reaches the driver through
            // DriverConfig.
            if (mInitiated && value != mWindowed) mDriver->setWindowed(value);
            mWindowed = value;
            break;
        case HGE_ZBUFFER: mZBuffer = value; break;
        case HGE_TEXTUREFILTER: mTextureFilter = value; break;
        case HGE_USESOUND:
            // Stored before openSound, which sets it back to false when a device was wanted and
            // not found. The other order would hide that failure from System_GetState.
            mUseSound = value;
            if (mInitiated && value && !mAudioOpen) openSound();
            if (mInitiated && !value && mAudioOpen) {
                mDriver->closeAudio();
                mAudioOpen = false;
            }
            break;
        case HGE_DONTSUSPEND: mDontSuspend = value; break;
        case HGE_HIDEMOUSE: mHideMouse = value; break;
        case HGE_SHOWSPLASH: mShowSplash = value; break;
        default: break;
    }
}

void Engine::System_SetState(hgeFuncState state, hgeCallback value) {
    switch (state) {
        case HGE_FRAMEFUNC: mFrameFunc = value; break;
        case HGE_RENDERFUNC: mRenderFunc = value; break;
        case HGE_FOCUSLOSTFUNC: mFocusLostFunc = value; break;
        case HGE_FOCUSGAINFUNC: mFocusGainFunc = value; break;
        case HGE_GFXRESTOREFUNC: mGfxRestoreFunc = value; break;
        case HGE_EXITFUNC: mExitFunc = value; break;
        default: break;
    }
}

void Engine::System_SetState(hgeHwndState state, HWND value) {
    if (state == HGE_HWNDPARENT && !mInitiated) mHwndParent = value;
}

void Engine::System_SetState(hgeIntState state, int value) {
    switch (state) {
        // The window is made at System_Initiate; its size and depth stay.
        case HGE_SCREENWIDTH: if (!mInitiated && value > 0) mScreenWidth = value; break;
        case HGE_SCREENHEIGHT: if (!mInitiated && value > 0) mScreenHeight = value; break;
        case HGE_SCREENBPP: if (!mInitiated) mScreenBpp = value; break;
        case HGE_SAMPLERATE: if (!mInitiated) mSampleRate = value; break;
        case HGE_FXVOLUME: {
            mFxVolume = clampVolume(value);
            // An audio device may be pulling from the mixer meanwhile, so the volume changes under
            // the lock, which the braces of the case release before the next state is set.
            AudioLock lock(*this);
            mMixer.setEffectVolume(mFxVolume);
            break;
        }
        case HGE_MUSVOLUME: mMusVolume = clampVolume(value); break;
        case HGE_STREAMVOLUME: {
            mStreamVolume = clampVolume(value);
            AudioLock lock(*this);
            mMixer.setStreamVolume(mStreamVolume);
            break;
        }
        case HGE_FPS: mFps = value; break;
        default: break;
    }
}

void Engine::System_SetState(hgeStringState state, const char* value) {
    switch (state) {
        // Keeps the caller's pointer, unlike the other strings, which are copied: the text must
        // live as long as the engine may be asked for it.
        case HGE_ICON: mIcon = value; break;
        case HGE_TITLE:
            mTitle = value ? value : "";
            if (mInitiated) mDriver->setTitle(mTitle);
            break;
        case HGE_INIFILE:
            // Null or an empty name switches the INI file off: reads then give their defaults and
            // writes do nothing.
            mHasIniFile = value && *value;
            mIniFile = mHasIniFile ? value : "";
            break;
        case HGE_LOGFILE:
            mHasLogFile = value && *value;
            mLogFile = mHasLogFile ? value : "";
            // Each run starts its log afresh.
            if (mHasLogFile)
                if (std::FILE* file = std::fopen(mLogFile.c_str(), "w")) std::fclose(file);
            break;
        default: break;
    }
}

bool Engine::System_GetState(hgeBoolState state) {
    switch (state) {
        case HGE_WINDOWED: return mWindowed;
        case HGE_ZBUFFER: return mZBuffer;
        case HGE_TEXTUREFILTER: return mTextureFilter;
        case HGE_USESOUND: return mUseSound;
        case HGE_DONTSUSPEND: return mDontSuspend;
        case HGE_HIDEMOUSE: return mHideMouse;
        case HGE_SHOWSPLASH: return mShowSplash;
        default: return false;
    }
}

hgeCallback Engine::System_GetState(hgeFuncState state) {
    switch (state) {
        case HGE_FRAMEFUNC: return mFrameFunc;
        case HGE_RENDERFUNC: return mRenderFunc;
        case HGE_FOCUSLOSTFUNC: return mFocusLostFunc;
        case HGE_FOCUSGAINFUNC: return mFocusGainFunc;
        case HGE_GFXRESTOREFUNC: return mGfxRestoreFunc;
        case HGE_EXITFUNC: return mExitFunc;
        default: return nullptr;
    }
}

HWND Engine::System_GetState(hgeHwndState state) {
    switch (state) {
        case HGE_HWND: return mInitiated ? mDriver->windowHandle() : nullptr;
        case HGE_HWNDPARENT: return mHwndParent;
        default: return nullptr;
    }
}

int Engine::System_GetState(hgeIntState state) {
    switch (state) {
        case HGE_SCREENWIDTH: return mScreenWidth;
        case HGE_SCREENHEIGHT: return mScreenHeight;
        case HGE_SCREENBPP: return mScreenBpp;
        case HGE_SAMPLERATE: return mSampleRate;
        case HGE_FXVOLUME: return mFxVolume;
        case HGE_MUSVOLUME: return mMusVolume;
        case HGE_STREAMVOLUME: return mStreamVolume;
        case HGE_FPS: return mFps;
        case HGE_POWERSTATUS: return -1;  // no battery information
        default: return 0;
    }
}

// The title and file names point into the engine's own strings, so a result holds only until that
// state is set again or the engine goes.
const char* Engine::System_GetState(hgeStringState state) {
    switch (state) {
        case HGE_ICON: return mIcon;
        case HGE_TITLE: return mTitle.c_str();
        case HGE_INIFILE: return mHasIniFile ? mIniFile.c_str() : nullptr;
        case HGE_LOGFILE: return mHasLogFile ? mLogFile.c_str() : nullptr;
        default: return nullptr;
    }
}

// ---------------------------------------------------------------- files

void* Engine::readResource(const char* filename, DWORD* size) {
    // Set to 0 first, so that every failure below gives null together with size 0.
    if (size) *size = 0;
    if (!filename) return nullptr;
    std::string path = hgeResolvePath(filename);
    // Directories and other special files are refused, and so is a file whose length a DWORD could
    // not hold.
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > 0xFFFFFFFFLL)
        return nullptr;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return nullptr;
    auto length = static_cast<size_t>(info.st_size);
    // At least one byte is asked for, so that an empty file gives a pointer with size 0 and can't
    // be taken for a failure. A read that comes up short frees the block and counts as a failure.
    void* data = std::malloc(length ? length : 1);
    bool ok = data && std::fread(data, 1, length, file) == length;
    std::fclose(file);
    if (!ok) {
        std::free(data);
        return nullptr;
    }
    if (size) *size = static_cast<DWORD>(length);
    return data;
}

void Engine::Resource_Free(void* res) { std::free(res); }

// Gives the bytes of a load item from either source. Bytes in memory are only borrowed, so the
// caller must keep them alive; those of a file are owned by the result and go with it.
Engine::ItemBytes Engine::readItem(const hgeLoadItem& item) {
    ItemBytes bytes;
    if (!item.filename) return bytes;
    if (item.size != 0) {
        bytes.data = item.filename;
        bytes.size = item.size;
        return bytes;
    }
    DWORD length = 0;
    bytes.file.reset(readResource(item.filename, &length));
    bytes.data = bytes.file.get();
    bytes.size = bytes.data ? length : 0;
    return bytes;
}

// ---------------------------------------------------------------- INI

std::string Engine::iniPath() const { return hgeResolvePath(mIniFile); }

std::optional<std::string> Engine::iniValue(const char* section, const char* name) const {
    if (!mHasIniFile || !section || !name) return std::nullopt;
    return IniFile::read(iniPath(), section, name);
}

void Engine::Ini_SetInt(const char* section, const char* name, int value) {
    Ini_SetString(section, name, std::to_string(value).c_str());
}

int Engine::Ini_GetInt(const char* section, const char* name, int def_val) {
    auto value = iniValue(section, name);
    if (!value) return def_val;
    const char* text = value->c_str();
    char* end = nullptr;
    long number = std::strtol(text, &end, 10);
    // Only a text with no number at its start gives the default: "12abc" reads as 12. Where long
    // is wider than int, the clamp turns 3000000000 into INT_MAX instead of wrapping it.
    if (end == text) return def_val;
    return static_cast<int>(std::clamp<long>(number, INT_MIN, INT_MAX));
}

void Engine::Ini_SetFloat(const char* section, const char* name, float value) {
    char text[32];
    // Writes the shortest text that reads back as the same float, such as 0.1, whatever the
    // locale. std::to_chars adds no terminator, so one byte of the buffer is kept back for it.
    auto result = std::to_chars(text, text + sizeof text - 1, value);
    *result.ptr = 0;
    Ini_SetString(section, name, text);
}

float Engine::Ini_GetFloat(const char* section, const char* name, float def_val) {
    auto value = iniValue(section, name);
    if (!value) return def_val;
    const char* text = value->c_str();
    char* end = nullptr;
    float number = std::strtof(text, &end);
    return end == text ? def_val : number;
}

void Engine::Ini_SetString(const char* section, const char* name, const char* value) {
    if (!mHasIniFile || !section || !name) return;
    std::string error;
    // A null value is written as an empty one. Success clears the stored error, so after several
    // writes it tells of the last one only.
    if (IniFile::write(iniPath(), section, name, value ? value : "", error)) {
        iniWriteError().clear();
        return;
    }
    // Kept for the game to report, once for a whole save, in its own log:
    // a line here for every key would repeat it on the terminal alone.
    iniWriteError() = mIniFile + " can not be written (" + error + ")";
    mError = "Can't write the INI file " + mIniFile;
}

const char* Engine::Ini_GetString(const char* section, const char* name, const char* def_val) {
    auto value = iniValue(section, name);
    if (!value) return def_val;
    // The result points into mIniString and holds until the next call that finds a value; a caller
    // that needs two values must copy the first. A missing key gives back def_val itself.
    mIniString = std::move(*value);
    return mIniString.c_str();
}

}  // namespace hgeimpl

// A live reference, not a copy: the text changes with the next INI write.
const std::string& hgeIniWriteError() { return hgeimpl::iniWriteError(); }
