// The engine interface the game is written against: window, frame loop,
// textured quads, sound channels, input, INI files, random numbers, timer and
// file loading. One process-wide engine, reference counted, obtained with
// hgeCreate(HGE_VERSION). Two back-ends live behind it: an SDL2/OpenGL window
// and a headless recorder used by the tests (see hgetest.h).
#pragma once

#include <cstdint>

#define HGE_VERSION 0x180

typedef uint32_t DWORD;
typedef uint16_t WORD;
typedef uint8_t BYTE;

// Handles are plain numbers; 0 is "none". Channel handles are never reused.
typedef DWORD HTEXTURE;
typedef DWORD HTARGET;
typedef DWORD HEFFECT;
typedef DWORD HSTREAM;
typedef DWORD HCHANNEL;
typedef void* HWND;

// Colours are 32-bit ARGB.
#define ARGB(a, r, g, b) \
    ((DWORD(a) << 24) + (DWORD(r) << 16) + (DWORD(g) << 8) + DWORD(b))
#define GETA(col) ((col) >> 24)
#define GETR(col) (((col) >> 16) & 0xFF)
#define GETG(col) (((col) >> 8) & 0xFF)
#define GETB(col) ((col) & 0xFF)
#define SETA(col, a) (((col) & 0x00FFFFFF) + (DWORD(a) << 24))
#define SETR(col, r) (((col) & 0xFF00FFFF) + (DWORD(r) << 16))
#define SETG(col, g) (((col) & 0xFFFF00FF) + (DWORD(g) << 8))
#define SETB(col, b) (((col) & 0xFFFFFF00) + DWORD(b))

// Blend mode bits: colour add vs multiply, alpha blend vs additive alpha,
// depth write.
#define BLEND_COLORADD 1
#define BLEND_COLORMUL 0
#define BLEND_ALPHABLEND 2
#define BLEND_ALPHAADD 0
#define BLEND_ZWRITE 4
#define BLEND_NOZWRITE 0
#define BLEND_DEFAULT (BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_NOZWRITE)
#define BLEND_DEFAULT_Z (BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_ZWRITE)

enum hgeBoolState {
    HGE_WINDOWED = 1,
    HGE_ZBUFFER = 2,
    HGE_TEXTUREFILTER = 3,
    HGE_USESOUND = 4,
    HGE_DONTSUSPEND = 5,
    HGE_HIDEMOUSE = 6,
    HGE_SHOWSPLASH = 7,
    HGEBOOLSTATE_FORCE_DWORD = 0x7FFFFFFF
};

enum hgeFuncState {
    HGE_FRAMEFUNC = 8,
    HGE_RENDERFUNC = 9,
    HGE_FOCUSLOSTFUNC = 10,
    HGE_FOCUSGAINFUNC = 11,
    HGE_GFXRESTOREFUNC = 12,
    HGE_EXITFUNC = 13,
    HGEFUNCSTATE_FORCE_DWORD = 0x7FFFFFFF
};

enum hgeHwndState {
    HGE_HWND = 15,
    HGE_HWNDPARENT = 16,
    HGEHWNDSTATE_FORCE_DWORD = 0x7FFFFFFF
};

enum hgeIntState {
    HGE_SCREENWIDTH = 17,
    HGE_SCREENHEIGHT = 18,
    HGE_SCREENBPP = 19,
    HGE_SAMPLERATE = 20,
    HGE_FXVOLUME = 21,
    HGE_MUSVOLUME = 22,
    HGE_STREAMVOLUME = 23,
    HGE_FPS = 24,
    HGE_POWERSTATUS = 25,
    HGEINTSTATE_FORCE_DWORD = 0x7FFFFFFF
};

enum hgeStringState {
    HGE_ICON = 26,
    HGE_TITLE = 27,
    HGE_INIFILE = 28,
    HGE_LOGFILE = 29,
    HGESTRINGSTATE_FORCE_DWORD = 0x7FFFFFFF
};

typedef bool (*hgeCallback)();

#define HGEFPS_UNLIMITED 0
#define HGEFPS_VSYNC -1

// One vertex of a quad: screen position, depth, colour, texture coordinates.
struct hgeVertex {
    float x, y;
    float z;
    DWORD col;
    float tx, ty;
};

struct hgeTriple {
    hgeVertex v[3];
    HTEXTURE tex;
    int blend;
};

