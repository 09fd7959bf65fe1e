#include "helper/utilsshape.h"

#include "helper/property.h"
#include "helper/utilsxml.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <string>

namespace Utils {

void loadShapePoints(std::vector<PathPoint>& points, std::string_view shapeName)
{
    const std::string path = "data\\config\\shapes\\shape-list-" +
                             std::to_string(Property::getInt("current-planet-id")) + ".xml";
    const auto document = loadXmlDocument(path);
    for (pugi::xml_node shape : document->child("map").children()) {
        if (shapeName != shape.attribute("name").value()) {
            continue;
        }
        for (pugi::xml_node object : shape.children("object")) {
            PathPoint point;
            point.x = static_cast<float>(std::strtod(object.attribute("x").value(), nullptr));
            point.y = static_cast<float>(std::strtod(object.attribute("y").value(), nullptr));
            points.push_back(point);
        }
        return;
    }
}

}  // namespace Utils
