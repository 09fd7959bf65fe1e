#pragma once

// The one reader of numbers in the data files. Text that is no finite number
// ("abc", "nan", "1e999", "12px") and numbers outside a field's range never
// reach the game as they stand: each is reported once with the file, the
// element and the value, and replaced.

#include <pugixml.hpp>

#include "helper/datanumber.h"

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
// file, the element, the attribute and the value (an empty file: the
// current one).
double read(const pugi::xml_node& element, const char* attribute, double low, double high, double fallback,
            std::string_view file);
float readFloat(const pugi::xml_node& element, const char* attribute, float low, float high, float fallback,
                std::string_view file);
// The same, the number cut toward zero.
int readInt(const pugi::xml_node& element, const char* attribute, int low, int high, int fallback,
            std::string_view file);

// The data file being read on this thread, for readers that are not told
// it: a loader opens a scope around its reading, and warnings name the
// innermost one ("a data file" outside every scope).
class FileScope
{
public:
    explicit FileScope(std::string_view file);
    FileScope(const FileScope&) = delete;
    FileScope& operator=(const FileScope&) = delete;
    ~FileScope();

private:
    std::string mFile;
    const FileScope* mOuter;
    friend std::string_view currentFile();
};
std::string_view currentFile();

// No field of the game's data goes this far; a value beyond it is a typo
// that would overflow what is computed from it.
inline constexpr double kFieldLimit = 1e7;

// A field without a range of its own: any finite number within kFieldLimit,
// in the current file's name when warning (see read). Text that is no
// number but starts with one ("12px") gives that number, with the warning.
float readAny(const pugi::xml_node& element, const char* attribute, float fallback = 0.0f);
int readAnyInt(const pugi::xml_node& element, const char* attribute, int fallback = 0);
// The same for a value kept as text (a map's property); what names it.
float textAny(std::string_view text, std::string_view what, float fallback = 0.0f);

// A key or path as a fatal line names it: as it stands when it is short and
// not empty; an empty one as "" with the file being read (a missing
// attribute), a long one cut as quoted cuts it.
std::string key(std::string_view name);

// A value as a log line quotes it: at most 80 characters, a longer one cut
// and marked with "...".
std::string quoted(std::string_view value);

}  // namespace DataNumber
