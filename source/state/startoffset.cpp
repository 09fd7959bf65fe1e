/*
 * Turns the text of an offset setting into a start time in seconds, kept between 0 and a level's
 * last usable delay. One method reads that limit from the level's XML, the other applies it;
 * neither calls the other, so the caller carries the limit across and may pass none.
 */
#include "state/startoffset.h"

#include "helper/datanumber.h"
#include "helper/utilsxml.h"
#include "log.h"

#include <algorithm>
#include <string_view>

namespace {

const char* const kFile = "options.ini";

}  // namespace

float StartOffset::checked(std::string_view text, std::optional<float> lastStart)
{
    if (text.empty())
        return 0.0f;
    const std::optional<double> value = DataNumber::parse(text);
    if (!value || *value < 0.0) {
        LOG_WARNING(kFile << ": offset=" << DataNumber::quoted(text)
                          << " is not a number of seconds, 0 or more; the mission starts at 0 s");
        return 0.0f;
    }
    // An offset of 95 against a last start of 80 gives 80; exactly 80 passes without a warning.
    if (lastStart && *value > *lastStart) {
        LOG_WARNING(kFile << ": offset=" << DataNumber::quoted(text) << " is beyond the mission's last wave at "
                          << *lastStart << " s; the mission starts at " << *lastStart << " s");
        return *lastStart;
    }
    return static_cast<float>(*value);
}

std::optional<float> StartOffset::lastStart(const std::string& levelFile)
{
    std::string problem;
    const std::unique_ptr<pugi::xml_document> document = Utils::readXmlDocument(levelFile, problem);
    if (!document)
        return std::nullopt;
    std::optional<float> last;
    for (const pugi::xml_node& element : document->child("root").children()) {
        const std::string_view kind = element.name();
        if (kind != "enemy" && kind != "platform")
            continue;
        const std::optional<double> delay = DataNumber::parse(element.attribute("delay").value());
        // Delays that fail these tests are skipped, not clamped; 5, 40 and 12 give 40.
        if (delay && *delay >= 0.0 && *delay <= DataNumber::kFieldLimit)
            last = std::max(last.value_or(0.0f), static_cast<float>(*delay));
    }
    return last;
}
