/*
 * Fills a particle description from the keys of a source file and turns it into the fixed binary
 * record that goes to disk. set() picks the field by key and hands the values to a small helper
 * that checks their number before it stores anything, so a rejected line leaves the description
 * unchanged. toBytes() passes the fields one by one to a ByteWriter, which appends them without
 * gaps. The order of those calls is therefore the file layout, and changing it changes the format.
 */
#include "particledescription.h"

#include <cstring>

namespace {

// Appends values at a running position in an array owned by the caller, which must outlive the
// writer. The position is not compared with the array size, so the writes together must not exceed
// kFileSize.
class ByteWriter {
public:
    explicit ByteWriter(std::array<uint8_t, ParticleDescription::kFileSize>& bytes) : mBytes(bytes) {}

    void u32(uint32_t v)
    {
        // Lowest byte first, whatever the byte order of the machine: 0x01020304 is written as 04
        // 03 02 01.
        for (int i = 0; i < 4; ++i) {
            mBytes[mAt++] = static_cast<uint8_t>(v >> (8 * i));
        }
    }
    void f32(float v)
    {
        uint32_t bits;
        // Copies the bit pattern instead of converting the value: 1.0f becomes 0x3F800000, not 1.
        std::memcpy(&bits, &v, sizeof bits);
        u32(bits);
    }
    void u8(uint8_t v) { mBytes[mAt++] = v; }
    size_t at() const { return mAt; }

private:
    std::array<uint8_t, ParticleDescription::kFileSize>& mBytes;
    size_t mAt = 0;
};

}  // namespace

// The calls add up to exactly 128 bytes: 28 up to and including spread, 4 for the flag and its
// padding, 32 for the four ranges, 24 for size and spin, 32 for the colours and 8 for the
// variations.
std::array<uint8_t, ParticleDescription::kFileSize> ParticleDescription::toBytes() const
{
    std::array<uint8_t, kFileSize> bytes{};
    ByteWriter out(bytes);
    out.u32(0);  // the sprite word: the game puts its own sprite there
    out.u32(static_cast<uint32_t>(emission));
    out.f32(lifetime);
    out.f32(lifeMin);
    out.f32(lifeMax);
    out.f32(direction);
    out.f32(spread);
    out.u8(relative ? 1 : 0);
    // Three zero bytes fill the flag up to four, so speedMin starts at offset 32.
    out.u8(0);
    out.u8(0);
    out.u8(0);
    out.f32(speedMin);
    out.f32(speedMax);
    out.f32(gravityMin);
    out.f32(gravityMax);
    out.f32(radialMin);
    out.f32(radialMax);
    out.f32(tangentialMin);
    out.f32(tangentialMax);
    out.f32(sizeStart);
    out.f32(sizeEnd);
    out.f32(sizeVariation);
    out.f32(spinStart);
    out.f32(spinEnd);
    out.f32(spinVariation);
    for (float c : colorStart) {
        out.f32(c);
    }
    for (float c : colorEnd) {
        out.f32(c);
    }
    out.f32(colorVariation);
    out.f32(alphaVariation);
    return bytes;
}

bool ParticleDescription::set(const std::string& key, const float* v, int count)
{
    // A single value sets both ends of the range: "speed 100" gives a minimum and a maximum of
    // 100.
    auto pair = [&](float& a, float& b) {
        if (count == 1) {
            a = b = v[0];
            return true;
        }
        if (count != 2) {
            return false;
        }
        a = v[0];
        b = v[1];
        return true;
    };
    auto triple = [&](float& a, float& b, float& c) {
        if (count != 3) {
            return false;
        }
        a = v[0];
        b = v[1];
        c = v[2];
        return true;
    };
    auto one = [&](float& a) {
        if (count != 1) {
            return false;
        }
        a = v[0];
        return true;
    };
    // With three values the alpha keeps what it had, which by default is 1 for the start colour
    // and 0 for the end colour.
    auto colour = [&](std::array<float, 4>& c) {
        if (count != 4 && count != 3) {
            return false;
        }
        for (int i = 0; i < count; ++i) {
            c[i] = v[i];
        }
        return true;
    };

    if (key == "emission") {
        if (count != 1) {
            return false;
        }
        // The cast drops the fraction, so 12.7 becomes 12.
        emission = static_cast<int32_t>(v[0]);
        return true;
    }
    if (key == "relative") {
        if (count != 1) {
            return false;
        }
        relative = v[0] != 0.0f;
        return true;
    }
    if (key == "lifetime") return one(lifetime);
    if (key == "life") return pair(lifeMin, lifeMax);
    if (key == "direction") return one(direction);
    if (key == "spread") return one(spread);
    if (key == "speed") return pair(speedMin, speedMax);
    if (key == "gravity") return pair(gravityMin, gravityMax);
    if (key == "radial") return pair(radialMin, radialMax);
    if (key == "tangential") return pair(tangentialMin, tangentialMax);
    if (key == "size") return triple(sizeStart, sizeEnd, sizeVariation);
    if (key == "spin") return triple(spinStart, spinEnd, spinVariation);
    if (key == "color-start") return colour(colorStart);
    if (key == "color-end") return colour(colorEnd);
    if (key == "color-variation") return one(colorVariation);
    if (key == "alpha-variation") return one(alphaVariation);
    return false;
}
