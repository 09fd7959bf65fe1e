// Code page 1251 (the game's 8-bit text encoding) to Unicode.
#pragma once

#include <cstdint>

// The Unicode code point of a byte of code page 1251, or 0 for the one byte
// (0x98) that the code page leaves undefined.
uint32_t codePage1251ToUnicode(unsigned char byte);
