#include "ini.h"

#include "hgeini.h"
#include "hgepath.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

namespace hgeimpl {

namespace {

std::string_view trim(std::string_view text) {
    const char* blanks = " \t\r\n";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// A line as far as the INI structure goes.
struct Line {
    enum Kind { Other, Section, Entry } kind = Other;
    std::string_view name;   // section or key name, trimmed
    std::string_view value;  // entry value, trimmed
};

Line classify(std::string_view raw) {
    std::string_view text = trim(raw);
    Line line;
    if (text.size() >= 2 && text.front() == '[') {
        size_t close = text.find(']');
        if (close != std::string_view::npos) {
            line.kind = Line::Section;
            line.name = trim(text.substr(1, close - 1));
            return line;
        }
    }
    if (text.empty() || text.front() == ';' || text.front() == '#') return line;
    size_t equals = text.find('=');
    if (equals == std::string_view::npos) return line;
    line.kind = Line::Entry;
    line.name = trim(text.substr(0, equals));
    line.value = trim(text.substr(equals + 1));
    return line;
}

bool readWhole(const std::string& path, std::string& content) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    content = std::move(buffer).str();
    return true;
}

// The UTF-8 byte-order mark some editors put at the start of a text file:
// no part of the first line's name.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool startsWithMark(std::string_view content) {
    return content.substr(0, kByteOrderMark.size()) == kByteOrderMark;
}

// Lines end in LF, CRLF or a lone CR (some editors still save those).
std::vector<std::string_view> splitLines(std::string_view content) {
    if (startsWithMark(content)) content.remove_prefix(kByteOrderMark.size());
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = content.size();
        lines.push_back(content.substr(start, end - start));
        if (end + 1 < content.size() && content[end] == '\r' && content[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

// The line end a rewrite keeps: the file's own.
std::string_view lineEndOf(std::string_view content) {
    size_t end = content.find_first_of("\r\n");
    if (end == std::string_view::npos || content[end] == '\n') return "\n";
    return end + 1 < content.size() && content[end + 1] == '\n' ? "\r\n" : "\r";
}

}  // namespace

const char* IniFile::wideEncoding(std::string_view content) {
    const auto at = [content](size_t i) { return static_cast<unsigned char>(content[i]); };
    if (content.size() >= 4) {
        // The UTF-32 marks begin as UTF-16's do: asked first.
        if ((at(0) == 0xFF && at(1) == 0xFE && at(2) == 0 && at(3) == 0) ||
            (at(0) == 0 && at(1) == 0 && at(2) == 0xFE && at(3) == 0xFF))
            return "UTF-32";
        // Without a mark: a first character of one byte and three NULs.
        const bool lowFirst = at(0) != 0 && at(1) == 0 && at(2) == 0 && at(3) == 0;
        const bool highLast = at(0) == 0 && at(1) == 0 && at(2) == 0 && at(3) != 0;
        if (lowFirst || highLast) return "UTF-32";
    }
    if (content.size() < 2) return nullptr;
    if ((at(0) == 0xFF && at(1) == 0xFE) || (at(0) == 0xFE && at(1) == 0xFF)) return "UTF-16";
    // Without a mark: text starts with a character that UTF-16 writes as
    // one NUL byte and one other, which no plain text holds.
    return (at(0) == 0) != (at(1) == 0) ? "UTF-16" : nullptr;
}

std::optional<std::string> IniFile::read(const std::string& path, const std::string& section,
                                         const std::string& key) {
    std::string content;
    if (!readWhole(path, content) || wideEncoding(content)) return std::nullopt;
    bool inSection = false;
    for (std::string_view raw : splitLines(content)) {
        Line line = classify(raw);
        if (line.kind == Line::Section) {
            inSection = equalsIgnoringCase(line.name, section);
        } else if (inSection && line.kind == Line::Entry && equalsIgnoringCase(line.name, key)) {
            return std::string(line.value);
        }
    }
    return std::nullopt;
}

bool IniFile::write(const std::string& path, const std::string& section, const std::string& key,
                    const std::string& value, std::string& error) {
    std::string content;
    readWhole(path, content);
    // Rewritten line by line, a UTF-16 or UTF-32 file would become neither:
    // it stays as it was until it is saved as plain text.
    if (const char* encoding = wideEncoding(content)) {
        error = std::string("it is saved as ") + encoding + " text";
        return false;
    }
    // A file keeps the line ends it has (CRLF, LF or CR).
    std::string_view eol = lineEndOf(content);
    std::vector<std::string_view> lines = splitLines(content);
    std::string entry = key + "=" + value;

    // Where the key is, or where a new key of the section goes (after its
    // last non-blank line).
    size_t keyLine = lines.size();
    size_t insertAt = lines.size();
    bool sectionFound = false;
    bool inSection = false;
    for (size_t i = 0; i < lines.size() && keyLine == lines.size(); ++i) {
        Line line = classify(lines[i]);
        if (line.kind == Line::Section) {
            inSection = !sectionFound && equalsIgnoringCase(line.name, section);
            if (inSection) {
                sectionFound = true;
                insertAt = i + 1;
            }
        } else if (inSection) {
            if (line.kind == Line::Entry && equalsIgnoringCase(line.name, key)) keyLine = i;
            if (!trim(lines[i]).empty()) insertAt = i + 1;
        }
    }

    std::string out;
    out.reserve(content.size() + entry.size() + section.size() + 8);
    // A file that had the mark keeps it.
    if (startsWithMark(content)) out.append(kByteOrderMark);
    auto append = [&](std::string_view line) {
        out.append(line);
        out.append(eol);
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i == keyLine) {
            append(entry);
            continue;
        }
        if (sectionFound && keyLine == lines.size() && i == insertAt) append(entry);
        append(lines[i]);
    }
    if (sectionFound && keyLine == lines.size() && insertAt == lines.size()) append(entry);
    if (!sectionFound) {
        if (!lines.empty() && !trim(lines.back()).empty()) append("");
        append("[" + section + "]");
        append(entry);
    }

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    errno = 0;
    bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    int reason = errno;
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        reason = errno;
    }
    if (!ok) error = std::strerror(reason ? reason : EIO);
    return ok;
}

}  // namespace hgeimpl

const char* hgeIniWideEncoding(const std::string& dataPath) {
    char start[4] = {};
    std::ifstream in(hgeResolvePath(dataPath), std::ios::binary);
    in.read(start, sizeof start);
    return hgeimpl::IniFile::wideEncoding(std::string_view(start, static_cast<size_t>(in.gcount())));
}
