#pragma once

#include "enemy/compositeenemy.h"
#include "enemy/plasmer.h"

#include <memory>

class Entity;

// A composite pyramid falling straight down the screen with its exhaust
// trailing behind. The fall is a modifier, not a path, so losing a part
// never stops it; it stays in the level until well below the screen.
class PiramidRotate : public CompositeEnemy
{
public:
    // The type the level files and the object factory know it by.
    static constexpr const char* kType = "piramid-rotate";
    static constexpr const char* kPartsFile = "piramid.xml";
    PiramidRotate();
    ~PiramidRotate() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void init(const EnemyDescription& description) override;
    HTEXTURE getTexture() override;
    std::string findNearestTarget(PathPoint& point) override { return Plasmer::nearestTarget(*this, point); }

    Entity* engine() const { return mEngine.get(); }

private:
    std::unique_ptr<Entity> mEngine;
};
