/*
 * Stands between the application and an engine made by hgeCreate, so that a test can read the
 * order of selected calls as plain text. A recorded call first appends an entry to mCalls and then
 * goes on to mReal, while the remaining forwarders leave no trace. Three things change what
 * reaches the real engine: a message in mFailInitiate stops initiation, mForwardChannelAll can
 * hold back the engine-wide pause and resume, and log output is dropped. The two hooks run inside
 * the seeding and shutdown calls, before the real engine acts, so a test can look at the program's
 * state at that moment.
 */
#pragma once

// An engine that writes down what the entry point asks of it and passes
// every call on to the real (headless) engine. Only the calls whose order
// matters at start-up and shutdown are written down.

#include <hge.h>

#include <functional>
#include <string>
#include <vector>

class SpyEngine : public HGE
{
public:
    // The reference taken here is given back in Release, not in the destructor, so the code that
    // is handed the spy has to call Release once.
    SpyEngine() : mReal(hgeCreate(HGE_VERSION)) {}
    // The test keeps the spy; the application releases it like its own.
    ~SpyEngine() override = default;

    // Entries stand in call order, settings as NAME=value. A test may clear the list between
    // phases to compare just one of them.
    std::vector<std::string> mCalls;
    // When set, System_Initiate fails with this message.
    std::string mFailInitiate;
    // Called when the seed is set, to note what has happened by then.
    std::function<std::string()> mOnSeed;
    // Called as the engine is shut down.
    std::function<void()> mOnShutdown;
    // Off: Channel_PauseAll and Channel_ResumeAll are only written down, so
    // that what pauses a channel can only be the sound manager.
    bool mForwardChannelAll = true;

    void Release() override
    {
        // Only the real engine is released. The spy outlives the call, so mCalls can still be read
        // afterwards, but mReal is not reset and forwarding calls belong before this point.
        mCalls.push_back("Release");
        mReal->Release();
    }

    bool System_Initiate() override
    {
        mCalls.push_back("System_Initiate");
        // The attempt is already recorded when the failure is decided. The real engine is then
        // never initiated, and an empty message means no failure is wanted.
        if (!mFailInitiate.empty()) {
            return false;
        }
        return mReal->System_Initiate();
    }
    void System_Shutdown() override
    {
        mCalls.push_back("System_Shutdown");
        // The hook runs before the real shutdown, so it can still ask which textures are alive.
        // The check is needed because calling an empty std::function throws.
        if (mOnShutdown) {
            mOnShutdown();
        }
        mReal->System_Shutdown();
    }
    bool System_Start() override
    {
        // Recorded so that a test can count zero of these after a failed initiation.
        mCalls.push_back("System_Start");
        return mReal->System_Start();
    }
    const char* System_GetErrorMessage() override
    {
        // The injected message takes precedence as soon as it is set, even before System_Initiate
        // is called. The returned pointer holds only until mFailInitiate is changed or the spy is
        // destroyed.
        return mFailInitiate.empty() ? mReal->System_GetErrorMessage() : mFailInitiate.c_str();
    }
    // Variable arguments cannot be passed straight on to another variadic function, so the text is
    // discarded.
    void System_Log(const char* format, ...) override {}

    void System_SetState(hgeBoolState state, bool value) override
    {
        // The argument's enum type picks the matching name overload. HGE_WINDOWED with true gives
        // "WINDOWED=1".
        mCalls.push_back(name(state) + "=" + (value ? "1" : "0"));
        mReal->System_SetState(state, value);
    }
    void System_SetState(hgeFuncState state, hgeCallback value) override
    {
        // Only whether a callback is given gets recorded, since a function's address is no stable
        // text to compare with.
        mCalls.push_back(name(state) + (value ? "=set" : "=none"));
        mReal->System_SetState(state, value);
    }
    void System_SetState(hgeHwndState state, HWND value) override { mReal->System_SetState(state, value); }
    void System_SetState(hgeIntState state, int value) override
    {
        mCalls.push_back(name(state) + "=" + std::to_string(value));
        mReal->System_SetState(state, value);
    }
    void System_SetState(hgeStringState state, const char* value) override
    {
        // A null pointer cannot be appended to a std::string, so it is written as an empty value.
        // The real engine still receives the null itself.
        mCalls.push_back(name(state) + "=" + (value ? value : ""));
        mReal->System_SetState(state, value);
    }
    // State queries leave no entry, so a test can check a setting without disturbing the expected
    // list.
    bool System_GetState(hgeBoolState state) override { return mReal->System_GetState(state); }
    hgeCallback System_GetState(hgeFuncState state) override { return mReal->System_GetState(state); }
    HWND System_GetState(hgeHwndState state) override { return mReal->System_GetState(state); }
    int System_GetState(hgeIntState state) override { return mReal->System_GetState(state); }
    const char* System_GetState(hgeStringState state) override { return mReal->System_GetState(state); }

