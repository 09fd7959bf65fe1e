#pragma once

#include "enemy/compositeenemy.h"
#include "enemy/enemydescription.h"
#include "helper/pathpoint.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class DistractShip;
class AbstractWeapon;
class Gun;
class WeaponDescription;
class hgeAnimation;
class hgeParticleSystem;
class hgeSprite;

// The Mite carrier: a large composite enemy whose two hinged wings count
// down their red lights, swing open, launch five distract ships each and
// close again, while two gun batteries sweep their muzzle rows and two pods
// fire rockets. Its parts change looks as they are destroyed (ok, bad, dead);
// nine final destructions make it dive, shrink and race away.
//
// Both halves run the same routines over a side record; the entry points
// keep the names the bosses built on the Mite (MiteHangar) call.
class Mite : public CompositeEnemy
{
public:
    // The type the level files and the object factory know it by.
    static constexpr const char* kType = "mite";
    static constexpr const char* kPartsFile = "mite.xml";
    enum Side { Left = 0, Right = 1 };

    // Parts by role, resolved once when the parts are loaded; a removed part
    // clears its handle. Side roles come twice (left block, then right).
    enum SideRole {
        WingOk,
        WingBad,
        WingDead,
        GunOk,
        GunBad,
        GunDead,
        RocketOk,
        RocketBad,
        RocketDead,
        UpperGun,
        UpperDamaged,
        kSideRoles
    };
    enum EyeRole { EyeOk = 2 * static_cast<int>(kSideRoles), EyeBad, EyeDead, kRoleCount };

    static constexpr int kLightsPerSide = 5;
    static constexpr int kShipsPerOpening = 5;
    static constexpr int kMuzzles = 17;
    // Final destructions that start the escape.
    static constexpr int kFinalDestructions = 9;

    // A decoration drawn with the Mite (turbines and their fires).
    struct Decoration
    {
        float x = 0.0f;
        float y = 0.0f;
        std::unique_ptr<hgeAnimation> animation;
        bool shown = false;
    };

    struct Light
    {
        float x = 0.0f;
        float y = 0.0f;
        bool lit = false;
    };

    // An effect on one side, added by the hangar boss: offsets from the
    // top-left corner; both pointers owned, either may be null.
    struct SideEffect
    {
        float x = 0.0f;
        float y = 0.0f;
        std::unique_ptr<hgeParticleSystem> particles;
        std::unique_ptr<hgeAnimation> animation;
        Side side = Left;
    };

    // Everything one half of the Mite differs in.
    struct SideRecord
    {
        Side side = Left;
        std::string name;
        int firstLight = 0;
        std::array<PathPoint, kShipsPerOpening> slots{};
        std::array<PathPoint, kMuzzles> muzzles{};
        // Swing direction of the wing when opening and when closing.
        int openDirection = 1;
        int closeDirection = -1;
        // Where a ship leaves (offset from the top-left), the two further
        // control points of its path, its heading.
        PathPoint launch{};
        PathPoint control1{};
        PathPoint control2{};
        float launchAngle = 0.0f;
        // Where the steam is started when the wing has closed.
        PathPoint steamStart{};
        // Event names (timers and modifier ids) of this side.
        std::string light, blink, open, finishOpen, close, closeFinish, destroyWing2;
        std::string shotGun, rocketSimple, rocketHoming;
        // Sound names.
        std::string soundOpen, soundClose;
        // Run-time state.
        int shipsLaunched = 0;
        int gunShot = 0;
        // The battery's own copy of "mite-shot-gun" with its one centre
        // barrel, moved along the muzzle row.
        std::unique_ptr<WeaponDescription> gun;
        // The registered rockets: a dead eye straightens the homing one for
        // every carrier until the enemy weapons are loaded again.
        WeaponDescription* simpleRocket = nullptr;
        WeaponDescription* homingRocket = nullptr;
        std::unique_ptr<hgeParticleSystem> steam;
    };

    Mite();
    ~Mite() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void init(const EnemyDescription& description) override;
    void start() override {}
    // Never captured.
    void onBlackHole(float x, float y) override {}
    void hitBy(AbstractWeapon* shot) override;
    void fire(float dt, WeaponList& shots) override;
    std::string findNearestTarget(PathPoint& point) override;
    void setState(int state) override {}
    void onAction(const std::string& name) override;

    // Shared operations (the hangar boss calls them too).
    void removeSideEffects(Side side);
    void initGunPoints();
    void lightUpSide(Side side);
    void scheduleBlinks(Side side);
    std::shared_ptr<DistractShip> launchRightDistractShip();
    std::shared_ptr<DistractShip> launchLeftDistractShip();
    void fireRightGun();
    void fireLeftGun();
    void fireSimpleRocket(Side side);
    void fireHomingRocket(Side side);
    // "left" or "right" from a data file; any other text is a fatal line
    // naming it and where it was read.
    static Side sideFromText(std::string_view text, std::string_view where);

