/*
 * Builds enemies from wave descriptions and the parts of composite enemies from their data files.
 * createEnemies picks a builder by type name, or the object factory for a name not built here, and
 * returns a list of one enemy with its origin filled in. The interceptor builders load their parts
 * first, because sizes, weapons and flight depend on them, and then attach a flight behaviour.
 * Curve files are read through loadCurve, part files through loadParts and makeParts. Scopes
 * opened around this work let warnings and fatal lines name the wave, file or part concerned.
 */
#include "helper/enemycreator.h"

#include "helper/datanumber.h"

#include "enemy/behaviour/curve.h"
#include "enemy/behaviour/curvesimple.h"
#include "enemy/behaviour/waypoint.h"
#include "enemy/compositeenemy.h"
#include "enemy/distractship.h"
#include "enemy/enemydescription.h"
#include "enemy/part/abstractpart.h"
#include "enemy/part/gun.h"
#include "enemy/part/partanim.h"
#include "enemy/part/partsprite.h"
#include "enemy/part/viewpart.h"
#include "enemy/piramid01.h"
#include "explosion/explosionrequest.h"
#include "enemy/piramid02.h"
#include "enemy/piramid03.h"
#include "enemy/piramid05.h"
#include "enemy/randomhalf.h"
#include "game.h"
#include "helper/collisionshape.h"
#include "helper/enemypartrecord.h"
#include "helper/utilsgeometry.h"
#include "helper/utilsxml.h"
#include "level/levelfiles.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "log.h"
#include "modifier/alphamodifier.h"
#include "modifier/easequintout.h"
#include "modifier/movemodifierease.h"
#include "objectfactory.h"
#include "resourcemanager.h"
#include "enemy/interceptorblack.h"
#include "enemy/interceptorblacklight.h"
#include "weapondescription.h"

#include <hge.h>

#include <algorithm>
#include <string_view>

