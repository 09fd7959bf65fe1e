#pragma once

// The one reader of numbers in the data files. Text that is no finite number
// ("abc", "nan", "1e999", "12px") and numbers outside a field's range never
// reach the game as they stand: each is reported once with the file, the
// element and the value, and replaced.

#include <pugixml.hpp>

#include "helper/dataorigin.h"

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

// A copy of the text that lives as long as the program, each distinct text
// kept once. For origins that outlive the description they were read from
// (file and element names: a set as small as the data).
std::string_view intern(std::string_view text);

// The data file (and element) behind the work in progress on this thread,
// innermost first: warnings of the number readers and the fatal lines about
// names (see named) point at it. Nothing is copied, so run-time code can
// open one around each object made from a data file, every frame; a scope
// without a file leaves the outer one in charge.
class SourceScope
{
public:
    explicit SourceScope(const Origin& origin);
    SourceScope(const SourceScope&) = delete;
    SourceScope& operator=(const SourceScope&) = delete;
    ~SourceScope();

    // The element being read now (a loader walking its elements).
    void setElement(std::string_view kind, std::string_view name);

private:
    Origin mOrigin;
    const SourceScope* mOuter;
    friend const SourceScope* innermost();
    friend std::string_view currentFile();
    friend std::string origin();
};

// The data file being read on this thread, for readers that are not told
// it: a loader opens a scope around its reading, and warnings name the
// innermost one ("a data file" outside every scope). The file's name is
// copied.
class FileScope
{
public:
    explicit FileScope(std::string_view file);
    FileScope(const FileScope&) = delete;
    FileScope& operator=(const FileScope&) = delete;

    void setElement(std::string_view kind, std::string_view name) { mScope.setElement(kind, name); }

private:
    std::string mFile;
    SourceScope mScope;
};
std::string_view currentFile();

// Around building again from a document that was read and checked whole
// before, when each problem of its numbers was reported: while one is alive
// on this thread the readers replace as ever but say nothing, so a bad
// number is said once per file, not once per object built from it.
class AlreadyReported
{
public:
    AlreadyReported();
    AlreadyReported(const AlreadyReported&) = delete;
    AlreadyReported& operator=(const AlreadyReported&) = delete;
    ~AlreadyReported();
};
// A WARNING about a data file, said unless an AlreadyReported is alive on
// this thread: every reader that warns about a data file warns through it.
void warn(std::string_view text);

// No field of the game's data goes this far; a value beyond it is a typo
// that would overflow what is computed from it.
inline constexpr double kFieldLimit = 1e7;

// A field without a range of its own: any finite number within kFieldLimit,
// in the current file's name when warning (see read). Text that is no
// number but starts with one ("12px") gives that number, with the warning.
float readAny(const pugi::xml_node& element, const char* attribute, float fallback = 0.0f);
int readAnyInt(const pugi::xml_node& element, const char* attribute, int fallback = 0);
// The mission clock is a float stepped by the frame time: far above this it
// steps coarsely, and at 131,072 s it stops. No level of the game is a day
// long.
inline constexpr double kLevelTimeLimit = 100000.0;
// A time of a level file in seconds (a delay, a duration, a checkpoint):
// 0 to kLevelTimeLimit, read as readAny reads, clamped with the warning
// naming the file (a leading number too: "200000px" is the bound).
float readLevelTime(const pugi::xml_node& element, const char* attribute);
// A delay in seconds (a weapon's or an enemy's shot delay): above 0, or 0
// too where the owner paces the shots itself (zeroAllowed). Text that is no
// number or a delay out of range is the fallback, the field's sane default,
// never the 0 that would fire every frame; with the warning. A missing
// attribute is the fallback without a word.
float readDelay(const pugi::xml_node& element, const char* attribute, float fallback, bool zeroAllowed = false);
// A count (a bonus's quantity): 0 or more, within kFieldLimit; otherwise
// the fallback, the field's default, with the warning.
int readQuantity(const pugi::xml_node& element, const char* attribute, int fallback);
// The same for a value kept as text (a map's property); what names it.
float textAny(std::string_view text, std::string_view what, float fallback = 0.0f);

// A key or path as a fatal line names it: as it stands when it is short and
// not empty; an empty one as "" with the file being read (a missing
// attribute), a long one cut as quoted cuts it.
std::string key(std::string_view name);

// Where the innermost scope points, as fatal lines end with it:
// " (<file>)" or " (<file>, <kind> "<name>")" (an element without a name
// goes unnamed); "" outside every scope.
std::string origin();

// A name a fatal line reports as missing, with where it was asked for: key
// and, for a name that is not empty, origin().
std::string named(std::string_view name);

// A value as a log line quotes it: at most 80 characters, a longer one cut
// and marked with "...".
std::string quoted(std::string_view value);

}  // namespace DataNumber
