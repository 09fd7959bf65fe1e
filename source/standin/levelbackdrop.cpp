// Stand-in: the level's backdrop and construction-map loaders, replaced by
// the scenery work (LevelState::createBackgroundLayers, loadStars, loadMists
// and loadConstructionMap). Until then a mission flies over black space.
#include "state/levelstate.h"

void LevelState::createBackgroundLayers() {}
void LevelState::loadStars() {}
void LevelState::loadMists() {}
void LevelState::loadConstructionMap() {}
