/*
 * Finds a named formation in the current planet's shape list and turns its element into points and
 * hover settings. loadShapePoints calls loadShape, which takes the path from shapeListPath and the
 * document from LevelFiles and hands the root element to readShape. The planet property is read at
 * each call, so it must already name the wanted planet.
 */
#include "helper/utilsshape.h"

#include "helper/datanumber.h"

#include "helper/property.h"
#include "helper/utilsxml.h"
#include "level/levelfiles.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <string>

namespace Utils {

FormationShape readShape(const pugi::xml_node& map, std::string_view name)
{
    FormationShape shape;
    for (pugi::xml_node element : map.children()) {
        // The tag does not matter, only the name. A missing attribute reads as "", so an empty
        // name matches the first element without one.
        if (element.type() != pugi::node_element || name != element.attribute("name").value())
            continue;
        for (pugi::xml_node object : element.children("object")) {
            PathPoint point;
            point.x = DataNumber::readAny(object, "x");
            point.y = DataNumber::readAny(object, "y");
            shape.points.push_back(point);
        }
        const pugi::xml_node properties = element.child("properties");
        // readProperties gives null when there is no "property" child, and the defaults then stay.
        if (const auto values = properties ? readProperties(properties) : nullptr) {
            if (const auto width = values->find("width"); width != values->end())
                shape.ellipseWidth = DataNumber::textAny(width->second, "property \"width\"");
            if (const auto height = values->find("height"); height != values->end())
                shape.ellipseHeight = DataNumber::textAny(height->second, "property \"height\"");
            if (const auto flyBack = values->find("fly-back"); flyBack != values->end()) {
                shape.hasFlyBack = true;
                shape.flyBack = flyBack->second == "true";
            }
        }
        // The first match wins; a later shape of the same name is not read.
        break;
    }
    return shape;
}

std::string shapeListPath()
{
    return "data\\config\\shapes\\shape-list-" + std::to_string(Property::getInt("current-planet-id")) + ".xml";
}

FormationShape loadShape(std::string_view name)
{
    const std::string path = shapeListPath();
    const LevelFiles::Document document = LevelFiles::shapes(path);
    const DataNumber::FileScope numbersOf(path);
    // The shape holds copies, so it stays valid after the document handle is gone.
    return readShape(document->child("map"), name);
}

void loadShapePoints(std::vector<PathPoint>& points, std::string_view shapeName)
{
    const FormationShape shape = loadShape(shapeName);
    points.insert(points.end(), shape.points.begin(), shape.points.end());
}

}  // namespace Utils