    void* Resource_Load(const char* filename, DWORD* size) override { return mReal->Resource_Load(filename, size); }
    void Resource_Free(void* res) override { mReal->Resource_Free(res); }

    void Ini_SetInt(const char* section, const char* key, int value) override
    {
        mReal->Ini_SetInt(section, key, value);
    }
    int Ini_GetInt(const char* section, const char* key, int def) override
    {
        // Noted before the read, together with the ini file in force at that moment. The default
        // value is not part of the entry.
        noteIniRead(section, key);
        return mReal->Ini_GetInt(section, key, def);
    }
    void Ini_SetFloat(const char* section, const char* key, float value) override
    {
        mReal->Ini_SetFloat(section, key, value);
    }
    float Ini_GetFloat(const char* section, const char* key, float def) override
    {
        noteIniRead(section, key);
        return mReal->Ini_GetFloat(section, key, def);
    }
    void Ini_SetString(const char* section, const char* key, const char* value) override
    {
        mReal->Ini_SetString(section, key, value);
    }
    const char* Ini_GetString(const char* section, const char* key, const char* def) override
    {
        noteIniRead(section, key);
        return mReal->Ini_GetString(section, key, def);
    }

    void Random_Seed(int seed) override
    {
        // With seed 0 and a hook returning "after the logo" the entry is "Random_Seed=0 after the
        // logo"; without a hook it ends after the number.
        mCalls.push_back("Random_Seed=" + std::to_string(seed) + (mOnSeed ? " " + mOnSeed() : ""));
        mReal->Random_Seed(seed);
    }
    int Random_Int(int min, int max) override { return mReal->Random_Int(min, max); }
    float Random_Float(float min, float max) override { return mReal->Random_Float(min, max); }

    float Timer_GetTime() override { return mReal->Timer_GetTime(); }
    float Timer_GetDelta() override { return mReal->Timer_GetDelta(); }
    int Timer_GetFPS() override { return mReal->Timer_GetFPS(); }

    HEFFECT Effect_Load(const char* filename, DWORD size) override { return mReal->Effect_Load(filename, size); }
    void Effect_Free(HEFFECT eff) override { mReal->Effect_Free(eff); }
    HCHANNEL Effect_Play(HEFFECT eff) override { return mReal->Effect_Play(eff); }
    HCHANNEL Effect_PlayEx(HEFFECT eff, int volume, int pan, float pitch, bool loop) override
    {
        return mReal->Effect_PlayEx(eff, volume, pan, pitch, loop);
    }
    HSTREAM Stream_Load(const char* filename, DWORD size) override { return mReal->Stream_Load(filename, size); }
    void Stream_Free(HSTREAM stream) override { mReal->Stream_Free(stream); }
    HCHANNEL Stream_Play(HSTREAM stream, bool loop, int volume) override
    {
        return mReal->Stream_Play(stream, loop, volume);
    }
    void Channel_SetPanning(HCHANNEL chn, int pan) override { mReal->Channel_SetPanning(chn, pan); }
    void Channel_SetVolume(HCHANNEL chn, int volume) override { mReal->Channel_SetVolume(chn, volume); }
    void Channel_SetPitch(HCHANNEL chn, float pitch) override { mReal->Channel_SetPitch(chn, pitch); }
    // Pausing a single channel is forwarded whatever mForwardChannelAll says, which is how the
    // sound manager's own pauses still take effect while the engine-wide one is held back.
    void Channel_Pause(HCHANNEL chn) override { mReal->Channel_Pause(chn); }
    void Channel_Resume(HCHANNEL chn) override { mReal->Channel_Resume(chn); }
    void Channel_Stop(HCHANNEL chn) override { mReal->Channel_Stop(chn); }
    void Channel_PauseAll() override
    {
        mCalls.push_back("Channel_PauseAll");
        // The entry is made either way; the flag decides only whether the real channels are
        // touched.
        if (mForwardChannelAll) {
            mReal->Channel_PauseAll();
        }
    }
    void Channel_ResumeAll() override
    {
        mCalls.push_back("Channel_ResumeAll");
        if (mForwardChannelAll) {
            mReal->Channel_ResumeAll();
        }
    }
    void Channel_StopAll() override { mReal->Channel_StopAll(); }
    bool Channel_IsPlaying(HCHANNEL chn) override { return mReal->Channel_IsPlaying(chn); }
    float Channel_GetLength(HCHANNEL chn) override { return mReal->Channel_GetLength(chn); }
    float Channel_GetPos(HCHANNEL chn) override { return mReal->Channel_GetPos(chn); }
    void Channel_SetPos(HCHANNEL chn, float seconds) override { mReal->Channel_SetPos(chn, seconds); }

