// Writes mono float samples as 16-bit PCM WAV or as OGG Vorbis.
#pragma once

#include <string>
#include <vector>

bool writeWav(const std::string& path, const std::vector<float>& samples, int rate);
// quality: Vorbis VBR quality, -0.1..1.
bool writeOgg(const std::string& path, const std::vector<float>& samples, int rate, float quality);
