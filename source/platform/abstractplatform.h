#pragma once

#include "entity/abstractentity.h"
#include "helper/dataorigin.h"
#include "levellists.h"
#include "modifier/appearancelistener.h"
#include "modifier/modifiable.h"
#include "platform/platformrecords.h"
#include "platform/platformrules.h"
#include "explosion/explosionrequest.h"
#include "helper/pathpoint.h"

#include <hge.h>

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AbstractPart;
class AbstractWeapon;
class Fire;
class Shield;
class User;
class hgeSprite;

// Base of every ground installation. It scrolls down with the level (angle
// 90 at its placement's speed), carries parts read from its description file
// that fire, take shots and break one by one, and leaves explosions, wrecks,
// fires and bonuses where they break; destroyed parts raise named actions or
// arm delayed explosion zones. Its script is its onAction.
//
// The creator fills it; whoever keeps it points it at the level's lists and
// the ship before its first frame. The level then runs process and isGone in
// its logic pass, update, hitBy for each player shot while the installation
// is not above the screen, and render.
class AbstractPlatform : public AbstractEntity, public AppearanceListener
{
public:
    // Where the installation stands against the screen.
    enum ScreenState { Above = 0, Entering = 1, OnScreen = 2, Gone = 3 };

    AbstractPlatform();
    ~AbstractPlatform() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    virtual void updateScreenState();
    // Fly zones spare the ship: god mode, "invisible-mode", the gold shield.
    virtual bool isUserProtected();
    virtual bool isGone() { return mScreenState == Gone; }
    // One player shot against the parts and fly zones.
    virtual void hitBy(AbstractWeapon* shot);
    // The live, shootable part on the screen nearest the ship's centre
    // (within 2000 px) and its centre in point; null when there is none.
    virtual AbstractPart* findNearestTarget(float* point);
    // Whether a homing missile may pick the part: live, shaped, damageable,
    // unshielded and on the screen.
    static bool isShootableTarget(const AbstractPart& part);
    // Width and height become the whole texture's.
    virtual void setSprite(hgeSprite* sprite);
    // The child installations that take the shots handed on by hitBy, so
    // that the level offers it the shots over them too; how many were
    // written to out.
    static constexpr std::size_t kMaxHitChildren = 4;
    virtual std::size_t hitChildren(const AbstractPlatform* (&out)[kMaxHitChildren]) const { return 0; }
    // Where shots meet the installation beyond its parts (a shield over
    // it), so that the level offers it the shots there too; false: nowhere.
    virtual bool hitReach(float& left, float& top, float& right, float& bottom) const { return false; }

    // A missing property gives "", or with mustExist ends the program
    // naming the property and the description file.
    std::string getProperty(const std::string& name, bool mustExist) const;
    // A property that must exist, read as a number: one that is not a
    // number warns naming this installation's file and the property.
    float numberProperty(const std::string& name) const;
    void removeProperty(const std::string& name) { mProperties.erase(name); }
    void setProperties(std::map<std::string, std::string> properties) { mProperties = std::move(properties); }
    const std::map<std::string, std::string>& getProperties() const { return mProperties; }
    // File properties join without replacing placement ones.
    void mergeProperties(const std::map<std::string, std::string>& properties);

    AbstractPart* findPart(const std::string& name) const;
    PlatformPartRecord* findPartRecord(const std::string& name) const;
    PlatformAnimation* findAnimation(const std::string& name) const;
    // The named animation leaves the list for a class that draws it itself;
    // null when there is none.
    std::unique_ptr<PlatformAnimation> takeAnimation(const std::string& name);
    void clearAnimations() { mAnimations.clear(); }
    // The first zone of that id of every record goes.
    void removeFlyZone(const std::string& id);
    // Into the level's enemy shots through the level context.
    void addShotsToLevel(WeaponList shots);
    bool hasHeadPart() const;
    void explodeZone(ExplosionZoneRecord& zone);
    void addPartEffect(AbstractPart* part, std::unique_ptr<Shield> effect);
    void setMusic(const std::string& music) { mMusic = music; }
    const std::string& getMusic() const { return mMusic; }
    void setExplosionZones(std::list<ExplosionZoneRecord> zones) { mExplosionZones = std::move(zones); }
    void addExplosionZone(ExplosionZoneRecord zone) { mExplosionZones.push_back(std::move(zone)); }
    void addPart(std::unique_ptr<PlatformPartRecord> record) { mParts.push_back(std::move(record)); }
    void addAnimation(std::unique_ptr<PlatformAnimation> animation) { mAnimations.push_back(std::move(animation)); }
    // Into the installation's own modifier list; runs from the next process.
    void addPlatformModifier(Modifier* modifier) { mPlatformModifiers.addModifier(modifier); }

    const std::list<std::unique_ptr<PlatformPartRecord>>& getParts() const { return mParts; }
    const std::vector<PlatformDecoration>& getDecorations() const { return mDecorations; }
    const std::list<ExplosionZoneRecord>& getExplosionZones() const { return mExplosionZones; }
    std::list<ExplosionZoneRecord>& explosionZones() { return mExplosionZones; }
    const std::vector<std::unique_ptr<Fire>>& getEffects() const { return mEffects; }
    const std::vector<std::unique_ptr<PlatformAnimation>>& getAnimations() const { return mAnimations; }
    hgeSprite* getSprite() const { return mSprite; }
    // Grows each time a destroyed part's record leaves: scripts that watch
    // named parts look again only then.
    std::size_t getPartRemovals() const { return mPartRemovals; }

