#pragma once

// The game's INI files (options.ini, settings.ini) are handed to the engine
// here, so that one the engine can not read is said: a file saved as UTF-16
// or UTF-32 gets one warning naming it and its encoding, however often the
// game turns to it.

#include <string>

class HGE;

class IniFiles
{
public:
    // Makes path the engine's INI file.
    static void use(HGE* hge, const std::string& path);
};
