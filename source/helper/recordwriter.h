#pragma once

// Builds a fixed-layout binary record field by field: little-endian 32-bit
// numbers and zero-padded text fields, the same bytes on every platform.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class RecordWriter
{
public:
    explicit RecordWriter(std::size_t reserve = 0);

    void putByte(std::uint8_t value);
    void putInt32(std::int32_t value);
    void putFloat(float value);
    // The text, cut to leave room for its terminator, then zeros up to the
    // field's size.
    void putText(std::string_view text, std::size_t fieldSize);
    void putZeros(std::size_t count);

    const std::string& bytes() const { return mBytes; }

private:
    std::string mBytes;
};
