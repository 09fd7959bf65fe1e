// One particle system description as the particle files store it: 128 bytes,
// little-endian, written field by field.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct ParticleDescription {
    int32_t emission = 50;
    float lifetime = -1.0f;
    float lifeMin = 1.0f, lifeMax = 1.0f;
    float direction = 0.0f;  // radians, 0 points up the screen
    float spread = 0.0f;
    bool relative = false;
    float speedMin = 0.0f, speedMax = 0.0f;
    float gravityMin = 0.0f, gravityMax = 0.0f;
    float radialMin = 0.0f, radialMax = 0.0f;
    float tangentialMin = 0.0f, tangentialMax = 0.0f;
    float sizeStart = 1.0f, sizeEnd = 1.0f, sizeVariation = 0.0f;
    float spinStart = 0.0f, spinEnd = 0.0f, spinVariation = 0.0f;
    std::array<float, 4> colorStart{1.0f, 1.0f, 1.0f, 1.0f};
    std::array<float, 4> colorEnd{1.0f, 1.0f, 1.0f, 0.0f};
    float colorVariation = 0.0f;
    float alphaVariation = 0.0f;

    static constexpr size_t kFileSize = 128;
    std::array<uint8_t, kFileSize> toBytes() const;
    // Sets a field from its source-file key; false for an unknown key or a
    // wrong number of values.
    bool set(const std::string& key, const float* values, int count);
};
