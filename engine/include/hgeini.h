// INI files are read as plain text (ASCII or UTF-8). One saved as UTF-16
// (what some Windows editors call "Unicode") is not read at all, since none
// of its keys could match; the game says so, naming the file.
#pragma once

#include <string>

// True when the file at the data path is UTF-16 text.
bool hgeIniIsUtf16(const std::string& dataPath);
