/*
 * Turns an installation's XML description into an AbstractPlatform. build() makes the object
 * through ObjectFactory, fills in its name, properties, sprite and position, and then has the
 * parts, animations and explosion zones read one after the other. create() uses it to start an
 * installation, readChecked() to try out a file and throw the result away. The position must be
 * set before the parts are read, because each part copies it. Unknown installation types, gun
 * types and explosion names end in a fatal message that says where they stand.
 */
#include "helper/platformcreator.h"

#include "helper/datanumber.h"

#include "animationresource.h"
#include "enemy/fire.h"
#include "enemy/part/gunplatform.h"
#include "enemy/part/gunplatformanim.h"
#include "enemy/part/partanim.h"
#include "enemy/part/partplatform.h"
#include "enemy/platformplacement.h"
#include "entity/entity.h"
#include "explosion/explosionrequest.h"
#include "game.h"
#include "helper/collisionshape.h"
#include "helper/enemycreator.h"
#include "helper/explosioncreator.h"
#include "helper/utilsgeometry.h"
#include "helper/utilstext.h"
#include "helper/utilsxml.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "level/levelfiles.h"
#include "levelworld.h"
#include "log.h"
#include "objectfactory.h"
#include "platform/abstractplatform.h"
#include "platform/platformrules.h"
#include "resourcemanager.h"
#include "bonus/bonus.h"
#include "weapondescription.h"

#include <cstdlib>
#include <string>

