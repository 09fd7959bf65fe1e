// How much the per-quad path costs against the best this renderer can do.
// Thousands of textured, tinted, rotated quads in the four blend modes the
// game uses are drawn three ways, one after the other in one window:
//   sorted    - one Gfx_RenderQuad each, ordered by texture and blend mode
//               (as the game mostly draws)
//   unsorted  - one Gfx_RenderQuad each, in random order (a batch break at
//               nearly every quad)
//   arrays    - one prebuilt vertex array per texture and blend mode, one
//               Gfx_RenderQuads call each (the limit)
// then the headless back-end's recording cost per quad is measured.
//
// bench_quads [--quads N] [--frames N]
#include <hge.h>
#include <hgetest.h>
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
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kTextures = 4;
constexpr int kBlends[] = {BLEND_COLORMUL | BLEND_ALPHAADD, BLEND_DEFAULT, BLEND_DEFAULT_Z,
                           BLEND_COLORADD | BLEND_ALPHABLEND | BLEND_ZWRITE};
constexpr int kBlendCount = int(std::size(kBlends));

HGE* gHge = nullptr;
std::function<void()> gRender;
int gFrame = 0;

bool frameFunc() { return false; }

bool renderFunc() {
    gRender();
    ++gFrame;
    return false;
}

std::vector<unsigned char> texturePng(int size, int variant) {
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
    std::vector<unsigned char> png;
    stbi_write_png_to_func(
        [](void* context, void* data, int length) {
            auto* out = static_cast<std::vector<unsigned char>*>(context);
            out->insert(out->end(), static_cast<unsigned char*>(data),
                        static_cast<unsigned char*>(data) + length);
        },
        &png, size, size, 4, pixels.data(), size * 4);
    return png;
}

// The quads of one frame, textures given as indexes into the loaded ones.
std::vector<hgeQuad> makeQuads(int count, const HTEXTURE* textures) {
    std::mt19937 random(12345);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<hgeQuad> quads(count);
    for (hgeQuad& q : quads) {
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
        q.tex = textures[int(unit(random) * kTextures) % kTextures];
        q.blend = kBlends[int(unit(random) * kBlendCount) % kBlendCount];
    }
    return quads;
}

struct Timing {
    double frameMs = 0;   // whole frames, swap included
    double submitMs = 0;  // from Gfx_BeginScene to the end of Gfx_EndScene
    double cpuMs = 0;     // processor time of all threads (the software GL's too)
};

// Wall time moves with whatever else the machine runs; the processor time
// the process spent tells the work apart from the waiting.
double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

Timing runFrames(int frames, const std::function<void()>& draw) {
    double submitted = 0;
    gRender = [&] {
        auto start = Clock::now();
        gHge->Gfx_BeginScene();
        gHge->Gfx_Clear(ARGB(255, 0, 0, 0));
        draw();
        gHge->Gfx_EndScene();
        submitted += std::chrono::duration<double>(Clock::now() - start).count();
    };
    // A few frames first, so that caches and the driver settle.
    hgetest::setFrameLimit(5);
    gHge->System_Start();
    submitted = 0;
    hgetest::setFrameLimit(frames);
    auto start = Clock::now();
    double cpuStart = cpuSeconds();
    gHge->System_Start();
    double cpu = cpuSeconds() - cpuStart;
    double total = std::chrono::duration<double>(Clock::now() - start).count();
    return {total * 1000 / frames, submitted * 1000 / frames, cpu * 1000 / frames};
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
        return false;
    }
    return true;
}

void closeEngine() {
    gHge->System_Shutdown();
    gHge->Release();
    gHge = nullptr;
}

void loadTextures(HTEXTURE* textures) {
    for (int i = 0; i < kTextures; ++i) {
        std::vector<unsigned char> png = texturePng(32, i);
        textures[i] = gHge->Texture_Load(reinterpret_cast<const char*>(png.data()), DWORD(png.size()));
    }
}

