// The XML loader. Its fatal reports name helper\utils, the file every
// description loader points at when a data file is missing or broken.

#include "helper/utilsxml.h"

#include "helper/packer.h"
#include "log.h"

#include <hgepath.h>

namespace Utils {

namespace {

// The older parser this loader was written against knew statuses 0 to 14
// only; later ones keep the generic text so the log reads the same.
const char* describe(const pugi::xml_parse_result& result)
{
    return result.status > pugi::status_end_element_mismatch ? "Unknown error" : result.description();
}

}  // namespace

std::unique_ptr<pugi::xml_document> loadXmlDocument(const std::string& path)
{
    auto document = std::make_unique<pugi::xml_document>();
    pugi::xml_parse_result result = document->load_file(hgeResolvePath(path).c_str());
    if (!result) {
        std::uint32_t size = 0;
        std::unique_ptr<char[]> data(Packer::instance()->getFile(path, size));
        if (data) {
            result = document->load_buffer(data.get(), size);
        }
    }
    if (!result) {
        LOG_FATAL_REASON(describe(result) << " \"" << path << "\"");
        LOG_FATAL("result.offset = " << result.offset);
    }
    return document;
}

}  // namespace Utils