namespace {

constexpr const char* kFolder = "data\\config\\platforms\\";
// Hot spot of a fire animation: the foot of the flame.
constexpr float kFireHotSpotX = 32.0f;
constexpr float kFireHotSpotY = 48.0f;

// Tells an attribute that is written, even as 0 or empty, from one that is absent. It is used
// where an absent attribute must leave the present value alone.
bool has(const pugi::xml_node& element, const char* attribute)
{
    return static_cast<bool>(element.attribute(attribute));
}

float number(const pugi::xml_node& element, const char* attribute)
{
    return DataNumber::readAny(element, attribute);
}

std::string text(const pugi::xml_node& element, const char* attribute)
{
    // A missing attribute or a missing element reads as the empty string, so callers can ask a
    // child that may not exist without testing it first.
    return element.attribute(attribute).as_string();
}

long integer(const pugi::xml_node& element, const char* attribute)
{
    return DataNumber::readAnyInt(element, attribute);
}

// The part health at the game's difficulty d: 100, or a file's own health,
// shrinking on the easier levels.
float partHealth(const pugi::xml_node& poly)
{
    const float d = Game::instance()->mDifficulty;
    const int n = static_cast<int>(d);
    // Without a health of its own a part loses 10 points per difficulty step: d = 3 gives 70. The
    // test uses d cut to a whole number, the formula uses d itself.
    float health = n == 1 ? 100.0f : 100.0f - d * 100.0f / 10.0f;
    const long h = integer(poly, "health");
    // health="0" counts as no health given. At 1 and 2 the file's value is taken unchanged; above
    // that a twentieth per step goes and the fraction is cut: 150 at d = 3 is 150 - 22.5 = 127.5,
    // so 127.
    if (has(poly, "health") && h != 0) {
        const float given = static_cast<float>(h);
        health = n == 1 || n == 2 ? given : static_cast<float>(static_cast<long>(given - given * d / 20.0f));
    }
    return health;
}

std::unique_ptr<AbstractPart> makeBody(const pugi::xml_node& before)
{
    const std::string texture = text(before, "texture");
    std::unique_ptr<AbstractPart> part;
    // A type on the "before" element makes the texture name an animation, and such a body is
    // marked as a head as well; otherwise it is a plain picture.
    if (has(before, "type")) {
        part = std::make_unique<PartAnim>(texture);
        part->mHead = true;
    } else {
        part = std::make_unique<PartPlatform>(texture);
    }
    part->setPosition(number(before, "x"), number(before, "y"));
    if (has(before, "hotspotX"))
        part->setHotSpot(number(before, "hotspotX"), number(before, "hotspotY"));
    return part;
}

std::unique_ptr<AbstractPart> makeGun(const pugi::xml_node& poly, const pugi::xml_node& before,
                                      const std::string& path)
{
    const std::string texture = text(before, "texture");
    std::unique_ptr<AbstractPart> part;
    // Three sources, in this order: a type on the poly picks a gun class from the factory, a type
    // on "before" makes an animated gun, and without either the gun shows a sprite. The factory's
    // gun is not given the texture here.
    if (has(poly, "type")) {
        const std::string type = text(poly, "type");
        const ObjectFactory::MakeGun make = ObjectFactory::instance()->findGun(type);
        if (!make)
            LOG_FATAL("Can not create gun " << DataNumber::quoted(type) << " of " << path << ": no such gun type");
        part.reset(make());
    } else if (has(before, "type")) {
        part = std::make_unique<GunPlatformAnim>();
        part->mHead = poly.attribute("head").as_bool(false);
        // The description serves only to carry the animation name into configure(); the weapon
        // itself is set further down for all three kinds.
        WeaponDescription look;
        look.mAnimation = texture;
        part->configure(look);
    } else {
        auto gun = std::make_unique<GunPlatform>();
        gun->setSprite(texture);
        gun->mHead = poly.attribute("head").as_bool(false);
        part = std::move(gun);
    }
    part->setPosition(number(before, "x"), number(before, "y"));
    // Read from the poly as hotspotx, whereas a body reads hotspotX from "before". XML names are
    // case-sensitive, so neither spelling stands in for the other.
    part->setHotSpot(number(poly, "hotspotx"), number(poly, "hotspoty"));
    // Taken from the height the gun has at this point: a height of 50 gives a radius of 20.
    part->mRadius = part->mHeight / 2.5f;
    const std::string weapon = text(poly, "weapon");
    // When both attributes are filled in, weapon wins and weaponex is ignored.
    if (!weapon.empty())
        part->setWeapons(weapon);
    else
        part->setWeaponsEx(text(poly, "weaponex"));
    return part;
}

void readFlyZones(const pugi::xml_node& fly, PlatformPartRecord& record)
{
    // A part without a "fly" element passes an empty node, for which the loop simply does not run.
    for (const pugi::xml_node zone : fly.children("zone")) {
        FlyZone flyZone;
        flyZone.mX = number(zone, "x");
        flyZone.mY = number(zone, "y");
        flyZone.mWidth = number(zone, "width");
        flyZone.mHeight = number(zone, "height");
        flyZone.mId = text(zone, "id");
        // The two switches have opposite defaults: a zone that mentions neither has weapon
        // collision off and weapon explosion on.
        flyZone.mWeaponCollision = zone.attribute("weaponCollision").as_bool(false);
        flyZone.mWeaponExplosion = zone.attribute("weaponExplosion").as_bool(true);
        record.mFlyZones.push_back(flyZone);
    }
}

void readCollisionPolygon(const pugi::xml_node& poly, AbstractPart& part, const std::string& where)
{
    // A part without x coordinates gets no shape from here, and no point list is read for it.
    if (text(poly, "x").empty())
        return;
    // A shorter list pairs up to its own length, with a warning.
    const std::vector<PathPoint> points = Utils::readPointList(poly, where);
    if (points.empty())
        return;
    CollisionShape shape;
    // The first point opens the polygon, so the loop starts at the second. The shape is finalized
    // before the part takes it over.
    shape.beginPolygon(points.front().x, points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i)
        shape.addVertex(points[i].x, points[i].y);
    shape.finalize();
    part.addShape(std::move(shape));
}

// Names a part or zone gives that are used only when it is destroyed or goes
// off: a misspelt one fails when the file is read, naming the file and the
// part (the scope the caller opened), not mid-mission.
void checkExplosion(const std::string& name)
{
    // An empty name means that no explosion was asked for and passes.
    if (!name.empty() && !ExplosionCreator::knows(name))
        LOG_FATAL("Can not find explosion " << DataNumber::named(name));
}

void checkWreck(const AbstractPlatform& platform, const std::string& texture)
{
    if (texture.empty())
        return;
    ResourceManager* resources = ResourceManager::instance();
    // Under this rule the wreck is one of two numbered pictures: "tower" needs both "tower1" and
    // "tower2", and the bare name is not looked up. The sprites returned are dropped, since the
    // lookup itself is the test.
    if (platform.processRule().wreck == PlatformProcessRule::Wreck::SpriteOneOrTwo) {
        resources->getSprite(texture + "1", false, true);
        resources->getSprite(texture + "2", false, true);
    } else {
        resources->getSprite(texture, false, true);
    }
}

void readFireEffect(const pugi::xml_node& element, Fire::Phase& phase)
{
    ResourceManager* resources = ResourceManager::instance();
    phase.mX = number(element, "x");
    phase.mY = number(element, "y");
    const std::string animation = text(element, "anim");
    // An unknown particle system falls back on the animation; without one
    // the resource manager names the particle system.
    phase.mParticles.reset(resources->getParticle(text(element, "particle"), true, animation.empty()));
    // A phase ends up with particles or with an animation, not both, and owns whichever it got.
    // The animation named in the file is therefore not even looked up when the particle system was
    // found.
    if (!phase.mParticles) {
        phase.mAnimation.reset(resources->getAnimation(animation, true, true));
        phase.mAnimation->SetHotSpot(kFireHotSpotX, kFireHotSpotY);
    }
    phase.mDelay = number(element, "delay");
    phase.mDuration = number(element, "duration");
}

}  // namespace

