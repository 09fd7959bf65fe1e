#pragma once

// Layout of resources.pak (all integers little-endian):
//   version (int32, 100), entry count (int32), count directory entries of 108
//   bytes, then the data blocks at the offsets the entries give.
// Directory entry: 100 bytes of scrambled name, zero-terminated within them;
//   size (uint32, 0 = empty entry); offset of the block from the file start.
// Every data block is one QuickLZ block (helper/quicklz.h).

#include <cstddef>
#include <cstdint>
#include <string>

namespace PackFormat {

constexpr std::int32_t kVersion = 100;
constexpr std::size_t kFileHeaderSize = 8;
constexpr std::size_t kEntrySize = 108;
constexpr std::size_t kNameSize = 100;

struct Entry
{
    std::string name;  // plain key: backslashes and exact case, "data\config\menu.xml"
    std::uint32_t size = 0;
    std::uint32_t offset = 0;
};

std::uint32_t readU32(const unsigned char* p);
std::int32_t readI32(const unsigned char* p);
void writeU32(unsigned char* p, std::uint32_t value);

// Reads one stored entry; false when its name has no terminator within the
// name field.
bool decodeEntry(const unsigned char* raw, Entry& entry);
// Writes one entry; false when the scrambled name does not fit the name field
// with its terminator or would hold a zero byte.
bool encodeEntry(const Entry& entry, unsigned char* raw);

}  // namespace PackFormat
