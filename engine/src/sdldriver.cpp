#include "sdldriver.h"

#include "mixer.h"
#include "sdlkeymap.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

// Last: it brings Xlib's macros along.
#include <GL/glx.h>

namespace hgeimpl {

std::unique_ptr<Driver> createSdlDriver() {
    return std::make_unique<SdlDriver>();
}

namespace {

Uint64 clockStart() {
    static const Uint64 start = SDL_GetPerformanceCounter();
    return start;
}

int mouseKey(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return HGEK_LBUTTON;
    case SDL_BUTTON_RIGHT: return HGEK_RBUTTON;
    case SDL_BUTTON_MIDDLE: return HGEK_MBUTTON;
    default: return 0;
    }
}

void setContextAttributes(bool modest) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (modest) return;  // whatever the platform offers by default
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
}

const char kNoDisplayAdvice[] =
    " Start the game on a desktop (DISPLAY or WAYLAND_DISPLAY set), or set HGE_BACKEND=headless to run"
    " without a display.";

bool displayNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

// False for SDL's video drivers that draw into memory only.
bool showsWindow(const char* video) {
    if (!video) return false;
    return SDL_strcasecmp(video, "offscreen") != 0 && SDL_strcasecmp(video, "dummy") != 0;
}

// Whether SDL_VIDEODRIVER (a name or a comma-separated list) names the driver.
bool requestedByName(const char* video) {
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!video || !wanted) return false;
    std::string_view list(wanted);
    const size_t length = std::strlen(video);
    while (!list.empty()) {
        const size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        if (name.size() == length && SDL_strncasecmp(name.data(), video, length) == 0) return true;
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return false;
}

// ALSA reports every device it fails to find on standard error, eight lines
// on a machine without a sound card; the engine says once that sound is off
// instead. SDL loads ALSA itself, later, and gets the same library.
void quietAlsaError(const char*, int, const char*, int, const char*, ...) {}

void quietenAlsa() {
    static bool done = false;
    if (done) return;
    done = true;
    // Never closed: the handler is to stay in place for SDL's use of ALSA.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;  // no ALSA, no noise
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&quietAlsaError);
}

}  // namespace

SdlDriver::SdlDriver() : mTickSeconds(1.0 / double(SDL_GetPerformanceFrequency())) {
    clockStart();
    mPending.reserve(64);
}

SdlDriver::~SdlDriver() {
    close();
}

bool SdlDriver::open(const DriverConfig& config, std::string& error) {
    close();
    if (config.width <= 0 || config.height <= 0) {
        error = "Bad screen size";
        return false;
    }
    // Without any display SDL would try its drivers one by one, and the
    // Wayland client library prints its own complaint before ours.
    if (!displayNamed() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        error = std::string("No display was found: neither DISPLAY nor WAYLAND_DISPLAY is set.") + kNoDisplayAdvice;
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string(displayNamed() ? "Can't start SDL video: " : "No display was found: ") +
                SDL_GetError() + "." + (displayNamed() ? "" : kNoDisplayAdvice);
        return false;
    }
    mVideoStarted = true;
    // Without a display SDL falls back to a driver that shows no window:
    // the game would run unseen for ever. Only a driver asked for by name
    // may do that.
    const char* video = SDL_GetCurrentVideoDriver();
    if (!showsWindow(video) && !requestedByName(video)) {
        error = std::string("No display was found: SDL could start only its \"") + (video ? video : "") +
                "\" video driver, which shows no window." + kNoDisplayAdvice;
        close();
        return false;
    }
    mSwapIsNoFlush = video && SDL_strcasecmp(video, "offscreen") == 0;
    mConfig = config;
    mWindowed = config.windowed;

    // Full screen is entered once the context exists, so that it can be
    // checked that the window really took the screen.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    for (bool modest : {false, true}) {
        setContextAttributes(modest);
        mWindow = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, config.width, config.height, flags);
        if (!mWindow) continue;
        mContext = SDL_GL_CreateContext(mWindow);
        if (mContext) break;
        SDL_DestroyWindow(mWindow);
        mWindow = nullptr;
    }
    if (!mContext) {
        error = std::string("Can't create the OpenGL window: ") + SDL_GetError();
        close();
        return false;
    }
    SDL_GL_MakeCurrent(mWindow, mContext);
    // The core paces the frames itself.
    SDL_GL_SetSwapInterval(0);
    SDL_ShowCursor(config.hideMouse ? SDL_DISABLE : SDL_ENABLE);
    SDL_StartTextInput();

    if (!mRenderer.attach(&SDL_GL_GetProcAddress, error)) {
        close();
        return false;
    }
    SDL_ShowWindow(mWindow);
    if (!mWindowed) enterFullscreen();
    updateViewport();
    mMouseX = config.width / 2.0f;
    mMouseY = config.height / 2.0f;
    return true;
}

