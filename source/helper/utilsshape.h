#pragma once

#include "helper/pathpoint.h"

#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace Utils {

// One formation of a planet's shape list: its points in slot order and the
// hover its ships fly once there. A shape without "properties" keeps the
// defaults; so does a "properties" element that lacks "width" or "height".
struct FormationShape
{
    std::vector<PathPoint> points;
    float ellipseWidth = 10.0f;
    float ellipseHeight = 5.0f;
    // "fly-back" was given; flyBack is true exactly for the text "true".
    bool hasFlyBack = false;
    bool flyBack = false;
};

// The shape called name among the children of a shape list's root element
// ("map"); a shape that is not there has no points.
FormationShape readShape(const pugi::xml_node& map, std::string_view name);
// data\config\shapes\shape-list-<current-planet-id>.xml
std::string shapeListPath();
// The same from the shape list of shapeListPath() (the running level's
// document of it, LevelFiles); the file is required.
FormationShape loadShape(std::string_view name);

// Appends the points of the named formation shape of the current planet
// ("current-planet-id") to the list; an unknown shape appends nothing.
void loadShapePoints(std::vector<PathPoint>& points, std::string_view shapeName);

}  // namespace Utils
