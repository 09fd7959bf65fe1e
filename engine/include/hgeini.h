// INI files are read as plain text (ASCII or UTF-8). One saved as UTF-16 or
// UTF-32 (what some editors offer as "Unicode") is not read at all, since
// none of its keys could match; the game says so, naming the file and its
// encoding.
#pragma once

#include <string>

// "UTF-16" or "UTF-32" when the file at the data path is text of that
// encoding; null for plain text and for a file that is not there.
const char* hgeIniWideEncoding(const std::string& dataPath);

// Why the last write to the INI file (Ini_SetInt, Ini_SetFloat,
// Ini_SetString) failed, naming the file; empty when it succeeded. The
// engine says nothing of it itself: the game reports it once, where the
// player sees it and in its log.
const std::string& hgeIniWriteError();
