// Stand-in: replaced by EnemyCreator::loadParts reading the cruiser's part
// file, which the enemy creator brings; until then the parts are built here.

#include "standin/cruiserparts.h"

#include "enemy/compositeenemy.h"
#include "enemy/part/gun.h"
#include "enemy/part/partanim.h"
#include "enemy/part/partsprite.h"
#include "explosion/explosionrequest.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

// A rectangle in the owner's frame as the part's hit shape.
CollisionShape box(float x, float y, float w, float h)
{
    CollisionShape shape;
    shape.beginPolygon(x, y);
    shape.addVertex(x + w, y);
    shape.addVertex(x + w, y + h);
    shape.addVertex(x, y + h);
    shape.finalize();
    return shape;
}

template <class Part>
std::unique_ptr<Part> place(std::unique_ptr<Part> part, const std::string& name, float x, float y, float health,
                            const std::string& explosion)
{
    part->mName = name;
    part->setPosition(x, y);
    part->mHealth = health;
    part->mExplosionName = explosion;
    // In the middle of the part's picture, measured like the part from the
    // owner's origin.
    part->setExplosionPoints({ExplosionPoint{x + part->mWidth / 2.0f, y + part->mHeight / 2.0f, 0.0f}});
    part->addShape(box(x, y, part->mWidth, part->mHeight));
    return part;
}

}  // namespace

void StandIn::loadCruiserParts(CompositeEnemy& enemy)
{
    auto hull = place(std::make_unique<PartSprite>("cruiser-hull"), "hull", 50.0f, 10.0f, 40.0f,
                      "enemy-explosion-big");
    hull->mHead = true;
    hull->mBody = true;
    // A head explodes centred on the enemy: its point is measured from its
    // own top-left corner there.
    hull->setExplosionPoints({ExplosionPoint{hull->mWidth / 2.0f, hull->mHeight / 2.0f, 0.0f}});
    enemy.mRadius = std::max(hull->mWidth, hull->mHeight) / 2.0f;
    auto engine = place(std::make_unique<PartAnim>("cruiser-engine"), "engine", 114.0f, -8.0f, 10.0f,
                        "part-explosion");
    auto wingLeft = place(std::make_unique<PartSprite>("cruiser-wing-left"), "wing-left", 6.0f, 36.0f, 20.0f,
                          "part-explosion");
    auto wingRight = place(std::make_unique<PartSprite>("cruiser-wing-right"), "wing-right", 206.0f, 36.0f,
                           20.0f, "part-explosion");
    // The guns hang under the hull, where shots from below reach them first.
    auto gunLeft = place(std::make_unique<Gun>("cruiser-gun"), "gun-left", 70.0f, 104.0f, 20.0f,
                         "enemy-explosion-small");
    auto gunRight = place(std::make_unique<Gun>("cruiser-gun"), "gun-right", 166.0f, 104.0f, 20.0f,
                          "enemy-explosion-small");
    for (Gun* gun : {gunLeft.get(), gunRight.get()}) {
        gun->setWeapons("cruiser-gun");
    }
    // Drawn first, below the hull.
    enemy.addPart(std::move(engine));
    enemy.addPart(std::move(wingLeft));
    enemy.addPart(std::move(wingRight));
    enemy.addPart(std::move(hull));
    enemy.addPart(std::move(gunLeft));
    enemy.addPart(std::move(gunRight));
}
