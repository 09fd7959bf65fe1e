#pragma once

// Blocks in the QuickLZ 1.5.0 format, compression level 1, no streaming
// buffer: the form in which every file of the resource pack is stored.
//
// Block header, byte 0: bit 0 set = compressed, clear = stored; bit 1 set =
// 9-byte header (two 32-bit little-endian sizes), clear = 3-byte header (two
// one-byte sizes). The sizes are the whole block's size (header included) and
// the original data's size.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace QuickLz {

constexpr std::size_t kShortHeaderSize = 3;
constexpr std::size_t kLongHeaderSize = 9;

struct BlockHeader
{
    bool compressed = false;
    std::size_t headerSize = 0;
    std::uint32_t blockSize = 0;         // header included
    std::uint32_t decompressedSize = 0;
};

// Reads the header of a block of which `available` bytes are at hand; false
// when they do not hold the whole header.
bool readHeader(const unsigned char* block, std::size_t available, BlockHeader& header);

// Restores a block into out, which has room for exactly outSize bytes. The
// block must be exactly blockSize bytes long and its header must name these
// sizes. Never reads outside the block nor writes outside out; false on any
// inconsistency (then the contents of out are unspecified).
bool decompress(const unsigned char* block, std::size_t blockSize, unsigned char* out,
                std::size_t outSize);

enum class BlockMode { Automatic, Stored, Compressed };
enum class HeaderMode { Automatic, Short, Long };

// Builds one block of data. Automatic mode stores the data unless
// compression makes the block smaller; the automatic header is the short one
// whenever both sizes fit in a byte. An empty vector when the block cannot be
// made as asked (a short header for sizes above 255; a compressed block of no
// data).
std::vector<unsigned char> compress(const unsigned char* data, std::size_t size,
                                    BlockMode mode = BlockMode::Automatic,
                                    HeaderMode header = HeaderMode::Automatic);

}  // namespace QuickLz
