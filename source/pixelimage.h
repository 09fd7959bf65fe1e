#pragma once

#include <cstddef>

// The embedded 1 x 1 opaque black PNG behind the shared "pixel" sprite that
// fades and filled rectangles stretch and tint.
namespace PixelImage {

const unsigned char* data();
std::size_t size();

}  // namespace PixelImage