// Corners in the order top-left, top-right, bottom-right, bottom-left.
struct hgeQuad {
    hgeVertex v[4];
    HTEXTURE tex;
    int blend;
};

// Input event types.
#define INPUT_KEYDOWN 1
#define INPUT_KEYUP 2
#define INPUT_MBUTTONDOWN 3
#define INPUT_MBUTTONUP 4
#define INPUT_MOUSEMOVE 5
#define INPUT_MOUSEWHEEL 6

// Input event flags.
#define HGEINP_SHIFT 1
#define HGEINP_CTRL 2
#define HGEINP_ALT 4
#define HGEINP_CAPSLOCK 8
#define HGEINP_SCROLLLOCK 16
#define HGEINP_NUMLOCK 32
#define HGEINP_REPEAT 64

// One entry of a list load: what Texture_Load or Effect_Load takes, a file
// name (size 0) or size bytes of an encoded file held in memory.
struct hgeLoadItem {
    const char* filename = nullptr;
    DWORD size = 0;
};

struct hgeInputEvent {
    int type;   // INPUT_*
    int key;    // HGEK_* key or mouse button code
    int flags;  // HGEINP_* bits
    int chr;    // the character typed, as a code page 1251 byte, or 0
    int wheel;  // wheel steps, positive away from the user
    float x;    // mouse position in logical pixels
    float y;
};

// Key codes (the values of the virtual keys the data and game were made for).
#define HGEK_LBUTTON 0x01
#define HGEK_RBUTTON 0x02
#define HGEK_MBUTTON 0x04
#define HGEK_ESCAPE 0x1B
#define HGEK_BACKSPACE 0x08
#define HGEK_TAB 0x09
#define HGEK_ENTER 0x0D
#define HGEK_SPACE 0x20
#define HGEK_SHIFT 0x10
#define HGEK_CTRL 0x11
#define HGEK_ALT 0x12
#define HGEK_LWIN 0x5B
#define HGEK_RWIN 0x5C
#define HGEK_APPS 0x5D
#define HGEK_PAUSE 0x13
#define HGEK_CAPSLOCK 0x14
#define HGEK_NUMLOCK 0x90
#define HGEK_SCROLLLOCK 0x91
#define HGEK_PGUP 0x21
#define HGEK_PGDN 0x22
#define HGEK_HOME 0x24
#define HGEK_END 0x23
#define HGEK_INSERT 0x2D
#define HGEK_DELETE 0x2E
#define HGEK_LEFT 0x25
#define HGEK_UP 0x26
#define HGEK_RIGHT 0x27
#define HGEK_DOWN 0x28
#define HGEK_0 0x30
#define HGEK_1 0x31
#define HGEK_2 0x32
#define HGEK_3 0x33
#define HGEK_4 0x34
#define HGEK_5 0x35
#define HGEK_6 0x36
#define HGEK_7 0x37
#define HGEK_8 0x38
#define HGEK_9 0x39
#define HGEK_A 0x41
#define HGEK_B 0x42
#define HGEK_C 0x43
#define HGEK_D 0x44
#define HGEK_E 0x45
#define HGEK_F 0x46
#define HGEK_G 0x47
#define HGEK_H 0x48
#define HGEK_I 0x49
#define HGEK_J 0x4A
#define HGEK_K 0x4B
#define HGEK_L 0x4C
#define HGEK_M 0x4D
#define HGEK_N 0x4E
#define HGEK_O 0x4F
#define HGEK_P 0x50
#define HGEK_Q 0x51
#define HGEK_R 0x52
#define HGEK_S 0x53
#define HGEK_T 0x54
#define HGEK_U 0x55
#define HGEK_V 0x56
#define HGEK_W 0x57
#define HGEK_X 0x58
#define HGEK_Y 0x59
#define HGEK_Z 0x5A
#define HGEK_GRAVE 0xC0
#define HGEK_MINUS 0xBD
#define HGEK_EQUALS 0xBB
#define HGEK_BACKSLASH 0xDC
#define HGEK_LBRACKET 0xDB
#define HGEK_RBRACKET 0xDD
#define HGEK_SEMICOLON 0xBA
#define HGEK_APOSTROPHE 0xDE
#define HGEK_COMMA 0xBC
#define HGEK_PERIOD 0xBE
#define HGEK_SLASH 0xBF
#define HGEK_NUMPAD0 0x60
#define HGEK_NUMPAD1 0x61
#define HGEK_NUMPAD2 0x62
#define HGEK_NUMPAD3 0x63
#define HGEK_NUMPAD4 0x64
#define HGEK_NUMPAD5 0x65
#define HGEK_NUMPAD6 0x66
#define HGEK_NUMPAD7 0x67
#define HGEK_NUMPAD8 0x68
#define HGEK_NUMPAD9 0x69
#define HGEK_MULTIPLY 0x6A
#define HGEK_DIVIDE 0x6F
#define HGEK_ADD 0x6B
#define HGEK_SUBTRACT 0x6D
#define HGEK_DECIMAL 0x6E
#define HGEK_F1 0x70
#define HGEK_F2 0x71
#define HGEK_F3 0x72
#define HGEK_F4 0x73
#define HGEK_F5 0x74
#define HGEK_F6 0x75
#define HGEK_F7 0x76
#define HGEK_F8 0x77
#define HGEK_F9 0x78
#define HGEK_F10 0x79
#define HGEK_F11 0x7A
#define HGEK_F12 0x7B

