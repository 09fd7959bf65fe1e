// How fast pack blocks restore next to a plain memcpy of the same bytes.
// About 20 MB of mixed files (text-like XML, binary-like records and images,
// random bytes) are cut into files of 4 KB to 1 MB and packed as the packing
// tool does (compressed unless that does not make a file smaller); then every
// block is restored, and the same number of bytes is copied, several times.
//
// bench_unpack [--megabytes N] [--rounds N]
#include "benchrun.h"
#include "helper/quicklz.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<unsigned char>;

void appendText(Bytes& out, std::size_t size, std::mt19937& random)
{
    static const char* names[] = {"laser-01", "vulcan-02", "cursor-default", "enemy-shot", "flash", "mite-body"};
    char line[256];
    while (out.size() < size) {
        const int n = std::snprintf(line, sizeof(line),
                                    "  <sprite name=\"%s-%u\" file=\"data\\textures\\%s.png\" x=\"%u\" y=\"%u\" "
                                    "w=\"%u\" h=\"%u\"/>\n",
                                    names[random() % 6], unsigned(random() % 40), names[random() % 6],
                                    unsigned(random() % 1024), unsigned(random() % 768), unsigned(16 + random() % 64),
                                    unsigned(16 + random() % 64));
        out.insert(out.end(), line, line + n);
    }
    out.resize(size);
}

void appendBinary(Bytes& out, std::size_t size, std::mt19937& random)
{
    // Half records with few changing fields, half an RGBA image with smooth
    // gradients and flat areas.
    const std::size_t half = out.size() + size / 2;
    while (out.size() < half) {
        const std::uint32_t record[8] = {100, std::uint32_t(random() % 8), 0, 0x3F800000, std::uint32_t(random() % 256),
                                         0, 0xFFFFFFFF, std::uint32_t(out.size())};
        const auto* bytes = reinterpret_cast<const unsigned char*>(record);
        out.insert(out.end(), bytes, bytes + sizeof(record));
    }
    std::uint32_t x = 0;
    while (out.size() < size) {
        const unsigned char shade = static_cast<unsigned char>((x / 64) % 256);
        const unsigned char pixel[4] = {shade, static_cast<unsigned char>(shade / 2), 0, 255};
        out.insert(out.end(), pixel, pixel + 4);
        ++x;
    }
    out.resize(size);
}

void appendRandom(Bytes& out, std::size_t size, std::mt19937& random)
{
    while (out.size() < size)
        out.push_back(static_cast<unsigned char>(random()));
}

struct Packed
{
    std::vector<Bytes> files;
    std::vector<Bytes> blocks;
    std::vector<std::size_t> sizes;
    std::size_t original = 0;
    std::size_t stored = 0;
};

Packed makeFiles(int kind, std::size_t total, std::mt19937& random)
{
    Packed packed;
    while (packed.original < total) {
        const std::size_t size = std::min<std::size_t>(total - packed.original, 4096 + random() % (1 << 20));
        Bytes file;
        file.reserve(size);
        if (kind == 0)
            appendText(file, size, random);
        else if (kind == 1)
            appendBinary(file, size, random);
        else
            appendRandom(file, size, random);
        Bytes block = QuickLz::compress(file.data(), file.size());
        Bytes check(file.size());
        if (!QuickLz::decompress(block.data(), block.size(), check.data(), check.size()) || check != file) {
            std::fprintf(stderr, "round trip failed\n");
            std::exit(1);
        }
        packed.stored += block.size();
        packed.original += size;
        packed.sizes.push_back(size);
        packed.blocks.push_back(std::move(block));
        packed.files.push_back(std::move(file));
    }
    return packed;
}

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Best of the rounds: MB/s of restored bytes.
double unpackSpeed(const Packed& packed, Bytes& out, int rounds)
{
    double best = 1e30;
    for (int r = 0; r < rounds; ++r) {
        const auto start = Clock::now();
        for (std::size_t i = 0; i < packed.blocks.size(); ++i) {
            const Bytes& block = packed.blocks[i];
            if (!QuickLz::decompress(block.data(), block.size(), out.data(), packed.sizes[i]))
                std::exit(1);
        }
        best = std::min(best, secondsSince(start));
    }
    return double(packed.original) / 1e6 / best;
}

// The same bytes copied from where they lie (most of them not in cache, as
// the blocks are not) into the same output buffer.
double copySpeed(const Packed& packed, Bytes& out, int rounds)
{
    double best = 1e30;
    for (int r = 0; r < rounds; ++r) {
        const auto start = Clock::now();
        for (const Bytes& file : packed.files) {
            std::memcpy(out.data(), file.data(), file.size());
            // Keep the copy from being optimised away.
            asm volatile("" : : "r"(out.data()) : "memory");
        }
        best = std::min(best, secondsSince(start));
    }
    return double(packed.original) / 1e6 / best;
}

}  // namespace

int main(int argc, char** argv)
{
    std::size_t megabytes = bench::quick() ? 1 : 20;
    int rounds = bench::count(5, 1);
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--megabytes") == 0)
            megabytes = std::strtoul(argv[i + 1], nullptr, 10);
        else if (std::strcmp(argv[i], "--rounds") == 0)
            rounds = std::atoi(argv[i + 1]);
    }
    std::mt19937 random(2024);
    const std::size_t total = megabytes * 1000 * 1000;
    // Text weighs most, as in the game's data; then binary, then random.
    const Packed kinds[3] = {makeFiles(0, total / 2, random), makeFiles(1, total * 3 / 10, random),
                             makeFiles(2, total - total / 2 - total * 3 / 10, random)};
    const char* names[3] = {"text", "binary", "random"};

    Packed all;
    for (const auto& kind : kinds) {
        all.files.insert(all.files.end(), kind.files.begin(), kind.files.end());
        all.blocks.insert(all.blocks.end(), kind.blocks.begin(), kind.blocks.end());
        all.sizes.insert(all.sizes.end(), kind.sizes.begin(), kind.sizes.end());
        all.original += kind.original;
        all.stored += kind.stored;
    }
    const std::size_t largest = *std::max_element(all.sizes.begin(), all.sizes.end());
    Bytes out(largest);

    std::printf("%-8s %10s %8s %12s %12s %8s\n", "data", "MB", "packed", "unpack MB/s", "memcpy MB/s", "ratio");
    auto report = [&](const char* name, const Packed& packed) {
        const double unpack = unpackSpeed(packed, out, rounds);
        const double copy = copySpeed(packed, out, rounds);
        std::printf("%-8s %10.1f %7.0f%% %12.0f %12.0f %7.1fx\n", name, packed.original / 1e6,
                    100.0 * packed.stored / packed.original, unpack, copy, copy / unpack);
    };
    for (int k = 0; k < 3; ++k)
        report(names[k], kinds[k]);
    report("mixed", all);
    return 0;
}
