// Our drawing path against SDL2's own batched renderer, the anchor: the
// same thousands of textured, tinted, rotated quads (three textures, the
// four blend modes the game uses) are drawn in a window of each, in three
// orders:
//   sorted       - one quad per call, ordered by texture and blend mode (as
//                  the game mostly draws)
//   interleaved  - one quad per call in random order (a texture change at
//                  nearly every quad)
//   batched      - one prebuilt vertex array per texture and blend mode
// Ours is Gfx_RenderQuad / Gfx_RenderQuads; SDL's is SDL_RenderGeometry on
// SDL_Renderer's OpenGL driver with batching on and no vsync. Each round
// runs ours and then SDL's, one window after the other; printed per order
// are both frame times and our frame time over SDL's, the minimum and the
// median over the rounds (and the median of the same ratio of processor
// time, steadier on a busy machine). The same runs again in a child process with
// Mesa's software rasteriser single-threaded (LP_NUM_THREADS=0). Last, the
// headless back-end's recording cost per quad.
//
// Needs a display (Xvfb will do). SDL cannot draw SDL's colour-add blend:
// those quads are drawn by it with plain alpha blending (the same work).
//
// bench_quads [--quads N] [--frames N] [--rounds N]
#include "benchrun.h"

#include <hge.h>
#include <hgetest.h>
#include <SDL2/SDL.h>
#include <stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <time.h>
#include <unistd.h>
#include <sys/wait.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kTextures = 3;
constexpr int kTextureSize = 32;
constexpr int kBlends[] = {BLEND_COLORMUL | BLEND_ALPHAADD, BLEND_DEFAULT, BLEND_DEFAULT_Z,
                           BLEND_COLORADD | BLEND_ALPHABLEND | BLEND_ZWRITE};
constexpr int kBlendCount = int(std::size(kBlends));

enum Order { kSorted, kInterleaved, kBatched, kOrders };
const char* const kOrderNames[kOrders] = {"sorted", "interleaved", "batched"};

struct Settings {
    int quads = bench::count(5000, 200);
    int frames = bench::count(100);
    int rounds = bench::count(5, 1);
};

// ------------------------------------------------------------ the scene

std::vector<unsigned char> texturePixels(int variant) {
    const int size = kTextureSize;
    std::vector<unsigned char> pixels;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float dx = x - size / 2.0f, dy = y - size / 2.0f;
            float fade = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy) / (size / 2.0f));
            pixels.push_back(static_cast<unsigned char>(variant * 60 + x * 4));
            pixels.push_back(static_cast<unsigned char>(255 - y * 4));
            pixels.push_back(static_cast<unsigned char>(128 + variant * 30));
            pixels.push_back(static_cast<unsigned char>(fade * 255));
        }
    }
    return pixels;
}

std::vector<unsigned char> texturePng(int variant) {
    std::vector<unsigned char> pixels = texturePixels(variant);
    std::vector<unsigned char> png;
    stbi_write_png_to_func(
        [](void* context, void* data, int length) {
            auto* out = static_cast<std::vector<unsigned char>*>(context);
            out->insert(out->end(), static_cast<unsigned char*>(data),
                        static_cast<unsigned char*>(data) + length);
        },
        &png, kTextureSize, kTextureSize, 4, pixels.data(), kTextureSize * 4);
    return png;
}

// One quad of the scene; the texture is an index into the loaded ones.
struct Quad {
    hgeVertex v[4];
    int texture;
    int blend;
};

