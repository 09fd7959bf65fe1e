#pragma once

// Small text, number and path helpers shared by the data readers.

#include <array>
#include <string>
#include <vector>

namespace Utils {

// Appends the pieces of text between any of the separator characters. Empty
// pieces between two separators are kept, a trailing empty piece is not:
// "a,,b" gives a, "", b; "a," gives a; "" gives nothing.
void split(const std::string& text, const std::string& separators, std::vector<std::string>& out);
// The same at commas, each piece read as a decimal integer (atoi rules).
void splitInts(const std::string& text, std::vector<int>& out);

// "r,g,b,a" as four integers. Parts that are missing are 255, so an empty text
// is opaque white.
std::array<int, 4> parseRgba(const std::string& text);

// Decimal text as a default-formatted string stream writes it (floats: six
// significant digits, no trailing zeros).
std::string toString(int value);
std::string toString(long value);
std::string toString(unsigned int value);
std::string toString(float value);

// The process's current directory with a trailing separator; "" when it
// cannot be determined (paths built on it then stay relative).
std::string getCurrentDirectory();
// The text after the last backslash, else after the last slash, else all.
std::string getFileName(const std::string& path);
// The file name cut before its last dot; "" when the file name has no dot.
std::string getFileStem(const std::string& path);
// The text after the last dot of the whole path; "" when there is no dot.
std::string getExtension(const std::string& path);
// The text after the first blank; the whole text when it has none.
std::string afterFirstBlank(const std::string& text);

}  // namespace Utils
