/*
 * Reads and writes the small XML formats that several readers share: point lists, curve files and
 * name/value properties. loadCurve builds the path, loads the document and passes it to readCurve,
 * which hands each curve element to readPointList. readCurve opens no file itself, so it also
 * serves a document that is already loaded; its path argument only labels messages and the number
 * scope.
 */
#include "helper/utilsxml.h"

#include "helper/datanumber.h"

#include "helper/utilstext.h"
#include "log.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace Utils {

std::vector<PathPoint> readPointList(const pugi::xml_node& element, std::string_view where)
{
    std::vector<std::string> xs;
    std::vector<std::string> ys;
    split(element.attribute("x").as_string(), ",", xs);
    split(element.attribute("y").as_string(), ",", ys);
    // The shorter list decides: x "1,2,3" with y "4,5" keeps (1, 4) and (2, 5) and warns.
    const std::size_t count = std::min(xs.size(), ys.size());
    if (xs.size() != ys.size()) {
        DataNumber::warn(ZLOG_TEXT("point lists x (" << xs.size() << ") and y (" << ys.size()
                                                     << ") differ in length, " << count << " points kept: " << where));
    }
    std::vector<PathPoint> points;
    points.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        PathPoint point;
        // Fractions are cut toward zero, as in writePointList: -12.9 becomes -12.
        point.x = std::trunc(DataNumber::textAny(xs[i], "point x"));
        point.y = std::trunc(DataNumber::textAny(ys[i], "point y"));
        points.push_back(point);
    }
    return points;
}

void writePointList(pugi::xml_node& element, const std::vector<PathPoint>& points)
{
    std::string xs;
    std::string ys;
    for (const PathPoint& point : points) {
        // Testing xs is enough for both lists, because they grow in step and a written number is
        // never empty text.
        if (!xs.empty()) {
            xs += ',';
            ys += ',';
        }
        xs += std::to_string(static_cast<int>(point.x));
        ys += std::to_string(static_cast<int>(point.y));
    }
    // append_attribute adds a new attribute even if one of that name exists, and a reader would
    // find the older one first. The element must therefore come without "x" and "y".
    element.append_attribute("x") = xs.c_str();
    element.append_attribute("y") = ys.c_str();
}

std::string curvePath(std::string_view name)
{
    std::string path = "data\\config\\curve\\";
    path += name;
    path += ".xml";
    return path;
}

std::vector<std::vector<PathPoint>> loadCurve(const std::string& name, bool& cycle, bool& rotate)
{
    const std::string path = curvePath(name);
    // The temporary document lives until readCurve has returned, and the curves are copies that do
    // not point into it.
    return readCurve(*loadXmlDocument(path), path, cycle, rotate);
}

std::vector<std::vector<PathPoint>> readCurve(const pugi::xml_document& document, const std::string& path, bool& cycle,
                                              bool& rotate)
{
    const DataNumber::FileScope numbersOf(path);
    // Without a "root" element the empty node reads as having nothing: both flags become false and
    // no curve is returned.
    const pugi::xml_node root = document.child("root");
    // A missing attribute, or text not starting with 1, t, T, y or Y, is false.
    cycle = root.attribute("cycle").as_bool();
    rotate = root.attribute("rotate").as_bool();
    std::vector<std::vector<PathPoint>> curves;
    int number = 0;
    for (pugi::xml_node curve = root.child("curve"); curve; curve = curve.next_sibling("curve")) {
        // The number also counts skipped groups, so a warning gives the element's place in the
        // file, starting at 1.
        auto points = readPointList(curve, path + ", curve " + std::to_string(++number));
        // A group without points has nowhere to lead: it is skipped.
        if (!points.empty())
            curves.push_back(std::move(points));
    }
    return curves;
}

std::unique_ptr<PropertyMap> readProperties(const pugi::xml_node& element)
{
    pugi::xml_node property = element.child("property");
    if (!property)
        return nullptr;
    auto properties = std::make_unique<PropertyMap>();
    // emplace leaves an existing entry alone, which is why the first of a repeated name stays.
    for (; property; property = property.next_sibling("property"))
        properties->emplace(property.attribute("name").as_string(), property.attribute("value").as_string());
    return properties;
}

}  // namespace Utils
