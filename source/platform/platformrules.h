#pragma once

#include <array>
#include <cstdint>

// How an installation class varies the three walks that AbstractPlatform
// owns: a player shot against the parts (hitBy), the logic step (process)
// and the drawing (render). Each class points at one row per walk; a
// default-constructed row is the base walk itself, so a row states only
// what the class does differently and no class copies a walk.
//
// What a row cannot say is a virtual hook of AbstractPlatform: the part that
// takes a hit's damage (damageTaker), what becomes of a destroyed part
// (fateOfDestroyed, afterPartDestroyed) and a class's own drawing layer
// (renderOwnLayer).

// One player shot against the parts of an installation.
struct PlatformHitRule
{
    // Which shots the shot's own part test (AbstractWeapon::hitPart) is
    // asked before the installation's own test.
    enum class AskPart : std::uint8_t { Always, Never, NuclearOnly, NotNuclear };
    // How a part is met: guns (non-head parts) by their hit circle with the
    // shield flash and heads by polygon, or every part by polygon alone.
    enum class Shape : std::uint8_t { CircleForGuns, PolygonForAll };
    // A circle-hit gun: damage once its middle is below the screen's top and
    // the shot spent itself (the hit sound with the damage), or once its top
    // edge is below the screen's top whatever the shot (the sound always).
    // TopEdgeSpentShot: the sound always, the damage once the top edge is
    // below the screen's top and the shot spent itself. TopSpentShot: the
    // same line and shot, but the sound only with the damage.
    // OnScreen: damage (without the damage explosion) while the
    // installation is on the screen, before the shot's hit, and the sound
    // only for a shot that was spent before it met the gun; OnScreenSound:
    // the same with the sound always.
    enum class GunLine : std::uint8_t { MiddleSpentShot, TopEdge, TopEdgeSpentShot, TopSpentShot, OnScreen, OnScreenSound };
    // When a polygon hit plays the shot's hit sound: once the shot is spent,
    // only with the damage, when the part survives the damage, or when both
    // the shot is spent and the part survives.
    // WhenSurvivesAnyShot: when the part survives, spent shot or not.
    enum class Sound : std::uint8_t { WhenSpent, WithDamage, WhenSurvives, WhenSurvivesAnyShot, WhenSpentAndSurvives };

    // Shots that are no longer active are ignored.
    bool testActive = true;
    AskPart askPart = AskPart::Always;
    Shape shape = Shape::CircleForGuns;
    GunLine gunLine = GunLine::MiddleSpentShot;
    // A polygon-hit part that leaves a wreck loses health once its top edge
    // is below this line or the installation is on the screen.
    float wreckLine = 0.0f;
    // The line is the installation's own top edge, for every polygon-hit
    // part, wreck or not, and being on the screen does not count.
    bool lineByInstallation = false;
    Sound polygonSound = Sound::WhenSpent;
    // A polygon hit deals damage only when the shot spent itself on it.
    bool damageNeedsSpentShot = true;
    // A polygon hit leaves the small damage explosion.
    bool damageExplosion = true;
    // The shot's point is turned by minus the part's angle about the
    // installation's centre first: the parts turn about that centre.
    bool turnShotAboutCentre = false;
    // A part that cannot be damaged still stops shots with its fly zones.
    bool zonesOfUndamageable = false;
    // A shielded gun only flashes: the shot flies on, untouched.
    bool shieldPassesShot = false;
    // Fly zones are offered the shot whenever it has not exploded, even
    // when it has just met the record's part.
    bool zonesAfterPartHit = false;
    // Fly zones start at the part's position: they move with their part.
    bool zonesFollowPart = false;
    // The shield flash of a circle-hit gun is as large as the gun's larger
    // side (else its smaller one).
    bool shieldByLargerSide = false;
    // The part of this id spins about its own hot spot: the shot's point is
    // turned back by minus its angle about that point first. Null: none.
    const char* spinningPart = nullptr;
    // Every part spins so, each about its own hot spot.
    bool everyPartSpins = false;
    // Hidden and undamageable parts are met too (only damageable ones are
    // offered to the shot's own test).
    bool everyPart = false;
    // Fly zones stop shots that passed the parts.
    bool zonesStopShots = true;

