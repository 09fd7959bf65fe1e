/*
 * Turns attribute and property text into bounded numbers and words the warnings about whatever had
 * to be replaced. The typed readers either work out a fallback and a range and hand over to read,
 * or, like readDelay, readQuantity and textAny, call parse themselves because they treat bad
 * values differently. The messages go through warn, which a per-thread counter can silence. The
 * file and element they name come from a per-thread chain of scope objects, so scopes must end in
 * the reverse order of their opening.
 */
#include "helper/datanumber.h"

#include "log.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <set>

namespace DataNumber {

namespace {

constexpr std::size_t kQuotedMax = 80;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// "enemy-list.xml, explosion \"big\"" style: the element and its name when
// it has one.
std::string describe(const pugi::xml_node& element)
{
    std::string text = element.name();
    // pugixml gives an empty string, not null, for a missing attribute, so testing the first
    // character covers a missing and an empty name alike.
    if (const char* name = element.attribute("name").value(); *name) {
        text += ' ';
        text += quoted(name);
    }
    return text;
}

// Top of this thread's chain of open scopes, linked outward through mOuter; null when none is
// open. It points at the scopes without owning them.
thread_local const SourceScope* tInnermost = nullptr;
thread_local int tAlreadyReported = 0;

std::string_view fileOr(std::string_view file)
{
    return file.empty() ? currentFile() : file;
}

}  // namespace

const SourceScope* innermost()
{
    // A scope without a file is stepped over whole: its kind and name are ignored too, and the
    // next outer scope with a file supplies all three texts.
    const SourceScope* scope = tInnermost;
    while (scope && scope->mOrigin.file.empty())
        scope = scope->mOuter;
    return scope;
}

std::string_view intern(std::string_view text)
{
    // Node-based: a kept text never moves. Filled while data loads, so the
    // lock is never contended in a frame.
    static std::mutex lock;
    // The transparent std::less<> lets find take the view as it is, so a text already kept costs
    // no new string. Nothing is ever erased, which keeps the returned views valid.
    static std::set<std::string, std::less<>> texts;
    const std::lock_guard<std::mutex> hold(lock);
    const auto found = texts.find(text);
    if (found != texts.end())
        return *found;
    return *texts.emplace(text).first;
}

// mOuter must take the old top before the body replaces it. The chain then holds this object's
// address until the destructor runs.
SourceScope::SourceScope(const Origin& origin) : mOrigin(origin), mOuter(tInnermost)
{
    tInnermost = this;
}

SourceScope::~SourceScope()
{
    // Ending an outer scope before an inner one would break the chain: the inner destructor would
    // put back a pointer to the scope already gone.
    tInnermost = mOuter;
}

void SourceScope::setElement(std::string_view kind, std::string_view name)
{
    mOrigin.kind = kind;
    mOrigin.name = name;
}

// mFile is declared before mScope and so is built first; the scope's view points into it. With the
// members swapped, the view would be taken of a string not yet constructed.
FileScope::FileScope(std::string_view file) : mFile(file), mScope(Origin{mFile, {}, {}}) {}

std::string_view currentFile()
{
    const SourceScope* scope = innermost();
    return scope ? scope->mOrigin.file : std::string_view("a data file");
}

AlreadyReported::AlreadyReported()
{
    // A count rather than a flag, so the end of a nested object does not bring the warnings back
    // while an outer one is alive.
    ++tAlreadyReported;
}

AlreadyReported::~AlreadyReported()
{
    --tAlreadyReported;
}

void warn(std::string_view text)
{
    if (tAlreadyReported == 0)
        LOG_WARNING(text);
}

std::string origin()
{
    const SourceScope* scope = innermost();
    if (!scope)
        return std::string();
    const Origin& where = scope->mOrigin;
    std::string text = " (" + std::string(where.file);
    if (!where.kind.empty() && !where.name.empty())
        text += ", " + std::string(where.kind) + " " + quoted(where.name);
    return text + ")";
}

std::string named(std::string_view name)
{
    // For an empty name key already adds the file being read; origin would name it a second time.
    return name.empty() ? key(name) : key(name) + origin();
}

float readAny(const pugi::xml_node& element, const char* attribute, float fallback)
{
    // "12px" has always read as 12: a finite leading number stays the
    // fallback of text that is not a number (with the warning).
    const char* text = element.attribute(attribute).value();
    char* end = nullptr;
    const double leading = std::strtod(text, &end);
    // "12px" makes 12 the fallback, and read then rejects the text and returns that 12. "5e7px" is
    // beyond the limit and keeps the caller's fallback, while a plain "5e7" is clamped to 1e7 by
    // read.
    if (end != text && std::isfinite(leading) && std::fabs(leading) <= kFieldLimit)
        fallback = static_cast<float>(leading);
    return static_cast<float>(read(element, attribute, -kFieldLimit, kFieldLimit, fallback, {}));
}

float readLevelTime(const pugi::xml_node& element, const char* attribute)
{
    const char* text = element.attribute(attribute).value();
    char* end = nullptr;
    const double leading = std::strtod(text, &end);
    // A leading number beyond the bounds is kept at the bound, as the same
    // number without the trailing text is ("200000px" as "200000").
    float fallback = 0.0f;
    if (end != text && std::isfinite(leading))
        fallback = static_cast<float>(std::clamp(leading, 0.0, kLevelTimeLimit));
    return static_cast<float>(read(element, attribute, 0.0, kLevelTimeLimit, fallback, {}));
}

int readAnyInt(const pugi::xml_node& element, const char* attribute, int fallback)
{
    const char* text = element.attribute(attribute).value();
    char* end = nullptr;
    const double leading = std::strtod(text, &end);
    // The limit is tested before the cast, since converting a double that int cannot hold is
    // undefined. "12.7px" gives 12, as "12.7" does.
    if (end != text && std::isfinite(leading) && std::fabs(leading) <= kFieldLimit)
        fallback = static_cast<int>(leading);
    return readInt(element, attribute, -static_cast<int>(kFieldLimit), static_cast<int>(kFieldLimit), fallback, {});
}

float readDelay(const pugi::xml_node& element, const char* attribute, float fallback, bool zeroAllowed)
{
    const char* text = element.attribute(attribute).value();
    if (!*text)
        return fallback;
    const std::optional<double> value = parse(text);
    // Unlike read, this does not clamp: "-1" or "2e7" gives the fallback, and so does "0" unless
    // zeroAllowed is set.
    const bool inRange = value && (*value > 0.0 || (zeroAllowed && *value == 0.0)) && *value <= kFieldLimit;
    if (inRange)
        return static_cast<float>(*value);
    warn(ZLOG_TEXT(currentFile() << ": " << describe(element) << " " << attribute << " " << quoted(text)
                             << " is not a delay " << (zeroAllowed ? "of 0 or more" : "above 0") << " up to "
                             << kFieldLimit << " seconds; " << fallback << " used"));
    return fallback;
}

int readQuantity(const pugi::xml_node& element, const char* attribute, int fallback)
{
    const char* text = element.attribute(attribute).value();
    if (!*text)
        return fallback;
    const std::optional<double> value = parse(text);
    // The fraction is dropped after the range test: "3.9" gives 3 and "0.5" gives 0, both without
    // a warning.
    if (value && *value >= 0.0 && *value <= kFieldLimit)
        return static_cast<int>(*value);
    warn(ZLOG_TEXT(currentFile() << ": " << describe(element) << " " << attribute << " " << quoted(text)
                             << " is not a quantity of 0 to " << kFieldLimit << "; " << fallback << " used"));
    return fallback;
}

float textAny(std::string_view text, std::string_view what, float fallback)
{
    const std::optional<double> value = parse(text);
    // Empty text lands here too and is warned about, unlike a missing or empty attribute in the
    // other readers.
    if (!value) {
        warn(ZLOG_TEXT(currentFile() << ": " << what << " " << quoted(text) << " is not a number; " << fallback
                                 << " used"));
        return fallback;
    }
    if (std::fabs(*value) > kFieldLimit) {
        const double kept = std::clamp(*value, -kFieldLimit, kFieldLimit);
        warn(ZLOG_TEXT(currentFile() << ": " << what << " " << quoted(text) << " is outside " << -kFieldLimit
                                 << " to " << kFieldLimit << "; " << kept << " used"));
        return static_cast<float>(kept);
    }
    return static_cast<float>(*value);
}

std::optional<double> parse(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    // strtod needs a terminating zero, which a view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    // strtod sets errno on overflow but never clears it, so an old ERANGE would reject a good
    // number.
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    // The end test rejects "12px", where strtod stops at the p; isfinite rejects "nan" and "inf",
    // which strtod accepts as numbers.
    if (end != copy.c_str() + copy.size() || errno == ERANGE || !std::isfinite(value))
        return std::nullopt;
    return value;
}

int clampToInt(double value, int low, int high)
{
    // std::clamp would let NaN through, and casting NaN to int is undefined.
    if (std::isnan(value))
        return low;
    const double clamped = std::clamp(value, static_cast<double>(low), static_cast<double>(high));
    return static_cast<int>(clamped);
}

double read(const pugi::xml_node& element, const char* attribute, double low, double high, double fallback,
            std::string_view file)
{
    const char* text = element.attribute(attribute).value();
    if (!*text)
        return fallback;
    const std::optional<double> value = parse(text);
    file = fileOr(file);
    if (!value) {
        warn(ZLOG_TEXT(file << ": " << describe(element) << " " << attribute << " " << quoted(text)
                            << " is not a number; " << fallback << " used"));
        return fallback;
    }
    // The bounds themselves are accepted. With 0 to 10, "12" gives 10 and a warning. The fallback
    // is returned as given, without being checked against the range.
    if (*value < low || *value > high) {
        const double kept = std::clamp(*value, low, high);
        warn(ZLOG_TEXT(file << ": " << describe(element) << " " << attribute << " " << quoted(text)
                            << " is outside " << low << " to " << high << "; " << kept << " used"));
        return kept;
    }
    return *value;
}

float readFloat(const pugi::xml_node& element, const char* attribute, float low, float high, float fallback,
                std::string_view file)
{
    return static_cast<float>(read(element, attribute, low, high, fallback, file));
}

int readInt(const pugi::xml_node& element, const char* attribute, int low, int high, int fallback,
            std::string_view file)
{
    // The range is tested before the cut, so "10.5" with a high of 10 is warned about. The
    // fallback passes through the clamp as well: -1 with a range of 0 to 10 comes back as 0.
    return clampToInt(std::trunc(read(element, attribute, low, high, fallback, file)), low, high);
}

std::string key(std::string_view name)
{
    if (name.empty())
        return "\"\" (reading " + std::string(currentFile()) + ")";
    if (name.size() > kQuotedMax)
        return quoted(name);
    return std::string(name);
}

std::string quoted(std::string_view value)
{
    // Appended piece by piece: GCC 12's optimiser warns falsely about
    // "literal" + std::string (-Wrestrict).
    std::string text = "\"";
    if (value.size() <= kQuotedMax) {
        text += value;
    } else {
        text += value.substr(0, kQuotedMax);
        text += "...";
    }
    text += '"';
    return text;
}

}  // namespace DataNumber