class HGE {
public:
    virtual void Release() = 0;

    virtual bool System_Initiate() = 0;
    virtual void System_Shutdown() = 0;
    virtual bool System_Start() = 0;
    virtual const char* System_GetErrorMessage() = 0;
    virtual void System_Log(const char* format, ...) = 0;

    virtual void System_SetState(hgeBoolState state, bool value) = 0;
    virtual void System_SetState(hgeFuncState state, hgeCallback value) = 0;
    virtual void System_SetState(hgeHwndState state, HWND value) = 0;
    virtual void System_SetState(hgeIntState state, int value) = 0;
    virtual void System_SetState(hgeStringState state, const char* value) = 0;
    virtual bool System_GetState(hgeBoolState state) = 0;
    virtual hgeCallback System_GetState(hgeFuncState state) = 0;
    virtual HWND System_GetState(hgeHwndState state) = 0;
    virtual int System_GetState(hgeIntState state) = 0;
    virtual const char* System_GetState(hgeStringState state) = 0;

    // Reads a whole loose file (a data path with backslashes is mapped to
    // the file system). The caller frees it with Resource_Free.
    virtual void* Resource_Load(const char* filename, DWORD* size = nullptr) = 0;
    virtual void Resource_Free(void* res) = 0;

    virtual void Ini_SetInt(const char* section, const char* name, int value) = 0;
    virtual int Ini_GetInt(const char* section, const char* name, int def_val) = 0;
    virtual void Ini_SetFloat(const char* section, const char* name, float value) = 0;
    virtual float Ini_GetFloat(const char* section, const char* name, float def_val) = 0;
    virtual void Ini_SetString(const char* section, const char* name, const char* value) = 0;
    virtual const char* Ini_GetString(const char* section, const char* name,
                                      const char* def_val) = 0;

    // Seed 0 seeds from the clock (or from HGE_SEED when that is set).
    virtual void Random_Seed(int seed = 0) = 0;
    // Both bounds included; max below min gives min.
    virtual int Random_Int(int min, int max) = 0;
    virtual float Random_Float(float min, float max) = 0;

    virtual float Timer_GetTime() = 0;
    virtual float Timer_GetDelta() = 0;
    virtual int Timer_GetFPS() = 0;

    // Sound: effects and streams are decoded whole (WAV or OGG Vorbis).
    // Volumes are 0..100, pan -100..100.
    virtual HEFFECT Effect_Load(const char* filename, DWORD size = 0) = 0;
    virtual void Effect_Free(HEFFECT eff) = 0;
    virtual HCHANNEL Effect_Play(HEFFECT eff) = 0;
    virtual HCHANNEL Effect_PlayEx(HEFFECT eff, int volume = 100, int pan = 0,
                                   float pitch = 1.0f, bool loop = false) = 0;

    // Loads count effects into effects[0..count) with the handles and the
    // error message that count Effect_Load calls in that order give; an engine
    // may decode them on several threads meanwhile.
    virtual void Effect_LoadList(const hgeLoadItem* items, int count, HEFFECT* effects) {
        for (int i = 0; i < count; ++i) effects[i] = Effect_Load(items[i].filename, items[i].size);
    }

