// The XML loader. Its fatal reports name helper\utils, the file every
// description loader points at when a data file is missing or broken.

#include "helper/utilsxml.h"

#include "helper/datanumber.h"

#include "helper/packer.h"
#include "log.h"

#include <hgepath.h>

#include <filesystem>
#include <system_error>

namespace Utils {

namespace {

// The older parser this loader was written against knew statuses 0 to 14
// only; later ones keep the generic text so the log reads the same, but for
// a file without any element (blanks or comments only), said as such.
const char* describe(const pugi::xml_parse_result& result)
{
    if (result.status == pugi::status_no_document_element)
        return "No element in file";
    return result.status > pugi::status_end_element_mismatch ? "Unknown error" : result.description();
}

// Whether the parser read the text, so that its offset tells where the
// fault is; a file not found or not read has no place to point at.
bool hasOffset(const pugi::xml_parse_result& result)
{
    return result.status != pugi::status_file_not_found && result.status != pugi::status_io_error &&
           result.status != pugi::status_out_of_memory && result.status != pugi::status_internal_error;
}

}  // namespace

namespace {

// What the parser would say badly about a loose file ("" for a file with
// bytes in it, or for nothing there): a folder, whose size the parser takes
// for a file's and then fails to allocate ("Could not allocate memory"), or
// an empty file (a status the older parser did not know: "Unknown error").
std::string looseProblem(const std::string& resolved, bool& exists)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(resolved, error);
    exists = !error && std::filesystem::exists(status);
    if (!exists)
        return {};
    if (!std::filesystem::is_regular_file(status))
        return "Not a regular file";
    if (std::filesystem::file_size(resolved, error) == 0 && !error)
        return "Empty file";
    return {};
}

// The loose file, else the pack entry of that name. problem is what is
// wrong with a loose file that is not one to parse, and no pack entry
// stood in for it.
pugi::xml_parse_result parse(const std::string& path, pugi::xml_document& document, std::string& problem)
{
    const std::string resolved = hgeResolvePath(path);
    bool exists = false;
    problem = looseProblem(resolved, exists);
    pugi::xml_parse_result result;
    if (problem.empty())
        result = document.load_file(resolved.c_str());
    else
        result.status = pugi::status_io_error;
    // A loose file that does not parse gives way to a packed copy; without
    // one, what is wrong with the loose file is the report.
    if (!result && (!exists || Packer::instance()->contains(path))) {
        std::uint32_t size = 0;
        std::unique_ptr<char[]> data(Packer::instance()->getFile(path, size));
        if (data) {
            problem.clear();
            result = document.load_buffer(data.get(), size);
        }
    }
    return result;
}

}  // namespace

std::unique_ptr<pugi::xml_document> readXmlDocument(const std::string& path, std::string& problem)
{
    auto document = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result result = parse(path, *document, problem);
    if (!problem.empty()) {
        problem += " " + DataNumber::quoted(path);
        return nullptr;
    }
    if (!result) {
        problem = std::string(describe(result)) + " " + DataNumber::quoted(path);
        if (hasOffset(result))
            problem += ", result.offset = " + std::to_string(result.offset);
        return nullptr;
    }
    return document;
}

std::unique_ptr<pugi::xml_document> loadXmlDocument(const std::string& path)
{
    auto document = std::make_unique<pugi::xml_document>();
    std::string problem;
    const pugi::xml_parse_result result = parse(path, *document, problem);
    if (!problem.empty())
        LOG_FATAL(problem << " " << DataNumber::quoted(path));
    if (!result && !hasOffset(result))
        LOG_FATAL(describe(result) << " " << DataNumber::quoted(path));
    if (!result) {
        LOG_FATAL_REASON(describe(result) << " " << DataNumber::quoted(path));
        LOG_FATAL("result.offset = " << result.offset);
    }
    return document;
}

}  // namespace Utils
