#include "explosion/explosion.h"

#include <hge.h>

#include <algorithm>

namespace {

template <class Piece>
void updateAll(std::vector<Piece>& pieces, float dt)
{
    for (Piece& piece : pieces)
        piece.update(dt);
}

template <class Piece>
void renderAll(std::vector<Piece>& pieces)
{
    for (Piece& piece : pieces)
        piece.render();
}

// Processes each piece and drops the finished ones in the same pass (a
// second pass would fetch every piece again); the rest keep their order
// and no array memory is freed.
template <class Piece>
void applyAll(std::vector<Piece>& pieces)
{
    auto kept = pieces.begin();
    for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
        piece->process();
        if (piece->isFinished())
            continue;
        if (kept != piece)
            *kept = std::move(*piece);
        ++kept;
    }
    pieces.erase(kept, pieces.end());
}

// The corners of every explosion's shards and strips, filled and sent a
// batch at a time; it grows to the largest batch once and is then reused.
std::vector<hgeVertex>& cornerScratch()
{
    static std::vector<hgeVertex> corners;
    return corners;
}

// Shards (or strips) in runs of one texture, each run one batch.
template <class Piece>
void renderQuads(HGE* hge, const std::vector<Piece>& pieces)
{
    if (pieces.empty())
        return;
    std::vector<hgeVertex>& corners = cornerScratch();
    if (corners.size() < pieces.size() * 4)
        corners.resize(pieces.size() * 4);
    std::size_t from = 0;
    while (from < pieces.size()) {
        const HTEXTURE texture = pieces[from].getTexture();
        const Debris02::TextureSize size = Debris02::textureSize(hge, texture);
        std::size_t to = from;
        for (; to < pieces.size() && pieces[to].getTexture() == texture; ++to)
            pieces[to].quad(&corners[(to - from) * 4], size);
        hge->Gfx_RenderQuads(corners.data(), static_cast<int>(to - from), texture, BLEND_DEFAULT);
        from = to;
    }
}

}  // namespace

Explosion::Explosion(float x, float y) : mX(x), mY(y), mHge(hgeCreate(HGE_VERSION)) {}

Explosion::~Explosion()
{
    mHge->Release();
}

void Explosion::reserve(std::size_t shards, std::size_t strips)
{
    mShards.reserve(shards);
    mStrips.reserve(strips);
}

std::size_t Explosion::pieceCount() const
{
    return mShards.size() + mSmokes.size() + mWaves.size() + mBlasts.size() + mStrips.size() + mEmitters.size() +
           mFlashes.size() + mEnemyFlashes.size();
}

void Explosion::update(float dt)
{
    updateAll(mShards, dt);
    updateAll(mSmokes, dt);
    updateAll(mWaves, dt);
    updateAll(mBlasts, dt);
    updateAll(mStrips, dt);
    updateAll(mEmitters, dt);
    updateAll(mFlashes, dt);
    updateAll(mEnemyFlashes, dt);
}

void Explosion::render()
{
    renderQuads(mHge, mShards);
    renderAll(mSmokes);
    renderAll(mWaves);
    renderAll(mBlasts);
    renderQuads(mHge, mStrips);
    renderAll(mEmitters);
    renderAll(mFlashes);
    renderAll(mEnemyFlashes);
}

void Explosion::apply()
{
    applyAll(mShards);
    applyAll(mSmokes);
    applyAll(mWaves);
    applyAll(mBlasts);
    applyAll(mStrips);
    applyAll(mEmitters);
    applyAll(mFlashes);
    applyAll(mEnemyFlashes);
}