    void Input_GetMousePos(float* x, float* y) override { mReal->Input_GetMousePos(x, y); }
    void Input_SetMousePos(float x, float y) override { mReal->Input_SetMousePos(x, y); }
    int Input_GetMouseWheel() override { return mReal->Input_GetMouseWheel(); }
    bool Input_IsMouseOver() override { return mReal->Input_IsMouseOver(); }
    bool Input_KeyDown(int key) override { return mReal->Input_KeyDown(key); }
    bool Input_KeyUp(int key) override { return mReal->Input_KeyUp(key); }
    bool Input_GetKeyState(int key) override { return mReal->Input_GetKeyState(key); }
    const char* Input_GetKeyName(int key) override { return mReal->Input_GetKeyName(key); }
    int Input_GetKey() override { return mReal->Input_GetKey(); }
    int Input_GetChar() override { return mReal->Input_GetChar(); }
    bool Input_GetEvent(hgeInputEvent* event) override { return mReal->Input_GetEvent(event); }

    bool Gfx_BeginScene(HTARGET target) override { return mReal->Gfx_BeginScene(target); }
    void Gfx_EndScene() override
    {
        // Marks the end of a frame's drawing in the list, so an entry such as "WINDOWED=0" after
        // it shows that the change came once the scene was closed.
        mCalls.push_back("Gfx_EndScene");
        mReal->Gfx_EndScene();
    }
    void Gfx_Clear(DWORD color) override { mReal->Gfx_Clear(color); }
    void Gfx_RenderLine(float x1, float y1, float x2, float y2, DWORD color, float z) override
    {
        mReal->Gfx_RenderLine(x1, y1, x2, y2, color, z);
    }
    void Gfx_RenderTriple(const hgeTriple* triple) override { mReal->Gfx_RenderTriple(triple); }
    void Gfx_RenderQuad(const hgeQuad* quad) override { mReal->Gfx_RenderQuad(quad); }
    void Gfx_RenderQuads(const hgeVertex* vertices, int quads, HTEXTURE tex, int blend) override
    {
        mReal->Gfx_RenderQuads(vertices, quads, tex, blend);
    }
    void Gfx_RenderLines(const hgeVertex* vertices, int lines) override { mReal->Gfx_RenderLines(vertices, lines); }
    void Gfx_SetClipping(int x, int y, int w, int h) override { mReal->Gfx_SetClipping(x, y, w, h); }

    // Texture handles are the real engine's own, so a test can give them directly to the hgetest
    // helpers.
    HTEXTURE Texture_Load(const char* filename, DWORD size, bool mipmap) override
    {
        return mReal->Texture_Load(filename, size, mipmap);
    }
    void Texture_Free(HTEXTURE tex) override { mReal->Texture_Free(tex); }
    int Texture_GetWidth(HTEXTURE tex, bool original) override { return mReal->Texture_GetWidth(tex, original); }
    int Texture_GetHeight(HTEXTURE tex, bool original) override { return mReal->Texture_GetHeight(tex, original); }

private:
    void noteIniRead(const char* section, const char* key)
    {
        // Asks mReal for the current file, so the entry shows whether INIFILE was switched before
        // or after the read, as in "Ini options/back-editor from options.ini".
        const char* file = mReal->System_GetState(HGE_INIFILE);
        mCalls.push_back(std::string("Ini ") + section + "/" + key + " from " + (file ? file : ""));
    }

    static std::string name(hgeBoolState state)
    {
        switch (state) {
        case HGE_WINDOWED: return "WINDOWED";
        case HGE_USESOUND: return "USESOUND";
        case HGE_HIDEMOUSE: return "HIDEMOUSE";
        case HGE_SHOWSPLASH: return "SHOWSPLASH";
        // A state without a name here is still recorded, by its number. The prefix tells the enum,
        // as numbers from different enums may coincide.
        default: return "bool-" + std::to_string(int(state));
        }
    }
    static std::string name(hgeFuncState state)
    {
        switch (state) {
        case HGE_FRAMEFUNC: return "FRAMEFUNC";
        case HGE_FOCUSLOSTFUNC: return "FOCUSLOSTFUNC";
        case HGE_FOCUSGAINFUNC: return "FOCUSGAINFUNC";
        default: return "func-" + std::to_string(int(state));
        }
    }
    static std::string name(hgeIntState state)
    {
        switch (state) {
        case HGE_SCREENWIDTH: return "SCREENWIDTH";
        case HGE_SCREENHEIGHT: return "SCREENHEIGHT";
        case HGE_SCREENBPP: return "SCREENBPP";
        case HGE_FPS: return "FPS";
        default: return "int-" + std::to_string(int(state));
        }
    }
    static std::string name(hgeStringState state)
    {
        switch (state) {
        case HGE_ICON: return "ICON";
        case HGE_TITLE: return "TITLE";
        case HGE_INIFILE: return "INIFILE";
        default: return "string-" + std::to_string(int(state));
        }
    }

    // Set once in the constructor and not deleted here; its life ends through Release.
    HGE* mReal;
};
