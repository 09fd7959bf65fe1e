// The space behind a mission, from data\config\levels\pure-space-level-NN.xml:
// two picture layers, the stars of every kind, the fog, the mists and the
// still pictures over them.
#include "state/levelstate.h"

#include "helper/datanumber.h"

#include "animationresource.h"
#include "helper/utilslevel.h"
#include "helper/utilstext.h"
#include "helper/utilsxml.h"
#include "hge/hgesprite.h"
#include "level/backdrop.h"
#include "level/background.h"
#include "level/fog.h"
#include "level/mist.h"
#include "level/shinecosmos.h"
#include "level/star.h"
#include "level/staranim.h"
#include "level/starrandom.h"
#include "level/starrandomrotate.h"
#include "log.h"
#include "resourcemanager.h"

#include <hge.h>
#include <pugixml.hpp>

#include <cstdlib>

namespace {

// The scroll speed of the picture layers and the sink speed of the fog.
constexpr float kLayerSpeed = 15.0f;
constexpr float kFogSpeed = 25.0f;
// The glint flares at one of these many places (only the first few count).
constexpr int kShinePoints = 30;

using Scenery = std::vector<std::unique_ptr<AbstractEntity>>;

// For level 3 this gives a path that ends in "pure-space-level-03.xml".
std::string backdropPath(int levelNumber)
{
    return "data\\config\\levels\\pure-space-level-" + LevelState::levelText(levelNumber) + ".xml";
}

int readInt(const pugi::xml_node& element, const char* name)
{
    return DataNumber::readAnyInt(element, name);
}

// The number, or the fallback when the attribute is not there at all.
float readNumberOr(const pugi::xml_node& element, const char* name, float fallback)
{
    // The test is for presence, not value: an interval written as 0 is passed on as read and does
    // not turn into 2000.
    return element.attribute(name) ? Utils::readNumber(element, name) : fallback;
}

std::vector<int> readLimits(const pugi::xml_node& element)
{
    std::vector<int> limits;
    // For a missing limitX pugixml hands over an empty string, not a null pointer, so splitInts
    // can be called without a check.
    Utils::splitInts(element.attribute("limitX").value(), limits);
    return limits;
}

// A "star" element of type "sprite": its stars fall from above the screen or
// start spread over it, straight or slanted.
void addSpriteStars(HGE* hge, const pugi::xml_node& element, const std::string& where, float startOffset,
                    Scenery& scenery)
{
    hgeSprite* sprite = ResourceManager::instance()->getSprite(element.attribute("name").value(), false, true);
    // The quantity and spin checks come before the delay test, so an element that a negative delay
    // switches off must still pass both.
    const int quantity = readInt(element, "quantity");
    if (quantity <= 0)
        LOG_FATAL("type = sprite, may be forgot tag 'quantity'? (" << where << ")");
    const bool rotate = element.attribute("rotate").as_bool();
    const float speedRotate = Utils::readNumber(element, "speedRotate");
    if (rotate && speedRotate <= 0.1f)
        LOG_FATAL("Not set the speed of rotation stars. (" << where << ")");
    const float delay = Utils::readNumber(element, "delay");
    // A negative delay keeps the stars out of the mission: none are made.
    if (delay < 0.0f)
        return;

    // These two attributes may be left out: the star then gets an interval of 2000 and its natural
    // size.
    const float interval = readNumberOr(element, "interval", 2000.0f);
    const float scale = readNumberOr(element, "scale", 1.0f);
    const float speedFrom = Utils::readNumber(element, "speedFrom");
    const float speedTo = Utils::readNumber(element, "speedTo");
    // The string_view compares the text itself; two bare char pointers would compare addresses. A
    // missing direction, or any word but "slope", gives a straight fall.
    const bool slope = std::string_view(element.attribute("direction").value()) == "slope";
    const bool offset = element.attribute("offset").as_bool();
    // The limits are used twice: here as ranges for the first x of a straight star, and further
    // down as a plain list handed to each star.
    const std::vector<int> limits = readLimits(element);
    AllowedRanges ranges;
    ranges.assign(limits);

    const float screenWidth = Backdrop::screenWidth();
    const float screenHeight = Backdrop::screenHeight();
    // The flag true asks HGE for the size of the loaded picture, not of the texture, which may be
    // padded to a larger size. The scale is not counted in, so the margins below are those of the
    // unscaled picture.
    const float w = static_cast<float>(hge->Texture_GetWidth(sprite->GetTexture(), true));
    const float h = static_cast<float>(hge->Texture_GetHeight(sprite->GetTexture(), true));

    for (int i = 0; i < quantity; ++i) {
        const float speed = hge->Random_Float(speedFrom, speedTo);
        float x = 0.0f;
        float y = 0.0f;
        // 90 is the heading of a straight fall. The slanted branch replaces it, and the offset
        // branch may replace the delay.
        float heading = 90.0f;
        float starDelay = delay;
        if (slope) {
            // An even draw picks the half of the screen the star starts over. The right half takes
            // headings from 92 to 135 and the left from 45 to 87, so the two lie on opposite sides
            // of 90 and the narrow band around the vertical is left out.
            if (hge->Random_Int(0, 1) == 1) {
                x = hge->Random_Float(screenWidth / 2.0f, screenWidth);
                heading = hge->Random_Float(92.0f, 135.0f);
            } else {
                x = hge->Random_Float(0.0f, screenWidth / 2.0f);
                heading = hge->Random_Float(45.0f, 87.0f);
            }
            // A slanted star starts a full picture height above the screen whatever its delay, and
            // the start offset is not applied to it.
            y = -h;
        } else {
            // Without limits a margin of half a picture stays free at each side: a picture 40 wide
            // on a screen 1000 wide gets an x from 20 to 980. With limits the x comes from the
            // given ranges instead.
            x = ranges.empty() ? hge->Random_Float(w / 2.0f, screenWidth - w / 2.0f) : ranges.pick(hge);
            // Stars without a wait start spread over the screen.
            y = delay > 0.1f ? -h / 2.0f : hge->Random_Float(0.0f, screenHeight - h / 2.0f);
            // The start offset is the mission clock, passed in by loadStars, so the clock must be
            // set before the stars are loaded. The height and the wait that is left are both
            // replaced, and they belong together.
            if (offset) {
                const Utils::StartOffsetPlacement placed =
                    Utils::advanceByStartOffset(y, speed, delay, h, interval, startOffset);
                y = placed.position;
                starDelay = placed.wait;
                // All stars of an element share one delay. Where a wait longer than 1 has run out
                // and the star still stands at the top edge (y below 5), a random height up to 700
                // keeps the group from starting as one row.
                if (starDelay < 0.01f && delay > 1.0f && y < 5.0f)
                    y = hge->Random_Float(0.0f, 700.0f);
            }
        }
        auto star = std::make_unique<Star>(sprite, x, y, speed, heading, starDelay, interval);
        star->setScale(scale);
        // Slanted stars get the limits too, although their first x was drawn without them.
        star->setRanges(limits);
        // A speedRotate given without rotate has no effect: the spin is then 0.
        star->setSpin(rotate ? speedRotate : 0.0f);
        scenery.push_back(std::move(star));
    }
}

// A "star" element of any other type: one animated, random or rotating star,
// or the glint.
void addOtherStar(HGE* hge, const pugi::xml_node& element, const std::string& type, float startOffset,
                  Scenery& scenery)
{
    const std::string name = element.attribute("name").value();
    // Only the interval has a fallback here. The scale is read directly, without the default of 1
    // that sprite stars have.
    const float interval = readNumberOr(element, "interval", 2000.0f);
    const float delay = Utils::readNumber(element, "delay");
    const float scale = Utils::readNumber(element, "scale");
    const float speed = Utils::readNumber(element, "speed");
    const float width = Utils::readNumber(element, "width");
    const float screenWidth = Backdrop::screenWidth();
    const float screenHeight = Backdrop::screenHeight();

    if (type == "anim") {
        // The left margin is 80 wider than the right one: a width of 100 on a screen 1000 wide
        // gives an x from 130 to 950.
        const float x = hge->Random_Float(width / 2.0f + 80.0f, screenWidth - width / 2.0f);
        // Half the scaled width above the top edge: a width of 100 at scale 0.5 starts at -25.
        const float y = -(scale * width / 2.0f);
        const float frameHeight = ResourceManager::instance()->getAnimationResource(name)->mHeight;
        // The mission clock is applied to every animated star; no "offset" attribute is asked for
        // as with sprite stars.
        const Utils::StartOffsetPlacement placed =
            Utils::advanceByStartOffset(y, speed, delay, frameHeight, interval, startOffset);
        auto star = std::make_unique<StarAnim>(x, placed.position, placed.wait, interval, speed, width, name);
        star->setScale(scale);
        scenery.push_back(std::move(star));
    } else if (type == "random" || type == "random-rotate") {
        // Both branches end up as a pointer to StarRandom, which works because the rotating star
        // derives from it; the scale calls below then serve both kinds.
        std::unique_ptr<StarRandom> star = type == "random"
            ? std::make_unique<StarRandom>(delay, interval, speed, width, name)
            : std::make_unique<StarRandomRotate>(delay, interval, speed, width, name);
        star->setScale(scale);
        star->setCycleScale(scale);
        scenery.push_back(std::move(star));
    } else if (type != "particle" && name == "shine") {
        // The glint is recognised by its name, not its type: any type not handled above, except
        // "particle", makes one when the name is "shine".
        auto shine = std::make_unique<ShineCosmos>(name, width, Utils::readNumber(element, "speedRotation"),
                                                   Utils::readNumber(element, "speedScale"), interval);
        shine->setLargestScale(scale);
        std::vector<ShineCosmos::Point> points;
        points.reserve(kShinePoints);
        for (int i = 0; i < kShinePoints; ++i) {
            // With a width of 100 the points keep 100 from the left edge and 50 from the other
            // three.
            const float x = hge->Random_Float(width / 2.0f + 50.0f, screenWidth - width / 2.0f);
            const float y = hge->Random_Float(width / 2.0f, screenHeight - width / 2.0f);
            points.push_back({x, y});
        }
        shine->setPoints(std::move(points));
        scenery.push_back(std::move(shine));
    }
    // Particle stars, and unknown kinds, make nothing.
}

}  // namespace

