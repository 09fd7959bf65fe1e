#pragma once

// Stand-in: replaced by EnemyCreator::loadParts reading the cruiser's part
// file (the enemy creator's work); until then the parts are built in code.

class CompositeEnemy;

namespace StandIn {

// Appends the cruiser's six parts (engine, two wings, the hull as its head,
// two aiming guns with the weapon "cruiser-gun"), each with its hit box, its
// health and its explosion, and takes the hull's hit radius. The parts are
// placed in a box of 260 x 130. Needs the first level's resources.
void loadCruiserParts(CompositeEnemy& enemy);

}  // namespace StandIn
