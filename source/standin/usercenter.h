#pragma once

// Stand-in for User::getCenter (the player ship), which replaces it: the
// centre the enemy missiles aim at, by the ship's own formula (mouse
// position plus half the ship's size), as the cursor keeps it.

#include "cursor.h"

namespace Standin {

inline void getUserCenter(float& x, float& y)
{
    Cursor::instance()->getUserCenter(x, y);
}

}  // namespace Standin