void LevelState::createBackgroundLayers()
{
    // Level 9 is the last with the first picture; level 10 starts the second.
    const char* key = mLevelNumber <= 9 ? "stars-back-base" : "stars-back-base-2";
    hgeSprite* sprite = ResourceManager::instance()->getSprite(key, false, true);
    mConstructions.push_back(std::make_unique<Background>(sprite, 0.0f, 0.0f, kLayerSpeed));
    // The second copy stands exactly one picture height above the first, at -600 for a picture 600
    // high. Both must keep the same speed, or a gap or overlap would open between them.
    mConstructions.push_back(std::make_unique<Background>(sprite, 0.0f, -sprite->GetHeight(), kLayerSpeed));
}

void LevelState::loadStars()
{
    const std::string path = backdropPath(mLevelNumber);
    const auto document = Utils::loadXmlDocument(path);
    // This has to be a named local: a temporary would be gone at the semicolon, before any number
    // of the file is read.
    const DataNumber::FileScope numbersOf(path);
    const pugi::xml_node root = document->child("root");
    int index = 0;
    for (const pugi::xml_node& element : root.children("star")) {
        // Counts every star element from 1, whatever its type, so "star 3" in a message is the
        // third star element of the file.
        ++index;
        const std::string type = element.attribute("type").value();
        if (type == "sprite")
            addSpriteStars(mHge, element, path + ", star " + std::to_string(index), mMissionTime, mConstructions);
        else
            addOtherStar(mHge, element, type, mMissionTime, mConstructions);
    }
    // The fog comes after the loop because the order in the construction list is the drawing
    // order: it has to lie over the stars. Its sprite is named by the root element itself.
    createFog(root.attribute("name").value());
}

