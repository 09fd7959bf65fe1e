#pragma once

#include "explosion/flash.h"

#include <memory>

class AbstractEntity;

// A muzzle flash that follows an enemy. The enemy is not owned: once it is
// gone the flash stays where it was and burns out.
class FlashEnemy : public Flash
{
public:
    FlashEnemy(std::weak_ptr<const AbstractEntity> enemy, const std::string& particleName, float offsetX,
               float offsetY);

    void update(float dt);

private:
    std::weak_ptr<const AbstractEntity> mEnemy;
    float mLastX = 0.0f;
    float mLastY = 0.0f;
};
