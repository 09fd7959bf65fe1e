// A real window for a handful of frames: the scene is drawn by a function
// the test gives, and the last frame comes back as decoded pixels.
#pragma once

#include <gtest/gtest.h>
#include <hge.h>
#include <hgetest.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace windowtest {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    std::array<int, 3> at(int x, int y) const {
        const unsigned char* p = &rgb[(size_t(y) * width + x) * 3];
        return {p[0], p[1], p[2]};
    }
};

inline bool loadPicture(const std::string& path, Picture& picture) {
    int channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 3);
    if (!pixels) return false;
    picture.rgb.assign(pixels, pixels + size_t(picture.width) * picture.height * 3);
    stbi_image_free(pixels);
    return true;
}

inline std::vector<unsigned char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string tempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

// A PNG of one colour, as an image file in memory would be.
inline std::vector<unsigned char> solidPng(int width, int height, std::array<unsigned char, 4> rgba) {
    std::vector<unsigned char> pixels;
    for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), rgba.begin(), rgba.end());
    std::vector<unsigned char> png;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* out = static_cast<std::vector<unsigned char>*>(context);
            auto* bytes = static_cast<unsigned char*>(data);
            out->insert(out->end(), bytes, bytes + size);
        },
        &png, width, height, 4, pixels.data(), width * 4);
    return png;
}

inline hgeQuad makeQuad(float x, float y, float w, float h, DWORD color, HTEXTURE tex, int blend) {
    hgeQuad q{};
    const float xs[4] = {x, x + w, x + w, x};
    const float ys[4] = {y, y, y + h, y + h};
    const float us[4] = {0, 1, 1, 0};
    const float vs[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) q.v[i] = hgeVertex{xs[i], ys[i], 0.5f, color, us[i], vs[i]};
    q.tex = tex;
    q.blend = blend;
    return q;
}

// One engine on the window back-end, opened at a small logical size.
class WindowEngine {
public:
    explicit WindowEngine(int width = 320, int height = 240, bool windowed = true,
                          bool sound = false) {
        hgetest::selectBackend(hgetest::Backend::Window);
        mHge = hgeCreate(HGE_VERSION);
        sHge = mHge;
        mHge->System_SetState(HGE_WINDOWED, windowed);
        mHge->System_SetState(HGE_SCREENWIDTH, width);
        mHge->System_SetState(HGE_SCREENHEIGHT, height);
        mHge->System_SetState(HGE_USESOUND, sound);
        mHge->System_SetState(HGE_TITLE, "window test");
        mHge->System_SetState(HGE_FRAMEFUNC, &WindowEngine::frameFunc);
        mHge->System_SetState(HGE_RENDERFUNC, &WindowEngine::renderFunc);
        mOpen = initiate();
    }
    ~WindowEngine() {
        mHge->System_Shutdown();
        mHge->Release();
        hgetest::selectBackend(hgetest::Backend::Default);
    }

    bool open() const { return mOpen; }

    // Under a full test run many windows open at once and the virtual X
    // server can turn a connection away; SDL then finds no display. That is
    // the machine's load, not the engine: ask again a few times.
    bool initiate() {
        for (int attempt = 0;; ++attempt) {
            if (mHge->System_Initiate()) return true;
            const std::string error = mHge->System_GetErrorMessage();
            const bool displayRefused = error.rfind("No display was found", 0) == 0 ||
                                        error.rfind("Can't start SDL video", 0) == 0;
            if (!displayRefused || attempt == 9 || !std::getenv("DISPLAY")) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
    }
    const char* error() { return mHge->System_GetErrorMessage(); }
    HGE* hge() { return mHge; }

    // Runs the frames; the frame function runs before each scene is drawn.
    // The last frame is written to pngPath (before the buffers are swapped).
    bool run(int frames, std::function<void(HGE*)> draw, const std::string& pngPath,
             std::function<void(HGE*)> frame = {}) {
        sDraw = std::move(draw);
        sFrame = std::move(frame);
        sPngPath = pngPath;
        sFramesLeft = frames;
        sSnapshotWritten = false;
        hgetest::setFrameLimit(frames);
        mHge->System_Start();
        sDraw = {};
        sFrame = {};
        return sSnapshotWritten;
    }

    bool render(std::function<void(HGE*)> draw, Picture& picture, const std::string& name) {
        std::string path = tempPath(name);
        if (!run(1, std::move(draw), path)) return false;
        bool loaded = loadPicture(path, picture);
        std::remove(path.c_str());
        return loaded;
    }

private:
    static bool frameFunc() {
        if (sFrame) sFrame(sHge);
        return false;
    }
    static bool renderFunc() {
        sHge->Gfx_BeginScene();
        if (sDraw) sDraw(sHge);
        sHge->Gfx_EndScene();
        if (--sFramesLeft == 0 && !sPngPath.empty()) sSnapshotWritten = hgetest::snapshot(sPngPath);
        return false;
    }
    HGE* mHge = nullptr;
    bool mOpen = false;
    // The callbacks have no context: the one engine of the process.
    static inline HGE* sHge = nullptr;
    static inline std::function<void(HGE*)> sDraw;
    static inline std::function<void(HGE*)> sFrame;
    static inline std::string sPngPath;
    static inline int sFramesLeft = 0;
    static inline bool sSnapshotWritten = false;
};

inline testing::AssertionResult colourNear(const Picture& picture, int x, int y,
                                           std::array<int, 3> expected, int tolerance = 3) {
    std::array<int, 3> got = picture.at(x, y);
    for (int c = 0; c < 3; ++c) {
        if (std::abs(got[c] - expected[c]) > tolerance) {
            return testing::AssertionFailure()
                   << "pixel (" << x << "," << y << ") is " << got[0] << "," << got[1] << ","
                   << got[2] << ", expected " << expected[0] << "," << expected[1] << ","
                   << expected[2];
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace windowtest
