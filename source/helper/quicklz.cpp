#include "helper/quicklz.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace QuickLz {

namespace {

constexpr std::size_t kHashValues = 4096;
constexpr std::size_t kControlWordSize = 4;
// The last bytes of a block are always literals: a literal met at or after
// size - kTailSize starts the tail, which the decoder copies without looking
// at control bits. The format's decoder steps over literals at most four at
// a time and only checks that limit at each step, so a run that starts
// before the limit may end up to three bytes past it.
constexpr std::size_t kTailSize = 11;
constexpr std::size_t kLiteralStep = 4;

inline std::uint32_t le32(std::uint32_t v)
{
    if constexpr (std::endian::native == std::endian::big)
        return __builtin_bswap32(v);
    return v;
}

inline std::uint32_t read32(const unsigned char* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

inline std::uint32_t hashOf(std::uint32_t v) { return ((v >> 12) ^ v) & (kHashValues - 1); }

// Hashes the positions [next, end) of out, byte by byte: for the few
// positions next to bytes that were only just written.
inline void hashOutput(std::uint32_t* table, const unsigned char* out, std::size_t next, std::size_t end)
{
    for (; next < end; ++next) {
        const std::uint32_t v = std::uint32_t(out[next]) | std::uint32_t(out[next + 1]) << 8 |
                                std::uint32_t(out[next + 2]) << 16;
        table[hashOf(v)] = std::uint32_t(next + 1);
    }
}

// Hashes count positions from position whose bytes are also at bytes[0..),
// a part of the input: four-byte loads there while they stay in the input.
inline void hashInput(std::uint32_t* table, const unsigned char* bytes, const unsigned char* bytesEnd,
                      std::size_t position, std::size_t count)
{
    const std::size_t available = std::size_t(bytesEnd - bytes);
    const std::size_t wide = available >= 4 ? std::min(count, available - 3) : 0;
    std::size_t i = 0;
    for (; i < wide; ++i) {
        std::uint32_t v;
        std::memcpy(&v, bytes + i, 4);
        table[hashOf(le32(v) & 0xFFFFFF)] = std::uint32_t(position + i + 1);
    }
    for (; i < count; ++i) {
        const std::uint32_t v = std::uint32_t(bytes[i]) | std::uint32_t(bytes[i + 1]) << 8 |
                                std::uint32_t(bytes[i + 2]) << 16;
        table[hashOf(v)] = std::uint32_t(position + i + 1);
    }
}

bool decompressStream(const unsigned char* src, const unsigned char* srcEnd, unsigned char* out,
                      std::size_t outSize)
{
    // Positions + 1 of the latest hashed three-byte sequence of each hash;
    // 0 while a slot was never filled. The compressor keeps the same table, so
    // a match names its source by hash instead of by offset.
    std::uint32_t table[kHashValues];
    std::memset(table, 0, sizeof(table));

    std::size_t dst = 0;
    std::size_t nextToHash = 0;
    const std::size_t fastLimit = outSize > kTailSize ? outSize - kTailSize : 0;
    std::uint32_t control = 1;

    for (;;) {
        if (control == 1) {
            if (std::size_t(srcEnd - src) < kControlWordSize)
                return false;
            control = read32(src);
            src += kControlWordSize;
        }
        if (control & 1) {
            control >>= 1;
            const std::size_t left = std::size_t(srcEnd - src);
            if (left < 2)
                return false;
            const std::uint32_t code = std::uint32_t(src[0]) | std::uint32_t(src[1]) << 8;
            const std::uint32_t hash = (code >> 4) & (kHashValues - 1);
            std::size_t length;
            if (code & 0xF) {
                length = (code & 0xF) + 2;
                src += 2;
            } else {
                if (left < 3)
                    return false;
                length = src[2];
                src += 3;
            }
            const std::uint32_t slot = table[hash];
            if (slot == 0)
                return false;
            const std::size_t from = slot - 1;
            // Sources lie at least three bytes back; a match covers at least
            // three bytes and stays inside the output.
            if (from + 3 > dst || length < 3 || length > outSize - dst)
                return false;
            unsigned char* d = out + dst;
            const unsigned char* s = out + from;
            // The positions up to the match start are hashed now (the
            // match's inner ones never are). The two before it reach into
            // the match, whose first bytes are those at its source; the
            // start itself hashes as its source did.
            for (; nextToHash < dst; ++nextToHash) {
                const std::size_t k = nextToHash;
                const std::uint32_t v = std::uint32_t(out[k]) |
                                        std::uint32_t(k + 1 < dst ? out[k + 1] : s[k + 1 - dst]) << 8 |
                                        std::uint32_t(k + 2 < dst ? out[k + 2] : s[k + 2 - dst]) << 16;
                table[hashOf(v)] = std::uint32_t(k + 1);
            }
            table[hash] = std::uint32_t(dst + 1);
            const std::size_t distance = dst - from;
            if (outSize - dst < length + 16) {
                for (std::size_t i = 0; i < length; ++i)
                    d[i] = s[i];
            } else if (distance >= 16) {
                for (std::size_t i = 0; i < length; i += 16)
                    std::memcpy(d + i, s + i, 16);
            } else if (distance >= 8) {
                // Eight bytes at a time: each chunk reads only bytes written
                // before it, and the overshoot lands inside the output.
                for (std::size_t i = 0; i < length; i += 8)
                    std::memcpy(d + i, s + i, 8);
            } else {
                // A short period: the first eight bytes one by one, then
                // eight at a time from a whole number of periods back.
                for (std::size_t i = 0; i < 8; ++i)
                    d[i] = s[i];
                const std::size_t step = distance * ((8 + distance - 1) / distance);
                for (std::size_t i = 8; i < length; i += 8)
                    std::memcpy(d + i, d + i - step, 8);
            }
            dst += length;
            nextToHash = dst;
        } else if (dst < fastLimit) {
            // All literals up to the next set control bit at once, but only
            // as far as the format's four-literal steps go before one of
            // them starts at or past the limit.
            std::size_t run = control ? std::size_t(std::countr_zero(control)) : 31;
            const std::size_t toLimit = fastLimit - dst;
            run = std::min(run, (toLimit + kLiteralStep - 1) / kLiteralStep * kLiteralStep);
            if (std::size_t(srcEnd - src) < run)
                return false;
            std::memcpy(out + dst, src, run);
            // Every position whose three bytes are now known is hashed; those
            // inside the run are read from the input, not from bytes just
            // stored.
            const std::size_t runStart = dst;
            const unsigned char* runBytes = src;
            control >>= run;
            dst += run;
            src += run;
            if (dst >= 3 && nextToHash < dst - 2) {
                const std::size_t end = dst - 2;
                const std::size_t split = std::min(std::max(nextToHash, runStart), end);
                hashOutput(table, out, nextToHash, split);
                if (end > split)
                    hashInput(table, runBytes + (split - runStart), srcEnd, split, end - split);
                nextToHash = end;
            }
        } else {
            while (dst < outSize) {
                if (control == 1) {
                    if (std::size_t(srcEnd - src) < kControlWordSize)
                        return false;
                    src += kControlWordSize;
                    control = 1u << 31;
                }
                if (src == srcEnd)
                    return false;
                out[dst++] = *src++;
                control >>= 1;
            }
            return true;
        }
    }
}

}  // namespace

bool readHeader(const unsigned char* block, std::size_t available, BlockHeader& header)
{
    if (available < kShortHeaderSize)
        return false;
    header.compressed = (block[0] & 1) != 0;
    if (block[0] & 2) {
        if (available < kLongHeaderSize)
            return false;
        header.headerSize = kLongHeaderSize;
        header.blockSize = read32(block + 1);
        header.decompressedSize = read32(block + 5);
    } else {
        header.headerSize = kShortHeaderSize;
        header.blockSize = block[1];
        header.decompressedSize = block[2];
    }
    return true;
}

bool decompress(const unsigned char* block, std::size_t blockSize, unsigned char* out,
                std::size_t outSize)
{
    BlockHeader header;
    if (!readHeader(block, blockSize, header))
        return false;
    if (header.blockSize != blockSize || header.decompressedSize != outSize)
        return false;
    const unsigned char* src = block + header.headerSize;
    const unsigned char* srcEnd = block + blockSize;
    if (!header.compressed) {
        if (std::size_t(srcEnd - src) != outSize)
            return false;
        if (outSize > 0)
            std::memcpy(out, src, outSize);
        return true;
    }
    if (outSize == 0)
        return false;
    return decompressStream(src, srcEnd, out, outSize);
}

}  // namespace QuickLz