std::vector<Quad> makeQuads(int count) {
    std::mt19937 random(12345);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<Quad> quads(count);
    for (Quad& q : quads) {
        float cx = unit(random) * kScreenWidth, cy = unit(random) * kScreenHeight;
        float half = 8 + unit(random) * 16;
        float angle = unit(random) * 6.2832f;
        float c = std::cos(angle) * half, s = std::sin(angle) * half;
        const float corner[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        DWORD color = ARGB(160 + int(unit(random) * 95), int(unit(random) * 255),
                           int(unit(random) * 255), int(unit(random) * 255));
        for (int k = 0; k < 4; ++k) {
            float x = corner[k][0], y = corner[k][1];
            q.v[k] = hgeVertex{cx + x * c - y * s, cy + x * s + y * c, 0.5f, color,
                               (x + 1) / 2, (y + 1) / 2};
        }
        q.texture = int(unit(random) * kTextures) % kTextures;
        q.blend = kBlends[int(unit(random) * kBlendCount) % kBlendCount];
    }
    return quads;
}

// The quads in the three orders, and the runs of equal texture and blend
// mode of the sorted order (the batched arrays).
struct Scene {
    std::vector<Quad> sorted;
    std::vector<Quad> interleaved;
    struct Run {
        int texture;
        int blend;
        int first;
        int count;
    };
    std::vector<Run> runs;
};

Scene makeScene(int count) {
    Scene scene;
    scene.interleaved = makeQuads(count);
    scene.sorted = scene.interleaved;
    std::stable_sort(scene.sorted.begin(), scene.sorted.end(), [](const Quad& a, const Quad& b) {
        return a.texture != b.texture ? a.texture < b.texture : a.blend < b.blend;
    });
    for (int i = 0; i < count; ++i) {
        const Quad& q = scene.sorted[i];
        if (scene.runs.empty() || scene.runs.back().texture != q.texture ||
            scene.runs.back().blend != q.blend)
            scene.runs.push_back({q.texture, q.blend, i, 0});
        ++scene.runs.back().count;
    }
    return scene;
}

int textureChanges(const std::vector<Quad>& quads) {
    int count = 0;
    for (size_t i = 1; i < quads.size(); ++i) count += quads[i].texture != quads[i - 1].texture;
    return count;
}

// ------------------------------------------------------------ timing

// Wall time moves with whatever else the machine runs; the processor time
// the process spent tells the work apart from the waiting.
double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

struct Timing {
    double frameMs = 0;  // whole frames, swap included
    double cpuMs = 0;    // processor time of all threads (the software GL's too)
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// ------------------------------------------------------------ ours

HGE* gHge = nullptr;
std::function<void()> gDraw;

bool frameFunc() { return false; }

bool renderFunc() {
    gHge->Gfx_BeginScene();
    gHge->Gfx_Clear(ARGB(255, 0, 0, 0));
    gDraw();
    gHge->Gfx_EndScene();
    return false;
}

bool openEngine(hgetest::Backend backend) {
    hgetest::selectBackend(backend);
    gHge = hgeCreate(HGE_VERSION);
    gHge->System_SetState(HGE_WINDOWED, true);
    gHge->System_SetState(HGE_SCREENWIDTH, kScreenWidth);
    gHge->System_SetState(HGE_SCREENHEIGHT, kScreenHeight);
    gHge->System_SetState(HGE_USESOUND, false);
    gHge->System_SetState(HGE_FPS, HGEFPS_UNLIMITED);
    gHge->System_SetState(HGE_TITLE, "bench_quads");
    gHge->System_SetState(HGE_FRAMEFUNC, frameFunc);
    gHge->System_SetState(HGE_RENDERFUNC, renderFunc);
    if (!gHge->System_Initiate()) {
        std::fprintf(stderr, "Can't start the engine: %s\n", gHge->System_GetErrorMessage());
        gHge->Release();
        gHge = nullptr;
        return false;
    }
    return true;
}

void closeEngine() {
    gHge->System_Shutdown();
    gHge->Release();
    gHge = nullptr;
}

Timing runOurFrames(int frames, std::function<void()> draw) {
    gDraw = std::move(draw);
    // A few frames first, so that caches and the driver settle.
    hgetest::setFrameLimit(5);
    gHge->System_Start();
    hgetest::setFrameLimit(frames);
    auto start = Clock::now();
    double cpuStart = cpuSeconds();
    gHge->System_Start();
    double cpu = cpuSeconds() - cpuStart;
    double total = std::chrono::duration<double>(Clock::now() - start).count();
    gDraw = {};
    return {total * 1000 / frames, cpu * 1000 / frames};
}

struct OurQuads {
    std::vector<hgeQuad> sorted, interleaved;
    std::vector<hgeVertex> arrays;  // the sorted vertices, one run after another
};

OurQuads ourQuads(const Scene& scene, const HTEXTURE* textures) {
    OurQuads out;
    auto convert = [&](const std::vector<Quad>& quads, std::vector<hgeQuad>& to) {
        for (const Quad& q : quads) {
            hgeQuad h{};
            std::copy(q.v, q.v + 4, h.v);
            h.tex = textures[q.texture];
            h.blend = q.blend;
            to.push_back(h);
        }
    };
    convert(scene.sorted, out.sorted);
    convert(scene.interleaved, out.interleaved);
    for (const Quad& q : scene.sorted) out.arrays.insert(out.arrays.end(), q.v, q.v + 4);
    return out;
}

bool runOurs(const Scene& scene, int frames, Timing (&timing)[kOrders]) {
    if (!openEngine(hgetest::Backend::Window)) return false;
    HTEXTURE textures[kTextures];
    for (int i = 0; i < kTextures; ++i) {
        std::vector<unsigned char> png = texturePng(i);
        textures[i] = gHge->Texture_Load(reinterpret_cast<const char*>(png.data()), DWORD(png.size()));
    }
    const OurQuads quads = ourQuads(scene, textures);
    timing[kSorted] = runOurFrames(frames, [&] {
        for (const hgeQuad& q : quads.sorted) gHge->Gfx_RenderQuad(&q);
    });
    timing[kInterleaved] = runOurFrames(frames, [&] {
        for (const hgeQuad& q : quads.interleaved) gHge->Gfx_RenderQuad(&q);
    });
    timing[kBatched] = runOurFrames(frames, [&] {
        for (const Scene::Run& run : scene.runs)
            gHge->Gfx_RenderQuads(&quads.arrays[size_t(run.first) * 4], run.count,
                                  textures[run.texture], run.blend);
    });
    closeEngine();
    return true;
}

// ------------------------------------------------------------ SDL's

SDL_BlendMode sdlBlend(int blend) {
    // Colour add has no SDL counterpart; alpha blending costs the same.
    return (blend & BLEND_ALPHABLEND) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD;
}

SDL_Vertex sdlVertex(const hgeVertex& v) {
    SDL_Vertex out{};
    out.position = {v.x, v.y};
    out.color = {Uint8(GETR(v.col)), Uint8(GETG(v.col)), Uint8(GETB(v.col)), Uint8(GETA(v.col))};
    out.tex_coord = {v.tx, v.ty};
    return out;
}

struct SdlQuads {
    std::vector<SDL_Vertex> sorted, interleaved;  // four per quad
    std::vector<int> quadIndices;                 // the six of one quad
    std::vector<int> arrayIndices;                // six per quad, for the runs
};

SdlQuads sdlQuads(const Scene& scene) {
    SdlQuads out;
    for (const Quad& q : scene.sorted)
        for (const hgeVertex& v : q.v) out.sorted.push_back(sdlVertex(v));
    for (const Quad& q : scene.interleaved)
        for (const hgeVertex& v : q.v) out.interleaved.push_back(sdlVertex(v));
    out.quadIndices = {0, 1, 2, 0, 2, 3};
    for (int q = 0; q < int(scene.sorted.size()); ++q)
        for (int i : out.quadIndices) out.arrayIndices.push_back(q * 4 + i);
    return out;
}

bool runSdl(const Scene& scene, int frames, Timing (&timing)[kOrders]) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "Can't start SDL video: %s\n", SDL_GetError());
        return false;
    }
    SDL_Window* window = SDL_CreateWindow("bench_quads (SDL_Renderer)", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, kScreenWidth, kScreenHeight,
                                          SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "Can't make SDL's OpenGL renderer: %s\n", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_Texture* textures[kTextures];
    for (int i = 0; i < kTextures; ++i) {
        std::vector<unsigned char> pixels = texturePixels(i);
        textures[i] = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                        kTextureSize, kTextureSize);
        SDL_UpdateTexture(textures[i], nullptr, pixels.data(), kTextureSize * 4);
        SDL_SetTextureScaleMode(textures[i], SDL_ScaleModeLinear);
    }
    const SdlQuads quads = sdlQuads(scene);

    auto run = [&](const std::function<void()>& draw) {
        auto frame = [&] {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
            }
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            draw();
            SDL_RenderPresent(renderer);
        };
        for (int i = 0; i < 5; ++i) frame();
        auto start = Clock::now();
        double cpuStart = cpuSeconds();
        for (int i = 0; i < frames; ++i) frame();
        double cpu = cpuSeconds() - cpuStart;
        double total = std::chrono::duration<double>(Clock::now() - start).count();
        return Timing{total * 1000 / frames, cpu * 1000 / frames};
    };
    // Blend modes belong to SDL's textures: set before each quad or run.
    auto perQuad = [&](const std::vector<Quad>& order, const std::vector<SDL_Vertex>& vertices) {
        for (size_t q = 0; q < order.size(); ++q) {
            SDL_Texture* texture = textures[order[q].texture];
            SDL_SetTextureBlendMode(texture, sdlBlend(order[q].blend));
            SDL_RenderGeometry(renderer, texture, &vertices[q * 4], 4, quads.quadIndices.data(), 6);
        }
    };
    timing[kSorted] = run([&] { perQuad(scene.sorted, quads.sorted); });
    timing[kInterleaved] = run([&] { perQuad(scene.interleaved, quads.interleaved); });
    timing[kBatched] = run([&] {
        for (const Scene::Run& r : scene.runs) {
            SDL_Texture* texture = textures[r.texture];
            SDL_SetTextureBlendMode(texture, sdlBlend(r.blend));
            // Indices count from the array's start: the run's own vertices.
            SDL_RenderGeometry(renderer, texture, quads.sorted.data(), int(quads.sorted.size()),
                               &quads.arrayIndices[size_t(r.first) * 6], r.count * 6);
        }
    });

    for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

