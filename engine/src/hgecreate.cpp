// hgeCreate and the handle every caller holds. The handle lives for the
// whole process and forwards to the engine while one exists, so a Release
// too many, or a call after the last Release, is harmless instead of a use
// of freed memory. The last Release shuts the engine down and deletes it; the
// next hgeCreate makes a fresh one.
#include "engine.h"
#include "headlessdriver.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace hgeimpl {

namespace {

// Set while gReferences is above 0 and null otherwise; the handle and hgeCreate both rely on the
// two changing together.
Engine* gEngine = nullptr;
int gReferences = 0;
int gEnginesCreated = 0;
hgetest::Backend gSelectedBackend = hgetest::Backend::Default;

// An explicit selectBackend choice wins over the HGE_BACKEND variable. The match is exact and
// case-sensitive, so an unset variable or a value such as Headless gives the window back-end.
hgetest::Backend chooseBackend() {
    if (gSelectedBackend != hgetest::Backend::Default) return gSelectedBackend;
    const char* name = std::getenv("HGE_BACKEND");
    if (name && std::strcmp(name, "headless") == 0) return hgetest::Backend::Headless;
    return hgetest::Backend::Window;
}

// params and args come in their own parentheses so that their commas don't split the macro
// arguments: Ini_GetInt expands to a test of gEngine followed by gEngine->Ini_GetInt(section,
// name, def_val). The fallback is evaluated inside the method, so it may name a parameter, as
// def_val and min do below.
#define HGE_FORWARD(result, fallback, name, params, args) \
    result name params override { return gEngine ? gEngine->name args : fallback; }
#define HGE_FORWARD_VOID(name, params, args) \
    void name params override {              \
        if (gEngine) gEngine->name args;     \
    }

// Holds no data of its own: what it needs is in the globals above, which is why one object can
// serve every engine in turn.
class EngineHandle final : public HGE {
public:
    void Release() override {
        // An extra Release stops here, so the count can't go negative and upset the next
        // hgeCreate.
        if (gReferences == 0) return;
        if (--gReferences == 0) {
            Engine* engine = gEngine;
            // Cleared before the delete, so a handle call made while the engine's destructor runs
            // gets the fallback and doesn't reach a half-destroyed engine.
            gEngine = nullptr;
            delete engine;
        }
    }

    HGE_FORWARD(bool, false, System_Initiate, (), ())
    HGE_FORWARD_VOID(System_Shutdown, (), ())
    HGE_FORWARD(bool, false, System_Start, (), ())
    HGE_FORWARD(const char*, "", System_GetErrorMessage, (), ())

    void System_Log(const char* format, ...) override {
        // Written by hand because the macro can repeat named arguments but not a variable list.
        // Every path after va_start must reach va_end, so don't return early from the branches.
        va_list args;
        va_start(args, format);
        if (gEngine) {
            gEngine->System_Log(format, args);
        } else if (format) {
            std::vfprintf(stderr, format, args);
            std::fputc('\n', stderr);
        }
        va_end(args);
    }

    HGE_FORWARD_VOID(System_SetState, (hgeBoolState state, bool value), (state, value))
    HGE_FORWARD_VOID(System_SetState, (hgeFuncState state, hgeCallback value), (state, value))
    HGE_FORWARD_VOID(System_SetState, (hgeHwndState state, HWND value), (state, value))
    HGE_FORWARD_VOID(System_SetState, (hgeIntState state, int value), (state, value))
    HGE_FORWARD_VOID(System_SetState, (hgeStringState state, const char* value), (state, value))
    HGE_FORWARD(bool, false, System_GetState, (hgeBoolState state), (state))
    HGE_FORWARD(hgeCallback, nullptr, System_GetState, (hgeFuncState state), (state))
    HGE_FORWARD(HWND, nullptr, System_GetState, (hgeHwndState state), (state))
    HGE_FORWARD(int, 0, System_GetState, (hgeIntState state), (state))
    HGE_FORWARD(const char*, nullptr, System_GetState, (hgeStringState state), (state))

    HGE_FORWARD(void*, nullptr, Resource_Load, (const char* filename, DWORD* size), (filename, size))
    void Resource_Free(void* res) override { std::free(res); }

