#pragma once

// The test switches of options.ini ("god", "level"), read as written or
// not at all: a value that means something else gets a warning naming the
// file, the key and the value, and the switch stays off.

#include <string_view>

class DebugOptions
{
public:
    // "1": god mode; "0" or nothing: none.
    static bool god(std::string_view text);
    // The mission a test run starts with: a whole number from 1; nothing:
    // 0, the normal route.
    static int level(std::string_view text);
};