void SdlDriver::close() {
    closeAudio();
    if (mContext) {
        SDL_GL_MakeCurrent(mWindow, mContext);
        mRenderer.detach();
        SDL_GL_DeleteContext(mContext);
        mContext = nullptr;
    }
    if (mWindow) {
        SDL_DestroyWindow(mWindow);
        mWindow = nullptr;
    }
    mCoveringWindow = false;
    mSwapPending = false;
    mSwapIsNoFlush = false;
    if (mVideoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        mVideoStarted = false;
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
    mPending.clear();
    mLastKeyDown = -1;
}

void SdlDriver::updateViewport() {
    if (!mWindow) return;
    Viewport vp;
    vp.logicalWidth = mConfig.width;
    vp.logicalHeight = mConfig.height;
    if (!realDrawableSize(vp.drawableWidth, vp.drawableHeight))
        SDL_GL_GetDrawableSize(mWindow, &vp.drawableWidth, &vp.drawableHeight);
    if (vp.drawableWidth <= 0 || vp.drawableHeight <= 0) return;  // minimised
    double scale = std::min(double(vp.drawableWidth) / vp.logicalWidth,
                            double(vp.drawableHeight) / vp.logicalHeight);
    vp.width = std::max(1, int(std::lround(vp.logicalWidth * scale)));
    vp.height = std::max(1, int(std::lround(vp.logicalHeight * scale)));
    vp.x = (vp.drawableWidth - vp.width) / 2;
    vp.y = (vp.drawableHeight - vp.height) / 2;
    const Viewport& old = mRenderer.viewport();
    bool resized = vp.drawableWidth != old.drawableWidth || vp.drawableHeight != old.drawableHeight;
    mRenderer.setViewport(vp);
    if (resized) mSwapPending = true;
    swapEmptyFrame();
}

void SdlDriver::swapEmptyFrame() {
    // Mesa's software GL (and maybe others) takes a new window size on only
    // at a buffer swap, so the next frame would still be drawn at the old
    // size. Not in the middle of the game's scene, though.
    if (!mSwapPending || mRenderer.inScene()) return;
    mSwapPending = false;
    mRenderer.beginScene();
    mRenderer.clear(ARGB(255, 0, 0, 0));
    mRenderer.endScene();
    present();
}

void SdlDriver::toLogical(int windowX, int windowY, float& x, float& y) const {
    const Viewport& vp = mRenderer.viewport();
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(mWindow, &windowWidth, &windowHeight);
    double px = windowWidth > 0 ? double(windowX) * vp.drawableWidth / windowWidth : windowX;
    double py = windowHeight > 0 ? double(windowY) * vp.drawableHeight / windowHeight : windowY;
    double top = vp.drawableHeight - (vp.y + vp.height);
    x = float((px - vp.x) * vp.logicalWidth / vp.width);
    y = float((py - top) * vp.logicalHeight / vp.height);
}

int SdlDriver::modifierFlags(Uint16 mod) const {
    int flags = 0;
    if (mod & KMOD_SHIFT) flags |= HGEINP_SHIFT;
    if (mod & KMOD_CTRL) flags |= HGEINP_CTRL;
    if (mod & KMOD_ALT) flags |= HGEINP_ALT;
    if (mod & KMOD_CAPS) flags |= HGEINP_CAPSLOCK;
    if (mod & KMOD_NUM) flags |= HGEINP_NUMLOCK;
    if (mod & KMOD_SCROLL) flags |= HGEINP_SCROLLLOCK;
    return flags;
}

hgeInputEvent SdlDriver::makeEvent(int type, int key, int flags) const {
    hgeInputEvent event{};
    event.type = type;
    event.key = key;
    event.flags = flags;
    event.x = mMouseX;
    event.y = mMouseY;
    return event;
}

void SdlDriver::onKeyDown(const SDL_KeyboardEvent& key) {
    int code = hgeKeyFromSdl(key.keysym);
    int flags = modifierFlags(key.keysym.mod) | (key.repeat ? HGEINP_REPEAT : 0);
    hgeInputEvent event = makeEvent(INPUT_KEYDOWN, code, flags);
    event.chr = charFromKey(code, flags & HGEINP_SHIFT, flags & HGEINP_CTRL);
    mLastKeyDown = int(mPending.size());
    mPending.push_back(event);
}

void SdlDriver::onTextInput(const char* text) {
    // Text without a key-down of this pump (an input method committing a
    // word, say) has no event to ride on.
    if (mLastKeyDown < 0) return;
    mPending[mLastKeyDown].chr = cp1251FromUtf8(text);
    mLastKeyDown = -1;
}

void SdlDriver::deliver(EventSink& sink) {
    for (const hgeInputEvent& event : mPending) {
        // A key the game has no code for matters only for what it types.
        bool keyboard = event.type == INPUT_KEYDOWN || event.type == INPUT_KEYUP;
        if (keyboard && event.key == 0 && event.chr == 0) continue;
        sink.onInput(event);
    }
    mPending.clear();
    mLastKeyDown = -1;
}

void SdlDriver::pumpEvents(EventSink& sink) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            // Closing the only window arrives here too.
            deliver(sink);
            sink.onQuitRequested();
            break;
        case SDL_WINDOWEVENT:
            if (!mWindow || e.window.windowID != SDL_GetWindowID(mWindow)) break;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                deliver(sink);
                sink.onFocusChanged(e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                updateViewport();
            }
            break;
        case SDL_MOUSEMOTION:
            toLogical(e.motion.x, e.motion.y, mMouseX, mMouseY);
            mPending.push_back(makeEvent(INPUT_MOUSEMOVE, 0, modifierFlags(SDL_GetModState())));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int key = mouseKey(e.button.button);
            if (key == 0) break;
            toLogical(e.button.x, e.button.y, mMouseX, mMouseY);
            int type = e.type == SDL_MOUSEBUTTONDOWN ? INPUT_MBUTTONDOWN : INPUT_MBUTTONUP;
            mPending.push_back(makeEvent(type, key, modifierFlags(SDL_GetModState())));
            break;
        }
        case SDL_MOUSEWHEEL: {
            int steps = e.wheel.y;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            if (steps == 0) break;
            hgeInputEvent event = makeEvent(INPUT_MOUSEWHEEL, 0, modifierFlags(SDL_GetModState()));
            event.wheel = steps;
            mPending.push_back(event);
            break;
        }
        case SDL_KEYDOWN:
            onKeyDown(e.key);
            break;
        case SDL_KEYUP: {
            int flags = modifierFlags(e.key.keysym.mod);
            mPending.push_back(makeEvent(INPUT_KEYUP, hgeKeyFromSdl(e.key.keysym), flags));
            break;
        }
        case SDL_TEXTINPUT:
            onTextInput(e.text.text);
            break;
        default:
            break;
        }
    }
    deliver(sink);
    swapEmptyFrame();
}

