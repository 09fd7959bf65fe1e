#pragma once

#include "helper/pathpoint.h"

#include <string_view>
#include <vector>

namespace Utils {

// Appends the points of the named formation shape of the current planet
// ("current-planet-id") to the list; an unknown shape appends nothing.
void loadShapePoints(std::vector<PathPoint>& points, std::string_view shapeName);

}  // namespace Utils
