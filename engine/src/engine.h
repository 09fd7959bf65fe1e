// The process-wide engine behind the HGE interface: states, the frame loop,
// INI files, random numbers, file loading, textures, sound and input. The
// back-end (window or headless) is the Driver it is made with. The handle
// the game holds forwards here (see hgecreate.cpp).
#pragma once

#include "driver.h"
#include "frametimer.h"
#include "hge.h"
#include "hgetest.h"
#include "inputscript.h"
#include "inputstate.h"
#include "mixer.h"
#include "random.h"
#include "texturestore.h"

#include <cstdarg>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace hgeimpl {

class Engine final : private EventSink {
public:
    Engine(std::unique_ptr<Driver> driver, hgetest::Backend backend);
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    hgetest::Backend backend() const { return mBackend; }
    Driver& driver() { return *mDriver; }
    bool initiated() const { return mInitiated; }
    int framesRun() const { return mFramesRun; }
    // A channel's volume as the mixer holds it (tests).
    int channelVolume(HCHANNEL channel) const { return mMixer.volume(channel); }
    void setInputScript(InputScript script) { mScript = std::move(script); }
    bool snapshot(const std::string& pngPath);

    bool System_Initiate();
    void System_Shutdown();
    bool System_Start();
    const char* System_GetErrorMessage() const { return mError.c_str(); }
    void System_Log(const char* format, va_list args);

    void System_SetState(hgeBoolState state, bool value);
    void System_SetState(hgeFuncState state, hgeCallback value);
    void System_SetState(hgeHwndState state, HWND value);
    void System_SetState(hgeIntState state, int value);
    void System_SetState(hgeStringState state, const char* value);
    bool System_GetState(hgeBoolState state);
    hgeCallback System_GetState(hgeFuncState state);
    HWND System_GetState(hgeHwndState state);
    int System_GetState(hgeIntState state);
    const char* System_GetState(hgeStringState state);

    void* Resource_Load(const char* filename, DWORD* size) { return readResource(filename, size); }
    // Resource_Load without the engine: safe on any thread.
    static void* readResource(const char* filename, DWORD* size);
    // The bytes a list entry names: the file's, read here, or those in
    // memory; none for a file that cannot be read.
    struct ItemBytes {
        std::unique_ptr<void, void (*)(void*)> file{nullptr, std::free};
        const void* data = nullptr;
        size_t size = 0;
    };
    static ItemBytes readItem(const hgeLoadItem& item);
    void Resource_Free(void* res);

    void Ini_SetInt(const char* section, const char* name, int value);
    int Ini_GetInt(const char* section, const char* name, int def_val);
    void Ini_SetFloat(const char* section, const char* name, float value);
    float Ini_GetFloat(const char* section, const char* name, float def_val);
    void Ini_SetString(const char* section, const char* name, const char* value);
    const char* Ini_GetString(const char* section, const char* name, const char* def_val);

    void Random_Seed(int seed) { mRandom.seed(seed); }
    int Random_Int(int min, int max) { return mRandom.nextInt(min, max); }
    float Random_Float(float min, float max) { return mRandom.nextFloat(min, max); }

    float Timer_GetTime() const { return mInitiated ? mTimer.time() : 0.0f; }
    float Timer_GetDelta() const { return mTimer.delta(); }
    int Timer_GetFPS() const { return mTimer.fps(); }

    HEFFECT Effect_Load(const char* filename, DWORD size);
    void Effect_LoadList(const hgeLoadItem* items, int count, HEFFECT* effects);
    void Effect_Free(HEFFECT eff);
    HCHANNEL Effect_PlayEx(HEFFECT eff, int volume, int pan, float pitch, bool loop);
    HSTREAM Stream_Load(const char* filename, DWORD size) { return Effect_Load(filename, size); }
    void Stream_Free(HSTREAM stream) { Effect_Free(stream); }
    HCHANNEL Stream_Play(HSTREAM stream, bool loop, int volume);
    void Channel_SetPanning(HCHANNEL chn, int pan);
    void Channel_SetVolume(HCHANNEL chn, int volume);
    void Channel_SetPitch(HCHANNEL chn, float pitch);
    void Channel_Pause(HCHANNEL chn);
    void Channel_Resume(HCHANNEL chn);
    void Channel_Stop(HCHANNEL chn);
    void Channel_PauseAll();
    void Channel_ResumeAll();
    void Channel_StopAll();
    bool Channel_IsPlaying(HCHANNEL chn);
    float Channel_GetLength(HCHANNEL chn);
    float Channel_GetPos(HCHANNEL chn);
    void Channel_SetPos(HCHANNEL chn, float seconds);