// ------------------------------------------------------------ rounds

int measure(const Settings& settings, const char* label) {
    const Scene scene = makeScene(settings.quads);
    std::printf("%s: %d quads at %dx%d, %d frames a run, %d rounds; texture changes a frame: "
                "sorted %d, interleaved %d, batched %d\n",
                label, settings.quads, kScreenWidth, kScreenHeight, settings.frames, settings.rounds,
                textureChanges(scene.sorted), textureChanges(scene.interleaved),
                kTextures - 1);
    std::vector<double> ours[kOrders], sdl[kOrders], ratio[kOrders], cpuRatio[kOrders];
    for (int round = 0; round < settings.rounds; ++round) {
        Timing our[kOrders], their[kOrders];
        if (!runOurs(scene, settings.frames, our) || !runSdl(scene, settings.frames, their)) return 1;
        for (int o = 0; o < kOrders; ++o) {
            ours[o].push_back(our[o].frameMs);
            sdl[o].push_back(their[o].frameMs);
            ratio[o].push_back(our[o].frameMs / their[o].frameMs);
            cpuRatio[o].push_back(our[o].cpuMs / their[o].cpuMs);
        }
    }
    for (int o = 0; o < kOrders; ++o) {
        std::printf("  %-12s ours %7.3f ms, SDL_Renderer %7.3f ms (medians); ours / SDL: min %.3f, "
                    "median %.3f (processor time: median %.3f)\n",
                    kOrderNames[o], median(ours[o]), median(sdl[o]),
                    *std::min_element(ratio[o].begin(), ratio[o].end()), median(ratio[o]),
                    median(cpuRatio[o]));
    }
    std::fflush(stdout);
    return 0;
}

