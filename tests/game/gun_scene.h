// A fight of the player's guns for the scene tests (headless and in a
// window): a row of enemies across the upper screen, and a script that,
// from the mouse position of the frame, fires every gun item in turn from
// the centre mount (the vulcans also from the side mounts), a volley every
// few frames, as the level does for its fitted guns.
#pragma once

#include "enemy/enemy.h"
#include "helper/gunfirerequest.h"
#include "helper/weaponcreator.h"
#include "scene/testscene.h"

#include <memory>
#include <string>

namespace gunscene {

// The gun items in the order the script fires them.
inline constexpr int kItems[] = {10, 11, 12, 14, 15, 16, 7, 8, 9, 18, 19, 20, 21, 39, 25};
// Logic passes between two volleys.
inline constexpr int kVolleyFrames = 12;
// Volleys of one item before the next.
inline constexpr int kVolleysPerItem = 3;

// The gun item that fires at the given logic pass (counted from 1), or 0.
inline int itemAt(int frame)
{
    if (frame <= 0 || frame % kVolleyFrames != 0)
        return 0;
    const int volley = frame / kVolleyFrames - 1;
    const int index = volley / kVolleysPerItem;
    constexpr int count = sizeof(kItems) / sizeof(kItems[0]);
    return index < count ? kItems[index] : 0;
}

// Six enemies of the sprite, hard to kill, in a row at y = 150.
inline void addEnemies(TestScene& scene, const std::string& sprite)
{
    for (int i = 0; i < 6; ++i) {
        auto enemy = std::make_shared<Enemy>();
        enemy->setSprite(sprite);
        enemy->setPosition(180.0f + static_cast<float>(i) * 130.0f, 150.0f);
        enemy->mRadius = 40.0f;
        enemy->mHealth = enemy->mMaxHealth = 100000.0f;
        scene.addEnemy(enemy);
    }
}

inline void fire(TestScene& scene, int item, int side)
{
    GunFireRequest request;
    request.mEffects = &scene.mEffects;
    request.mExplosions = &scene.mExplosions;
    request.mItemId = item;
    request.mMountSide = side;
    if (auto shots = WeaponCreator::createGunShots(request))
        scene.mGunShots.splice(scene.mGunShots.end(), *shots);
}

// The script step: the volley due at this pass, if any.
inline void script(TestScene& scene)
{
    const int item = itemAt(scene.mFrame);
    if (!item)
        return;
    fire(scene, item, 1);
    if (item >= 10 && item <= 12) {
        fire(scene, item, 0);
        fire(scene, item, 2);
    }
}

}  // namespace gunscene
