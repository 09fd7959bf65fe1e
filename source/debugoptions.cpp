/*
 * Turns the raw text of two switches into values without keeping any state. Both parsers trim the
 * text first, treat an empty value as off without a warning, and quote the untrimmed text when
 * they refuse one.
 */
#include "debugoptions.h"

#include "helper/datanumber.h"
#include "log.h"

#include <charconv>

namespace {

const char* const kFile = "options.ini";

// The highest mission number worth reading; a level file decides whether
// the mission exists.
constexpr int kHighestLevel = 9999;

// Only narrows the view, so the result points into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

bool DebugOptions::god(std::string_view text)
{
    const std::string_view value = trimmed(text);
    if (value.empty() || value == "0")
        return false;
    if (value == "1")
        return true;
    LOG_WARNING(kFile << ": god=" << DataNumber::quoted(text) << " is not 0 or 1; god mode stays off");
    return false;
}

int DebugOptions::level(std::string_view text)
{
    const std::string_view value = trimmed(text);
    if (value.empty())
        return 0;
    int number = 0;
    // from_chars stops at the first character it cannot use, so the end check refuses "12abc".
    // Overflow comes back as an error, and "0" or "-3" parse but fail the range check.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number < 1 || number > kHighestLevel) {
        LOG_WARNING(kFile << ": level=" << DataNumber::quoted(text)
                          << " is not a mission number (1 or more); the game starts at its menu");
        return 0;
    }
    return number;
}