void LevelState::createFog(const std::string& spriteKey)
{
    hgeSprite* sprite = ResourceManager::instance()->getSprite(spriteKey, false, true);
    mConstructions.push_back(std::make_unique<Fog>(sprite, 0.0f, 0.0f, kFogSpeed));
}

void LevelState::loadMists()
{
    const auto document = Utils::loadXmlDocument(backdropPath(mLevelNumber));
    const DataNumber::FileScope numbersOf(backdropPath(mLevelNumber));
    for (const pugi::xml_node& element : document->child("root").child("mists").children("mist")) {
        const std::string name = element.attribute("name").value();
        // A quantity of 0 or less makes no mist and raises no error, unlike for sprite stars.
        const int quantity = readInt(element, "quantity");
        const float speedFrom = Utils::readNumber(element, "speedFrom");
        const float speedTo = Utils::readNumber(element, "speedTo");
        const float scaleFrom = Utils::readNumber(element, "scaleFrom");
        // Presence decides here, so an alphaFrom of 0 still sets the range. The scale range below
        // is set only for a scaleFrom above 0, and scaleTo is not read otherwise.
        const bool alphaGiven = element.attribute("alphaFrom");
        const std::vector<int> limits = readLimits(element);
        for (int i = 0; i < quantity; ++i) {
            auto mist = std::make_unique<Mist>(name, speedFrom, speedTo);
            if (scaleFrom > 0.0f)
                mist->setScaleRange(scaleFrom, Utils::readNumber(element, "scaleTo"));
            if (alphaGiven)
                mist->setAlphaRange(Utils::readNumber(element, "alphaFrom"), Utils::readNumber(element, "alphaTo"));
            mist->setRanges(limits);
            mConstructions.push_back(std::move(mist));
        }
    }
    // Must stay last, so that the pictures join the list after the mists. The number scope opened
    // above is still alive during the call and covers the pictures' numbers too.
    addStillPictures(document->child("root"), backdropPath(mLevelNumber));
}

void LevelState::addStillPictures(const pugi::xml_node& root, const std::string& path)
{
    for (const pugi::xml_node& element : root.children("picture")) {
        const std::string name = element.attribute("name").value();
        // The last argument is false here, unlike in the other sprite look-ups of the backdrop,
        // and a null result is reported with the file and the picture's name.
        hgeSprite* sprite = ResourceManager::instance()->getSprite(name, false, false);
        if (!sprite)
            LOG_FATAL(path << ": picture \"" << name << "\" is no sprite of the level's resource file");
        // A layer that does not scroll.
        mConstructions.push_back(std::make_unique<Background>(sprite, Utils::readNumber(element, "x"),
                                                              Utils::readNumber(element, "y"), 0.0f));
    }
}
