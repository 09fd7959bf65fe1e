// Stand-in: installations placed by the construction map wait for the
// installation creator (PlatformCreator, issue 19). Until the work that
// brings it replaces this file, the map's installations build nothing. The
// real body creates the installation with PlatformCreator::create, gives it
// the level's explosion list, enemy-shot list, bonus list, enemy list and
// ship, and appends it to the platform list.
#include "state/levelstate.h"

void LevelState::placeMapInstallation(const PlatformPlacement&) {}