namespace {

// The difficulty's whole part.
int difficultyLevel()
{
    // The cast cuts toward zero, so a difficulty of 2.9 counts as 2.
    return static_cast<int>(Game::instance()->mDifficulty);
}

// The wave's spawn index as a formation slot; a clock still before the
// wave's delay counts as the first slot.
unsigned int formationSlot(const EnemyDescription& description)
{
    // The clamp has to come before the cast: an index of -1 would otherwise become a huge unsigned
    // slot.
    return static_cast<unsigned int>(std::max(0, description.spawnIndex()));
}

// A curve behaviour of the interceptors and distract ships over the curve
// file: rotation and cycling as the file says.
std::unique_ptr<Curve> makeCurve(AbstractEnemy* enemy, const std::string& curveName, unsigned int slot)
{
    bool cycle = false;
    bool rotate = false;
    // loadCurve fills both flags through its references, so they hold the file's values only after
    // this line. The curve keeps a plain pointer to the enemy, and the callers here hand it to
    // that same enemy.
    auto curve = std::make_unique<Curve>(enemy, false, EnemyCreator::loadCurve(curveName, cycle, rotate));
    curve->mSlot = slot;
    curve->setRotate(rotate);
    curve->setCycle(cycle);
    return curve;
}

// Takes the description by non-const reference because it changes the shot delay for later spawns.
// The shape name and the delay are set on the ship only when the wave has a shape.
std::shared_ptr<AbstractEnemy> makeDistractShip(EnemyDescription& description)
{
    auto ship = std::make_shared<DistractShip>(description.mSprite, description.mSpeed, description.mHealth);
    ship->mExplosionName = description.mExplosion;
    ship->setWeapons(description.mWeapon);
    ship->mCurveName = description.mCurve;
    auto curve = makeCurve(ship.get(), description.mCurve, formationSlot(description));
    if (!description.mShape.empty()) {
        // The shape "stuff" is the one that may come without a weapon.
        if (description.mWeapon.empty() && description.mShape != "stuff")
            LOG_FATAL("Not specify weapon name for curve " << DataNumber::named(description.mCurve));
        curve->setShape(description.mShape);
        ship->mShapeName = description.mShape;
        const int d = difficultyLevel();
        // Easier levels wait longer between volleys, a little more at every
        // spawn of the wave.
        if (d != 1)
            description.mShotDelay += static_cast<float>(d - 1);
        // The rise is stored in the description, so it adds up: at level 3 a delay of 1 gives the
        // first ship 3, the second 5 and the third 7.
        ship->mShotDelay = description.mShotDelay;
    }
    // The move empties curve, so its slot and shape have to be set before this.
    ship->addBehaviour(std::move(curve));
    return ship;
}

// The flight depends on mCurve: empty eases the ship in from above the screen, a name containing
// "waypoint" gives random way-points, and anything else is flown as a curve file.
std::shared_ptr<AbstractEnemy> makeInterceptorBlack(const EnemyDescription& description)
{
    auto enemy = std::make_shared<InterceptorBlack>();
    enemy->mDropCode = 4;
    enemy->setSpeed(description.mSpeed);
    enemy->mHealth = description.mHealth;
    enemy->mMaxHealth = description.mHealth;
    // Has to come before the weapon loop, which would find no parts to slow down, and before the
    // way-points, which are laid out from the width and height the head part supplies.
    EnemyCreator::loadParts(enemy.get(), description.mName);
    const int d = difficultyLevel();
    if (d != 1) {
        // Easier levels fire more slowly: the interceptor's own copies of the
        // shot, never the description every later one copies.
        for (const auto& part : enemy->getParts()) {
            // Only the shot with this name is slowed; at level 3 its delay grows by 2.
            for (const auto& shot : part->getWeapons()) {
                if (shot->mName == "shot4-interceptor-black")
                    shot->mShotDelay += static_cast<float>(d - 1);
            }
        }
    }
    if (description.mCurve.empty()) {
        enemy->placeAboveScreen();
        // Doubles the height that placeAboveScreen chose and keeps X: a Y of -60 would become
        // -120.
        enemy->setPosition(enemy->mX, enemy->mY * 2.0f);
        // The random figure of 3.3 to 6.0 is drawn for each ship, so ships spawned together do not
        // all arrive in step.
        auto* arrive = new MoveModifierEase(
            enemy.get(), new EaseQuintOut(enemy->mSpeed, enemy->mHge->Random_Float(3.3f, 6.0f)), 90.0f);
        arrive->setId("arrive");
        arrive->setListener(enemy.get());
        enemy->addModifier(arrive);
    } else if (description.mCurve.find("waypoint") != std::string::npos) {
        EnemyCreator::addWayPointBehaviour(enemy.get(), "");
    } else {
        // The slot is fixed at 0 here, whatever the wave's spawn index; only the distract ships
        // and createCurveSimple spread over the formation slots.
        auto curve = makeCurve(enemy.get(), description.mCurve, 0);
        if (!description.mShape.empty())
            curve->setShape(description.mShape);
        enemy->addBehaviour(std::move(curve));
    }
    return enemy;
}

// The curve names the way-point flight: the loader has put the level's curve
// folder in front of the name.
bool namesWaypoint(const std::string& curve)
{
    // Only the last piece after a backslash counts, and it must match whole: "level\waypoint" is a
    // match, "waypoint\loop" and "waypoint-2" are not. Without a backslash the whole name is
    // compared. makeInterceptorBlack is looser and accepts the word anywhere in the name.
    const std::size_t slash = curve.find_last_of('\\');
    return std::string_view(curve).substr(slash == std::string::npos ? 0 : slash + 1) == "waypoint";
}

// Both checks on the curve come before anything is built, so a bad wave is reported before its
// part file is read.
std::shared_ptr<AbstractEnemy> makeInterceptorBlackLight(const EnemyDescription& description)
{
    // The ship flies nothing but its curve: a wave without one is a broken
    // level file, not a ship that hangs above the screen.
    if (description.mCurve.empty())
        LOG_FATAL("Wave " << DataNumber::quoted(description.mName)
                  << (description.mSource.empty() ? "" : " of " + description.mSource) << " has no curve");
    if (namesWaypoint(description.mCurve))
        LOG_FATAL("waypoint is not implement" << DataNumber::origin());
    auto enemy = std::make_shared<InterceptorBlackLight>();
    enemy->setSpeed(description.mSpeed);
    enemy->mHealth = description.mHealth;
    enemy->mMaxHealth = description.mHealth;
    EnemyCreator::loadParts(enemy.get(), description.mName);
    auto curve = makeCurve(enemy.get(), description.mCurve, 0);
    if (!description.mShape.empty())
        curve->setShape(description.mShape);
    enemy->addBehaviour(std::move(curve));
    // Called last, when the ship has its parts, health and curve.
    enemy->start();
    return enemy;
}

}  // namespace

std::vector<std::vector<PathPoint>> EnemyCreator::loadCurve(const std::string& name, bool& cycle, bool& rotate)
{
    // The document has to stay held until readCurve has finished walking it; the points returned
    // are copies of their own.
    const LevelFiles::Document document = LevelFiles::curve(name);
    return readCurve(*document, name, cycle, rotate);
}

