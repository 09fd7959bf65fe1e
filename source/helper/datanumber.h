#pragma once

// The one reader of numbers in the data files. Text that is no finite number
// ("abc", "nan", "1e999", "12px") and numbers outside a field's range never
// reach the game as they stand: each is reported once with the file, the
// element and the value, and replaced.

#include <pugixml.hpp>

#include <climits>
#include <optional>
#include <string>
#include <string_view>

namespace DataNumber {

// The whole text (blanks around it allowed) as a finite number; nothing for
// anything else.
std::optional<double> parse(std::string_view text);

// Clamped in the wide type before narrowing, so no value wraps; NaN gives low.
int clampToInt(double value, int low = INT_MIN, int high = INT_MAX);

// The attribute kept within [low, high]. A missing or empty attribute is the
// fallback without a word; text that is no finite number is the fallback,
// and a number outside the range is clamped, each with a WARNING naming the
// file, the element, the attribute and the value.
double read(const pugi::xml_node& element, const char* attribute, double low, double high, double fallback,
            std::string_view file);
float readFloat(const pugi::xml_node& element, const char* attribute, float low, float high, float fallback,
                std::string_view file);
// The same, the number cut toward zero.
int readInt(const pugi::xml_node& element, const char* attribute, int low, int high, int fallback,
            std::string_view file);

// A value as a log line quotes it: at most 80 characters, a longer one cut
// and marked with "...".
std::string quoted(std::string_view value);

}  // namespace DataNumber