// The same rounds in a child whose software rasteriser runs on one thread
// (Mesa reads the variable when the driver starts).
int measureSingleThreaded(const char* self, const Settings& settings) {
    const pid_t child = fork();
    if (child == 0) {
        setenv("LP_NUM_THREADS", "0", 1);
        const std::string quads = std::to_string(settings.quads);
        const std::string frames = std::to_string(settings.frames);
        const std::string rounds = std::to_string(settings.rounds);
        execl(self, self, "--single-threaded", "--quads", quads.c_str(), "--frames", frames.c_str(),
              "--rounds", rounds.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

int measureHeadless(const Settings& settings) {
    if (!openEngine(hgetest::Backend::Headless)) return 1;
    HTEXTURE textures[kTextures];
    for (int i = 0; i < kTextures; ++i) {
        std::vector<unsigned char> png = texturePng(i);
        textures[i] = gHge->Texture_Load(reinterpret_cast<const char*>(png.data()), DWORD(png.size()));
    }
    const OurQuads quads = ourQuads(makeScene(settings.quads), textures);
    double submitted = 0;
    const int frames = std::max(1, settings.frames / 4);
    Timing timing = runOurFrames(frames, [&] {
        auto start = Clock::now();
        for (const hgeQuad& q : quads.interleaved) gHge->Gfx_RenderQuad(&q);
        submitted += std::chrono::duration<double>(Clock::now() - start).count();
    });
    (void)timing;
    // The settling frames counted too.
    std::printf("headless recording: %.1f ns/quad\n", submitted * 1e9 / ((frames + 5) * double(settings.quads)));
    closeEngine();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    bool singleThreaded = false;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--single-threaded") == 0) {
            singleThreaded = true;
        } else if (std::strcmp(argv[i], "--quads") == 0 && hasValue) {
            settings.quads = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--frames") == 0 && hasValue) {
            settings.frames = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--rounds") == 0 && hasValue) {
            settings.rounds = std::max(1, std::atoi(argv[++i]));
        }
    }
    if (singleThreaded) return measure(settings, "single-threaded (LP_NUM_THREADS=0)");

    const char* threads = std::getenv("LP_NUM_THREADS");
    std::string label = threads ? std::string("LP_NUM_THREADS=") + threads : "default threads";
    if (int failed = measure(settings, label.c_str())) return failed;
    if (int failed = measureSingleThreaded("/proc/self/exe", settings)) return failed;
    return measureHeadless(settings);
}