std::unique_ptr<AbstractPlatform> PlatformCreator::create(const PlatformPlacement& placement)
{
    const pugi::xml_document* checked = placement.mDescription;
    // A description handed over with the placement comes first, then the one the level's files
    // hold. Only without both is the file loaded for this one installation.
    if (!checked) {
        // A child, or the allied turret of a bonus: read with the level.
        if (LevelFiles* files = LevelWorld::instance()->mLevelFiles)
            checked = &files->read(placement.mFileName);
    }
    std::unique_ptr<AbstractPlatform> platform;
    if (checked) {
        // Held while build() runs, and only for a document that was read earlier; one loaded below
        // is built without it.
        const DataNumber::AlreadyReported saidWhenRead;
        platform = build(placement, *checked);
    } else {
        // This document is destroyed at the end of the branch, while the platform lives on.
        // Whatever build() keeps from it must be a copy, as the strings and numbers are.
        const auto document = Utils::loadXmlDocument(kFolder + placement.mFileName);
        platform = build(placement, *document);
    }
    // Sent once everything is attached. It is done here and not in build(), so the trial
    // installation of readChecked() never receives it.
    platform->onAction("init");
    return platform;
}

std::unique_ptr<pugi::xml_document> PlatformCreator::readChecked(const std::string& file)
{
    auto document = Utils::loadXmlDocument(kFolder + file);
    // Built once and thrown away: every name the file gives is looked up as
    // its installations look it up, without starting one.
    PlatformPlacement trial;
    trial.mFileName = file;
    // The platform returned is destroyed at once; what counts is that build() got through the
    // whole file.
    build(trial, *document);
    return document;
}

std::unique_ptr<AbstractPlatform> PlatformCreator::build(const PlatformPlacement& placement,
                                                         const pugi::xml_document& document)
{
    const std::string path = kFolder + placement.mFileName;
    // Stays in force until build() returns, so it also covers the numbers read by the functions
    // called from here.
    const DataNumber::FileScope numbersOf(path);
    // Missing elements give empty nodes, which read on as if they had no attributes or children.
    const pugi::xml_node element = document.child("root").child("platform");
    const pugi::xml_node properties = element.child("properties");

    const std::string type = text(element, "type");
    const ObjectFactory::MakePlatform make = ObjectFactory::instance()->findPlatform(type);
    if (!make)
        LOG_FATAL("Can not create installation " << DataNumber::quoted(type) << " of " << path
                                                  << ": no such installation type");
    std::unique_ptr<AbstractPlatform> platform(make());
    platform->mFileName = path;
    platform->mType = type;
    platform->mName = text(element, "id");
    platform->setMusic(text(element, "music"));
    // Must come before the "id" query below, which is meant to see the placement's properties
    // alone.
    platform->setProperties(placement.mProperties);
    // Only the placement can rename it: the file's properties join later.
    const std::string renamed = platform->getProperty("id", false);
    if (!renamed.empty())
        platform->mName = renamed;
    // A properties element without any property adds nothing.
    if (const auto fileProperties = Utils::readProperties(properties))
        platform->mergeProperties(*fileProperties);

    const std::string sprite = text(element, "sprite");
    // The last choice for a name. The order is the placement's "id" property, the file's id, then
    // the sprite's name.
    if (platform->mName.empty())
        platform->mName = sprite;
    // The file's width and height are used only when no sprite is named; with a sprite they are
    // not read.
    if (!sprite.empty()) {
        platform->setSprite(ResourceManager::instance()->getSprite(sprite, false, true));
    } else if (has(element, "width")) {
        platform->mWidth = number(element, "width");
        platform->mHeight = number(element, "height");
    }
    platform->setPosition(placement.mX, placement.mY);
    platform->setSpeed(placement.mSpeed);

    // From here on the platform's file name, type and position are final: the readers use the file
    // name in their messages, and checkWreck asks the platform for its rule.
    readParts(element, *platform);
    readAnimations(element, *platform);
    platform->setExplosionZones(readExplosionZones(element, *platform));
    return platform;
}

