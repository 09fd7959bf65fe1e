/*
 * Converts between the raw bytes of a pack and the values the program works with. Integers are
 * assembled byte by byte, so the result does not depend on the host's byte order, and entry names
 * are unscrambled on reading and scrambled on writing.
 */
#include "helper/packformat.h"

#include "helper/utilsscramble.h"

#include <cstring>

namespace PackFormat {

std::uint32_t readU32(const unsigned char* p)
{
    // Each byte is widened to unsigned before its shift, so a top byte of 0x80 or more cannot
    // overflow a signed int.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::int32_t readI32(const unsigned char* p) { return static_cast<std::int32_t>(readU32(p)); }

void writeU32(unsigned char* p, std::uint32_t value)
{
    p[0] = static_cast<unsigned char>(value);
    p[1] = static_cast<unsigned char>(value >> 8);
    p[2] = static_cast<unsigned char>(value >> 16);
    p[3] = static_cast<unsigned char>(value >> 24);
}

bool decodeEntry(const unsigned char* raw, Entry& entry)
{
    const void* end = std::memchr(raw, 0, kNameSize);
    if (!end)
        return false;
    const auto length = static_cast<const unsigned char*>(end) - raw;
    entry.name = Utils::unscrambleText(std::string(reinterpret_cast<const char*>(raw), length));
    entry.size = readU32(raw + kNameSize);
    entry.offset = readU32(raw + kNameSize + 4);
    return true;
}

bool encodeEntry(const Entry& entry, unsigned char* raw)
{
    const std::string stored = Utils::scrambleText(entry.name);
    // At most 99 scrambled bytes fit, since the field's last byte has to stay zero. A zero inside
    // the name would make decodeEntry cut it short there.
    if (stored.size() >= kNameSize || stored.find('\0') != std::string::npos)
        return false;
    std::memset(raw, 0, kNameSize);
    std::memcpy(raw, stored.data(), stored.size());
    writeU32(raw + kNameSize, entry.size);
    writeU32(raw + kNameSize + 4, entry.offset);
    return true;
}

}  // namespace PackFormat