    // Damage and escape.
    void processPartDeaths();
    // The damage table; true for the four wing parts.
    bool onPartDestroyed(AbstractPart& part);
    void breakLeftWing(AbstractPart& part);
    void breakRightWing(AbstractPart& part);
    void destroyLeftWing();
    void destroyRightWing();
    void escape();
    // Which visible parts a shot is tested against, and what a hit does.
    virtual bool takesHit(const AbstractPart& part) const { return true; }
    virtual void onPartHit(AbstractPart& part, AbstractWeapon& shot);

    AbstractPart* role(int role) const { return mRoles[role]; }
    static int sideRole(Side side, SideRole role) { return static_cast<int>(side) * static_cast<int>(kSideRoles) + static_cast<int>(role); }
    static std::string_view roleName(int role);
    const SideRecord& sideRecord(Side side) const { return mSides[side]; }
    const std::array<Light, 2 * kLightsPerSide>& lights() const { return mLights; }
    const std::vector<SideEffect>& sideEffects() const { return mSideEffects; }
    const hgeAnimation* engine() const { return mEngine.get(); }
    const Decoration& decoration(int index) const { return mDecorations[index]; }
    int destructionCount() const { return mDestructionCount; }

    // Decoration indices.
    enum { TurbineFire1, TurbineFire2, Turbine1, Turbine2, kDecorations };

protected:
    // One row of a damage table: the part destroyed (a side role, or an eye
    // role), the look shown next, whether it is a milestone, whether its
    // explosion points turn with it and what else happens.
    struct DamageRow
    {
        int role;
        int next;
        bool final;
        bool wing;
        void (Mite::*extra)(SideRecord&, AbstractPart&);
    };
    // Side rows are written for the left side and hold for the right.
    struct DamageTable
    {
        std::span<const DamageRow> side;
        std::span<const DamageRow> eye;
    };

    void partRemoved(const AbstractPart& part) override;
    // Everything of the set-up but health, speed and flight: the parts of
    // the file, the lights and their timers, guns, rockets and their
    // timers, turbines, engine and steam.
    void initBody(const std::string& partsFile);
    // The rows the damage walk reads.
    virtual const DamageTable& damageTable() const;
    // The milestones are all reached.
    virtual void onFinalDestructions() { escape(); }
    hgeAnimation* engineAnimation() { return mEngine.get(); }
    hgeAnimation* decorationAnimation(int index) { return mDecorations[index].animation.get(); }

    // Damage-table extras: the side of the destroyed part and the part.
    void breakWing(SideRecord& side, AbstractPart& part);
    void onWingBadDestroyed(SideRecord& side, AbstractPart&);
    void stopGun(SideRecord& side, AbstractPart&);
    void stopRockets(SideRecord& side, AbstractPart&);
    void eyeDies(SideRecord&, AbstractPart&);

    // Added only by the hangar boss.
    std::vector<SideEffect> mSideEffects;
    int mDestructionCount = 0;

private:
    struct Event;
    using Handler = void (Mite::*)(SideRecord&);

    void resolveRoles();
    int roleOf(const AbstractPart& part) const;
    void arm(const std::string& event, float seconds);
    void show(int role);

    // Script steps of one side.
    void onLight(SideRecord& side);
    void onBlink(SideRecord& side);
    void onOpen(SideRecord& side);
    void onFinishOpen(SideRecord& side);
    void onClose(SideRecord& side);
    void onCloseFinish(SideRecord& side);
    void onDestroyWing2(SideRecord& side);
    void onShotGun(SideRecord& side);
    void onRocketSimple(SideRecord& side);
    void onRocketHoming(SideRecord& side);
    void onFinishCurve(SideRecord&);
    void onStopScaleDown(SideRecord&);

    std::shared_ptr<DistractShip> launchShip(SideRecord& side);
    void fireGun(SideRecord& side);
    void fireRocket(SideRecord& side, const WeaponDescription* description, const char* sound);
    void destroyWing(SideRecord& side);
    void lightUp(SideRecord& side);

    EnemyDescription mDescription;
    // Its own copy: every Mite steps it each frame and the escape speeds it up.
    std::unique_ptr<hgeAnimation> mEngine;
    std::array<Decoration, kDecorations> mDecorations;
    std::array<Light, 2 * kLightsPerSide> mLights;
    hgeSprite* mLightSprite = nullptr;
    std::array<SideRecord, 2> mSides;
    std::array<AbstractPart*, kRoleCount> mRoles{};
    std::array<Gun*, 2> mUpperGuns{};
};
