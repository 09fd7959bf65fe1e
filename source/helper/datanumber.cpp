#include "helper/datanumber.h"

#include "log.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace DataNumber {

namespace {

constexpr std::size_t kQuotedMax = 80;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// "enemy-list.xml, explosion \"big\"" style: the element and its name when
// it has one.
std::string describe(const pugi::xml_node& element)
{
    std::string text = element.name();
    if (const char* name = element.attribute("name").value(); *name)
        text += " " + quoted(name);
    return text;
}

}  // namespace

std::optional<double> parse(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE || !std::isfinite(value))
        return std::nullopt;
    return value;
}

int clampToInt(double value, int low, int high)
{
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
    if (!value) {
        LOG_WARNING(file << ": " << describe(element) << " " << attribute << " " << quoted(text)
                         << " is not a number; " << fallback << " used");
        return fallback;
    }
    if (*value < low || *value > high) {
        const double kept = std::clamp(*value, low, high);
        LOG_WARNING(file << ": " << describe(element) << " " << attribute << " " << quoted(text)
                         << " is outside " << low << " to " << high << "; " << kept << " used");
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
    return clampToInt(std::trunc(read(element, attribute, low, high, fallback, file)), low, high);
}

std::string quoted(std::string_view value)
{
    if (value.size() <= kQuotedMax)
        return "\"" + std::string(value) + "\"";
    return "\"" + std::string(value.substr(0, kQuotedMax)) + "...\"";
}

}  // namespace DataNumber