void PlatformCreator::readParts(const pugi::xml_node& platformElement, AbstractPlatform& platform)
{
    const std::string& path = platform.mFileName;
    for (const pugi::xml_node poly : platformElement.child("touchable").children("poly")) {
        auto record = std::make_unique<PlatformPartRecord>();
        const std::string id = text(poly, "id");
        // Names the file and the part for messages raised until the end of this round of the loop.
        const DataNumber::SourceScope at({path, "part", id});
        const pugi::xml_node before = poly.child("before");
        readFlyZones(poly.child("fly"), *record);

        // What makes a part a gun is a non-empty weapon or weaponex; an attribute written as
        // weapon="" still gives a body.
        const bool gun = !text(poly, "weapon").empty() || !text(poly, "weaponex").empty();
        record->mPart = gun ? makeGun(poly, before, path) : makeBody(before);
        AbstractPart& part = *record->mPart;
        // Parts differ in their defaults by class, so the optional attributes from here on
        // overwrite a value only when they are written.
        if (has(poly, "visible"))
            part.mVisible = poly.attribute("visible").as_bool();
        part.mName = id;
        part.mHealth = partHealth(poly);
        // Keeps the starting value, with the difficulty already applied, beside the health that
        // counts down.
        part.mFullHealth = part.mHealth;
        if (has(poly, "canDamage"))
            part.mCanDamage = poly.attribute("canDamage").as_bool();
        if (has(poly, "angle")) {
            // The degrees as written; the radians of the angle folded once.
            part.mAngle = number(poly, "angle");
            part.mAngleRad = Utils::toRadians(part.mAngle);
        }
        if (has(poly, "scale"))
            part.setScale(number(poly, "scale"));
        // Comes after makeBody and makeGun, so hx and hy override the hot spot set there.
        if (has(poly, "hx"))
            part.setHotSpot(number(poly, "hx"), number(poly, "hy"));
        readCollisionPolygon(poly, part, path + ", part \"" + id + "\"");

        if (const pugi::xml_node explosion = poly.child("explosion")) {
            std::vector<ExplosionPoint> points;
            for (const PathPoint& point : Utils::readPointList(explosion, path + ", explosion of \"" + id + "\""))
                points.push_back(ExplosionPoint{point.x, point.y, 0.0f});
            part.setExplosionPoints(std::move(points));
            part.mExplosionName = text(explosion, "name");
            checkExplosion(part.mExplosionName);
        }
        if (const pugi::xml_node after = poly.child("after")) {
            record->mAfterTexture = text(after, "texture");
            record->mAfterX = number(after, "x");
            record->mAfterY = number(after, "y");
            if (has(after, "hotspotX")) {
                record->mAfterHotSpotX = number(after, "hotspotX");
                record->mAfterHotSpotY = number(after, "hotspotY");
            }
            // Looked up now under the platform's own wreck rule, although the picture is needed
            // only once the part is destroyed.
            checkWreck(platform, record->mAfterTexture);
        }
        if (const pugi::xml_node bonus = poly.child("bonus")) {
            record->mBonus = std::make_unique<BonusEntry>();
            record->mBonus->mName = text(bonus, "name");
            record->mBonus->mValue = integer(bonus, "value");
            // A bonus is drawn by the animation of its name.
            ResourceManager::instance()->getAnimation(record->mBonus->mName, false, true);
        }
        EnemyCreator::readPartViews(poly, &part);
        const std::string action = text(poly.child("action"), "name");
        if (!action.empty()) {
            record->mAction = action;
            // A plain pointer back to the platform that will hold this record, so the record must
            // not outlive it.
            record->mActionListener = &platform;
        }
        // Origin and home are different things: for a platform at (300, 200) and a part written at
        // (40, 10) the origin is (300, 200) and the home is (40, 10). The home is noted after the
        // part's views were read, and so takes the position the part has by then.
        part.mOriginX = platform.mX;
        part.mOriginY = platform.mY;
        record->mHomeX = part.mX;
        record->mHomeY = part.mY;
        readFires(poly, record->mFires);
        // Last, because the move leaves the local record empty.
        platform.addPart(std::move(record));
    }
}

