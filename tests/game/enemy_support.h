#pragma once

// A game folder with the pictures, particle systems and weapons that enemy
// and part tests build on, loaded into the resource manager, and a level
// context whose lists belong to the fixture.

#include "gamefolder_fixture.h"
#include "explosion/explosion.h"
#include "helper/explosioncreator.h"
#include "helper/property.h"
#include "levelworld.h"
#include "resourcemanager.h"
#include "standin/bonuscreator.h"
#include "weapon/abstractweapon.h"

#include <string>

class EnemyTest : public GameFolderTest
{
protected:
    void SetUp() override
    {
        GameFolderTest::SetUp();
        // The explosion table of an earlier test's folder is not this one.
        ExplosionCreator::forget();
        writeArt();
        try {
            ResourceManager::instance()->load(kArtFile);
        } catch (const gamefolder::FatalError&) {
            FAIL() << "the enemy art does not load: " << logMessages().back();
        }
        // The ship that guns aim at is 64 x 64.
        folder().writeText("data\\config\\property.xml",
                           "<root><item name=\"user-width\" value=\"64\"/>"
                           "<item name=\"user-height\" value=\"64\"/></root>");
        Property::load("data\\config\\property.xml");
        LevelWorld* world = LevelWorld::instance();
        world->mEnemies = &mEnemies;
        world->mEnemyShots = &mEnemyShots;
        world->mExplosions = &mExplosions;
        world->mBonuses = &mBonuses;
        world->mBonusCreator = &mBonusCreator;
    }

    void TearDown() override
    {
        LevelWorld::instance()->clearLevel();
        for (AbstractWeapon* shot : mEnemyShots) {
            delete shot;
        }
        mEnemyShots.clear();
        for (Explosion* explosion : mExplosions) {
            delete explosion;
        }
        mExplosions.clear();
        GameFolderTest::TearDown();
    }

    static constexpr const char* kArtFile = "data\\config\\enemy-art.xml";

    // The enemy shots that parts queued in the level context during a pass.
    static const WeaponList& pendingShots() { return LevelWorld::instance()->mPendingEnemyShots; }

    // Sprites: "dart" 64 x 32, "hull" 100 x 60, "wing" 40 x 30, "gun" 20 x 20,
    // "shield-weapon" 128 x 128, "shell" 8 x 8; animations "engine" (4
    // frames of 16 x 16) and "shield-off"; particle systems "black-hole-explosion"
    // and "flash-vulcan-01"; enemy weapons "single" (one centre barrel, interval
    // 2), "twin" (two centre barrels at (8, 32) and (24, 32)), "burst"
    // (three centre barrels with delays 0, 0.1, 0.1, interval 1), "quick"
    // (interval 0), all of type "sprite" (Shot3 of "dot", with what a
    // Shot3 takes besides: the gauss and vulcan sprites and bursts);
    // explosions "enemy-damaged-explosion" and "part-boom" (shards only).
    void writeArt()
    {
        folder().writePng("data\\art\\dart.png", 64, 32);
        folder().writePng("data\\art\\hull.png", 100, 60);
        folder().writePng("data\\art\\wing.png", 40, 30);
        folder().writePng("data\\art\\gun.png", 20, 20);
        folder().writePng("data\\art\\shield.png", 128, 128);
        folder().writePng("data\\art\\shell.png", 8, 8);
        folder().writePng("data\\art\\engine.png", 64, 16);
        folder().writePng("data\\art\\ring.png", 512, 128);
        folder().writePng("data\\art\\dot.png", 8, 8);
        // Emits for 2 s; each particle lives 0.5 to 1.5 s.
        folder().copyFixture("hge/trail.psi", "data\\particles\\trail.psi");
        folder().writeText("data\\config\\explosion-list.xml", R"(<root>
  <explosion name="enemy-damaged-explosion"><smallfragments size="2" speedMin="50" speedMax="60"/></explosion>
  <explosion name="part-boom"><smallfragments size="3" speedMin="50" speedMax="60"/></explosion>
</root>)");
        folder().writeText(kArtFile, R"(<?xml version="1.0"?>
<root>
  <sprites>
    <sprite name="dart" file="data\art\dart.png"/>
    <sprite name="hull" file="data\art\hull.png"/>
    <sprite name="wing" file="data\art\wing.png"/>
    <sprite name="gun" file="data\art\gun.png"/>
    <sprite name="shield-weapon" file="data\art\shield.png"/>
    <sprite name="shell" file="data\art\shell.png"/>
    <sprite name="dot" file="data\art\dot.png"/>
    <sprite name="weapon-vulcan-01" file="data\art\dot.png"/>
    <sprite name="weapon-gauss-01" file="data\art\dot.png"/>
    <sprite name="weapon-gauss-02" file="data\art\dot.png"/>
  </sprites>
  <animations>
    <animation name="engine" file="data\art\engine.png" frames="4" width="16" height="16" fps="10"/>
    <animation name="shield-off" file="data\art\ring.png" frames="4" width="128" height="128" fps="10"/>
  </animations>
  <particles>
    <particle name="black-hole-explosion" file="data\particles\trail.psi" sprite="dot"/>
    <particle name="flash-vulcan-01" file="data\particles\trail.psi" sprite="dot"/>
    <particle name="weapon-explosion" file="data\particles\trail.psi" sprite="dot"/>
    <particle name="gauss-2-explosion" file="data\particles\trail.psi" sprite="dot"/>
  </particles>
  <weapons>
    <weapon name="single" type="sprite" sprite="dot" speed="100" damage="5" shotDelay="2">
      <center x="10" y="20" angle="90"/>
    </weapon>
    <weapon name="twin" type="sprite" sprite="dot" speed="100" damage="5" shotDelay="1">
      <center x="8" y="32" angle="90"/>
      <center x="24" y="32" angle="90"/>
    </weapon>
    <weapon name="burst" type="sprite" sprite="dot" speed="100" damage="5" shotDelay="1">
      <center x="0" y="0" angle="90" delay="0"/>
      <center x="0" y="0" angle="90" delay="0.1"/>
      <center x="0" y="0" angle="90" delay="0.1"/>
    </weapon>
    <weapon name="quick" type="sprite" sprite="dot" speed="100" damage="5" shotDelay="0">
      <center x="0" y="0" angle="90"/>
    </weapon>
  </weapons>
</root>
)");
    }

    EnemyList mEnemies;
    WeaponList mEnemyShots;
    ExplosionList mExplosions;
    BonusList mBonuses;
    BonusCreator mBonusCreator;
};
