#pragma once

// The inputs the fuzz targets throw at the game's readers. The libFuzzer
// builds and the corpus replay of the default test run call the same
// functions, so an input that once failed stays checked.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzz {

using Entry = int (*)(const std::uint8_t* data, std::size_t size);

// A whole resources.pak: directory, then every entry it names.
int pack(const std::uint8_t* data, std::size_t size);
// One QuickLZ block, and the compressor's blocks of the same bytes.
int block(const std::uint8_t* data, std::size_t size);
// A 128-byte particle file, then a few seconds of the system running.
int particle(const std::uint8_t* data, std::size_t size);
// A ".fnt" font description read by the engine font and the game font.
int font(const std::uint8_t* data, std::size_t size);
// A profile.dat: every record read, the first saved, the last removed.
int profile(const std::uint8_t* data, std::size_t size);
// An enemy data file: the first byte picks the part file, curve, shape list
// or engine file reader, the rest is the file.
int enemyFiles(const std::uint8_t* data, std::size_t size);
// An installation description file, built by the creator and run for a few
// frames under fire.
int platformFiles(const std::uint8_t* data, std::size_t size);
// Whether the last input of platformFiles was refused with a fatal report
// (the shipped installation files never are).
bool platformFileRefused();
// A shared data file: the first byte picks explosion-list.xml (each
// explosion built and run) or a resource file, the rest is the file.
int dataFiles(const std::uint8_t* data, std::size_t size);

struct Target
{
    const char* name;
    Entry entry;
};

// Every target, named as its corpus folder.
const std::vector<Target>& targets();

}  // namespace fuzz
