/*
 * Stores a scene as flat vertices plus runs, and expands them back into single draw calls on
 * request. Each draw method goes through record(), which extends the last run or opens a new one.
 * calls() builds the list lazily, and snapshot() replays it through a SoftRenderer with the stored
 * textures. beginScene() resets the frame, the clip included, but leaves the textures and the
 * screen size alone.
 */
#include "recordingrenderer.h"

#include "softrenderer.h"

#include <stb_image_write.h>

#include <algorithm>

namespace hgeimpl {

namespace {
// Must agree with the perCall values the draw methods pass to record(), because calls() steps
// through the vertices by it.
std::size_t verticesPerCall(hgetest::DrawCall::Kind kind) {
    switch (kind) {
    case hgetest::DrawCall::Quad: return 4;
    case hgetest::DrawCall::Triple: return 3;
    case hgetest::DrawCall::Line: return 2;
    }
    return 4;
}
}  // namespace

RecordingRenderer::RecordingRenderer() {
    // A busy frame of the game is a few thousand quads.
    mVertices.reserve(4 * 4096);
    mRuns.reserve(1024);
}

void RecordingRenderer::setScreenSize(int width, int height) {
    mWidth = width;
    mHeight = height;
}

void RecordingRenderer::createTexture(HTEXTURE tex, Image&& image) { mTextures[tex] = std::move(image); }

void RecordingRenderer::freeTexture(HTEXTURE tex) { mTextures.erase(tex); }

void RecordingRenderer::beginScene() {
    mVertices.clear();
    mRuns.clear();
    mCallCount = 0;
    mKeptCount = 0;
    mCalls.clear();
    // The empty list is already right for an empty scene.
    mCallsBuilt = true;
    mClip = ClipRect();
    mClearColor = 0xFF000000;
    mClearedAt = 0;
}

void RecordingRenderer::clear(DWORD color) {
    mClearColor = color;
    // An index into the kept calls, not into mCallCount: a clear after 10 kept calls makes
    // snapshot() start at call 10.
    mClearedAt = mKeptCount;
}

void RecordingRenderer::record(hgetest::DrawCall::Kind kind, HTEXTURE tex, int blend, const hgeVertex* vertices,
                               int count, int perCall) {
    if (count <= 0) return;
    // Counted before the mKeeping test, so callCount() includes dropped calls.
    mCallCount += std::size_t(count);
    if (!mKeeping) return;
    // A batch is one run of calls: particle systems send hundreds of quads
    // at a time, the starfield hundreds of lines.
    Run* run = mRuns.empty() ? nullptr : &mRuns.back();
    // Only the last run is compared, which preserves drawing order: textures A, B, A give three
    // runs. Two quads followed by three lines give runs starting at vertices 0 and 8, with 14
    // vertices in all.
    if (!run || run->kind != kind || run->tex != tex || run->blend != blend || run->clip != mClip)
        run = &mRuns.emplace_back(Run{kind, tex, blend, mClip, mVertices.size(), 0});
    mVertices.insert(mVertices.end(), vertices, vertices + std::size_t(count) * std::size_t(perCall));
    run->count += std::size_t(count);
    mKeptCount += std::size_t(count);
    mCallsBuilt = false;
}

void RecordingRenderer::drawQuads(const hgeVertex* vertices, int count, HTEXTURE tex, int blend) {
    record(hgetest::DrawCall::Quad, tex, blend, vertices, count, 4);
}

void RecordingRenderer::drawTriples(const hgeVertex* vertices, int count, HTEXTURE tex, int blend) {
    record(hgetest::DrawCall::Triple, tex, blend, vertices, count, 3);
}

void RecordingRenderer::drawLine(const hgeVertex& a, const hgeVertex& b) {
    const hgeVertex line[2] = {a, b};
    // The same texture and blend as in drawLines(), so single lines and batches can share a run.
    record(hgetest::DrawCall::Line, 0, BLEND_DEFAULT, line, 1, 2);
}

void RecordingRenderer::drawLines(const hgeVertex* vertices, int count) {
    record(hgetest::DrawCall::Line, 0, BLEND_DEFAULT, vertices, count, 2);
}

const std::vector<hgetest::DrawCall>& RecordingRenderer::calls() const {
    if (mCallsBuilt) return mCalls;
    // Rebuilt in place, so a reference returned earlier sees the new contents, and pointers to its
    // elements do not survive.
    mCalls.clear();
    mCalls.reserve(mKeptCount);
    for (const Run& run : mRuns) {
        hgetest::DrawCall call;
        call.kind = run.kind;
        call.tex = run.tex;
        call.blend = run.blend;
        call.clipped = run.clip.enabled;
        call.clipX = run.clip.x;
        call.clipY = run.clip.y;
        call.clipW = run.clip.w;
        call.clipH = run.clip.h;
        const std::size_t perCall = verticesPerCall(run.kind);
        const hgeVertex* v = mVertices.data() + run.firstVertex;
        for (std::size_t i = 0; i < run.count; ++i, v += perCall) {
            std::copy_n(v, perCall, call.v);
            mCalls.push_back(call);
        }
    }
    mCallsBuilt = true;
    return mCalls;
}

void RecordingRenderer::setClip(const ClipRect& clip) { mClip = clip; }

bool RecordingRenderer::snapshot(const std::string& pngPath) {
    if (mWidth <= 0 || mHeight <= 0) return false;
    SoftRenderer soft(mWidth, mHeight, mTextures);
    soft.clear(mClearColor);
    // Calls made before the last clear are painted over by it.
    const std::vector<hgetest::DrawCall>& all = calls();
    for (size_t i = mClearedAt; i < all.size(); ++i) soft.draw(all[i]);
    // Three bytes per pixel with no row padding: a width of 800 gives a stride of 2400.
    return stbi_write_png(pngPath.c_str(), mWidth, mHeight, 3, soft.pixels().data(), mWidth * 3) != 0;
}

// The pointer holds until that texture is freed or replaced; adding others does not move it.
const Image* RecordingRenderer::texture(HTEXTURE tex) const {
    auto found = mTextures.find(tex);
    return found == mTextures.end() ? nullptr : &found->second;
}

}  // namespace hgeimpl
