/*
 * Fills the test folder with pictures and one resource list, so that an installation under test
 * finds its sprites, animations, particles and weapons by name. SetUp writes the files, loads the
 * list, then points the LevelWorld singleton at the fixture's own shot list and ship. A test then
 * steps its platform with frame or frames, while the world and the test share mPlayerShots.
 * TearDown empties that list before the base fixture goes down.
 */
#pragma once

// The installation fixture with the looks, sounds and weapons of the war
// machines and the allied turret, and helpers to step an installation
// through whole frames as the level does.

#include "platform_support.h"

#include "platform/abstractplatform.h"

#include <string>

// A plain player shot: its hit spends it.
struct PlainShot : AbstractWeapon
{
    PlainShot(float x, float y, float damage = 5.0f, int kind = kPlain)
    {
        mX = x;
        mY = y;
        mKind = kind;
        mDamage = damage;
    }
};

class MachinesTest : public PlatformTest
{
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        // 384 by 16 pixels, one row of 24 frames. vulcan-up plays all 24, while turret4-platform
        // and vulcan-fire declare only 8 and 4 frames of the same strip.
        folder().writePng("data\\art\\strip16.png", 16 * 24, 16);
        folder().writePng("data\\art\\flame.png", 48 * 4, 64);
        // The width must match the turret5-gun entry below: 16 frames of 86 pixels make 1376.
        folder().writePng("data\\art\\turret5-gun.png", 86 * 16, 86);
        folder().writePng("data\\art\\head.png", 72, 40);
        folder().writePng("data\\art\\tank-body.png", 80, 56);
        folder().writePng("data\\art\\support.png", 248, 232);
        folder().writePng("data\\art\\emitter.png", 64, 48);
        // The raw string keeps single backslashes, where ordinary literals need them doubled.
        // tank-body-bad names the same picture as tank-body, but tank-head-bad takes another one
        // than tank-head, so only the head's change shows in the picture.
        folder().writeText(kMachinesArt, R"(<?xml version="1.0"?>
<root>
  <sprites>
    <sprite name="turret4" file="data\art\gun.png"/>
    <sprite name="tank-head" file="data\art\head.png"/>
    <sprite name="tank-body" file="data\art\tank-body.png"/>
    <sprite name="tank-body-bad" file="data\art\tank-body.png"/>
    <sprite name="tank-head-bad" file="data\art\gun.png"/>
    <sprite name="vulcan-shell" file="data\art\dot.png"/>
    <sprite name="vulcan-box" file="data\art\gun.png"/>
    <sprite name="gw-support" file="data\art\support.png"/>
    <sprite name="gw-emitter" file="data\art\emitter.png"/>
    <sprite name="turret5-fragment1" file="data\art\dot.png"/>
    <sprite name="turret5-fragment2" file="data\art\gun.png"/>
    <sprite name="wreck1" file="data\art\wreck.png"/>
    <sprite name="wreck2" file="data\art\crater.png"/>
    <!-- What a sprite shot (Shot3) takes besides its own look. -->
    <sprite name="weapon-vulcan-01" file="data\art\dot.png"/>
    <sprite name="weapon-gauss-01" file="data\art\dot.png"/>
    <sprite name="weapon-gauss-02" file="data\art\dot.png"/>
  </sprites>
  <animations>
    <animation name="turret4-platform" file="data\art\strip16.png" frames="8" width="16" height="16" fps="20"/>
    <animation name="vulcan-up" file="data\art\strip16.png" frames="24" width="16" height="16" fps="16"/>
    <animation name="vulcan-fire" file="data\art\strip16.png" frames="4" width="16" height="16" fps="20"/>
    <animation name="tank-flame-small" file="data\art\flame.png" frames="4" width="48" height="64" fps="20"/>
    <animation name="tank-flame-long" file="data\art\flame.png" frames="4" width="48" height="64" fps="12"/>
    <animation name="turret5-gun" file="data\art\turret5-gun.png" frames="16" width="86" height="86" fps="20"/>
  </animations>
  <particles>
    <particle name="turret5-appearance" file="data\particles\trail.psi" sprite="shot"/>
    <particle name="weapon-explosion" file="data\particles\trail.psi" sprite="shot"/>
    <particle name="flash-vulcan-01" file="data\particles\trail.psi" sprite="shot"/>
    <particle name="gauss-2-explosion" file="data\particles\trail.psi" sprite="shot"/>
  </particles>
  <weapons>
    <weapon name="gear-wheel" type="gear-wheel-weapon" sprite="shot" speed="400" damage="25" shotDelay="1">
      <center x="0" y="0" angle="90"/>
    </weapon>
    <weapon name="rapid" type="sprite" sprite="shot" speed="400" damage="4" shotDelay="0.15">
      <center x="20" y="0" angle="90"/>
    </weapon>
    <weapon name="allied" type="sprite" sprite="shot" speed="600" damage="6" shotDelay="0.3">
      <center x="43" y="0" angle="270"/>
    </weapon>
  </weapons>
</root>
)");
        ResourceManager::instance()->load(kMachinesArt);
        // The world gets the list's address, not a copy, so a test sees in mPlayerShots whatever
        // is added through mGunShots.
        LevelWorld::instance()->mGunShots = &mPlayerShots;
        LevelWorld::instance()->mUser = mUser.get();
    }

    void TearDown() override
    {
        // Queued shots join their lists, then the lists are freed.
        LevelWorld::instance()->flushPending();
        for (AbstractWeapon* shot : mPlayerShots)
            delete shot;
        // Drops the freed pointers, so the base TearDown cannot meet them in the list.
        mPlayerShots.clear();
        PlatformTest::TearDown();
    }

    // One level frame of the installation: its logic, then its update.
    static void frame(AbstractPlatform& platform, float dt)
    {
        // Logic runs before time advances, so a decision made in process already applies to this
        // frame's dt.
        platform.process();
        platform.update(dt);
    }
    static void frames(AbstractPlatform& platform, int count, float dt)
    {
        // The time covered is count * dt: 10 frames of 0.05 make half a second. A count of zero
        // does nothing.
        for (int i = 0; i < count; ++i)
            frame(platform, dt);
    }

    static constexpr const char* kMachinesArt = "data\\config\\machines-art.xml";
    // Owns its shots: TearDown deletes each one, so a shot put here must come from new and must
    // not be deleted by the test.
    WeaponList mPlayerShots;
};
