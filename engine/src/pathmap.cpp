// Data paths are written with backslashes and ignore letter case; the loose
// files on disk may differ in case from how the data spells them. Nothing is
// cached: files come and go between runs and between tests.
#include "hgepath.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <string_view>

namespace {

bool exists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

bool equalsIgnoringCase(std::string_view a, const char* b) {
    size_t i = 0;
    for (; i < a.size(); ++i) {
        unsigned char x = a[i], y = b[i];
        if (y == 0) return false;
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return b[i] == 0;
}

// The entry of the directory that matches the name ignoring case; empty
// when there is none. An exact match wins over a case-folded one.
std::string findEntry(const std::string& directory, std::string_view name) {
    DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
    if (!dir) return {};
    std::string found;
    while (dirent* entry = ::readdir(dir)) {
        if (equalsIgnoringCase(name, entry->d_name)) {
            found = entry->d_name;
            if (found == name) break;
        }
    }
    ::closedir(dir);
    return found;
}

}  // namespace

std::string hgeResolvePath(const std::string& dataPath) {
    std::string path = dataPath;
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.empty() || exists(path)) return path;

    // Walk the components, fixing the case of each that is missing.
    std::string resolved;
    size_t start = 0;
    if (path.front() == '/') {
        resolved = "/";
        start = 1;
    }
    bool matching = true;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string_view component(path.data() + start, end - start);
        if (!component.empty()) {
            std::string base = resolved;
            if (!resolved.empty() && resolved.back() != '/') resolved += '/';
            if (matching && component != "." && component != "..") {
                std::string candidate = resolved + std::string(component);
                if (!exists(candidate)) {
                    std::string entry = findEntry(base, component);
                    if (entry.empty()) {
                        matching = false;  // the rest cannot exist either
                        resolved = std::move(candidate);
                    } else {
                        resolved += entry;
                    }
                } else {
                    resolved = std::move(candidate);
                }
            } else {
                resolved += component;
            }
        }
        if (end == path.size()) break;
        start = end + 1;
    }
    if (!path.empty() && path.back() == '/' && (resolved.empty() || resolved.back() != '/'))
        resolved += '/';
    return resolved;
}

bool hgeFileExists(const std::string& dataPath) {
    struct stat info;
    return ::stat(hgeResolvePath(dataPath).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}
