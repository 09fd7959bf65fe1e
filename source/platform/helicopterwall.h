#pragma once

#include "levellists.h"
#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"

#include <span>
#include <string>

class WeaponDescription;
struct ShotRequest;

// Arms that spin without pause, all at one speed drawn at "init". The wall
// has two impellers and two long gun arms; every two seconds each gun arm
// fans shots sideways from its barrels (the right arm at 2, 4, 6 s, the
// left at 3, 5, 7 s), so the fan sweeps with the turn. Its parts' fly zones
// and hit outlines turn with them, and its width is its height on the
// screen: the arms sweep a circle that wide. The property "reflect" makes
// the shots bouncing plasma balls.
class HelicopterWall : public AbstractPlatform, public Modifiable
{
public:
    HelicopterWall();
    ~HelicopterWall() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void updateScreenState() override;
    bool isUserProtected() override;
    AbstractPart* findNearestTarget(float* point) override;
    void onAction(const std::string& name) override;

    // The barrels of one side (0 left, 2 right) of "shot-helicopter-wall"
    // fired about the impeller at the gun's angle, into the level's shots.
    void fireSide(const AbstractPart& impeller, int side, const AbstractPart& gun);
    // The fan of one side: barrel i turned with the gun about the
    // impeller, heading the gun's angle plus 90 for even i, minus 90 for
    // odd i. A side without barrels makes none.
    WeaponList makeShots(int side, const ShotRequest& request, float gunAngle) const;

    // One spinning part and, when set, the angle it starts at.
    struct Arm
    {
        const char* part;
        bool setAngle;
        float angle;
    };
    // What sets a wall and a radar apart: how a shot on a part sounds,
    // how far below the screen it stays, its arms, whether it fires, and
    // the size it takes at "init" (0 keeps the file's).
    struct Variant
    {
        const PlatformHitRule* hit;
        // Gone once the top edge is more than this many heights below the
        // screen's bottom.
        float goneBelowHeights;
        std::span<const Arm> arms;
        bool fires;
        float size;
    };

    float getSpinSpeed() const { return mSpinSpeed; }
    int getSpinDirection() const { return mSpinDirection; }

protected:
    // The rows of the two kinds.
    static const Variant kWallVariant;
    static const Variant kRadarVariant;

    explicit HelicopterWall(const Variant& variant);

    // Only the gun arms lose health to a polygon hit.
    AbstractPart* damageTaker(AbstractPart& hit) override;

private:
    // A firing side: its timer event, its parts, its barrels and when it
    // first fires.
    struct Side
    {
        const char* event;
        const char* gun;
        const char* impeller;
        int mount;
        float firstDelay;
    };
    static const Side kSides[2];

    void start();
    void fire(const Side& side);
    // Far above the screen the wall only moves: its top edge is above
    // -(width + 50).
    bool farAbove() const;
    // The base walks' margin that puts their far-above line at the wall's.
    float farMargin() const;

    const Variant& mVariant;
    // The shared description, looked up once at "init".
    const WeaponDescription* mWeapon = nullptr;
    float mSpinSpeed = 0.0f;
    int mSpinDirection = 1;
};