double SdlDriver::now() {
    return double(SDL_GetPerformanceCounter() - clockStart()) * mTickSeconds;
}

void SdlDriver::waitUntil(double time) {
    for (;;) {
        double remaining = time - now();
        if (remaining <= 0.0) return;
        // Sleeping is coarse; the last millisecond is spun away.
        if (remaining > 0.002) SDL_Delay(Uint32((remaining - 0.001) * 1000.0));
    }
}

void SdlDriver::present() {
    if (!mWindow) return;
    SDL_GL_SwapWindow(mWindow);
    // A swap of SDL's offscreen surface hands nothing to the GL driver, so
    // without a flush every frame's commands queue up behind the next (Mesa
    // grew by gigabytes in minutes).
    if (mSwapIsNoFlush) glFlush();
    mRenderer.onPresented();
}

void SdlDriver::warpMouse(float x, float y) {
    if (!mWindow) return;
    const Viewport& vp = mRenderer.viewport();
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(mWindow, &windowWidth, &windowHeight);
    double top = vp.drawableHeight - (vp.y + vp.height);
    double px = vp.x + double(x) * vp.width / vp.logicalWidth;
    double py = top + double(y) * vp.height / vp.logicalHeight;
    if (vp.drawableWidth > 0) px = px * windowWidth / vp.drawableWidth;
    if (vp.drawableHeight > 0) py = py * windowHeight / vp.drawableHeight;
    SDL_WarpMouseInWindow(mWindow, int(std::floor(px)), int(std::floor(py)));
    mMouseX = x;
    mMouseY = y;
}