    HGE_FORWARD_VOID(Ini_SetInt, (const char* section, const char* name, int value), (section, name, value))
    HGE_FORWARD(int, def_val, Ini_GetInt, (const char* section, const char* name, int def_val),
                (section, name, def_val))
    HGE_FORWARD_VOID(Ini_SetFloat, (const char* section, const char* name, float value), (section, name, value))
    HGE_FORWARD(float, def_val, Ini_GetFloat, (const char* section, const char* name, float def_val),
                (section, name, def_val))
    HGE_FORWARD_VOID(Ini_SetString, (const char* section, const char* name, const char* value),
                     (section, name, value))
    HGE_FORWARD(const char*, def_val, Ini_GetString,
                (const char* section, const char* name, const char* def_val), (section, name, def_val))

    HGE_FORWARD_VOID(Random_Seed, (int seed), (seed))
    HGE_FORWARD(int, min, Random_Int, (int min, int max), (min, max))
    HGE_FORWARD(float, min, Random_Float, (float min, float max), (min, max))

    HGE_FORWARD(float, 0.0f, Timer_GetTime, (), ())
    HGE_FORWARD(float, 0.0f, Timer_GetDelta, (), ())
    HGE_FORWARD(int, 0, Timer_GetFPS, (), ())

    HGE_FORWARD(HEFFECT, 0, Effect_Load, (const char* filename, DWORD size), (filename, size))
    void Effect_LoadList(const hgeLoadItem* items, int count, HEFFECT* effects) override {
        // Without an engine the result slots are still written, as 0, so the caller doesn't read
        // uninitialised handles. A negative count is raised to 0 and writes nothing.
        if (gEngine)
            gEngine->Effect_LoadList(items, count, effects);
        else
            std::fill_n(effects, std::max(count, 0), HEFFECT(0));
    }
    void Stream_LoadList(const hgeLoadItem* items, int count, HSTREAM* streams) override {
        // Streams take the effect path, engine or not. Passing streams where HEFFECT* is expected
        // compiles only while HSTREAM and HEFFECT are the same type.
        Effect_LoadList(items, count, streams);
    }
    HGE_FORWARD_VOID(Effect_Free, (HEFFECT eff), (eff))
    HCHANNEL Effect_Play(HEFFECT eff) override { return Effect_PlayEx(eff, 100, 0, 1.0f, false); }
    HGE_FORWARD(HCHANNEL, 0, Effect_PlayEx, (HEFFECT eff, int volume, int pan, float pitch, bool loop),
                (eff, volume, pan, pitch, loop))
    HGE_FORWARD(HSTREAM, 0, Stream_Load, (const char* filename, DWORD size), (filename, size))
    HGE_FORWARD_VOID(Stream_Free, (HSTREAM stream), (stream))
    HGE_FORWARD(HCHANNEL, 0, Stream_Play, (HSTREAM stream, bool loop, int volume), (stream, loop, volume))

    HGE_FORWARD_VOID(Channel_SetPanning, (HCHANNEL chn, int pan), (chn, pan))
    HGE_FORWARD_VOID(Channel_SetVolume, (HCHANNEL chn, int volume), (chn, volume))
    HGE_FORWARD_VOID(Channel_SetPitch, (HCHANNEL chn, float pitch), (chn, pitch))
    HGE_FORWARD_VOID(Channel_Pause, (HCHANNEL chn), (chn))
    HGE_FORWARD_VOID(Channel_Resume, (HCHANNEL chn), (chn))
    HGE_FORWARD_VOID(Channel_Stop, (HCHANNEL chn), (chn))
    HGE_FORWARD_VOID(Channel_PauseAll, (), ())
    HGE_FORWARD_VOID(Channel_ResumeAll, (), ())
    HGE_FORWARD_VOID(Channel_StopAll, (), ())
    HGE_FORWARD(bool, false, Channel_IsPlaying, (HCHANNEL chn), (chn))
    HGE_FORWARD(float, 0.0f, Channel_GetLength, (HCHANNEL chn), (chn))
    HGE_FORWARD(float, 0.0f, Channel_GetPos, (HCHANNEL chn), (chn))
    HGE_FORWARD_VOID(Channel_SetPos, (HCHANNEL chn, float seconds), (chn, seconds))

