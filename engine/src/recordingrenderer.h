// The headless renderer: keeps every draw call of the frame (with the clip
// rectangle in force) for tests to read, and the decoded textures, so the
// frame can be rasterised in software for a snapshot.
// A frame is kept as the window back-end's batches are: the vertices in one
// flat array, and a run record per batch (kind, texture, blend, clip). The
// calls one by one are built from them only when a test asks, so that
// drawing costs about what filling a vertex buffer costs.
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

    void createTexture(HTEXTURE tex, Image&& image) override;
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

    const std::vector<hgetest::DrawCall>& calls() const;
    // Kept or not.
    std::size_t callCount() const { return mCallCount; }
    const Image* texture(HTEXTURE tex) const;

private:
    // Consecutive calls of one kind, texture, blend and clip.
    struct Run {
        hgetest::DrawCall::Kind kind;
        HTEXTURE tex;
        int blend;
        ClipRect clip;
        std::size_t firstVertex;
        std::size_t count;
    };

    // Appends `count` calls of `perCall` vertices each.
    void record(hgetest::DrawCall::Kind kind, HTEXTURE tex, int blend, const hgeVertex* vertices, int count,
                int perCall);

    int mWidth = 800, mHeight = 600;
    std::vector<hgeVertex> mVertices;
    std::vector<Run> mRuns;
    // Calls made since the scene began, and those of them kept.
    std::size_t mCallCount = 0;
    std::size_t mKeptCount = 0;
    // The calls one by one, built on demand and kept until the next change.
    mutable std::vector<hgetest::DrawCall> mCalls;
    mutable bool mCallsBuilt = true;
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