// For a document already loaded. The name serves to build the path that messages show, and cycle
// and rotate are outputs. A file without groups is fatal, so callers do not test for an empty
// result.
std::vector<std::vector<PathPoint>> EnemyCreator::readCurve(const pugi::xml_document& document,
                                                            const std::string& name, bool& cycle, bool& rotate)
{
    auto groups = Utils::readCurve(document, Utils::curvePath(name), cycle, rotate);
    if (groups.empty())
        LOG_FATAL("Curve file \"" << Utils::curvePath(name) << "\" has no curve groups");
    return groups;
}

namespace {

// The types built here rather than by the object factory.
const std::string_view kBuiltHere[] = {"piramid-01", "piramid-02", "piramid-03", "piramid-05",
                                       DistractShip::kType, InterceptorBlack::kType, InterceptorBlackLight::kType};

}  // namespace

// Checks a type name without building an enemy. The list of names built here has to match the
// branches of createEnemies: a type added there but not listed is reported as unknown unless the
// factory has it.
void EnemyCreator::checkType(std::string_view name, std::string_view source)
{
    for (const std::string_view here : kBuiltHere) {
        if (name == here)
            return;
    }
    if (!ObjectFactory::instance()->findEnemy(std::string(name)))
        LOG_FATAL("Can not create enemy " << DataNumber::quoted(name)
                  << (source.empty() ? "" : " of " + std::string(source)) << ": no such enemy type");
}

EnemyList EnemyCreator::createEnemies(EnemyDescription& description)
{
    const std::string& name = description.mName;
    // The wave outlives neither its enemies nor a restart: the origin's
    // texts are kept for good.
    const DataNumber::Origin wave{DataNumber::intern(description.mSource), "wave", DataNumber::intern(name)};
    // Needs a name of its own to live until the function returns; a temporary would close the
    // scope at once. If the wave has no source file, the readers fall back to the outer scope.
    const DataNumber::SourceScope from(wave);
    std::shared_ptr<AbstractEnemy> enemy;
    if (name == "piramid-01") {
        auto pyramid = std::make_shared<Piramid01>(description.mSpeed, description.mHealth);
        pyramid->mExplosionName = description.mExplosion;
        // This branch keeps the concrete type until start has been called. It gives the pyramid no
        // weapon from the wave.
        pyramid->start();
        enemy = pyramid;
    } else if (name == "piramid-02" || name == "piramid-03") {
        if (name == "piramid-02")
            enemy = std::make_shared<Piramid02>(description.mSpeed, description.mHealth);
        else
            enemy = std::make_shared<Piramid03>(description.mSpeed, description.mHealth);
        enemy->setWeapons(description.mWeapon);
        enemy->mExplosionName = description.mExplosion;
    } else if (name == "piramid-05") {
        enemy = std::make_shared<Piramid05>(description.mSpeed, description.mHealth);
        // The weapon is named like the enemy, whatever the wave says.
        enemy->setWeapons(name);
        enemy->mExplosionName = description.mExplosion;
    } else if (name == DistractShip::kType) {
        enemy = makeDistractShip(description);
    } else if (name == InterceptorBlack::kType) {
        enemy = makeInterceptorBlack(description);
    } else if (name == InterceptorBlackLight::kType) {
        enemy = makeInterceptorBlackLight(description);
    } else {
        // Has to come first: the next line calls whatever findEnemy returns, which for an unknown
        // name is empty.
        checkType(name, description.mSource);
        enemy.reset(ObjectFactory::instance()->findEnemy(name)());
        // Set before init, so that init already finds the wave as the enemy's origin.
        enemy->mOrigin = wave;
        enemy->init(description);
    }
    // An enemy of parts has been given its own file by now.
    if (enemy->mOrigin.file.empty())
        enemy->mOrigin = wave;
    EnemyList enemies;
    // The list holds this one enemy, whichever branch built it.
    enemies.push_back(std::move(enemy));
    return enemies;
}

// Returns the curve without attaching it; the caller has to add it to the owner. The owner is
// changed all the same: it is turned to 90 degrees.
std::unique_ptr<CurveSimple> EnemyCreator::createCurveSimple(const std::string& curveName,
                                                             const EnemyDescription& description,
                                                             AbstractEnemy* owner, bool keepPosition)
{
    bool cycle = false;
    bool rotate = false;
    auto curve = std::make_unique<CurveSimple>(owner, keepPosition, loadCurve(curveName, cycle, rotate));
    curve->mSlot = formationSlot(description);
    owner->mAngle = 90.0f;
    // The radians repeat the angle in degrees, so the two fields must be changed together: 90
    // degrees is about 1.571.
    owner->mAngleRad = Utils::toRadians(90.0f);
    curve->path().setRotate(rotate);
    curve->setCycle(cycle);
    curve->setShape(description.mShape);
    return curve;
}

