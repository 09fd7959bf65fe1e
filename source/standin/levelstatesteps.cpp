// Stand-in: the mission's steps that the combat, waves, bonuses and mission
// end bring (issue 16: waves and the installation schedule, enemy update and
// deaths, ellipse groups, collisions, firing and launching, the level's
// input, checkpoints, mission end and its windows, level and track events),
// and the backdrop and construction-map loaders (issue 16). Each body is
// empty until that work replaces this file.
#include "state/levelstate.h"

void LevelState::createBackgroundLayers() {}
void LevelState::loadStars() {}
void LevelState::loadMists() {}
void LevelState::loadConstructionMap() {}

void LevelState::updateWaves(float) {}
void LevelState::updatePlatformSchedule(float) {}
void LevelState::updateEnemies(float) {}
void LevelState::groupEllipseEnemies(float) {}
void LevelState::releaseEllipseEnemy(float) {}
void LevelState::pruneEllipseGroups() {}

void LevelState::checkCollisions() {}
void LevelState::fireGuns() {}
void LevelState::launchRocket() {}
void LevelState::handOverPlayerWeapons(WeaponList&) {}

void LevelState::keyPressed(gcn::KeyEvent&) {}
void LevelState::mousePressed(gcn::MouseEvent&) {}
void LevelState::mouseReleased(gcn::MouseEvent&) {}
void LevelState::mouseWheelMovedUp(gcn::MouseEvent&) {}
void LevelState::mouseWheelMovedDown(gcn::MouseEvent&) {}

void LevelState::checkMissionComplete() {}
void LevelState::checkInfoBox() {}
void LevelState::checkPauseWindow() {}
void LevelState::updateCheckpoints() {}
void LevelState::action(const gcn::ActionEvent&) {}
void LevelState::onAction(const std::string&) {}
void LevelState::onActionParams(std::unique_ptr<AppearanceParams>) {}
