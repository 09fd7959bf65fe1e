#include "helper/utilsscramble.h"

#include <cstddef>

namespace Utils {

namespace {

// Every amount lies in 0xE1..0xFF, so only the control bytes 0x01..0x1F can
// become a zero byte when scrambled. Names and item lists never hold control
// bytes, so a stored field still ends at its first zero byte. Packs and
// profiles already written depend on these values: never change them.
unsigned char amountAt(std::size_t i)
{
    return static_cast<unsigned char>(0xE1 + (i * 13 + 5) % 31);
}

}  // namespace

std::string scrambleText(std::string text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>(static_cast<unsigned char>(text[i]) + amountAt(i));
    return text;
}

std::string unscrambleText(std::string text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>(static_cast<unsigned char>(text[i]) - amountAt(i));
    return text;
}

}  // namespace Utils
