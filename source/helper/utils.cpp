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

namespace {

// The loose file, else the pack entry of that name.
pugi::xml_parse_result parse(const std::string& path, pugi::xml_document& document)
{
    pugi::xml_parse_result result = document.load_file(hgeResolvePath(path).c_str());
    if (!result) {
        std::uint32_t size = 0;
        std::unique_ptr<char[]> data(Packer::instance()->getFile(path, size));
        if (data) {
            result = document.load_buffer(data.get(), size);
        }
    }
    return result;
}

}  // namespace

std::unique_ptr<pugi::xml_document> readXmlDocument(const std::string& path, std::string& problem)
{
    auto document = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result result = parse(path, *document);
    if (!result) {
        problem = std::string(describe(result)) + " \"" + path + "\", result.offset = " +
                  std::to_string(result.offset);
        return nullptr;
    }
    return document;
}

std::unique_ptr<pugi::xml_document> loadXmlDocument(const std::string& path)
{
    auto document = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result result = parse(path, *document);
    if (!result) {
        LOG_FATAL_REASON(describe(result) << " \"" << path << "\"");
        LOG_FATAL("result.offset = " << result.offset);
    }
    return document;
}

}  // namespace Utils
