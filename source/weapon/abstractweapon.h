#pragma once

#include "entity/abstractentity.h"
#include "levellists.h"
#include "modifier/appearancelistener.h"
#include "modifier/modifiable.h"

#include <memory>
#include <string>
#include <string_view>

class AbstractEnemy;
class AbstractPart;
class hgeParticleSystem;
class WeaponDescription;
struct ShotRequest;

// Base of everything that flies and does damage: the player's bullets,
// lasers and missiles, the enemy shots, blast waves, the black hole and the
// invisible damage carriers of hazards. The level's shot lists update,
// process and render it every frame and delete it once its dead flag is set.
class AbstractWeapon : public AbstractEntity, public Modifiable, public AppearanceListener
{
public:
    // Kind codes; the codes of the player's guns equal their item ids. Hit
    // handlers and the level switch on them.
    enum Kind : int {
        kPlain = 0,  // waves, generic shots, gear wheels, tank shots
        kDroneLaser = 5,
        kLaser01 = 7,
        kLaser02 = 8,
        kLaser03 = 9,
        kVulcan01 = 10,
        kVulcan02 = 11,
        kVulcan03 = 12,
        kVulcanChild = 13,
        kGatling = 14,
        kGatlingChild = 17,
        kGauss01 = 19,
        kGauss02 = 20,
        kGauss03 = 21,
        kShot1 = 22,  // also Shot4, Shot6
        kShot2 = 23,  // also Shot5
        kShot3 = 24,
        kRocket = 28,  // Simple01, RocketEnemy, Rocket
        kHoming01 = 29,
        kHoming02 = 30,  // also HomingEnemy
        kFragmentary = 33,
        kFulgurator = 39,
        kBlackHole = 48,
        kNuclear = 49,
    };

    // Handed to the hit flash, which does not use it.
    enum Category : int {
        kCategoryOther = 0,
        kCategoryGunShot = 1,
        kCategoryMissile = 9,
    };

    // Flight and the finishing phases of a hit.
    enum State : int {
        kFlying = 0,
        kFinishing = 1,
        kFinishingLast = 2,
        kFinished = 3,
    };

    AbstractWeapon();
    ~AbstractWeapon() override;

    // What the weapon hit (an enemy, a part or an installation) or null. The
    // base only ends the weapon's activity; concrete classes explode or
    // vanish.
    virtual void hit(AbstractEntity* target);
    // True when the weapon handles the part itself; the base leaves it to
    // the part.
    virtual bool hitPart(AbstractPart* part) { return false; }
    // Stores the normalised heading and its radian copy.
    virtual void setAngle(float degrees);
    // The black hole's pull.
    virtual void onBlackHole(float x, float y) { suckIntoBlackHole(x, y); }
    // Moves the weapon into the hole at (x, y), where it vanishes without an
    // explosion. A second pull while the first runs changes nothing.
    virtual void suckIntoBlackHole(float x, float y);
    // Ends the weapon without a burst: a hit on nothing with the explode
    // flag cleared.
    virtual void vanish();
    // The description's damage, then its speed through setSpeed.
    void arm(const WeaponDescription& description);
    // Turned back by the player's reflecting shield toward the given
    // heading; the returned weapon joins the player's shots. The base turns
    // this weapon itself and returns it.
    virtual AbstractWeapon* reflect(float angle);
    // True when the weapon decides the hit on the enemy itself; the base
    // leaves it to the enemy's own test.
    virtual bool hitEnemy(AbstractEnemy* enemy) { return false; }
    // The request the weapon was fired with (a copy carrying the barrel's
    // angle), or null when a creator arms the weapon by hand.
    virtual void init(const ShotRequest* request) {}
    // The name of the concrete class, exactly ("Vulcan03", "Gauss02"): hit
    // handlers tell classes apart by it and the hit sound is named after it.
    // Return a string literal: the hit sound's name is kept by its address.
    virtual std::string_view getClassName() const { return "AbstractWeapon"; }

    // The black-hole pull arriving ends the weapon without an explosion.
    void onAction(const std::string& id) override;

    // Missiles always explode on impact: kinds 28, 29, 30 and 33. Null is
    // no rocket.
    static bool isRocket(const AbstractWeapon* weapon);
    // The hit sound that enemy and installation hit handlers play: the
    // effect named after the class plus "-explosion" when it exists and
    // starts, else "damage-from-weapon".
    static void playHitSound(const AbstractWeapon& weapon);

    int mCategory = kCategoryOther;
    int mKind = kPlain;
    // Health taken from what the weapon hits; set by the creator.
    float mDamage = 0.0f;
    // A hit shows the weapon's explosion instead of making it vanish. Hit
    // tests skip weapons that already have it set.
    bool mExplode = false;
    // Cleared by a hit; hit tests skip inactive weapons.
    bool mActive = true;
    // Shapes are tested against the weapon's position point; waves clear it
    // and use their ring test.
    bool mPointTest = true;
    // The particle system a hit starts, when the class has one.
    std::unique_ptr<hgeParticleSystem> mExplosionParticles;
    int mState = kFlying;
    // Enemies the weapon released (a mine left by a shot); the level moves
    // them into its enemy list after the shot's logic.
    EnemyList mSpawnedEnemies;
};
