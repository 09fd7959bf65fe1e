#pragma once

#include "levellists.h"

#include <list>
#include <memory>

class AbstractEntity;
class WeaponDescription;

// The level's list of effect entities (the vulcans' casings among them): it
// updates, processes and draws them and drops each once its dead flag is
// set.
using EffectList = std::list<std::unique_ptr<AbstractEntity>>;

// What the level hands to the weapon creator for one fitted gun whose reload
// has passed; the creator completes it with the description and the ship
// position it fired from.
struct GunFireRequest
{
    // Receive the vulcans' casings and muzzle flashes; either may be null
    // (nothing is added there then).
    EffectList* mEffects = nullptr;
    ExplosionList* mExplosions = nullptr;
    // Written by the creator: the description of the gun item; not owned.
    WeaponDescription* mDescription = nullptr;
    int mItemId = 0;
    // 0 left, 1 centre, 2 right.
    int mMountSide = 1;
    // Written by the creator: the ship position of this volley.
    float mX = 0.0f;
    float mY = 0.0f;
};
