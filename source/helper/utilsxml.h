#pragma once

// The one loader of the game's XML description files and the readers of the
// small formats several parts share.

#include "helper/pathpoint.h"

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Utils {

// The parsed file at a data path such as "data\config\menu.xml": the loose
// file under the current directory, or else the pack entry of that name. Every
// description file is required: a file found nowhere or one that does not
// parse ends the program with the parser's status and error offset.
std::unique_ptr<pugi::xml_document> loadXmlDocument(const std::string& path);
// The same for a file that may be missing or broken (a tool's input): null,
// and problem says why, instead of ending the program.
std::unique_ptr<pugi::xml_document> readXmlDocument(const std::string& path, std::string& problem);

// The points of the element's comma-separated integer lists "x" and "y",
// paired by index. Pieces without a partner in the other list are dropped
// with a warning naming where (the file and the element).
std::vector<PathPoint> readPointList(const pugi::xml_node& element, std::string_view where = {});

// Writes the points as the lists readPointList reads: "x" and "y", decimal
// integers (fractions cut toward zero) joined by commas without spaces.
void writePointList(pugi::xml_node& element, const std::vector<PathPoint>& points);

// The data path of the curve file of that name: data\config\curve\<name>.xml.
std::string curvePath(std::string_view name);

// The control-point lists of data\config\curve\<name>.xml, one per "curve"
// element that has points (a single point is a point), and the "cycle" and "rotate" flags of its "root".
std::vector<std::vector<PathPoint>> loadCurve(const std::string& name, bool& cycle, bool& rotate);
// The same from the document of the curve file at path.
std::vector<std::vector<PathPoint>> readCurve(const pugi::xml_document& document, const std::string& path, bool& cycle,
                                              bool& rotate);

using PropertyMap = std::map<std::string, std::string>;
// The "name" -> "value" pairs of the element's "property" children (the first
// of a repeated name wins); nullptr when it has none.
std::unique_ptr<PropertyMap> readProperties(const pugi::xml_node& element);

}  // namespace Utils
