#pragma once

// The demo game folder the gamedata target assembles, or an empty path in a
// build that was not told where it lies (the tests that read it skip then).

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>

inline std::filesystem::path shippedGameDir()
{
#ifdef ZARVO_GAME_DIR
    return ZARVO_GAME_DIR;
#else
    return {};
#endif
}

inline std::filesystem::path shippedConfigDir()
{
    return shippedGameDir() / "data" / "config";
}

// A shipped data file, parsed; a file that does not parse fails the test
// with its name and the parser's reason.
inline pugi::xml_document loadShippedXml(const std::filesystem::path& file)
{
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(file.c_str());
    EXPECT_TRUE(parsed) << file << ": " << parsed.description();
    return document;
}
