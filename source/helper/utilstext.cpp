/*
 * Cuts lists, colours and paths out of text and formats numbers. parseRgba builds on splitInts and
 * that on split, so the way split treats empty pieces reaches the colours too. The two list
 * functions append to the caller's vector and do not clear it.
 */
#include "helper/utilstext.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>

namespace Utils {

namespace {

template <class T>
std::string streamed(T value)
{
    // A fresh stream per call keeps the default format: 1234567.0f gives 1.23457e+06.
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

void split(const std::string& text, const std::string& separators, std::vector<std::string>& out)
{
    std::string::size_type start = 0;
    // With "a,,b" start goes 0, 2, 3: the loop stores a and "", and the tail b is added after it.
    for (;;) {
        const auto at = text.find_first_of(separators, start);
        if (at == std::string::npos)
            break;
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    if (start < text.size())
        out.push_back(text.substr(start));
}

void splitInts(const std::string& text, std::vector<int>& out)
{
    std::vector<std::string> pieces;
    split(text, ",", pieces);
    out.reserve(out.size() + pieces.size());
    // An empty piece reads as 0, so "1,,3" gives 1, 0, 3.
    for (const auto& piece : pieces)
        out.push_back(std::atoi(piece.c_str()));
}

std::array<int, 4> parseRgba(const std::string& text)
{
    std::array<int, 4> rgba{255, 255, 255, 255};
    std::vector<int> parts;
    splitInts(text, parts);
    // Parts past the fourth are ignored. An empty part in the middle counts as 0, not as missing:
    // "10,,30" gives 10, 0, 30, 255.
    for (std::size_t i = 0; i < parts.size() && i < rgba.size(); ++i)
        rgba[i] = parts[i];
    return rgba;
}

std::string toString(int value) { return streamed(value); }
std::string toString(long value) { return streamed(value); }
std::string toString(unsigned int value) { return streamed(value); }
std::string toString(float value) { return streamed(value); }

std::string getCurrentDirectory()
{
    // With an error code the call reports failure here instead of throwing.
    std::error_code error;
    const auto path = std::filesystem::current_path(error);
    if (error)
        return std::string();
    std::string text = path.string();
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

std::string getFileName(const std::string& path)
{
    // A slash counts only when there is no backslash at all: "a\b/c" gives "b/c".
    auto at = path.find_last_of('\\');
    if (at == std::string::npos)
        at = path.find_last_of('/');
    return at == std::string::npos ? path : path.substr(at + 1);
}

std::string getFileStem(const std::string& path)
{
    // Taking the file name first keeps dots in folder names out of the search.
    const std::string name = getFileName(path);
    const auto dot = name.find_last_of('.');
    return dot == std::string::npos ? std::string() : name.substr(0, dot);
}

std::string getExtension(const std::string& path)
{
    const auto dot = path.find_last_of('.');
    return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

std::string afterFirstBlank(const std::string& text)
{
    const auto blank = text.find(' ');
    return blank == std::string::npos ? text : text.substr(blank + 1);
}

}  // namespace Utils
