// Data paths are written with backslashes ("data\config\menu.xml"). Every
// loose-file access maps them here: backslashes become slashes and, when a
// component does not exist with that exact name, a directory entry that
// differs only in letter case is taken. Pack keys never go through this.
#pragma once

#include <string>

// The file-system path for a data path (relative paths stay relative to the
// current directory). When nothing matches, the slash-converted path.
std::string hgeResolvePath(const std::string& dataPath);

// True when the data path names an existing regular file.
bool hgeFileExists(const std::string& dataPath);