    void Input_GetMousePos(float* x, float* y);
    void Input_SetMousePos(float x, float y);
    int Input_GetMouseWheel() const { return mInput.wheel(); }
    bool Input_IsMouseOver() const { return true; }
    bool Input_KeyDown(int key) const { return mInput.pressed(key); }
    bool Input_KeyUp(int key) const { return mInput.released(key); }
    bool Input_GetKeyState(int key) const { return mInput.held(key); }
    const char* Input_GetKeyName(int key) const;
    int Input_GetKey() const { return mInput.lastKey(); }
    int Input_GetChar() const { return mInput.lastChar(); }
    bool Input_GetEvent(hgeInputEvent* event);

    bool Gfx_BeginScene(HTARGET target);
    void Gfx_EndScene();
    void Gfx_Clear(DWORD color);
    void Gfx_RenderLine(float x1, float y1, float x2, float y2, DWORD color, float z);
    void Gfx_RenderTriple(const hgeTriple* triple);
    void Gfx_RenderQuad(const hgeQuad* quad);
    void Gfx_RenderQuads(const hgeVertex* vertices, int quads, HTEXTURE tex, int blend);
    void Gfx_RenderLines(const hgeVertex* vertices, int lines);
    void Gfx_SetClipping(int x, int y, int w, int h);

    HTEXTURE Texture_Load(const char* filename, DWORD size);
    void Texture_LoadList(const hgeLoadItem* items, int count, HTEXTURE* textures);
    void Texture_Free(HTEXTURE tex);
    int Texture_GetWidth(HTEXTURE tex) const { return mTextures.width(tex); }
    int Texture_GetHeight(HTEXTURE tex) const { return mTextures.height(tex); }

private:
    // EventSink: what the driver gathers while pumping.
    void onInput(const hgeInputEvent& event) override;
    void onQuitRequested() override { mQuitRequested = true; }
    void onFocusChanged(bool gained) override;

    // Holds the audio device's lock while the game thread uses the mixer.
    class AudioLock {
    public:
        explicit AudioLock(Engine& engine);
        ~AudioLock();

    private:
        Engine& mEngine;
        bool mLocked;
    };

    // Opens the audio device; without one sound is off, said once in the log.
    void openSound();
    // One turn of the loop; false when the loop is to end after it.
    bool runFrame();
    void feedInput(std::span<const ScriptAction> actions);
    void takeSnapshots();
    Renderer& renderer() { return mDriver->renderer(); }
    FrameTiming frameTiming() const;
    std::string iniPath() const;
    // The value of a key in the INI file; none without an INI file, section
    // or name.
    std::optional<std::string> iniValue(const char* section, const char* name) const;
    void logLine(const std::string& line);
    void setError(const std::string& message);

    std::unique_ptr<Driver> mDriver;
    hgetest::Backend mBackend;
    Mixer mMixer;
    TextureStore mTextures;
    InputState mInput;
    InputScript mScript;
    bool mScriptFromEnvironment = false;
    Random mRandom;
    FrameTimer mTimer;

    // States
    bool mWindowed = true, mZBuffer = false, mTextureFilter = true, mUseSound = true;
    bool mDontSuspend = false, mHideMouse = true, mShowSplash = false;
    hgeCallback mFrameFunc = nullptr, mRenderFunc = nullptr, mFocusLostFunc = nullptr;
    hgeCallback mFocusGainFunc = nullptr, mGfxRestoreFunc = nullptr, mExitFunc = nullptr;
    HWND mHwndParent = nullptr;
    int mScreenWidth = 800, mScreenHeight = 600, mScreenBpp = 32, mSampleRate = 44100;
    int mFxVolume = 100, mMusVolume = 100, mStreamVolume = 100, mFps = HGEFPS_UNLIMITED;
    // HGE_ICON may be a resource number cast to a pointer: kept, never read.
    const char* mIcon = nullptr;
    std::string mTitle = "HGE";
    std::string mIniFile, mLogFile;
    bool mHasIniFile = false, mHasLogFile = false;

    // From the environment when the engine is made.
    int mEnvFrameLimit = 0;
    double mEnvHeadlessStep = 0.004;
    double mEnvFixedStep = 0;

    std::string mError;
    std::string mIniString;  // what the last Ini_GetString returned
    bool mInitiated = false;
    bool mAudioOpen = false;
    bool mInScene = false;
    bool mSceneEnded = false;
    bool mQuitRequested = false;
    bool mScriptQuit = false;
    int mFramesRun = 0;
    // This frame's snapshot requests from the script.
    std::vector<std::string> mPendingSnapshots;
};

// Test settings that outlive a single call: kept until the engine that used
// them is gone (see hgetest.h).
struct TestHooks {
    int frameLimit = -1;        // below 0: not set
    double frameTime = -1;      // below or at 0: not set
    std::vector<hgeInputEvent> pendingInput;
    // A script loaded while no engine existed, for the next one made.
    std::optional<InputScript> script;
};
TestHooks& testHooks();

// The live engine, or null between the last Release and the next hgeCreate.
Engine* liveEngine();

}  // namespace hgeimpl
