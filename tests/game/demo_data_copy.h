#pragma once

// Copies folders of the demo game folder's data (ZARVO_GAME_DIR/data), such
// as "config" and "images", into a test's game folder, over what is there.

#include "gamefolder_fixture.h"

#include <filesystem>
#include <initializer_list>

inline void copyDemoData(const gamefolder::GameFolder& folder, const std::filesystem::path& data,
                         std::initializer_list<const char*> parts)
{
    for (const char* part : parts) {
        std::filesystem::copy(data / part, folder.path() / "data" / part,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }
}