    // A circle-hit gun calls the shot's hit before it sets the explode
    // flag: the shot ends without its own burst.
    bool gunHitBeforeExplode = false;
    // Parts of this id are never offered to the shot's own part test (a
    // heap of stones answers only to the installation's). Null: none.
    const char* neverAskedPart = nullptr;
    // The effect a shot stopped by a fly zone plays instead of its own hit
    // sound. Null: its own.
    const char* zoneStopSound = nullptr;
};

// The logic step: fly zones, what destroyed parts leave behind.
struct PlatformProcessRule
{
    // Where the ship's rectangle of the fly-zone test starts.
    enum class ShipFrom : std::uint8_t { Ship, Cursor };
    // What spares the ship from a fly zone: the class's isUserProtected,
    // god mode alone, or nothing at all.
    enum class Protection : std::uint8_t { Virtual, GodOnly, None };
    // The wreck of a destroyed part: the shared sprite with the record's hot
    // spot, the shared sprite as it is, the shared sprite named after the
    // record's with "1" or "2" appended at random, or an own copy in an
    // entity that turns endlessly where the part stood.
    enum class Wreck : std::uint8_t { Sprite, SpriteAsItIs, SpriteOneOrTwo, TurningEntity };
    // A destroyed part's action: arms every zone of that name (raised when
    // none), arms only the first one (raised when none), or is raised at
    // once and never arms a zone.
    enum class Arming : std::uint8_t { AllZones, FirstZone, RaiseAtOnce };

    ShipFrom shipFrom = ShipFrom::Ship;
    Protection protection = Protection::Virtual;
    bool processDecorations = true;
    bool processAnimations = true;
    Wreck wreck = Wreck::Sprite;
    // Explosion points are turned by the part's angle about the
    // installation's centre and placed on the screen.
    bool turnExplosionPoints = false;
    Arming arming = Arming::AllZones;
    // Fly zones start at the part's position: they move with their part.
    bool zonesFollowPart = false;
    // Fly zones are tested only while the ship's bounding rectangle meets
    // the installation's square (x, y) to (x + m, y + h / 2 + m / 2), m the
    // larger side: a large installation spares the distant ship the tests.
    bool squarePreTest = false;
    // The zones of the part of this id spin with it about its hot spot: the
    // ship's outline points are turned back by minus the part's angle and
    // any one inside a zone is a hit. Null: none.
    const char* spinningPart = nullptr;
    // Every part's zones spin so, each about its part's hot spot.
    bool everyPartSpins = false;
    // Hidden parts are processed, and broken ones handled, like shown ones.
    bool processHiddenParts = false;
    // The explosion points of a turned part (not at angle 0) are turned by
    // its angle about its own hot spot and placed on the screen.
    bool turnPointsAboutPart = false;
    // The debris of a destroyed part takes this sprite's texture (it must
    // exist) instead of the part's own. Null: the part's.
    const char* debrisSprite = nullptr;

    // The fly zone of this id gives way to the ship's special shields: the
    // gold shield destroys the part named shieldBreaksPart (when present) and
    // the ship lives; the invisibility shield slips past unharmed. Other
    // zones, and this one without those shields, are as any. Null: none.
    const char* shieldedZone = nullptr;
    const char* shieldBreaksPart = nullptr;
    // A delayed explosion zone going off (in the update) leaves its texture
    // on the installation and raises its own action after its zone actions.
    bool zoneLeavesTexture = true;
    bool zoneRaisesOwnAction = true;
    // Zones of this texture have their explosion point on the screen already
    // (not as an offset from the installation). Null: none.
    const char* screenPointTexture = nullptr;
};

// The drawing: which layers in which order, and whether the visible flag
// counts.
struct PlatformRenderRule
{
    // Own: the class's renderOwnLayer. End closes a shorter order.
    enum class Layer : std::uint8_t { Sprite, Decorations, Animations, Effects, Parts, Own, End };

    bool testVisible = true;
    std::array<Layer, 7> order = {Layer::Sprite, Layer::Decorations, Layer::Animations, Layer::Effects,
                                  Layer::Parts,  Layer::End,         Layer::End};
};

namespace PlatformRules {

// The base walks.
extern const PlatformHitRule kBaseHit;
extern const PlatformProcessRule kBaseProcess;
extern const PlatformRenderRule kBaseRender;

// The logic step of machines whose parts turn about the installation's
// centre (the gear wheel, the tank): turned explosion points, turning
// wrecks, the first matching zone armed, fly zones tested at the cursor that
// only god mode survives.
extern const PlatformProcessRule kTurningMachineProcess;

}  // namespace PlatformRules
