#pragma once

#include <string>

class CompositeEnemy;

// The ways the big composites come in, hover and go, shared so they move
// alike.
namespace EnemyMoves {

// Glides down (heading 90), slowing from the amplitude to a stop over the
// seconds; the enemy hears the id when it has arrived.
void glideIn(CompositeEnemy& enemy, float amplitude, float seconds, const std::string& id);

// Sways on an ellipse while wandering across the screen (a pause between
// legs).
void hoverAndWander(CompositeEnemy& enemy, float ellipseX, float ellipseY, float pause);

// Drops its path and modifiers, sways and sinks out of the bottom at the
// speed.
void leaveDown(CompositeEnemy& enemy, float speed, float ellipseX);

}  // namespace EnemyMoves
