#pragma once

#include "enemy/abstractenemy.h"
#include "hge/hgerect.h"
#include "helper/pathpoint.h"
#include "modifier/modifiable.h"
#include "weapon/shotrequest.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AbstractPart;

// How an enemy's destroyed parts go: every composite walks its parts the
// same way and differs only in these choices.
struct PartDeathRule
{
    enum class Turn {
        Never,       // explosion points as loaded
        WhenTurned,  // turned with the part when its angle is off zero
        ByHook,      // turned when the hook says so
    };
    // Hidden parts are skipped unless the hook walks them anyway.
    bool visibleOnly = true;
    // A head part (or the part the hook names) explodes centred on the
    // enemy; the others at their origin, or with atScreenPosition at origin
    // plus offset.
    bool headCentred = true;
    bool atScreenPosition = false;
    Turn turn = Turn::Never;
    // A bonus chance per exploding part (drop code 13); centredBonus off
    // leaves the centred part out.
    bool bonus = true;
    bool centredBonus = true;
    // A wounded enemy leaves its path and hovers.
    bool stopPath = true;
    float hoverH = 30.0f;
    float hoverV = 10.0f;
    bool removeWhenEmpty = true;
};

// What an enemy adds to the shared part-death walk.
class PartDeathHook
{
public:
    virtual ~PartDeathHook() = default;
    // Trigger parts that work while hidden.
    virtual bool walksHidden(const AbstractPart& part) const { return false; }
    // The part that explodes centred on the enemy.
    virtual bool isCentred(const AbstractPart& part) const;
    // Asked for exploding parts under PartDeathRule::Turn::ByHook.
    virtual bool turnsPoints(AbstractPart& part) { return false; }
    // The part's own death rule, after its explosion, before it is deleted.
    virtual void onPartDeath(AbstractPart& part) {}
};

// An enemy assembled from named parts, each drawn, animated, aimed and
// destroyed by itself. The enemy's own health is an outer shell: while it
// lasts, shots hit a circle around the enemy; once it is gone they hit the
// parts through their collision polygons. Head parts keep the enemy alive;
// when the last is gone every part dies. Parts are placed from the enemy's
// origin, its top-left corner (x - width / 2, y - height / 2), unrotated.
class CompositeEnemy : public AbstractEnemy, public Modifiable
{
public:
    CompositeEnemy();
    ~CompositeEnemy() override;

    void update(float dt) override { updateCommon(dt); }
    void render() override { renderCommon(); }
    // Part check, modifiers, behaviour step, part deaths.
    void process() override;
    // While a black hole pulls the enemy, the head and body parts shrink
    // with it.
    void setScale(float scale) override;
    void start() override {}
    void onBlackHole(float x, float y) override { captureByBlackHole(x, y); }
    void hitBy(AbstractWeapon* shot) override;
    // The parts' shapes reach beyond any one ring: every shot is offered.
    bool hitBounds(hgeRect&) const override { return false; }
    // The parts fire in the update.
    void fire(float dt, WeaponList& shots) override {}
    // Only while the shell holds (health 0 or more); never kills.
    void takeDamage(float amount) override;
    // Marks every part destroyed, whatever the argument.
    void setDead(bool dead) override;
    void setState(int state) override {}
    virtual void captureByBlackHole(float x, float y);
    // Every visible part's health drops below 0; the part logic explodes
    // them in the following passes.
    virtual void killAllParts();
    // The name of the live, damageable, armed part nearest to the player
    // ship (within 2000 px) and its centre in point; "" and point unchanged
    // when there is none.
    virtual std::string findNearestTarget(PathPoint& point);

    void addPart(std::unique_ptr<AbstractPart> part);
    AbstractPart* findPart(std::string_view name) const;
    bool hasPart(std::string_view name) const { return findPart(name) != nullptr; }
    // Hands the first part of that name to the caller; null when none.
    std::unique_ptr<AbstractPart> removePart(std::string_view name);
    bool hasHeadPart() const;
    const std::vector<std::unique_ptr<AbstractPart>>& getParts() const { return mParts; }

    // Moves the shots into the enemy-shot list.
    void addShots(WeaponList& shots);
    // A request at the origin, barrels unturned, no weapon yet.
    ShotRequest newShotRequest() const;
    // The shell breaks: a ShieldOff flash, the shell flag cleared, the hit
    // radius halved.
    void turnShieldOff();
    // A muzzle flash "flash-vulcan-01" at each centre barrel of the
    // request's weapon (barrel offsets measured from the enemy's middle),
    // following the enemy, into its explosion list.
    void addMuzzleFlashes(const ShotRequest& request);

    float originX() const { return mX - mWidth / 2.0f; }
    float originY() const { return mY - mHeight / 2.0f; }
    const hgeRect& getBoundingRect() const { return mRect; }

    // Modifiers, front behaviour, each part (fire, then update), hit
    // flashes, the bounding rectangle, removal once off the screen (unless
    // the enemy leaves by its own rule).
    void updateCommon(float dt, bool leaveOffScreen = true);
    void renderCommon();
    // Without a head part every visible part is destroyed; hit flashes;
    // removal when killed; the shell flag follows the health.
    void checkParts();
    // Each visible part's logic; destroyed parts explode (a non-head part
    // stops the enemy's path: it hovers), may ask for a bonus, and go.
    void processPartDeaths();
    void walkPartDeaths(const PartDeathRule& rule, PartDeathHook* hook = nullptr);
    // The logic step of an enemy with its own walk of the dead parts: the
    // head check, modifiers and behaviours, then the walk.
    void processParts(const PartDeathRule& rule, PartDeathHook* hook);
    // Fires the registered enemy weapon of that name once from the top-left
    // corner into the level; a name nobody registered is fatal.
    void fireNamed(std::string_view name);

protected:
    // Told whenever a part leaves the list (destroyed or handed out), just
    // before it is deleted or returned: enemies that hold parts by role
    // clear their handle here.
    virtual void partRemoved(const AbstractPart& part) {}
    // Whether the frame steps move the part's origin with the enemy (a piece
    // thrown off keeps its own).
    virtual bool followsOwner(const AbstractPart& part) const { return true; }
    // For enemies with their own part-death rules.
    std::vector<std::unique_ptr<AbstractPart>>& partList() { return mParts; }

private:
    void placePart(AbstractPart& part) const;
    void explodePart(AbstractPart& part, const PartDeathRule& rule, PartDeathHook* hook);

    std::vector<std::unique_ptr<AbstractPart>> mParts;
    hgeRect mRect;
    // Handed to the parts when the enemy has no level list (they queue
    // their shots in the level-world context anyway).
    WeaponList mNoShots;
};
