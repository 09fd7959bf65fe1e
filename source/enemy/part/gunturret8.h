#pragma once

#include "enemy/part/gunplatform.h"

// A turning gun that keeps firing while hidden and above the screen: only
// its may-fire flag holds it.
class GunTurret8 : public GunPlatform
{
public:
    GunTurret8();

protected:
    bool readyToFire() const override { return mMayFire; }
};
