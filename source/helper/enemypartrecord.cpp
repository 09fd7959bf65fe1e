/*
 * Turns the XML elements of an enemy description into plain records. EnemyPartRecord::readAll
 * walks the "part" children of "root" and hands each to read, which in turn hands the "point"
 * nodes of its view to EnemyViewRecord::read. The helpers decide how absence is kept: optional
 * flags and texts stay unset, while a plain text becomes empty because pugixml gives "" for a
 * missing attribute. Texts are copied into the records, so these do not depend on the document
 * afterwards.
 */
#include "helper/enemypartrecord.h"

#include "helper/datanumber.h"

#include "helper/utilsxml.h"

#include <pugixml.hpp>

#include <cstdlib>

namespace {

float readFloat(const pugi::xml_node& element, const char* name)
{
    return DataNumber::readAny(element, name);
}

std::optional<bool> readFlag(const pugi::xml_node& element, const char* name)
{
    // The presence test must come first: as_bool on a missing attribute gives false, which would
    // make an absent canDamage look like canDamage="0".
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute)
        return std::nullopt;
    // True when the text begins with 1, t, T, y or Y.
    return attribute.as_bool();
}

std::optional<std::string> readOptionalText(const pugi::xml_node& element, const char* name)
{
    // An attribute that is present but empty gives an empty text, not an unset one, so id="" makes
    // partName() return "" instead of name.
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute)
        return std::nullopt;
    return std::string(attribute.value());
}

}  // namespace

EnemyViewRecord EnemyViewRecord::read(const pugi::xml_node& point)
{
    EnemyViewRecord view;
    view.x = readFloat(point, "x");
    view.y = readFloat(point, "y");
    view.percent = readFloat(point, "percent");
    view.particle = point.attribute("particle").value();
    view.animation = point.attribute("animation").value();
    const pugi::xml_attribute hx = point.attribute("hx");
    const pugi::xml_attribute hy = point.attribute("hy");
    // One coordinate alone is dropped and the hot spot stays unset.
    if (hx && hy)
        view.hotSpot = PathPoint{readFloat(point, "hx"), readFloat(point, "hy"), 0};
    if (const pugi::xml_attribute scale = point.attribute("scale"))
        view.scale = readFloat(point, "scale");
    return view;
}

EnemyPartRecord EnemyPartRecord::read(const pugi::xml_node& part, const std::string& where)
{
    EnemyPartRecord record;
    record.name = part.attribute("name").value();
    record.type = part.attribute("type").value();
    record.sprite = part.attribute("sprite").value();
    record.clazz = part.attribute("clazz").value();
    record.id = readOptionalText(part, "id");
    record.canDamage = readFlag(part, "canDamage");
    record.head = readFlag(part, "head").value_or(false);
    record.visible = readFlag(part, "visible");
    record.health = readFloat(part, "health");
    record.body = readFlag(part, "body");
    record.rotateWeapon = readFlag(part, "rotateWeapon");
    record.explosion = readOptionalText(part, "explosion");
    record.weapon = part.attribute("weapon").value();
    record.weaponEx = part.attribute("weaponex").value();
    record.x = readFloat(part, "x");
    record.y = readFloat(part, "y");
    record.hotSpotX = readFloat(part, "hx");
    record.hotSpotY = readFloat(part, "hy");
    // Separate from the "explosion" attribute above. An element without content still sets
    // hasExplosionChild, and only the first such child is read.
    if (const pugi::xml_node explosion = part.child("explosion")) {
        record.hasExplosionChild = true;
        record.explosionPoints = Utils::readPointList(explosion, where + ", explosion");
        record.explosionChildName = explosion.attribute("name").value();
    }
    for (const pugi::xml_node poly : part.children("poly"))
        record.polygons.push_back(Utils::readPointList(poly, where + ", poly"));
    // Without a "view" child pugixml yields a null node with no children, so the list stays empty.
    for (const pugi::xml_node point : part.child("view").children("point"))
        record.views.push_back(EnemyViewRecord::read(point));
    return record;
}

std::vector<EnemyPartRecord> EnemyPartRecord::readAll(const pugi::xml_node& document, const std::string& path)
{
    std::vector<EnemyPartRecord> records;
    // The size before the push gives a number counted from 1: the third part is reported as "part
    // 3".
    for (const pugi::xml_node part : document.child("root").children("part"))
        records.push_back(read(part, path + ", part " + std::to_string(records.size() + 1)));
    return records;
}