    void Input_GetMousePos(float* x, float* y) override {
        if (gEngine) {
            gEngine->Input_GetMousePos(x, y);
            return;
        }
        if (x) *x = 0;
        if (y) *y = 0;
    }
    HGE_FORWARD_VOID(Input_SetMousePos, (float x, float y), (x, y))
    HGE_FORWARD(int, 0, Input_GetMouseWheel, (), ())
    HGE_FORWARD(bool, false, Input_IsMouseOver, (), ())
    HGE_FORWARD(bool, false, Input_KeyDown, (int key), (key))
    HGE_FORWARD(bool, false, Input_KeyUp, (int key), (key))
    HGE_FORWARD(bool, false, Input_GetKeyState, (int key), (key))
    HGE_FORWARD(const char*, "?", Input_GetKeyName, (int key), (key))
    HGE_FORWARD(int, 0, Input_GetKey, (), ())
    HGE_FORWARD(int, 0, Input_GetChar, (), ())
    HGE_FORWARD(bool, false, Input_GetEvent, (hgeInputEvent * event), (event))

    HGE_FORWARD(bool, false, Gfx_BeginScene, (HTARGET target), (target))
    HGE_FORWARD_VOID(Gfx_EndScene, (), ())
    HGE_FORWARD_VOID(Gfx_Clear, (DWORD color), (color))
    HGE_FORWARD_VOID(Gfx_RenderLine, (float x1, float y1, float x2, float y2, DWORD color, float z),
                     (x1, y1, x2, y2, color, z))
    HGE_FORWARD_VOID(Gfx_RenderTriple, (const hgeTriple* triple), (triple))
    HGE_FORWARD_VOID(Gfx_RenderQuad, (const hgeQuad* quad), (quad))
    HGE_FORWARD_VOID(Gfx_RenderLines, (const hgeVertex* vertices, int lines), (vertices, lines))
    HGE_FORWARD_VOID(Gfx_RenderQuads, (const hgeVertex* vertices, int quads, HTEXTURE tex, int blend),
                     (vertices, quads, tex, blend))
    HGE_FORWARD_VOID(Gfx_SetClipping, (int x, int y, int w, int h), (x, y, w, h))

    HGE_FORWARD(HTEXTURE, 0, Texture_Load, (const char* filename, DWORD size, bool bMipmap), (filename, size))
    void Texture_LoadList(const hgeLoadItem* items, int count, HTEXTURE* textures) override {
        if (gEngine)
            gEngine->Texture_LoadList(items, count, textures);
        else
            std::fill_n(textures, std::max(count, 0), HTEXTURE(0));
    }
    // The two size calls drop bOriginal: their argument list names the texture alone, so true and
    // false give the same answer.
    HGE_FORWARD_VOID(Texture_Free, (HTEXTURE tex), (tex))
    HGE_FORWARD(int, 0, Texture_GetWidth, (HTEXTURE tex, bool bOriginal), (tex))
    HGE_FORWARD(int, 0, Texture_GetHeight, (HTEXTURE tex, bool bOriginal), (tex))
};

#undef HGE_FORWARD
#undef HGE_FORWARD_VOID

// hgeCreate returns the address of this static object, so callers must let go with Release and
// never delete it.
EngineHandle gHandle;

}  // namespace

// Null before the first hgeCreate and after the last Release. Fetch it anew for each use, since a
// Release can delete the engine behind a kept pointer.
Engine* liveEngine() { return gEngine; }

}  // namespace hgeimpl

// Each call that succeeds adds a reference and needs its own Release: two calls bring the count to
// 2, and the engine goes when the second Release takes it from 1 to 0.
HGE* hgeCreate(int ver) {
    using namespace hgeimpl;
    if (ver != HGE_VERSION) return nullptr;
    if (!gEngine) {
        // The back-end is settled only when an engine is built; a caller joining a live engine
        // gets the one it already has.
        hgetest::Backend backend = chooseBackend();
        std::unique_ptr<Driver> driver;
        if (backend == hgetest::Backend::Headless)
            driver = std::make_unique<HeadlessDriver>();
        else
            driver = createSdlDriver();
        // The pointer and both counters change only after the constructor returns, so if it
        // throws, the next call starts from scratch.
        gEngine = new Engine(std::move(driver), backend);
        ++gEnginesCreated;
    }
    ++gReferences;
    return &gHandle;
}

namespace hgetest {

// A live engine keeps its back-end; the choice counts from the next engine built, and Default
// hands it back to the environment variable.
void selectBackend(Backend backend) { hgeimpl::gSelectedBackend = backend; }

// A live engine reports the back-end it was built with, even if selectBackend was called since;
// otherwise this is what hgeCreate would pick now.
Backend currentBackend() {
    return hgeimpl::gEngine ? hgeimpl::gEngine->backend() : hgeimpl::chooseBackend();
}

int enginesCreated() { return hgeimpl::gEnginesCreated; }

}  // namespace hgetest
