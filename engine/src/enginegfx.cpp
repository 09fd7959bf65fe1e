// Drawing and textures of the engine.
#include "engine.h"
#include "parallel.h"
#include "parallel.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <vector>
#include <new>
#include <vector>

namespace hgeimpl {

// Fails with false before initialisation, for a non-zero target, or when a scene is already open;
// the last two also record an error. A true result must be paired with Gfx_EndScene, since
// mInScene blocks the next begin until then.
bool Engine::Gfx_BeginScene(HTARGET target) {
    if (!mInitiated) return false;
    if (target) {
        setError("Gfx_BeginScene: render targets are not supported");
        return false;
    }
    if (mInScene) {
        setError("Gfx_BeginScene: the scene is already being rendered");
        return false;
    }
    renderer().beginScene();
    // A default ClipRect drops the clipping left over from the previous scene, so callers set
    // theirs again after each begin.
    renderer().setClip(ClipRect());
    mInScene = true;
    return true;
}

// Does nothing without an open scene. Snapshots are taken last, once the renderer has finished the
// scene.
void Engine::Gfx_EndScene() {
    if (!mInScene) return;
    renderer().endScene();
    mInScene = false;
    mSceneEnded = true;
    takeSnapshots();
}

void Engine::Gfx_Clear(DWORD color) {
    if (mInitiated) renderer().clear(color);
}

void Engine::Gfx_RenderLine(float x1, float y1, float x2, float y2, DWORD color, float z) {
    if (!mInitiated) return;
    hgeVertex a{x1, y1, z, color, 0, 0};
    hgeVertex b{x2, y2, z, color, 0, 0};
    renderer().drawLine(a, b);
}

void Engine::Gfx_RenderTriple(const hgeTriple* triple) {
    if (mInitiated && triple) renderer().drawTriples(triple->v, 1, triple->tex, triple->blend);
}

void Engine::Gfx_RenderQuad(const hgeQuad* quad) {
    if (mInitiated && quad) renderer().drawQuads(quad->v, 1, quad->tex, quad->blend);
}

void Engine::Gfx_RenderQuads(const hgeVertex* vertices, int quads, HTEXTURE tex, int blend) {
    if (mInitiated && vertices && quads > 0) renderer().drawQuads(vertices, quads, tex, blend);
}

void Engine::Gfx_RenderLines(const hgeVertex* vertices, int lines) {
    if (mInitiated && vertices && lines > 0) renderer().drawLines(vertices, lines);
}

// A zero width or height keeps the default ClipRect instead of an empty one. Otherwise the edges
// are cut to the screen: x = -10, w = 50 gives x0 = 0, x1 = 40 and a width of 40.
void Engine::Gfx_SetClipping(int x, int y, int w, int h) {
    if (!mInitiated) return;
    ClipRect clip;
    if (w != 0 && h != 0) {
        // Kept within the screen; a rectangle off the screen clips everything.
        long long x0 = std::max<long long>(x, 0), y0 = std::max<long long>(y, 0);
        // Widened before adding, as x + w could overflow an int.
        long long x1 = std::min<long long>(static_cast<long long>(x) + w, mScreenWidth);
        long long y1 = std::min<long long>(static_cast<long long>(y) + h, mScreenHeight);
        clip.enabled = true;
        clip.x = static_cast<int>(std::min<long long>(x0, mScreenWidth));
        clip.y = static_cast<int>(std::min<long long>(y0, mScreenHeight));
        // Negative spans become 0. On an 800-wide screen, x = 900, w = 50 gives x0 = 900 and x1 =
        // 800, so clip.x is 800 and the width 0.
        clip.w = static_cast<int>(std::max<long long>(x1 - x0, 0));
        clip.h = static_cast<int>(std::max<long long>(y1 - y0, 0));
    }
    renderer().setClip(clip);
}

// Goes through the list path with one item; the handle stays 0 if loading fails.
HTEXTURE Engine::Texture_Load(const char* filename, DWORD size) {
    HTEXTURE tex = 0;
    const hgeLoadItem item{filename, size};
    Texture_LoadList(&item, 1, &tex);
    return tex;
}

void Engine::Texture_LoadList(const hgeLoadItem* items, int count, HTEXTURE* textures) {
    if (!items || !textures || count <= 0) return;
    // The files are read here; the workers decode, each into its own slot,
    // and this thread makes the textures meanwhile, in the list's order, with
    // the handles and errors that loading the files one by one gives.
    struct Slot {
        ItemBytes bytes;
        Image image;
        bool decoded = false;
    };
    // Sized once up front, so the slots stay put while workers hold references to them.
    std::vector<Slot> slots(static_cast<size_t>(count));
    std::vector<double> costs(slots.size(), 0.0);
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i].bytes = readItem(items[i]);
        int width = 0, height = 0;
        const bool image = TextureStore::probe(slots[i].bytes.data, slots[i].bytes.size, width, height);
        // Multiplied as size_t to avoid int overflow; an unrecognised image counts as 0 pixels,
        // leaving its byte size to set the cost.
        const size_t pixels = image ? size_t(width) * size_t(height) : 0;
        costs[i] = TextureStore::decodeCost(pixels, slots[i].bytes.size);
    }
    // Runs on workers, so it touches only its own slot and no engine state.
    const auto decode = [&slots](size_t i) {
        Slot& slot = slots[i];
        try {
            slot.decoded = TextureStore::decode(slot.bytes.data, slot.bytes.size, slot.image);
        } catch (const std::bad_alloc&) {
            // Running out of memory fails this image alone, and is then reported like any other
            // undecodable one.
            slot.decoded = false;
        }
        // Frees a file's bytes right after decoding, whether or not it worked.
        slot.bytes = ItemBytes();
    };
    const auto make = [&](size_t i) {
        // Set first, so each early return below leaves a 0 handle. A null filename sets no error.
        textures[i] = 0;
        const hgeLoadItem& item = items[i];
        if (!item.filename) return;
        if (!slots[i].decoded) {
            // Quietly: the caller reports what it could not load.
            mError = item.size == 0 ? std::string("Texture_Load: can't load ") + item.filename
                                    : std::string("Texture_Load: the image does not decode");
            return;
        }
        Image& image = slots[i].image;
        const HTEXTURE tex = mTextures.add(image.width, image.height);
        // Before initialisation the pixels wait in the store under the same handle.
        if (mInitiated)
            renderer().createTexture(tex, std::move(image));
        else
            mTextures.keepPending(tex, std::move(image));
        // Gone as soon as the renderer has it: a long list holds no more
        // decoded pixels than it must.
        image = Image();
        textures[i] = tex;
    };
    forEachInOrder(costs, decode, make);
}

void Engine::Texture_Free(HTEXTURE tex) {
    // The handle leaves the store first; the renderer is told only if the store removed it and the
    // engine is initiated.
    if (mTextures.remove(tex) && mInitiated) renderer().freeTexture(tex);
}

}  // namespace hgeimpl
