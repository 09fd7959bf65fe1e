/*
 * Points the engine at an INI file, then logs a warning if hgeIniWideEncoding() names an encoding
 * for it.
 */
#include "helper/inifiles.h"

#include "log.h"

#include <filesystem>
#include <hge.h>
#include <hgeini.h>
#include <set>

void IniFiles::use(HGE* hge, const std::string& path)
{
    hge->System_SetState(HGE_INIFILE, path.c_str());
    const char* encoding = hgeIniWideEncoding(path);
    if (!encoding)
        return;
    // Turned to at every mission start: said once, not once a mission.
    static std::set<std::string> told;
    // Keyed by absolute path, so a relative and a full name of one file count once; the error_code
    // keeps a failed lookup from throwing.
    std::error_code ignored;
    if (!told.insert(std::filesystem::absolute(path, ignored).string()).second)
        return;
    LOG_WARNING(path << " is saved as " << encoding
                     << " text, which the game does not read: none of its settings are used; "
                        "save it as UTF-8 (plain text)");
}