    virtual HSTREAM Stream_Load(const char* filename, DWORD size = 0) = 0;
    // As Effect_LoadList, with Stream_Load.
    virtual void Stream_LoadList(const hgeLoadItem* items, int count, HSTREAM* streams) {
        for (int i = 0; i < count; ++i) streams[i] = Stream_Load(items[i].filename, items[i].size);
    }
    virtual void Stream_Free(HSTREAM stream) = 0;
    virtual HCHANNEL Stream_Play(HSTREAM stream, bool loop, int volume = 100) = 0;

    virtual void Channel_SetPanning(HCHANNEL chn, int pan) = 0;
    virtual void Channel_SetVolume(HCHANNEL chn, int volume) = 0;
    virtual void Channel_SetPitch(HCHANNEL chn, float pitch) = 0;
    virtual void Channel_Pause(HCHANNEL chn) = 0;
    virtual void Channel_Resume(HCHANNEL chn) = 0;
    virtual void Channel_Stop(HCHANNEL chn) = 0;
    virtual void Channel_PauseAll() = 0;
    virtual void Channel_ResumeAll() = 0;
    virtual void Channel_StopAll() = 0;
    virtual bool Channel_IsPlaying(HCHANNEL chn) = 0;
    virtual float Channel_GetLength(HCHANNEL chn) = 0;
    virtual float Channel_GetPos(HCHANNEL chn) = 0;
    virtual void Channel_SetPos(HCHANNEL chn, float seconds) = 0;

    virtual void Input_GetMousePos(float* x, float* y) = 0;
    // Moves the pointer inside the window (logical pixels).
    virtual void Input_SetMousePos(float x, float y) = 0;
    virtual int Input_GetMouseWheel() = 0;
    virtual bool Input_IsMouseOver() = 0;
    virtual bool Input_KeyDown(int key) = 0;
    virtual bool Input_KeyUp(int key) = 0;
    virtual bool Input_GetKeyState(int key) = 0;
    virtual const char* Input_GetKeyName(int key) = 0;
    virtual int Input_GetKey() = 0;
    virtual int Input_GetChar() = 0;
    // Takes the next event of this frame; false when none is left.
    virtual bool Input_GetEvent(hgeInputEvent* event) = 0;

    virtual bool Gfx_BeginScene(HTARGET target = 0) = 0;
    virtual void Gfx_EndScene() = 0;
    virtual void Gfx_Clear(DWORD color) = 0;
    virtual void Gfx_RenderLine(float x1, float y1, float x2, float y2,
                                DWORD color = 0xFFFFFFFF, float z = 0.5f) = 0;
    virtual void Gfx_RenderTriple(const hgeTriple* triple) = 0;
    virtual void Gfx_RenderQuad(const hgeQuad* quad) = 0;
    // Draws prims quads (or triples) from one vertex array in one call.
    virtual void Gfx_RenderQuads(const hgeVertex* vertices, int quads,
                                 HTEXTURE tex, int blend) = 0;
    // Draws lines one pixel wide from pairs of vertices (each end with its
    // own colour, no texture) in one call.
    virtual void Gfx_RenderLines(const hgeVertex* vertices, int lines) = 0;
    // Width or height 0 switches clipping off.
    virtual void Gfx_SetClipping(int x = 0, int y = 0, int w = 0, int h = 0) = 0;

    // With size 0 the name is a file; otherwise it points to size bytes of an
    // encoded image in memory. Returns 0 when the image does not decode.
    virtual HTEXTURE Texture_Load(const char* filename, DWORD size = 0,
                                  bool bMipmap = false) = 0;
    // Loads count textures into textures[0..count) with the handles and the
    // error message that count Texture_Load calls in that order give; an
    // engine may decode them on several threads meanwhile.
    virtual void Texture_LoadList(const hgeLoadItem* items, int count, HTEXTURE* textures) {
        for (int i = 0; i < count; ++i) textures[i] = Texture_Load(items[i].filename, items[i].size);
    }
    virtual void Texture_Free(HTEXTURE tex) = 0;
    virtual int Texture_GetWidth(HTEXTURE tex, bool bOriginal = false) = 0;
    virtual int Texture_GetHeight(HTEXTURE tex, bool bOriginal = false) = 0;

protected:
    virtual ~HGE() = default;
};

// Gives the process-wide engine with one more reference, or null for any
// other version than HGE_VERSION.
HGE* hgeCreate(int ver);