    // The screen state by the top edge alone, and the sides that make an
    // installation gone whatever its top edge says.
    int screenStateByTop() const;
    void applySideLimits();

    int mScreenState = Above;
    // The level's lists and ship, not owned.
    ExplosionList* mExplosions = nullptr;
    WeaponList* mShots = nullptr;
    BonusList* mBonuses = nullptr;
    EnemyList* mEnemies = nullptr;
    User* mUser = nullptr;
    // The description file it was built from, and the type it names, for
    // error reports.
    std::string mFileName;
    // The installation's file, as fatal lines about what it asks for by
    // name point at it (valid while the installation lives).
    DataNumber::Origin origin() const { return DataNumber::Origin{mFileName, {}, {}}; }
    std::string mType;

    // Far above the screen (top edge above -(height + this)) an
    // installation only moves and is not drawn.
    static constexpr float kFarAboveMargin = 50.0f;

    // The class's logic-step row: the creator checks the wrecks it will
    // ask for against it.
    const PlatformProcessRule& processRule() const { return *mProcessRule; }

protected:
    // What a destroyed part comes to: handled and its record removed;
    // spared (health and destroyed flag restored, nothing handled); or
    // handled while its record stays in the list.
    enum class PartFate { Remove, Spare, Keep };

    // The rows the walks read; each class points at its own in its
    // constructor. Null keeps the row in place.
    void setRules(const PlatformHitRule* hit, const PlatformProcessRule* process, const PlatformRenderRule* render);
    const PlatformHitRule& hitRule() const { return *mHitRule; }
    // A shot no hit test looks at: already exploding, of a kind that
    // passes installations, or (when the walk asks) no longer active.
    static bool passesBy(const AbstractWeapon& shot, bool testActive);

    // Update step 6: the zones that take part count down and explode.
    // waitForHeads: only armed zones take part.
    void updateExplosionZones(float dt, bool waitForHeads);
    // The update with the zone gate and the far-above margin chosen by the
    // caller: moveBySpeed, then updateInPlace.
    void updateWith(float dt, bool waitForHeads, float margin = kFarAboveMargin);
    // One step along the heading at the installation's speed.
    void moveBySpeed(float dt);
    // The rest of the update, for classes that move on their own: nothing
    // while the top edge is above -(height + margin).
    void updateInPlace(float dt, bool waitForHeads, float margin = kFarAboveMargin);
    // The render with the far-above margin chosen by the caller.
    void renderWith(float margin);

    // The part that loses the health of a polygon hit on hit (itself by
    // default); null takes no damage.
    virtual AbstractPart* damageTaker(AbstractPart& hit) { return &hit; }
    virtual PartFate fateOfDestroyed(PlatformPartRecord& record) { return PartFate::Remove; }
    // After a destroyed part has been handled (exploded: it had an
    // explosion name), its action included.
    virtual void afterPartDestroyed(PlatformPartRecord& record, bool exploded) {}
    // A player shot claimed a part by its own test, or damaged a head.
    virtual void onPartStruck() {}
    // The Own layer of the render rule.
    virtual void renderOwnLayer() {}
    // The platform's centre, about which turning machines turn their parts.
    PathPoint centre() const { return PathPoint{mX + mWidth / 2.0f, mY + mHeight / 2.0f}; }

private:
    void destroyPart(PlatformPartRecord& record);
    void leaveWreck(const PlatformPartRecord& record);
    void raisePartAction(PlatformPartRecord& record);
    void checkFlyZones(const PlatformPartRecord& record);
    void checkSpinningZones(const PlatformPartRecord& record, float shipX, float shipY);
    // The process rule's protection of the ship from fly zones.
    bool shipSparedByZones();
    // The ship's special shield against the rule's shielded zone: true when
    // the ship passes (the gold shield breaks the rule's part on the way).
    bool shieldMeetsZone();
    bool hitGunByCircle(PlatformPartRecord& record, AbstractWeapon& shot);
    bool hitByPolygon(PlatformPartRecord& record, AbstractWeapon& shot);
    void damagePart(AbstractPart& part, AbstractWeapon& shot, bool explosion);
    void renderLayer(PlatformRenderRule::Layer layer);

    const PlatformHitRule* mHitRule = &PlatformRules::kBaseHit;
    const PlatformProcessRule* mProcessRule = &PlatformRules::kBaseProcess;
    const PlatformRenderRule* mRenderRule = &PlatformRules::kBaseRender;
    // Adds the explosions of the request to the installation's list.
    void explode(const std::string& name, HTEXTURE texture, ExplosionPointList points);
    // The same with the points offset from (x, y).
    void explode(const std::string& name, HTEXTURE texture, ExplosionPointList points, float x, float y);

    std::list<std::unique_ptr<PlatformPartRecord>> mParts;
    std::vector<PlatformDecoration> mDecorations;
    std::list<ExplosionZoneRecord> mExplosionZones;
    std::vector<std::unique_ptr<Fire>> mEffects;
    std::vector<std::unique_ptr<PlatformAnimation>> mAnimations;
    Modifiable mPlatformModifiers;
    hgeSprite* mSprite = nullptr;
    std::string mMusic;
    std::map<std::string, std::string> mProperties;
    std::size_t mPartRemovals = 0;
};
