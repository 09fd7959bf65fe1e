// The ground of a mission, from its tile-map construction map
// data\config\construction\NN.xml: the pieces of every object group but the
// "background" one, scrolled in from the map's bottom edge.
#include "state/levelstate.h"

#include "helper/datanumber.h"

#include "enemy/platformplacement.h"
#include "helper/utilsgeometry.h"
#include "helper/utilslevel.h"
#include "helper/utilstext.h"
#include "helper/utilsxml.h"
#include "hge/hgesprite.h"
#include "level/backdrop.h"
#include "level/construction.h"
#include "level/constructiontile.h"
#include "level/partconstruction.h"
#include "log.h"
#include "resourcemanager.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>

namespace {

// The speed of a map without properties, in pixels per second.
constexpr int kDefaultSpeed = 15;
// Objects whose top edge is further below the screen than this have passed.
constexpr float kBelowScreen = 32.0f;

const std::string* findProperty(const Utils::PropertyMap* properties, const char* name)
{
    if (!properties)
        return nullptr;
    const auto found = properties->find(name);
    return found == properties->end() ? nullptr : &found->second;
}

// Degrees; 0 when absent or not a finite number.
float readAngle(const std::string* value)
{
    if (!value)
        return 0.0f;
    return DataNumber::textAny(*value, "property \"angle\"");
}

bool isTrue(const std::string* value)
{
    return value && *value == "true";
}

}  // namespace

void LevelState::loadConstructionMap()
{
    const std::string path = "data\\config\\construction\\" + levelText(mLevelNumber) + ".xml";
    const auto document = Utils::loadXmlDocument(path);
    const DataNumber::FileScope numbersOf(path);
    const pugi::xml_node map = document->child("map");
    const float mapHeight = Utils::readNumber(map, "height") * Utils::readNumber(map, "tileheight");

    int speed = kDefaultSpeed;
    bool tile = false;
    if (const pugi::xml_node propertiesElement = map.child("properties")) {
        const auto properties = Utils::readProperties(propertiesElement);
        const std::string* speedText = findProperty(properties.get(), "speed");
        if (!speedText) {
            LOG_FATAL("Can not load speed for construction \"" << mLevelNumber << ".xml\" (" << path << ")");
        }
        speed = static_cast<int>(DataNumber::textAny(*speedText, "property \"speed\"", kDefaultSpeed));
        tile = isTrue(findProperty(properties.get(), "tile"));
    }

    std::unique_ptr<Construction> construction =
        tile ? std::make_unique<ConstructionTile>() : std::make_unique<Construction>();
    construction->setSpeed(static_cast<float>(speed));

    // The part of the map that has already gone by when the level starts late.
    // Whole seconds, counted in floats: no start offset or speed overflows.
    const float passed = std::trunc(mMissionTime) * static_cast<float>(speed);
    const float screenHeight = Backdrop::screenHeight();
    ResourceManager* resources = ResourceManager::instance();

    for (const pugi::xml_node& group : map.children("objectgroup")) {
        if (std::string_view(group.attribute("name").value()) == "background")
            continue;
        for (const pugi::xml_node& object : group.children("object")) {
            const float x = Utils::readNumber(object, "x");
            const float y = Utils::readNumber(object, "y");
            float height = Utils::readNumber(object, "height");
            const auto properties = Utils::readProperties(object.child("properties"));
            const std::string* platform = findProperty(properties.get(), "platform");
            if (platform)
                height = 0.0f;
            // Read also when the start passed it: the level's files are
            // checked whole, whatever the start.
            const pugi::xml_document* description =
                platform && !platform->empty() ? &mLevelFiles.read(*platform) : nullptr;

            // The map's bottom edge starts at the screen's bottom edge.
            const float screenY = tile ? y : y - (mapHeight - passed) + screenHeight;
            if (!tile && screenY - height / 2.0f > screenHeight + kBelowScreen)
                continue;

            // An installation instead of a piece.
            if (description) {
                PlatformPlacement placement;
                placement.mX = x;
                placement.mY = screenY;
                placement.mSpeed = static_cast<float>(speed);
                placement.mFileName = *platform;
                placement.mProperties = *properties;
                placement.mDescription = description;
                placeMapInstallation(placement);
                continue;
            }
            if (findProperty(properties.get(), "enemy"))
                continue;

            const std::string key = Utils::getFileStem(object.child("image").attribute("source").value());
            std::unique_ptr<hgeSprite> sprite(resources->getSprite(key, true, true));
            auto piece = std::make_unique<PartConstruction>(std::move(sprite),
                                                            isTrue(findProperty(properties.get(), "flip-hor")),
                                                            isTrue(findProperty(properties.get(), "flip-ver")));
            piece->mName = object.attribute("name").value();
            piece->setPosition(x, screenY);
            piece->mAngle = Utils::normalizeAngle(readAngle(findProperty(properties.get(), "angle")));
            construction->addPiece(std::move(piece));
        }
    }
    mConstructions.push_back(std::move(construction));
}
