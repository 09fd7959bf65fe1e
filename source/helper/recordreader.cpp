/*
 * Decodes little-endian fields from a byte buffer it does not own, so the buffer must outlive the
 * reader. Each read goes through take, which moves the shared position and, by returning null,
 * makes the caller fall back to 0 or an empty string.
 */
#include "helper/recordreader.h"

#include <bit>
#include <cstring>

RecordReader::RecordReader(const char* data, std::size_t size)
    : mData(reinterpret_cast<const unsigned char*>(data)), mSize(size)
{
}

const unsigned char* RecordReader::take(std::size_t count)
{
    // mPosition stays at or below mSize, so this subtraction cannot wrap, whereas mPosition +
    // count could for a huge count.
    if (count > mSize - mPosition) {
        mPosition = mSize;
        return nullptr;
    }
    const unsigned char* field = mData + mPosition;
    mPosition += count;
    return field;
}

std::uint8_t RecordReader::byte()
{
    const unsigned char* field = take(1);
    return field ? field[0] : 0;
}

std::int32_t RecordReader::int32()
{
    const unsigned char* field = take(4);
    if (!field)
        return 0;
    const std::uint32_t bits = std::uint32_t(field[0]) | std::uint32_t(field[1]) << 8 |
                               std::uint32_t(field[2]) << 16 | std::uint32_t(field[3]) << 24;
    return static_cast<std::int32_t>(bits);
}

float RecordReader::float32()
{
    return std::bit_cast<float>(static_cast<std::uint32_t>(int32()));
}

std::string RecordReader::text(std::size_t fieldSize)
{
    const unsigned char* field = take(fieldSize);
    if (!field || fieldSize == 0)
        return {};
    const char* chars = reinterpret_cast<const char*>(field);
    // An 8-byte field yields at most 7 characters.
    return std::string(chars, ::strnlen(chars, fieldSize - 1));
}

void RecordReader::skip(std::size_t count)
{
    take(count);
}
