#pragma once

// Reads a fixed-layout binary record field by field (the counterpart of
// RecordWriter). Reading never leaves the given bytes: past their end every
// number reads 0 and every text "".

#include <cstddef>
#include <cstdint>
#include <string>

class RecordReader
{
public:
    RecordReader(const char* data, std::size_t size);

    std::uint8_t byte();
    std::int32_t int32();
    float float32();
    // The field's text up to its first zero byte. A field without one ends at
    // its last byte, which counts as the terminator.
    std::string text(std::size_t fieldSize);
    void skip(std::size_t count);

    std::size_t position() const { return mPosition; }

private:
    // The next count bytes, or null (and the position at the end) when fewer
    // are left.
    const unsigned char* take(std::size_t count);

    const unsigned char* mData;
    std::size_t mSize;
    std::size_t mPosition = 0;
};