// Gives the enemy two way-points at one height, so the leg between them is level. The enemy's size
// must be known first, as it sets the margins.
void EnemyCreator::addWayPointBehaviour(AbstractEnemy* enemy, const std::string& name)
{
    HGE* hge = enemy->mHge;
    const float w = enemy->mWidth;
    const float h = enemy->mHeight;
    // Keeps one enemy width from either side of the 1024 wide screen: a width of 100 allows 100 to
    // 924. A width above 512 would turn the range round.
    const int x1 = hge->Random_Int(static_cast<int>(w), static_cast<int>(1024.0f - w));
    // A height of 80 allows 140 to 320; above 440 the lower end would pass the upper one.
    const float y = static_cast<float>(hge->Random_Int(static_cast<int>(h / 2.0f + 100.0f), 320));
    // Worked out from x1, which therefore has to be drawn first.
    const int x2 = RandomHalf::oppositeX(hge, x1, w);
    enemy->addBehaviour(std::make_unique<WayPoint>(enemy, true, false,
                                     std::vector<WayPointRecord>{WayPointRecord(static_cast<float>(x1), y, 1.5f, name, true),
                                      WayPointRecord(static_cast<float>(x2), y, 1.5f, name, true)}));
}

std::vector<PathPoint> EnemyCreator::readPoints(const pugi::xml_node& element)
{
    return Utils::readPointList(element, element.name());
}

namespace {

// The part's health must be final when this runs, since the thresholds are worked out from it. A
// record may name a particle system, an animation or both, and they share one view.
void addViews(const std::vector<EnemyViewRecord>& views, AbstractPart* part)
{
    for (const EnemyViewRecord& record : views) {
        auto view = std::make_unique<ViewPart>();
        if (!record.particle.empty()) {
            hgeParticleSystem* particles = ResourceManager::instance()->getParticle(record.particle, true, true);
            particles->Fire();
            view->setParticleSystem(particles);
            view->mParticlesFollow = false;
        }
        if (!record.animation.empty()) {
            hgeAnimation* animation = ResourceManager::instance()->getAnimation(record.animation, true, true);
            animation->Play();
            if (record.hotSpot)
                animation->SetHotSpot(record.hotSpot->x, record.hotSpot->y);
            view->setAnimation(animation);
            if (record.scale)
                view->setScale(*record.scale);
            // Fades in when the damage shows it.
            animation->SetColor(0x00FFFFFF);
            // The colour just set has zero alpha, so the animation is invisible until this
            // modifier raises it. The modifier works on the animation that the view was given
            // above.
            view->addModifier(new AlphaModifier(animation, 400.0f, 1, true));
        } else if (record.scale) {
            // Reached only without an animation, so a scale is applied once in either case.
            view->setScale(*record.scale);
        }
        view->setPosition(record.x, record.y);
        // percent is the damage taken, not the health left: with 200 health and 25 percent the
        // threshold is 150. At 0 percent it equals full health, at 100 it is zero.
        view->mThreshold = part->mHealth - part->mHealth * record.percent / 100.0f;
        part->addView(std::move(view));
    }
}

std::unique_ptr<AbstractPart> makePart(const EnemyPartRecord& record, const std::string& path)
{
    // A part that is no gun is a sprite only when its type says so; every other type becomes an
    // animation.
    if (!record.isGun()) {
        if (record.type == "sprite")
            return std::make_unique<PartSprite>(record.name);
        return std::make_unique<PartAnim>(record.name);
    }
    if (record.clazz.empty())
        return std::make_unique<Gun>(record.sprite);
    const ObjectFactory::MakeGun make = ObjectFactory::instance()->findGun(record.clazz);
    if (!make)
        LOG_FATAL("Can not create gun " << DataNumber::quoted(record.clazz) << " of " << path << ": no such gun type");
    std::unique_ptr<AbstractPart> gun(make());
    // Guns from the factory are made without arguments, so the sprite reaches them through a
    // description in which nothing else is filled in. A plain Gun takes it in its constructor.
    WeaponDescription look;
    look.mSprite = record.sprite;
    gun->configure(look);
    return gun;
}

}  // namespace

