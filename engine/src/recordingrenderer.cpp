#include "recordingrenderer.h"

#include "softrenderer.h"

#include <stb_image_write.h>

#include <algorithm>

namespace hgeimpl {

RecordingRenderer::RecordingRenderer() {
    // A busy frame of the game is a few thousand quads.
    mCalls.reserve(4096);
}

void RecordingRenderer::setScreenSize(int width, int height) {
    mWidth = width;
    mHeight = height;
}

void RecordingRenderer::createTexture(HTEXTURE tex, const Image& image) { mTextures[tex] = image; }

void RecordingRenderer::freeTexture(HTEXTURE tex) { mTextures.erase(tex); }

void RecordingRenderer::beginScene() {
    mCalls.clear();
    mClip = ClipRect();
    mClearColor = 0xFF000000;
    mClearedAt = 0;
}

void RecordingRenderer::clear(DWORD color) {
    mClearColor = color;
    mClearedAt = mCalls.size();
}

hgetest::DrawCall& RecordingRenderer::record(hgetest::DrawCall::Kind kind, HTEXTURE tex, int blend) {
    return mCalls.emplace_back(prototype(kind, tex, blend));
}

hgetest::DrawCall RecordingRenderer::prototype(hgetest::DrawCall::Kind kind, HTEXTURE tex, int blend) const {
    hgetest::DrawCall call;
    call.kind = kind;
    call.tex = tex;
    call.blend = blend;
    call.clipped = mClip.enabled;
    call.clipX = mClip.x;
    call.clipY = mClip.y;
    call.clipW = mClip.w;
    call.clipH = mClip.h;
    return call;
}

void RecordingRenderer::drawQuads(const hgeVertex* vertices, int count, HTEXTURE tex, int blend) {
    if (count <= 0 || !mKeeping) return;
    // A batch is recorded as its quads one by one, each call written once:
    // particle systems send hundreds at a time.
    hgetest::DrawCall call = prototype(hgetest::DrawCall::Quad, tex, blend);
    for (int i = 0; i < count; ++i) {
        std::copy_n(vertices + std::size_t(i) * 4, 4, call.v);
        mCalls.push_back(call);
    }
}

void RecordingRenderer::drawTriples(const hgeVertex* vertices, int count, HTEXTURE tex, int blend) {
    if (!mKeeping) return;
    for (int i = 0; i < count; ++i) {
        hgetest::DrawCall& call = record(hgetest::DrawCall::Triple, tex, blend);
        for (int k = 0; k < 3; ++k) call.v[k] = vertices[i * 3 + k];
    }
}

void RecordingRenderer::drawLine(const hgeVertex& a, const hgeVertex& b) {
    if (!mKeeping) return;
    hgetest::DrawCall& call = record(hgetest::DrawCall::Line, 0, BLEND_DEFAULT);
    call.v[0] = a;
    call.v[1] = b;
}

void RecordingRenderer::drawLines(const hgeVertex* vertices, int count) {
    if (count <= 0 || !mKeeping) return;
    // Recorded line by line, as a quad batch is quad by quad.
    hgetest::DrawCall call = prototype(hgetest::DrawCall::Line, 0, BLEND_DEFAULT);
    for (int i = 0; i < count; ++i) {
        call.v[0] = vertices[std::size_t(i) * 2];
        call.v[1] = vertices[std::size_t(i) * 2 + 1];
        mCalls.push_back(call);
    }
}

void RecordingRenderer::setClip(const ClipRect& clip) { mClip = clip; }

bool RecordingRenderer::snapshot(const std::string& pngPath) {
    if (mWidth <= 0 || mHeight <= 0) return false;
    SoftRenderer soft(mWidth, mHeight, mTextures);
    soft.clear(mClearColor);
    // Calls made before the last clear are painted over by it.
    for (size_t i = mClearedAt; i < mCalls.size(); ++i) soft.draw(mCalls[i]);
    return stbi_write_png(pngPath.c_str(), mWidth, mHeight, 3, soft.pixels().data(), mWidth * 3) != 0;
}

const Image* RecordingRenderer::texture(HTEXTURE tex) const {
    auto found = mTextures.find(tex);
    return found == mTextures.end() ? nullptr : &found->second;
}

}  // namespace hgeimpl