void PlatformCreator::readFires(const pugi::xml_node& element, std::vector<std::unique_ptr<Fire>>& fires)
{
    for (const pugi::xml_node place : element.child("fire").children("fireplace")) {
        auto fire = std::make_unique<Fire>();
        // Flame and smoke are independent: a fireplace may have one, both or neither, and is added
        // to the list in each case.
        if (const pugi::xml_node flame = place.child("flame"))
            readFireEffect(flame, fire->mFlame);
        if (const pugi::xml_node smoke = place.child("smoke"))
            readFireEffect(smoke, fire->mSmoke);
        fires.push_back(std::move(fire));
    }
}

std::list<ExplosionZoneRecord> PlatformCreator::readExplosionZones(const pugi::xml_node& platformElement,
                                                                   AbstractPlatform& platform)
{
    std::list<ExplosionZoneRecord> zones;
    int place = 0;
    for (const pugi::xml_node zone : platformElement.child("explosionable").children("zone")) {
        ExplosionZoneRecord record;
        // Counted before use, so places start at 1: a nameless third zone appears in messages as
        // "#3".
        ++place;
        // A zone without a name of its own is named by its place in the list.
        const std::string action = text(zone, "action");
        const std::string name = action.empty() ? "#" + std::to_string(place) : action;
        const DataNumber::SourceScope at({platform.mFileName, "zone", name});
        const pugi::xml_node explosion = zone.child("explosion");
        record.mExplosionName = text(explosion, "name");
        checkExplosion(record.mExplosionName);
        record.mExplosionX = number(explosion, "x");
        record.mExplosionY = number(explosion, "y");
        record.mDelay = number(explosion, "delay");
        // The attribute as written, not the name made up above: a zone without an action keeps an
        // empty one here.
        record.mAction = text(zone, "action");
        const pugi::xml_node texture = zone.child("texture");
        record.mTexture = text(texture, "name");
        // The picture is what the zone leaves and what its shards are cut
        // from: a zone without one is refused now, not when it goes off.
        if (record.mTexture.empty())
            LOG_FATAL("Can't find sprite resource \"\"" << DataNumber::origin());
        ResourceManager::instance()->getSprite(record.mTexture, false, true);
        record.mTextureX = number(texture, "x");
        record.mTextureY = number(texture, "y");
        std::vector<std::string> actions;
        // The "action" child is separate from the attribute of the same name. Its name may list
        // several actions, so "open,alarm" gives two records, both with this platform as the
        // listener.
        Utils::split(text(zone.child("action"), "name"), ",", actions);
        for (std::string& action : actions)
            record.mZoneActions.emplace_back(std::move(action), &platform);
        readFires(zone, record.mFires);
        zones.push_back(std::move(record));
    }
    return zones;
}

void PlatformCreator::readAnimations(const pugi::xml_node& platformElement, AbstractPlatform& platform)
{
    for (const pugi::xml_node anim : platformElement.child("animation").children("anim")) {
        hgeAnimation* animation = ResourceManager::instance()->getAnimation(text(anim, "name"), true, true);
        auto record = std::make_unique<PlatformAnimation>();
        record->mEntity = std::make_unique<Entity>();
        if (has(anim, "hx"))
            animation->SetHotSpot(number(anim, "hx"), number(anim, "hy"));
        bool flipX = false;
        bool flipY = false;
        // Starts from the flip the animation already has, so that a file giving only flipx leaves
        // the vertical flip unchanged.
        animation->GetFlip(&flipX, &flipY);
        if (has(anim, "flipx"))
            flipX = anim.attribute("flipx").as_bool();
        if (has(anim, "flipy"))
            flipY = anim.attribute("flipy").as_bool();
        // The last argument makes the hot spot flip along with the picture, which is why hx and hy
        // are applied before this.
        if (has(anim, "flipx") || has(anim, "flipy"))
            animation->SetFlip(flipX, flipY, true);
        // The scale goes to the entity that shows the animation, not to the animation itself.
        if (has(anim, "scale"))
            record->mEntity->setScale(number(anim, "scale"));
        record->mEntity->setAnimation(animation);
        animation->Play();
        record->mName = text(anim, "id");
        // Without an id the animation goes by the name of its resource, so two unnamed uses of one
        // resource get the same name.
        if (record->mName.empty())
            record->mName = text(anim, "name");
        record->mX = number(anim, "x");
        record->mY = number(anim, "y");
        platform.addAnimation(std::move(record));
    }
}
