/*
 * Appends each field to one growing byte string; putFloat passes the float's bits to putInt32, so
 * both share one byte order, and bytes already written are not touched again.
 */
#include "helper/recordwriter.h"

#include <algorithm>
#include <bit>

RecordWriter::RecordWriter(std::size_t reserve)
{
    mBytes.reserve(reserve);
}

void RecordWriter::putByte(std::uint8_t value)
{
    mBytes.push_back(static_cast<char>(value));
}

void RecordWriter::putInt32(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        mBytes.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

void RecordWriter::putFloat(float value)
{
    putInt32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(value)));
}

void RecordWriter::putText(std::string_view text, std::size_t fieldSize)
{
    if (fieldSize == 0)
        return;
    // With a field of 8, "abc" gives 3 characters and 5 zeros, and a 10-character text gives 7 and
    // one zero.
    const std::size_t length = std::min(text.size(), fieldSize - 1);
    mBytes.append(text.data(), length);
    mBytes.append(fieldSize - length, '\0');
}

void RecordWriter::putZeros(std::size_t count)
{
    mBytes.append(count, '\0');
}
