#pragma once

#include <map>
#include <string>

namespace pugi {
class xml_document;
}

// Places one ground installation: where, after how long and at which scroll
// speed it is created, from which description file, with which properties of
// the construction-map object that placed it. The placing code owns it and
// deletes it once the installation has been created.
class PlatformPlacement
{
public:
    float mX = 0.0f;
    float mY = 0.0f;
    // Level seconds after which the installation is created.
    float mDelay = 0.0f;
    // Scroll speed handed to the installation (pixels per second).
    float mSpeed = 0.0f;
    // Seconds since the placement was scheduled.
    float mClock = 0.0f;
    // data\config\platforms\<name>.xml
    std::string mFileName;
    // "flip-hor", "flip-ver", "angle", ...; empty for level-file placements.
    std::map<std::string, std::string> mProperties;
    // The description file as the level read it when it loaded (the level
    // keeps it); null: the running level's document of the file (see
    // PlatformCreator::create), or the file read when the installation is
    // created outside a level.
    const pugi::xml_document* mDescription = nullptr;
};
