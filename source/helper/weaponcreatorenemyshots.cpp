// The enemy-shot half of the weapon creator: the shots of one request of an
// enemy, an enemy part, an installation or a boss, by the type word of the
// request's weapon description.

#include "helper/weaponcreator.h"

#include "helper/datanumber.h"
#include "helper/stream.h"
#include "helper/utilsgeometry.h"
#include "log.h"
#include "objectfactory.h"
#include "resourcemanager.h"
#include "weapon/homingenemy.h"
#include "weapon/rocketenemy.h"
#include "weapon/shot1.h"
#include "weapon/shot2.h"
#include "weapon/shot3.h"
#include "weapon/shot4.h"
#include "weapon/shot5.h"
#include "weapon/shotrequest.h"
#include "weapondescription.h"

#include <memory>
#include <string_view>

namespace {

// Shooters above this line stay silent (installations entering the screen).
constexpr float kSilentAbove = -50.0f;

using Build = AbstractWeapon* (*)(const WeaponDescription& d, float x, float y, float angle);

struct ShotType
{
    std::string_view word;
    Build build;
    // Barrel offsets turn as points (the missiles) or in the polar form of
    // the other enemy shots.
    bool turnAsPoint;
};

AbstractWeapon* armScaled(AbstractWeapon* shot, const WeaponDescription& d)
{
    shot->arm(d);
    shot->setScale(d.mScale);
    return shot;
}

// Tested in this order; the comparison is exact.
const ShotType kTypes[] = {
    {"particle",
     [](const WeaponDescription& d, float x, float y, float a) -> AbstractWeapon* {
         return armScaled(new Shot2(d.mParticle, x, y, a), d);
     },
     false},
    {"sprite-par",
     [](const WeaponDescription& d, float x, float y, float a) -> AbstractWeapon* {
         return armScaled(new Shot1(d.mSprite, d.mParticle, x, y, a), d);
     },
     false},
    {"homing",
     [](const WeaponDescription& d, float x, float y, float a) -> AbstractWeapon* {
         auto* shot = new HomingEnemy(d.mAnimation, d.mParticle, x, y, a);
         shot->arm(d);
         shot->mTurnRate = d.mRotationSpeed;
         shot->setScale(d.mScale);
         return shot;
     },
     true},
    {"sprite",
     [](const WeaponDescription& d, float x, float y, float a) -> AbstractWeapon* {
         return armScaled(new Shot3(d.mSprite, x, y, a), d);
     },
     false},
    {"rocket",
     [](const WeaponDescription& d, float x, float y, float a) -> AbstractWeapon* {
         auto* shot = new RocketEnemy(d.mAnimation, d.mParticle, x, y, a);
         shot->arm(d);
         return shot;
     },
     true},
    {"shot4",
     [](const WeaponDescription& d, float x, float y, float a) -> AbstractWeapon* {
         // Its fall is its own: 520 px/s whatever the description says.
         auto* shot = new Shot4(d.mSprite, d.mParticle, x, y, a);
         shot->mDamage = d.mDamage;
         return shot;
     },
     false},
    {"turret4",
     [](const WeaponDescription& d, float x, float y, float a) -> AbstractWeapon* {
         auto* shot = new Shot5(d.mParticle, x, y, a);
         shot->arm(d);
         return shot;
     },
     false},
};

const ShotType* findType(std::string_view word)
{
    for (const ShotType& type : kTypes) {
        if (type.word == word)
            return &type;
    }
    return nullptr;
}

void playFireSound(const ShotRequest& request, const WeaponDescription& d)
{
    if (d.mName.empty())
        return;
    if ((d.mName == "turret8-plasma" || d.mName == "shot-helicopter-wall") && !(request.mY > kSilentAbove))
        return;
    Stream::instance()->playEffect(d.mName);
}

}  // namespace

WeaponList WeaponCreator::createEnemyShots(const ShotRequest& request)
{
    WeaponList shots;
    const WeaponDescription* description = request.mDescription;
    if (!description)
        return shots;
    const WeaponDescription& d = *description;
    // The looks a shot asks for are named by its description's file.
    const DataNumber::SourceScope from({d.mFile, "weapon", d.mName});
    playFireSound(request, d);

    const auto centre = d.mBarrels.find(1);
    if (centre == d.mBarrels.end() || centre->second.empty())
        return shots;

    const ShotType* type = findType(d.mType);
    ObjectFactory::MakeShot make = nullptr;
    if (!type) {
        make = ObjectFactory::instance()->findShot(d.mType);
        if (!make)
            LOG_FATAL("Can not find shot type \"" << d.mType << "\" of weapon \"" << d.mName << "\" in "
                                                  << ResourceManager::instance()->getWeaponFile(d.mName)
                                                  << ": no such shot type");
    }

    const PathPoint origin{request.mX, request.mY, 0};
    for (const Barrel& b : centre->second) {
        PathPoint p{request.mX - request.mOffsetX + b.mX, request.mY - request.mOffsetY + b.mY, 0};
        if (request.mRotate) {
            p = type && type->turnAsPoint ? Utils::rotatePoint(p, origin, b.mAngle)
                                          : Utils::rotateAround(origin, p, b.mAngle);
        }
        if (type) {
            shots.push_back(type->build(d, p.x, p.y, b.mAngle));
            continue;
        }
        std::unique_ptr<AbstractWeapon> shot(make());
        shot->arm(d);
        // The degrees only: the shot's init takes its heading from them.
        shot->mAngle = b.mAngle;
        shot->setPosition(p.x, p.y);
        ShotRequest copy = request;
        copy.mX = p.x;
        copy.mY = p.y;
        copy.mAngle = b.mAngle;
        shot->init(&copy);
        shots.push_back(shot.release());
    }
    return shots;
}
