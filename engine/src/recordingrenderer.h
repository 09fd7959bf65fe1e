// The headless renderer: keeps every draw call of the frame (with the clip
// rectangle in force) for tests to read, and the decoded textures, so the
// frame can be rasterised in software for a snapshot.
#pragma once

#include "hgetest.h"
#include "renderer.h"

#include <unordered_map>
#include <vector>

namespace hgeimpl {

class RecordingRenderer final : public Renderer {
public:
    RecordingRenderer();

    void setScreenSize(int width, int height);

    void createTexture(HTEXTURE tex, const Image& image) override;
    void freeTexture(HTEXTURE tex) override;
    void beginScene() override;
    void clear(DWORD color) override;
    void drawQuads(const hgeVertex* vertices, int count, HTEXTURE tex, int blend) override;
    void drawTriples(const hgeVertex* vertices, int count, HTEXTURE tex, int blend) override;
    void drawLine(const hgeVertex& a, const hgeVertex& b) override;
    void drawLines(const hgeVertex* vertices, int count) override;
    void setClip(const ClipRect& clip) override;
    void endScene() override {}
    bool snapshot(const std::string& pngPath) override;
    void setKeepingFrame(bool keep) override { mKeeping = keep; }

    const std::vector<hgetest::DrawCall>& calls() const { return mCalls; }
    const Image* texture(HTEXTURE tex) const;

private:
    hgetest::DrawCall& record(hgetest::DrawCall::Kind kind, HTEXTURE tex, int blend);
    // A call of that kind with the current clip; no vertices yet.
    hgetest::DrawCall prototype(hgetest::DrawCall::Kind kind, HTEXTURE tex, int blend) const;

    int mWidth = 800, mHeight = 600;
    std::vector<hgetest::DrawCall> mCalls;
    std::unordered_map<HTEXTURE, Image> mTextures;
    ClipRect mClip;
    // The frame starts from the colour of its last clear (black before one).
    DWORD mClearColor = 0xFF000000;
    size_t mClearedAt = 0;
    // Off while a scripted run draws frames no snapshot will show: recording
    // every call of a long mission costs more than playing it.
    bool mKeeping = true;
};

}  // namespace hgeimpl
