/*
 * Decodes image files into RGBA pixels and hands out the handles by which textures are known. A
 * handle is the entry's position in mEntries plus one, and removal blanks an entry without erasing
 * it, so later handles keep their meaning. An image can wait in its entry until takePending passes
 * it on.
 */
#include "texturestore.h"

#include <stb_image.h>

#include <climits>

namespace hgeimpl {

// The stb_image call takes its length as an int, hence the INT_MAX limit. Asking for 4 channels
// yields RGBA whatever the file stores. On failure the caller's image is left untouched.
bool TextureStore::decode(const void* data, size_t size, Image& image) {
    if (!data || size == 0 || size > INT_MAX) return false;
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(static_cast<const stbi_uc*>(data), static_cast<int>(size),
                                            &width, &height, &channels, 4);
    if (!pixels) return false;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return true;
}

// Reads the dimensions without decoding the pixels.
bool TextureStore::probe(const void* data, size_t size, int& width, int& height) {
    if (!data || size == 0 || size > INT_MAX) return false;
    int channels = 0;
    return stbi_info_from_memory(static_cast<const stbi_uc*>(data), static_cast<int>(size), &width, &height,
                                 &channels) != 0;
}

HTEXTURE TextureStore::add(int width, int height) {
    Entry& entry = mEntries.emplace_back();
    entry.alive = true;
    entry.width = width;
    entry.height = height;
    // The size after insertion is the new handle: the first texture gets 1, and 0 stays free to
    // mean no texture.
    return static_cast<HTEXTURE>(mEntries.size());
}

void TextureStore::keepPending(HTEXTURE tex, Image&& image) {
    // For a dead or unknown handle nothing is moved, and the caller's image stays as it was.
    if (Entry* entry = find(tex)) entry->pending = std::move(image);
}

void TextureStore::takePending(const std::function<void(HTEXTURE, Image&&)>& take) {
    for (size_t i = 0; i < mEntries.size(); ++i) {
        Entry& entry = mEntries[i];
        if (!entry.alive || entry.pending.rgba.empty()) continue;
        take(static_cast<HTEXTURE>(i + 1), std::move(entry.pending));
        // Emptied whatever the callback did with the image, so the next call does not deliver it
        // again.
        entry.pending = Image();
    }
}

bool TextureStore::remove(HTEXTURE tex) {
    Entry* entry = find(tex);
    // Removing the same handle twice returns false the second time.
    if (!entry) return false;
    *entry = Entry();
    return true;
}

void TextureStore::forEach(const std::function<void(HTEXTURE)>& visit) const {
    for (size_t i = 0; i < mEntries.size(); ++i)
        if (mEntries[i].alive) visit(static_cast<HTEXTURE>(i + 1));
}

void TextureStore::clear() {
    // The handles stay used up: a stale handle must not name a new texture.
    for (Entry& entry : mEntries) entry = Entry();
}

int TextureStore::width(HTEXTURE tex) const {
    const Entry* entry = find(tex);
    return entry ? entry->width : 0;
}

int TextureStore::height(HTEXTURE tex) const {
    const Entry* entry = find(tex);
    return entry ? entry->height : 0;
}

const TextureStore::Entry* TextureStore::find(HTEXTURE tex) const {
    // The zero test must come first, since tex - 1 would otherwise index outside the entries.
    if (tex == 0 || tex > mEntries.size() || !mEntries[tex - 1].alive) return nullptr;
    return &mEntries[tex - 1];
}

TextureStore::Entry* TextureStore::find(HTEXTURE tex) {
    return const_cast<Entry*>(static_cast<const TextureStore*>(this)->find(tex));
}

}  // namespace hgeimpl
