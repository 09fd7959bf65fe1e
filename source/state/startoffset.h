#pragma once

// options.ini "offset": the seconds a test run's first mission starts in.
// Text that is no finite number, or one below 0, is refused; one beyond the
// start of the mission's last wave or installation is cut to it, so the
// mission still has its end to fight. Each value not taken as written gets
// a warning naming the file, the key and the value.

#include <optional>
#include <string>
#include <string_view>

class StartOffset
{
public:
    // The seconds to start at; lastStart is the start of the mission's last
    // wave or installation (none: no limit known).
    static float checked(std::string_view text, std::optional<float> lastStart);

    // The latest "delay" of the level file's waves and installations; none
    // when the file is not there or holds none.
    static std::optional<float> lastStart(const std::string& levelFile);
};
