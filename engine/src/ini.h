// INI files as the game keeps its settings in them: "[section]" lines and
// "key=value" lines, names compared without regard to letter case. Every call
// reads the file afresh (the game switches between files and edits them by
// hand while it runs); nothing here is on a per-frame path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hgeimpl {

class IniFile {
public:
    // The value of the key, trimmed; nothing when the file, section or key
    // is missing, or the file is UTF-16 or UTF-32 text. Lines (ending in LF,
    // CRLF or CR) that are neither a section nor hold '=' are skipped.
    static std::optional<std::string> read(const std::string& path, const std::string& section,
                                           const std::string& key);
    // Sets the key, keeping every other line as it was; adds the section
    // and key when missing. False when the file cannot be written, or is
    // UTF-16 or UTF-32 text (left as it was); error then says why.
    static bool write(const std::string& path, const std::string& section,
                      const std::string& key, const std::string& value, std::string& error);
    // "UTF-32" or "UTF-16" when the bytes are text of that encoding (a
    // byte-order mark either way, or a first character of one byte and
    // three NUL bytes, or of one byte and one NUL byte), else null.
    static const char* wideEncoding(std::string_view content);
};

}  // namespace hgeimpl
