#pragma once

#include "entity/abstractentity.h"
#include "helper/dataorigin.h"
#include "levellists.h"
#include "modifier/appearancelistener.h"

#include <hge.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Behaviour;
class EnemyDescription;
struct ShotRequest;
class Shield;
class User;
class WeaponDescription;
class hgeAnimation;
class hgeRect;

// Base of every flying enemy and boss. Holds what the level needs of any
// enemy: health and the hit ring, a queue of movement behaviours of which
// the front one runs, weapons that fire on their own timers, hit flashes that
// follow the enemy, state animations, and the flags through which the level,
// the player ship, the bonus creator and homing missiles treat it.
//
// The level holds enemies in shared pointers; an enemy can hand out one to
// itself. It asks to be removed through the entity's mDead flag; its own
// "killed" flag (health gone, or setDead) is mDestroyed.
class AbstractEnemy : public AbstractEntity,
                      public AppearanceListener,
                      public std::enable_shared_from_this<AbstractEnemy>
{
public:
    enum Kind {
        KindEnemy = 5,
        KindDistractShip = 10,
        KindComposite = 12,
        KindTemporary = 15,
    };
    // Drop code of enemies that drop a bonus for each destroyed part.
    static constexpr int kDropPerPart = 13;

    AbstractEnemy();
    ~AbstractEnemy() override;

    // Classes made by the object factory take their set-up from here.
    virtual void init(const EnemyDescription& description) {}
    // Begins the enemy's path after construction.
    virtual void start() = 0;
    virtual void onBlackHole(float x, float y) { suckIntoBlackHole(x, y); }
    // Queues the pull into the hole unless one is queued already.
    virtual void suckIntoBlackHole(float x, float y);
    // The texture the death explosion cuts its shards from; 0 (with a
    // warning) when the enemy has none, which gives an explosion without
    // shards.
    virtual HTEXTURE getTexture();
    // True when the enemy has dealt with the contact itself.
    virtual bool collideWithUser(User* user) { return false; }
    // The hit test of one player shot.
    virtual void hitBy(AbstractWeapon* shot);
    // A box holding every shot position hitBy can take (the level offers a
    // shot only the enemies whose box holds it); false when the test reaches
    // further, so that the enemy meets every shot. A class with its own
    // hitBy says here what that test covers.
    virtual bool hitBounds(hgeRect& box) const;
    // Fires every weapon whose timer has run into the shot list.
    virtual void fire(float dt, WeaponList& shots);
    virtual void takeDamage(float amount);
    virtual void setDead(bool dead) { mDestroyed = dead; }
    virtual void setState(int state);

    // Replaces the weapon names and descriptions. An unknown name is fatal.
    void setWeapons(const std::string& names);
    void addWeapons(const std::string& names);
    // Drops the first description of that name and its name in the text.
    void removeWeapon(std::string_view name);

    // The queue owns the behaviour; an empty queue's new front is not started.
    void addBehaviour(std::unique_ptr<Behaviour> behaviour);
    Behaviour* findBehaviour(std::string_view name) const;
    void clearBehaviours();
    // The front behaviour's name, or "".
    std::string_view getBehaviourName() const;
    bool hasBehaviours() const { return !mBehaviours.empty(); }
    Behaviour* frontBehaviour() const { return mBehaviours.empty() ? nullptr : mBehaviours.front().get(); }

    // Puts the enemy at a random x just above the screen.
    void placeAboveScreen();
    // Degrees, stored wrapped once, with the radian copy.
    void setAngle(float degrees);

    bool isDead() const { return mDestroyed; }
    const std::vector<std::unique_ptr<WeaponDescription>>& getWeapons() const { return mWeapons; }
    const std::vector<std::unique_ptr<Shield>>& getEffects() const { return mEffects; }
    // Takes ownership of a hit flash that follows the enemy (a ring that
    // damages it attaches its own).
    void addEffect(std::unique_ptr<Shield> effect);

    // Enemies this enemy has spawned; the level takes them after each logic
    // pass.
    EnemyList mChildren;
    int mKind = 0;
    int mDropCode = 0;
    // Killed: health gone or setDead. A killed enemy ignores shots and asks
    // for removal in its next logic pass.
    bool mDestroyed = false;
    // Waiting at a way point.
    bool mWaiting = false;
    // fire does nothing while clear.
    bool mMayShoot = false;
    // Shots hit and the ship collides only while set.
    bool mSolid = true;
    // The bonus creator drops something for it.
    bool mBonus = true;
    // Homing missiles choose it.
    bool mHomingTarget = true;
    // Its children go to the front of the level's list (drawn below).
    bool mChildrenFirst = true;
    // The outer shell (composite enemies) or the health is still up.
    bool mShell = true;
    // Animations by state: 0 flying, 1 banking right, 2 banking left, ...
    std::map<int, std::unique_ptr<hgeAnimation>> mStateAnimations;
    int mState = 0;
    int mPreviousState = 0;
    float mMaxHealth = 0.0f;
    // Alpha of the next hit flash; falls as damage accumulates.
    float mRingAlpha = 255.0f;
    float mRadius = 0.0f;
    float mHealth = 0.0f;
    // The level's lists, set when the enemy is spawned; not owned.
    WeaponList* mEnemyShots = nullptr;
    WeaponList* mExtraPlayerShots = nullptr;
    ExplosionList* mExplosions = nullptr;
    std::string mWeaponNames;
    // Death explosion of explosion-list.xml.
    std::string mExplosionName;
    // The data file that describes the enemy (its wave's level file, or its
    // own file for an enemy of parts): the level's passes name it in the
    // fatal lines of whatever the enemy asks for by name.
    DataNumber::Origin mOrigin;

protected:
    // Adds a hit flash where the shot came from (the shared part of every
    // enemy hit test).
    void addHitFlash(const AbstractWeapon& shot);
    // A muzzle flash "flash-vulcan-01" following the enemy at each centre
    // barrel of the request's weapon, the barrel offset moved by (dx, dy),
    // into the enemy's explosion list.
    void addMuzzleFlashesAt(const ShotRequest& request, float dx, float dy);
    // Moves each hit flash onto (x, y) and advances it; spent ones go.
    void updateEffects(float dt);
    void processEffects();
    void renderEffects();
    // The front behaviour's logic step; a finished front leaves the queue
    // and the next one starts.
    void stepBehaviours();

    std::deque<std::unique_ptr<Behaviour>> mBehaviours;
    std::vector<std::unique_ptr<Shield>> mEffects;
    std::vector<std::unique_ptr<WeaponDescription>> mWeapons;

private:
    void addWeaponDescriptions(const std::string& names);
};
