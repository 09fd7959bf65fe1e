#pragma once

// The demo game folder the gamedata target assembles, or an empty path in a
// build that was not told where it lies (the tests that read it skip then).

#include <filesystem>

inline std::filesystem::path shippedGameDir()
{
#ifdef ZARVO_GAME_DIR
    return ZARVO_GAME_DIR;
#else
    return {};
#endif
}