void SdlDriver::setWindowed(bool windowed) {
    mConfig.windowed = windowed;
    if (!mWindow || windowed == mWindowed) {
        mWindowed = windowed;
        return;
    }
    mWindowed = windowed;
    if (windowed) {
        leaveFullscreen();
    } else {
        enterFullscreen();
    }
    updateViewport();
}

bool SdlDriver::realDrawableSize(int& width, int& height) const {
    // Only GLX can say: SDL reports the size it asked the window manager for.
    GLXDrawable drawable = glXGetCurrentDrawable();
    Display* display = glXGetCurrentDisplay();
    if (!drawable || !display) return false;
    unsigned int w = 0, h = 0;
    glXQueryDrawable(display, drawable, GLX_WIDTH, &w);
    glXQueryDrawable(display, drawable, GLX_HEIGHT, &h);
    if (w == 0 || h == 0) return false;
    width = int(w);
    height = int(h);
    return true;
}

bool SdlDriver::waitForDrawableSize(int width, int height) {
    const double deadline = now() + 0.25;
    for (;;) {
        int w = 0, h = 0;
        if (!realDrawableSize(w, h)) return true;  // nothing to check against
        if (w == width && h == height) return true;
        if (now() > deadline) return false;
        SDL_PumpEvents();
        SDL_Delay(5);
    }
}

void SdlDriver::enterFullscreen() {
    // SDL's offscreen driver keeps the GL surface at the size it was made
    // with, whatever size the window is given: there is no screen to fill.
    const char* video = SDL_GetCurrentVideoDriver();
    if (video && std::strcmp(video, "offscreen") == 0) return;
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(mWindow)), &bounds) != 0) {
        bounds.w = mConfig.width;
        bounds.h = mConfig.height;
    }
    SDL_SetWindowFullscreen(mWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (waitForDrawableSize(bounds.w, bounds.h)) return;
    // No window manager took the request up (a bare X server has none):
    // cover the screen with a borderless window instead.
    SDL_SetWindowFullscreen(mWindow, 0);
    SDL_SetWindowBordered(mWindow, SDL_FALSE);
    SDL_SetWindowPosition(mWindow, bounds.x, bounds.y);
    SDL_SetWindowSize(mWindow, bounds.w, bounds.h);
    mCoveringWindow = true;
    waitForDrawableSize(bounds.w, bounds.h);
}

void SdlDriver::leaveFullscreen() {
    if (mCoveringWindow) {
        SDL_SetWindowBordered(mWindow, SDL_TRUE);
        mCoveringWindow = false;
    } else {
        SDL_SetWindowFullscreen(mWindow, 0);
    }
    SDL_SetWindowSize(mWindow, mConfig.width, mConfig.height);
    SDL_SetWindowPosition(mWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    waitForDrawableSize(mConfig.width, mConfig.height);
}

void SdlDriver::setTitle(const std::string& title) {
    mConfig.title = title;
    if (mWindow) SDL_SetWindowTitle(mWindow, title.c_str());
}

void SdlDriver::audioCallback(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->mix(reinterpret_cast<float*>(stream),
                                    bytes / int(2 * sizeof(float)));
}

bool SdlDriver::openAudio(Mixer& mixer, std::string& error) {
    if (mAudioDevice) return true;
    quietenAlsa();
    // Separate from video: a machine without sound still gets its window.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio output could be started (") + SDL_GetError() + ")";
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = Mixer::kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlDriver::audioCallback;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    mAudioDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!mAudioDevice) {
        error = std::string("no audio device was found (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(mAudioDevice, 0);
    return true;
}

void SdlDriver::closeAudio() {
    if (!mAudioDevice) return;
    SDL_CloseAudioDevice(mAudioDevice);
    mAudioDevice = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (!mVideoStarted && SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void SdlDriver::lockAudio() {
    if (mAudioDevice) SDL_LockAudioDevice(mAudioDevice);
}

void SdlDriver::unlockAudio() {
    if (mAudioDevice) SDL_UnlockAudioDevice(mAudioDevice);
}

}  // namespace hgeimpl
