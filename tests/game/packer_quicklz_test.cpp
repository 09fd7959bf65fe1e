#include "helper/quicklz.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

Bytes restore(const Bytes& block, std::size_t size, bool& ok)
{
    Bytes out(size);
    ok = QuickLz::decompress(block.data(), block.size(), out.data(), out.size());
    return out;
}

// Blocks worked out by hand from the format: "abc" hashes to 0x457, so the
// match codes are 0x457A (length 12) and 0x4570 + length byte 36.
TEST(QuickLzFormat, HandMadeBlocksMatchTheFormatBothWays)
{
    struct Case
    {
        std::string data;
        Bytes block;
    };
    const std::vector<Case> cases = {
        {"abcdabcdabcdabcd0123456789",
         {0x45, 23, 26, 0x10, 0x00, 0x00, 0x80, 'a', 'b', 'c', 'd', 0x7A, 0x45, '0', '1', '2', '3',
          '4', '5', '6', '7', '8', '9'}},
        {"abcdabcdabcdabcdabcdabcdabcdabcdabcdabcd0123456789",
         {0x45, 24, 50, 0x10, 0x00, 0x00, 0x80, 'a', 'b', 'c', 'd', 0x70, 0x45, 36, '0', '1', '2',
          '3', '4', '5', '6', '7', '8', '9'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const Bytes data = bytesOf(c.data);
        EXPECT_EQ(QuickLz::compress(data.data(), data.size(), QuickLz::BlockMode::Compressed), c.block);
        bool ok = false;
        EXPECT_EQ(restore(c.block, data.size(), ok), data);
        EXPECT_TRUE(ok);
    }
}

Bytes makeData(int kind, std::size_t size, std::mt19937& random)
{
    Bytes data(size);
    const std::string words[] = {"<sprite ", "name=\"", "laser-01", "\" x=\"", "12", "/>\n", "vulcan"};
    std::size_t i = 0;
    switch (kind) {
    case 0:  // random
        for (auto& b : data)
            b = static_cast<unsigned char>(random());
        break;
    case 1:  // text-like
        while (i < size) {
            const std::string& w = words[random() % 7];
            for (std::size_t k = 0; k < w.size() && i < size; ++k)
                data[i++] = static_cast<unsigned char>(w[k]);
        }
        break;
    case 2:  // runs of one byte, some long
        while (i < size) {
            const unsigned char value = static_cast<unsigned char>(random() % 4);
            const std::size_t run = 1 + random() % 400;
            for (std::size_t k = 0; k < run && i < size; ++k)
                data[i++] = value;
        }
        break;
    default:  // small alphabet: many short matches and hash collisions
        for (auto& b : data)
            b = static_cast<unsigned char>('a' + random() % 3);
        break;
    }
    return data;
}

// A second decoder, written step by step after the format's description of
// level 1 rather than after ours: the control word, then at every token a
// four-byte read (a block that does not hold it would make a real decoder
// read past its end, so that fails here); a set bit is a match code naming a
// hash slot; a clear bit before the last 11 bytes copies up to four literals
// (as many as the control word's low bits allow); a clear bit in the last 11
// bytes copies the rest as literals whatever the control bits say. The hash
// table holds every position up to three bytes before the output's end after
// literals, and up to the match start after a match.
std::optional<Bytes> referenceDecode(const Bytes& block)
{
    auto read32 = [&](std::size_t at) {
        return std::uint32_t(block[at]) | std::uint32_t(block[at + 1]) << 8 |
               std::uint32_t(block[at + 2]) << 16 | std::uint32_t(block[at + 3]) << 24;
    };
    if (block.size() < 3)
        return std::nullopt;
    const bool longHeader = (block[0] & 2) != 0;
    const std::size_t headerSize = longHeader ? 9 : 3;
    if (block.size() < headerSize)
        return std::nullopt;
    const std::size_t blockSize = longHeader ? read32(1) : block[1];
    const std::size_t size = longHeader ? read32(5) : block[2];
    if (blockSize != block.size())
        return std::nullopt;
    if (!(block[0] & 1))
        return Bytes(block.begin() + headerSize, block.end());

    Bytes out(size);
    std::vector<long> table(4096, -1);
    long lastHashed = -1;
    auto hashUpTo = [&](long position) {
        while (lastHashed < position) {
            ++lastHashed;
            const std::uint32_t v = out[lastHashed] | out[lastHashed + 1] << 8 | out[lastHashed + 2] << 16;
            table[((v >> 12) ^ v) & 0xFFF] = lastHashed;
        }
    };
    const unsigned stepOf[16] = {4, 0, 1, 0, 2, 0, 1, 0, 3, 0, 1, 0, 2, 0, 1, 0};
    std::size_t src = headerSize;
    std::size_t dst = 0;
    std::uint32_t control = 1;
    for (;;) {
        if (control == 1) {
            if (src + 4 > block.size())
                return std::nullopt;
            control = read32(src);
            src += 4;
        }
        if (src + 4 > block.size())
            return std::nullopt;
        const std::uint32_t fetch = read32(src);
        if (control & 1) {
            control >>= 1;
            const long from = table[(fetch >> 4) & 0xFFF];
            std::size_t length = fetch & 0xF;
            if (length != 0) {
                length += 2;
                src += 2;
            } else {
                length = block[src + 2];
                src += 3;
            }
            if (from < 0 || dst + length > size)
                return std::nullopt;
            for (std::size_t i = 0; i < length; ++i)
                out[dst + i] = out[std::size_t(from) + i];
            dst += length;
            hashUpTo(long(dst - length));
            lastHashed = long(dst) - 1;
        } else if (long(dst) < long(size) - 11) {
            const unsigned step = stepOf[control & 0xF];
            for (unsigned i = 0; i < step; ++i)
                out[dst + i] = block[src + i];
            control >>= step;
            dst += step;
            src += step;
            hashUpTo(long(dst) - 3);
        } else {
            while (dst < size) {
                if (control == 1) {
                    src += 4;
                    control = 1u << 31;
                }
                if (src >= block.size())
                    return std::nullopt;
                out[dst++] = block[src++];
                control >>= 1;
            }
            return out;
        }
    }
}

// After a match ending 11 bytes before the end, a literal starts the tail:
// the set control bit after it means nothing, and the bytes 0x74 0x45 that
// would read as a match code ("abc", length 6) are data.
TEST(QuickLzFormat, ALiteralInTheLast11BytesMakesTheRestLiteral)
{
    const Bytes block = {0x45, 23, 20, 0x28, 0x00, 0x00, 0x80, 'a', 'b', 'c', 0x74, 0x45,
                         'Z', 0x74, 0x45, 'Z', 'Z', 'Z', 'Z', 'Z', 'Z', 'Z', 'Z'};
    Bytes expected = bytesOf("abcabcabcZ");
    expected.insert(expected.end(), {0x74, 0x45});
    expected.resize(20, 'Z');
    EXPECT_EQ(referenceDecode(block), expected);
    bool ok = false;
    EXPECT_EQ(restore(block, 20, ok), expected);
    EXPECT_TRUE(ok);
}

// Our blocks read back through the format's own decoder: no match in the
// last 11 bytes, and enough bytes after every token for its four-byte reads
// (blocks of 1 to 3 bytes are padded).
TEST(QuickLzFormat, TheFormatsDecoderReadsEveryBlockWeWrite)
{
    std::vector<Bytes> inputs = {bytesOf("abbbbbaababaaabbaaababababa"), bytesOf("a"), bytesOf("ab"),
                                 bytesOf("abc"), bytesOf("abcd")};
    std::mt19937 random(5);
    for (int kind = 0; kind < 4; ++kind) {
        for (std::size_t size = 1; size <= 300; size += 1 + size / 16) {
            for (int round = 0; round < 12; ++round)
                inputs.push_back(makeData(kind, size, random));
        }
    }
    for (const Bytes& data : inputs) {
        const Bytes block = QuickLz::compress(data.data(), data.size(), QuickLz::BlockMode::Compressed);
        ASSERT_FALSE(block.empty());
        EXPECT_EQ(referenceDecode(block), data) << std::string(data.begin(), data.end());
        bool ok = false;
        EXPECT_EQ(restore(block, data.size(), ok), data);
        EXPECT_TRUE(ok);
    }
}

TEST(QuickLzFormat, EveryKindOfDataRoundTripsInEveryBlockForm)
{
    std::mt19937 random(7);
    const std::size_t sizes[] = {1, 2, 8, 9, 10, 11, 17, 30, 31, 32, 100, 215, 255, 256, 300, 1000, 4096, 70000};
    const QuickLz::BlockMode modes[] = {QuickLz::BlockMode::Automatic, QuickLz::BlockMode::Stored,
                                        QuickLz::BlockMode::Compressed};
    const QuickLz::HeaderMode headers[] = {QuickLz::HeaderMode::Automatic, QuickLz::HeaderMode::Short,
                                           QuickLz::HeaderMode::Long};
    for (int kind = 0; kind < 4; ++kind) {
        for (std::size_t size : sizes) {
            const Bytes data = makeData(kind, size, random);
            for (auto mode : modes) {
                for (auto header : headers) {
                    SCOPED_TRACE(testing::Message() << "kind " << kind << " size " << size << " mode "
                                                    << int(mode) << " header " << int(header));
                    const Bytes block = QuickLz::compress(data.data(), size, mode, header);
                    if (block.empty()) {
                        // Only a short header that cannot hold the sizes is refused.
                        EXPECT_EQ(header, QuickLz::HeaderMode::Short);
                        continue;
                    }
                    QuickLz::BlockHeader info;
                    ASSERT_TRUE(QuickLz::readHeader(block.data(), block.size(), info));
                    EXPECT_EQ(info.blockSize, block.size());
                    EXPECT_EQ(info.decompressedSize, size);
                    if (header != QuickLz::HeaderMode::Automatic) {
                        EXPECT_EQ(info.headerSize, header == QuickLz::HeaderMode::Long ? 9u : 3u);
                    }
                    if (mode != QuickLz::BlockMode::Automatic) {
                        EXPECT_EQ(info.compressed, mode == QuickLz::BlockMode::Compressed);
                    } else {
                        EXPECT_LE(block.size(), size + info.headerSize);
                    }
                    bool ok = false;
                    EXPECT_EQ(restore(block, size, ok), data);
                    EXPECT_TRUE(ok);
                }
            }
        }
    }
}

TEST(QuickLzFormat, CompressesRepetitiveData)
{
    std::mt19937 random(3);
    const Bytes text = makeData(1, 100000, random);
    const Bytes block = QuickLz::compress(text.data(), text.size());
    EXPECT_LT(block.size(), text.size() / 3);
    const Bytes runs(100000, 'x');
    EXPECT_LT(QuickLz::compress(runs.data(), runs.size()).size(), 2000u);
}

// Damaged blocks are refused without reading or writing outside the buffers
// (the sanitizer build checks the latter).
TEST(QuickLzFormat, DamagedBlocksAreRefused)
{
    const Bytes data = bytesOf("abcdabcdabcdabcd0123456789");
    const Bytes good = QuickLz::compress(data.data(), data.size(), QuickLz::BlockMode::Compressed);
    auto refuses = [&](Bytes block, std::size_t outSize) {
        Bytes out(outSize);
        return !QuickLz::decompress(block.data(), block.size(), out.data(), out.size());
    };
    {
        Bytes b = good;  // match names a hash slot nothing was written to
        b[11] = 0x7A ^ 0x10;
        EXPECT_TRUE(refuses(b, data.size()));
    }
    {
        // A long match that would run past the end of the output.
        Bytes b = {0x45, 24, 26, 0x10, 0x00, 0x00, 0x80, 'a', 'b', 'c', 'd', 0x70, 0x45, 255,
                   '0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
        EXPECT_TRUE(refuses(b, 26));
        b[13] = 2;  // and one shorter than any match can be
        EXPECT_TRUE(refuses(b, 26));
    }
    {
        Bytes b = good;  // stream cut short
        b.resize(b.size() - 3);
        b[1] = static_cast<unsigned char>(b.size());
        EXPECT_TRUE(refuses(b, data.size()));
    }
    EXPECT_TRUE(refuses(good, data.size() + 1));    // header names another size
    EXPECT_TRUE(refuses(Bytes(good.begin(), good.begin() + 2), 0));
    {
        Bytes b = {0x44, 3, 5};  // stored block claiming more than it holds
        EXPECT_TRUE(refuses(b, 5));
    }
    {
        Bytes b = {0x45, 12, 100, 0, 0, 0, 0, 1, 2, 3, 4, 5};  // all-literal control word, too few bytes
        EXPECT_TRUE(refuses(b, 100));
    }
}

TEST(QuickLzFormat, RandomDamageNeverEscapesTheBuffers)
{
    std::mt19937 random(11);
    for (int round = 0; round < 3000; ++round) {
        const Bytes data = makeData(round % 4, 20 + random() % 600, random);
        Bytes block = QuickLz::compress(data.data(), data.size(), QuickLz::BlockMode::Compressed,
                                        QuickLz::HeaderMode::Long);
        const int flips = 1 + random() % 4;
        for (int i = 0; i < flips; ++i)
            block[9 + random() % (block.size() - 9)] ^= static_cast<unsigned char>(1 + random() % 255);
        Bytes out(data.size());
        QuickLz::decompress(block.data(), block.size(), out.data(), out.size());
    }
}

}  // namespace
