#pragma once

#include "enemy/compositeenemy.h"
#include "enemy/plasmer.h"
#include "enemy/shipburn.h"

#include <memory>

class Entity;
class EntityScalable;

// A composite gnat that wanders the screen, charges a glowing sphere and
// burns the ship with a downward beam. When its body dies it splits into
// two tumbling halves that explode on their own.
class Mosquito : public CompositeEnemy, private ShipBurn::Area
{
public:
    // The type the level files and the object factory know it by.
    static constexpr const char* kType = "mosquito";
    static constexpr const char* kPartsFile = "gnat.xml";
    Mosquito();
    ~Mosquito() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void init(const EnemyDescription& description) override;
    void onBlackHole(float x, float y) override;
    std::string findNearestTarget(PathPoint& point) override { return Plasmer::nearestTarget(*this, point); }
    void onAction(const std::string& name) override;

    // A screen point in the beam: a 20 px column hanging from the body, 50
    // px long unstretched.
    bool beamContains(float x, float y) const;
    void burnShip();
    void showSphere();
    void flyAcross();

    EntityScalable* laser() const { return mLaser.get(); }
    Entity* sphere() const { return mSphere.get(); }

private:
    bool contains(float x, float y) const override { return beamContains(x, y); }
    bool captured() const;

    std::unique_ptr<EntityScalable> mLaser;
    std::unique_ptr<Entity> mSphere;
    Plasmer::BodySplit mDeaths;
    WeaponTank mCarrier;
    AbstractPart* mBody = nullptr;
    AbstractPart* mUp = nullptr;
    AbstractPart* mDown = nullptr;

protected:
    void partRemoved(const AbstractPart& part) override;
};
