// The textures the core has handed out: their sizes, and the decoded images
// of those loaded before there was a renderer to take them.
#pragma once

#include "hge.h"
#include "renderer.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace hgeimpl {

class TextureStore {
public:
    // Decodes a PNG, JPEG, BMP, TGA... held in memory into RGBA8, unpadded.
    static bool decode(const void* data, size_t size, Image& image);
    // Reads the image's header only: its size, or false when it is no image.
    static bool probe(const void* data, size_t size, int& width, int& height);
    // What decoding an image roughly costs, in units of one pixel (the
    // compressed bytes add inflating work of their own): what shares out a
    // list of images between threads.
    static double decodeCost(size_t pixels, size_t bytes) { return double(pixels) + 4.0 * double(bytes); }

    // A new handle (never 0, never reused) for an image of this size.
    HTEXTURE add(int width, int height);
    // Keeps the image until takePending hands it to a renderer.
    void keepPending(HTEXTURE tex, Image&& image);
    void takePending(const std::function<void(HTEXTURE, Image&&)>& take);
    bool remove(HTEXTURE tex);
    void forEach(const std::function<void(HTEXTURE)>& visit) const;
    void clear();

    bool contains(HTEXTURE tex) const { return find(tex) != nullptr; }
    int width(HTEXTURE tex) const;
    int height(HTEXTURE tex) const;

private:
    struct Entry {
        bool alive = false;
        int width = 0, height = 0;
        Image pending;
    };
    // Handles count up from 1, so a handle is its index plus one.
    const Entry* find(HTEXTURE tex) const;
    Entry* find(HTEXTURE tex);

    std::vector<Entry> mEntries;
};

}  // namespace hgeimpl
