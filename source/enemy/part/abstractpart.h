#pragma once

#include "entity/abstractentity.h"
#include "helper/collisionshape.h"
#include "helper/pathpoint.h"
#include "levellists.h"
#include "modifier/modifiable.h"

#include <hge.h>

#include <memory>
#include <string>
#include <vector>

class AbstractWeapon;
class Shield;
class ViewPart;
class WeaponDescription;
struct Barrel;
class hgeSprite;
struct ExplosionPoint;

// A part of a composite enemy, boss or ground installation: a hull, cabin,
// wing, turret or gun, drawn, hit, damaged and destroyed on its own. Its
// position is an offset from its owner's origin, which the owner writes
// before the part is used. It carries health and a red hit flash, the flags
// its owner's scripts read, weapons that fire on their own timers (plain and
// timed bursts), collision polygons in the owner's frame, attached hit
// flashes and damage views that appear as its health falls.
class AbstractPart : public AbstractEntity, public Modifiable
{
public:
    // Where the part's image stands against the screen.
    enum Zone { Above = 0, PartlyAbove = 1, OnScreen = 2, Below = 3 };

    AbstractPart();
    ~AbstractPart() override;

    void update(float dt) override { updateCommon(dt); }
    void render() override { renderViews(); }
    void process() override { processCommon(); }
    virtual void setHotSpot(float x, float y) = 0;
    // Guns made by name take their picture from a weapon description here.
    virtual void configure(const WeaponDescription& description) {}
    // The texture of the part's image; 0 for a part without one.
    virtual HTEXTURE getTexture() = 0;
    // Fires the ready weapons into the level's pending enemy shots (the list
    // is handed along for subclasses), then the bursts. Nothing, and no
    // timer runs, while the part may not fire, is hidden or wholly above the
    // screen.
    virtual void fire(float dt, WeaponList& shots);
    // The burst weapons take turns, each playing its centre barrels one
    // after another by their delays.
    virtual void fireBursts(float dt, WeaponList& shots);

    // Modifiers, visible views (placed at the origin), then the zone.
    void updateCommon(float dt);
    void updateScreenZone();
    void renderViews();
    // The destroyed flag, the views (a view appears once the health is at or
    // below its threshold), the modifiers.
    void processCommon();
    // Hit flashes follow the part and advance; spent ones go.
    void updateEffects(float dt);
    void applyEffects();
    void renderEffects();

    // Replace the weapons (burst weapons) by copies of the named enemy
    // weapon descriptions; an unknown name is fatal.
    void setWeapons(const std::string& names);
    void setWeaponsEx(const std::string& names);
    bool hasWeapons() const { return !mWeapons.empty() || !mBurstWeapons.empty(); }
    const std::vector<std::unique_ptr<WeaponDescription>>& getWeapons() const { return mWeapons; }
    const std::vector<std::unique_ptr<WeaponDescription>>& getBurstWeapons() const { return mBurstWeapons; }

    // The point, less the origin and the extra offset, inside a collision
    // shape. A part without shapes contains nothing.
    bool containsPoint(float px, float py, float offsetX, float offsetY) const;
    // Strictly inside the hit radius around the screen position; never for
    // the black-hole shot.
    bool isHitByCircle(const AbstractWeapon& shot) const;
    // The aim point: the screen position, or the middle of the image when
    // the hot spot is its top-left corner.
    PathPoint getCenter() const;

    void setExplosionPoints(std::vector<ExplosionPoint> points);
    std::vector<ExplosionPoint> getExplosionPoints() const;
    const std::vector<ExplosionPoint>& explosionPoints() const { return mExplosionPoints; }

    // Takes ownership; the owner's hit handler attaches hit flashes here.
    void addEffect(std::unique_ptr<Shield> effect);
    const std::vector<std::unique_ptr<Shield>>& getEffects() const { return mEffects; }
    void addView(std::unique_ptr<ViewPart> view);
    const std::vector<std::unique_ptr<ViewPart>>& getViews() const { return mViews; }
    void addShape(CollisionShape shape) { mShapes.push_back(std::move(shape)); }
    const std::vector<CollisionShape>& getShapes() const { return mShapes; }

    // Origin plus offset: where the hot spot of the image is drawn.
    float screenX() const { return mOriginX + mX; }
    float screenY() const { return mOriginY + mY; }

    // The owner's reference point on the screen (a composite enemy's
    // top-left corner, an installation's position).
    float mOriginX = 0.0f;
    float mOriginY = 0.0f;
    float mHotSpotX = 0.0f;
    float mHotSpotY = 0.0f;
    float mHealth = 30.0f;
    // The health the installation loader gave the part.
    float mFullHealth = 0.0f;
    float mRadius = 0.0f;
    // Green and blue of the part's colour: a hit lowers it (red flash), it
    // climbs back at 400 per second.
    float mTint = 255.0f;
    bool mHead = false;
    // Set once the health is 0 or less.
    bool mDestroyed = false;
    // Hit without losing health (installation scripts).
    bool mShielded = false;
    bool mBody = false;
    bool mCanDamage = true;
    int mZone = Above;
    // Handed to every shot request: barrels turn about the muzzle point.
    bool mRotateWeapon = true;
    // Owner scripts clear it to silence the part.
    bool mMayFire = true;
    std::string mExplosionName;

protected:
    // Whether fire runs its timers this frame: allowed, shown and not wholly
    // above the screen. Guns that fire unseen relax it.
    virtual bool readyToFire() const;
    // Told as the index-th centre barrel of a burst fires.
    virtual void onBurstBarrel(const Barrel& barrel, std::size_t index) {}
    // Told as every burst weapon has fired all its barrels and starts over.
    virtual void onBurstCycleDone() {}
    // The tint climbs back towards white.
    void recoverTint(float dt);
    // Red with the tint as green and blue, and the given alpha.
    DWORD tintColor(DWORD alpha) const;
    // The part's image at its screen position, turned by its angle.
    void drawImage(hgeSprite* image, float scale);

    std::vector<std::unique_ptr<WeaponDescription>> mWeapons;
    std::vector<std::unique_ptr<WeaponDescription>> mBurstWeapons;

private:
    void fireRequest(WeaponDescription& description);

    std::vector<ExplosionPoint> mExplosionPoints;
    std::vector<CollisionShape> mShapes;
    std::vector<std::unique_ptr<Shield>> mEffects;
    std::vector<std::unique_ptr<ViewPart>> mViews;
};