// Adds views to a part that already exists, with thresholds from the health it has at this moment.
// Only the first view child is read; without one the loop finds no points and nothing is added.
void EnemyCreator::readPartViews(const pugi::xml_node& element, AbstractPart* part)
{
    std::vector<EnemyViewRecord> views;
    for (const pugi::xml_node point : element.child("view").children("point"))
        views.push_back(EnemyViewRecord::read(point));
    addViews(views, part);
}

// Joins folder and name and checks nothing. The result labels origins and messages; loadParts
// fetches the document by the bare name.
std::string EnemyCreator::partsPath(const std::string& file)
{
    return "data\\config\\enemy\\" + file;
}

void EnemyCreator::loadParts(CompositeEnemy* enemy, const std::string& file)
{
    const std::string path = partsPath(file);
    const LevelFiles::Document document = LevelFiles::enemy(file);
    // The path is a local string, so the origin needs the interned copy. Having a file here also
    // stops createEnemies from putting the wave's origin in its place.
    enemy->mOrigin = DataNumber::Origin{DataNumber::intern(path), {}, {}};
    for (std::unique_ptr<AbstractPart>& part : makeParts(*document, path)) {
        // The head part gives the whole enemy its size: 120 by 80 makes a radius of 60. With
        // several heads the last one counts; with none the enemy keeps the size it had.
        if (part->mHead) {
            enemy->mRadius = std::max(part->mWidth, part->mHeight) / 2.0f;
            enemy->mWidth = part->mWidth;
            enemy->mHeight = part->mHeight;
        }
        enemy->addPart(std::move(part));
    }
}

std::vector<std::unique_ptr<AbstractPart>> EnemyCreator::makeParts(const pugi::xml_document& document,
                                                                   const std::string& path)
{
    // Opened before the records are read, so that warnings from readAll name this path too; the
    // element is added part by part inside the loop.
    DataNumber::FileScope numbersOf(path);
    const int d = difficultyLevel();
    std::vector<std::unique_ptr<AbstractPart>> parts;
    for (const EnemyPartRecord& record : EnemyPartRecord::readAll(document, path)) {
        numbersOf.setElement("part", record.partName());
        std::unique_ptr<AbstractPart> part = makePart(record, path);
        // The optional fields are applied only when the file has them; otherwise the part keeps
        // what its own type set.
        if (record.canDamage)
            part->mCanDamage = *record.canDamage;
        part->mHead = record.head;
        part->mName = record.partName();
        if (record.visible)
            part->mVisible = *record.visible;
        // Health has to be settled before addViews. At level 3 a health of 200 drops by 200 * 3 /
        // 20 to 170, and a view at 50 percent then gets a threshold of 85, not 100.
        part->mHealth = record.health;
        // Easier levels weaken the parts; the two hardest keep them whole.
        if (d != 1 && d != 2)
            part->mHealth -= part->mHealth * static_cast<float>(d) / 20.0f;
        if (record.body)
            part->mBody = *record.body;
        addViews(record.views, part.get());
        if (record.rotateWeapon)
            part->mRotateWeapon = *record.rotateWeapon;
        if (record.explosion)
            part->mExplosionName = *record.explosion;
        // The child's points are taken whenever it is present, even if there are none. Its name is
        // only a second choice, used when neither the explosion field nor the part's type has
        // given one.
        if (record.hasExplosionChild) {
            std::vector<ExplosionPoint> points;
            points.reserve(record.explosionPoints.size());
            for (const PathPoint& point : record.explosionPoints)
                points.push_back(ExplosionPoint{point.x, point.y, 0.0f});
            part->setExplosionPoints(std::move(points));
            if (part->mExplosionName.empty())
                part->mExplosionName = record.explosionChildName;
        }
        part->setWeapons(record.weapon);
        part->setWeaponsEx(record.weaponEx);
        part->setPosition(record.x, record.y);
        part->setHotSpot(record.hotSpotX, record.hotSpotY);
        for (const auto& polygon : record.polygons) {
            // front() on an empty polygon would be undefined.
            if (polygon.empty())
                continue;
            CollisionShape shape;
            // The first point opens the polygon, so the loop adds vertices from index 1. finalize
            // comes after the last vertex and before the shape is moved into the part.
            shape.beginPolygon(polygon.front().x, polygon.front().y);
            for (std::size_t i = 1; i < polygon.size(); ++i)
                shape.addVertex(polygon[i].x, polygon[i].y);
            shape.finalize();
            part->addShape(std::move(shape));
        }
        parts.push_back(std::move(part));
    }
    // setElement keeps views, not copies, and the records ended with the loop, so the scope is
    // left with no element to point at.
    numbersOf.setElement({}, {});
    return parts;
}