// How often the texture, or the texture or blend mode, changes from one
// quad to the next (the renderer ends a batch at most at each).
int changes(const std::vector<hgeQuad>& quads, bool blendToo) {
    int count = 0;
    for (size_t i = 1; i < quads.size(); ++i) {
        count += quads[i].tex != quads[i - 1].tex ||
                 (blendToo && quads[i].blend != quads[i - 1].blend);
    }
    return count;
}

void report(const char* name, const Timing& t, int textureChanges, int stateChanges) {
    std::printf("%-10s %8.3f ms/frame %7.1f fps   submit %7.3f ms   cpu %8.3f ms   "
                "changes: texture %d, texture or blend %d\n",
                name, t.frameMs, 1000.0 / t.frameMs, t.submitMs, t.cpuMs, textureChanges,
                stateChanges);
}

}  // namespace

int main(int argc, char** argv) {
    int quadCount = 5000;
    int frames = 200;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--quads") == 0) quadCount = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(1, std::atoi(argv[i + 1]));
    }

    if (!openEngine(hgetest::Backend::Window)) return 1;
    HTEXTURE textures[kTextures];
    loadTextures(textures);
    std::vector<hgeQuad> unsorted = makeQuads(quadCount, textures);
    std::vector<hgeQuad> sorted = unsorted;
    std::stable_sort(sorted.begin(), sorted.end(), [](const hgeQuad& a, const hgeQuad& b) {
        return a.tex != b.tex ? a.tex < b.tex : a.blend < b.blend;
    });
    // One vertex array per texture and blend mode, in the sorted order.
    struct Group {
        HTEXTURE tex;
        int blend;
        std::vector<hgeVertex> vertices;
    };
    std::vector<Group> groups;
    for (const hgeQuad& q : sorted) {
        if (groups.empty() || groups.back().tex != q.tex || groups.back().blend != q.blend)
            groups.push_back({q.tex, q.blend, {}});
        groups.back().vertices.insert(groups.back().vertices.end(), q.v, q.v + 4);
    }

    std::printf("%d quads at %dx%d, %d frames a run\n", quadCount, kScreenWidth, kScreenHeight,
                frames);
    Timing arrays = runFrames(frames, [&] {
        for (const Group& g : groups)
            gHge->Gfx_RenderQuads(g.vertices.data(), int(g.vertices.size() / 4), g.tex, g.blend);
    });
    Timing bySorted = runFrames(frames, [&] {
        for (const hgeQuad& q : sorted) gHge->Gfx_RenderQuad(&q);
    });
    Timing byUnsorted = runFrames(std::max(1, frames / 4), [&] {
        for (const hgeQuad& q : unsorted) gHge->Gfx_RenderQuad(&q);
    });
    report("arrays", arrays, changes(sorted, false), int(groups.size()) - 1);
    report("sorted", bySorted, changes(sorted, false), changes(sorted, true));
    report("unsorted", byUnsorted, changes(unsorted, false), changes(unsorted, true));
    std::printf("sorted / arrays:   %.3f (frame)  %.3f (submit)\n", bySorted.frameMs / arrays.frameMs,
                bySorted.submitMs / arrays.submitMs);
    std::printf("unsorted / arrays: %.3f (frame)  %.3f (submit)\n",
                byUnsorted.frameMs / arrays.frameMs, byUnsorted.submitMs / arrays.submitMs);
    closeEngine();

    // The headless recorder: what a test run pays per quad.
    if (!openEngine(hgetest::Backend::Headless)) return 1;
    loadTextures(textures);
    std::vector<hgeQuad> recorded = makeQuads(quadCount, textures);
    Timing headless = runFrames(std::max(1, frames / 4), [&] {
        for (const hgeQuad& q : recorded) gHge->Gfx_RenderQuad(&q);
    });
    std::printf("headless recording: %.1f ns/quad\n", headless.submitMs * 1e6 / quadCount);
    closeEngine();
    return 0;
}
