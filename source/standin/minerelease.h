#pragma once

// Stand-in for the Mine enemy, which replaces it: the mine a teleporting
// shot leaves is a plain Enemy showing the animation "mine-round" (its
// state-0 animation), shootable, fading in from transparent at 300 alpha a
// second.

#include <memory>

class AbstractEnemy;

namespace Standin {

std::shared_ptr<AbstractEnemy> releaseMine(float x, float y);

}  // namespace Standin
