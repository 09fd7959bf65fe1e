// The compressing half of the block format, used by the packing tool and the
// tests. It keeps the decoder's view of the hash table: every literal position
// and every match start is hashed, the inside of a match never is, and a match
// only names a slot whose position the decoder will have hashed by then.

#include "helper/quicklz.h"

#include <algorithm>
#include <cstring>

namespace QuickLz {

namespace {

constexpr std::size_t kHashValues = 4096;
constexpr std::size_t kControlWordSize = 4;
// No match starts in the last kTailSize bytes: the format's decoder copies
// them as literals once it meets a literal there (see the decoder).
constexpr std::size_t kTailSize = 11;
constexpr std::size_t kFreeAtEnd = 4;   // bytes every match leaves after it
// The format's decoder reads four bytes at every token, so the stream after
// the first control word holds at least that many; the reference encoder
// pads the whole stream to this size.
constexpr std::size_t kMinStreamSize = 9;
constexpr std::size_t kMaxMatch = 255;
constexpr std::size_t kShortCodeMax = 17;

inline std::uint32_t read24(const unsigned char* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16;
}

inline std::uint32_t hashOf(std::uint32_t v) { return ((v >> 12) ^ v) & (kHashValues - 1); }

void put32(unsigned char* p, std::uint32_t v)
{
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}

// Seven equal bytes from p on.
bool isRun(const unsigned char* p)
{
    for (int i = 1; i < 7; ++i) {
        if (p[i] != p[0])
            return false;
    }
    return true;
}

// Appends the compressed stream (without block header) of data to out.
void compressStream(const unsigned char* data, std::size_t size, std::vector<unsigned char>& out)
{
    std::uint32_t table[kHashValues];
    std::memset(table, 0, sizeof(table));

    const std::size_t start = out.size();
    std::size_t controlAt = start;
    out.resize(out.size() + kControlWordSize);
    std::uint32_t control = 1u << 31;
    std::size_t src = 0;
    std::size_t literals = 0;

    auto nextControlWord = [&]() {
        if (control & 1) {
            put32(out.data() + controlAt, (control >> 1) | (1u << 31));
            controlAt = out.size();
            out.resize(out.size() + kControlWordSize);
            control = 1u << 31;
        }
    };

    if (size > kTailSize) {
        const std::size_t tailStart = size - kTailSize;
        while (src < tailStart) {
            nextControlWord();
            const std::uint32_t value = read24(data + src);
            const std::uint32_t hash = hashOf(value);
            const std::uint32_t slot = table[hash];
            table[hash] = std::uint32_t(src + 1);

            bool match = false;
            std::size_t from = 0;
            if (slot != 0) {
                from = slot - 1;
                // A source two or one bytes back is not in the decoder's table
                // yet. One byte back inside a run of literals is still fine:
                // the decoder then finds the run three bytes back, which holds
                // the same bytes.
                match = read24(data + from) == value &&
                        (src - from > 2 ||
                         (src == from + 1 && literals >= 3 && isRun(data + src - 3)));
            }
            if (!match) {
                out.push_back(data[src]);
                ++src;
                ++literals;
                control >>= 1;
                continue;
            }

            std::size_t length = 3;
            const std::size_t limit = std::min(kMaxMatch, size - kFreeAtEnd - src);
            while (length < limit && data[from + length] == data[src + length])
                ++length;
            const std::uint32_t code = hash << 4;
            if (length <= kShortCodeMax) {
                const std::uint32_t word = code | std::uint32_t(length - 2);
                out.push_back(static_cast<unsigned char>(word));
                out.push_back(static_cast<unsigned char>(word >> 8));
            } else {
                out.push_back(static_cast<unsigned char>(code));
                out.push_back(static_cast<unsigned char>(code >> 8));
                out.push_back(static_cast<unsigned char>(length));
            }
            control = (control >> 1) | (1u << 31);
            src += length;
            literals = 0;
        }
    }
    while (src < size) {
        nextControlWord();
        out.push_back(data[src]);
        ++src;
        control >>= 1;
    }
    while ((control & 1) != 1)
        control >>= 1;
    put32(out.data() + controlAt, (control >> 1) | (1u << 31));
    if (out.size() - start < kMinStreamSize)
        out.resize(start + kMinStreamSize, 0);
}

void writeHeader(unsigned char* block, bool compressed, bool longHeader, std::uint32_t blockSize,
                 std::uint32_t dataSize)
{
    // Level 1 in bits 2-3 and bit 6 always set, as every 1.5.0 block has them.
    block[0] = static_cast<unsigned char>((compressed ? 1 : 0) | (longHeader ? 2 : 0) | (1 << 2) | (1 << 6));
    if (longHeader) {
        put32(block + 1, blockSize);
        put32(block + 5, dataSize);
    } else {
        block[1] = static_cast<unsigned char>(blockSize);
        block[2] = static_cast<unsigned char>(dataSize);
    }
}

std::vector<unsigned char> makeBlock(const unsigned char* payload, std::size_t payloadSize,
                                     std::size_t dataSize, bool compressed, HeaderMode header)
{
    const std::size_t shortSize = kShortHeaderSize + payloadSize;
    const bool shortFits = shortSize <= 255 && dataSize <= 255;
    bool longHeader = false;
    switch (header) {
    case HeaderMode::Automatic: longHeader = !shortFits; break;
    case HeaderMode::Short:
        if (!shortFits)
            return {};
        break;
    case HeaderMode::Long: longHeader = true; break;
    }
    const std::size_t headerSize = longHeader ? kLongHeaderSize : kShortHeaderSize;
    if (headerSize + payloadSize > 0xFFFFFFFFu)
        return {};
    std::vector<unsigned char> block(headerSize + payloadSize);
    writeHeader(block.data(), compressed, longHeader, std::uint32_t(block.size()), std::uint32_t(dataSize));
    if (payloadSize > 0)
        std::memcpy(block.data() + headerSize, payload, payloadSize);
    return block;
}

}  // namespace

std::vector<unsigned char> compress(const unsigned char* data, std::size_t size, BlockMode mode,
                                    HeaderMode header)
{
    if (size > 0xFFFFFFFFu - kLongHeaderSize)
        return {};
    if (mode == BlockMode::Stored || (mode == BlockMode::Automatic && size == 0))
        return makeBlock(data, size, size, false, header);
    if (size == 0)
        return {};
    std::vector<unsigned char> stream;
    stream.reserve(size + size / 31 * kControlWordSize + 16);
    compressStream(data, size, stream);
    if (mode == BlockMode::Automatic && stream.size() >= size)
        return makeBlock(data, size, size, false, header);
    return makeBlock(stream.data(), stream.size(), size, true, header);
}

}  // namespace QuickLz
