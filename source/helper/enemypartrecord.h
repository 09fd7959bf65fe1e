#pragma once

#include "helper/pathpoint.h"

#include <optional>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

// One damage view of a part, a "point" of the part's "view" child.
struct EnemyViewRecord
{
    float x = 0.0f;
    float y = 0.0f;
    float percent = 0.0f;
    std::string particle;
    std::string animation;
    // The animation's hot spot, only when both hx and hy are given.
    std::optional<PathPoint> hotSpot;
    std::optional<float> scale;

    static EnemyViewRecord read(const pugi::xml_node& point);
};

// One "part" element of an enemy description file, data\config\enemy\<file>,
// as written: attributes that are absent stay unset where the part keeps its
// own value then, texts are empty and numbers 0 otherwise.
struct EnemyPartRecord
{
    std::string name;
    std::string type;
    std::string sprite;
    std::string clazz;
    std::optional<std::string> id;
    std::optional<bool> canDamage;
    bool head = false;
    std::optional<bool> visible;
    float health = 0.0f;
    std::optional<bool> body;
    std::optional<bool> rotateWeapon;
    std::optional<std::string> explosion;
    std::string weapon;
    std::string weaponEx;
    float x = 0.0f;
    float y = 0.0f;
    float hotSpotX = 0.0f;
    float hotSpotY = 0.0f;
    bool hasExplosionChild = false;
    std::vector<PathPoint> explosionPoints;
    std::string explosionChildName;
    std::vector<std::vector<PathPoint>> polygons;
    std::vector<EnemyViewRecord> views;

    // A sprite part named "gun" is a gun; its class is clazz (empty: the
    // aiming gun) and its picture the sprite attribute.
    bool isGun() const { return type == "sprite" && name == "gun"; }
    // The part's name in its enemy: id when given, else name.
    const std::string& partName() const { return id ? *id : name; }

    // where names the file and the part for warnings.
    static EnemyPartRecord read(const pugi::xml_node& part, const std::string& where);
    // Every "part" of the document's "root", in order.
    static std::vector<EnemyPartRecord> readAll(const pugi::xml_node& document, const std::string& path);
};
