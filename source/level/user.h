#pragma once

#include "enemy/absorbertarget.h"
#include "entity/abstractentity.h"
#include "hge/hgerect.h"
#include "levellists.h"
#include "level/shiplimits.h"
#include "modifier/appearancelistener.h"
#include "modifier/modifiable.h"

#include <array>
#include <list>
#include <memory>
#include <string>
#include <vector>

class AbstractEnemy;
class AbstractWeapon;
class Crack;
class Shield;
class Entity;
class Modifier;
class TurnAppearance;
class UILevel;
class hgeAnimation;
class hgeParticleSystem;
class hgeSprite;

// The player's ship in a mission. It has no physics of its own: every logic
// pass its top-left corner goes where the pointer is (kept on the screen),
// and it banks by how far the pointer moved since the pass before. The level
// makes one per mission, fits it, and drives it from its three passes; other
// objects reach it through the level world.
class User : public AbstractEntity, public Modifiable, public AppearanceListener, public AbsorberTarget
{
public:
    // Keys of the ship's animations; the turn keys double as queue keys.
    enum AnimationKey {
        kFly = 0,
        kLeft = 1,
        kLeftSmall = 2,
        kRight = 3,
        kRightSmall = 4,
        kFront = 5,
        kFrontSmall = 6,
        kBack = 7,
        kBackSmall = 8,
        kAnimationCount = 9
    };
    enum DeathState { kAlive = 0, kDying = 1, kLossReported = 2 };

    struct HullRect
    {
        float x;
        float y;
        float width;
        float height;
    };
    struct OutlinePoint
    {
        float x;
        float y;
        float z;
    };
    struct TurnRecord
    {
        int key;
        std::unique_ptr<TurnAppearance> turn;
    };

    // The listener hears "mission-lost" once the dying ship has faded.
    explicit User(AppearanceListener* levelListener);
    ~User() override;

    void update(float dt) override;
    void render() override;
    void process() override;

    // The point enemies aim at: the pointer plus half the ship's size. It
    // does not need the ship, so it answers before one exists and while it
    // dies.
    static void getCenter(float& x, float& y);

    // The hot spot of level flight goes to the ship's middle, and so does
    // the entity position (the final flight steers the middle).
    void centerOrigin();
    void clampToScreen();
    // The rectangle overlaps one of the hull rectangles at the ship position.
    bool hullIntersects(const hgeRect& rect) const;
    // 43, 44, 45: the three armour items; other ids change nothing.
    void setArmourFactor(int itemId);

    void startHyperEngines();
    void stopHyperEngines();

    // Damage, special shields and death.
    void hitByShot(AbstractWeapon* shot);
    void ram(AbstractEnemy* enemy);
    void die(float x, float y);
    bool hasHellOrGoldShield() const;
    bool hasGoldShield() const override;
    AbstractWeapon* reflectShot(AbstractWeapon* shot);
    void flashShieldHit() override;
    // The armour bar as the Ghost's absorber drains it.
    int armourPercent() const override;
    void damageArmour(float percent) override;
    void showShieldRipple(const AbstractWeapon& shot, float alpha);
    // Explosions over the ship: "user-destroy" at its two fixed points, any
    // other name at (x, y) from the ship's corner.
    void spawnExplosion(const std::string& name, float x, float y);

    // The special shields a bonus raises, for the seconds given.
    void applyInvisibleShield(float seconds);
    void applyHellShield(float seconds);
    void applyGoldShield(float seconds);
    // A still copy of the special shield that turns and fades out.
    void fadeOutShieldCopy();
    void dropShield();

    void onAction(const std::string& name) override;

    // Banking: called in this order every process step with the pointer's
    // movement since the last one (positive dx: left, positive dy: up).
    void chooseHorizontalTurn(float dx);
    void chooseVerticalTurn(float dy);
    bool lastTurnIs(int key) const;
    void removeTurn(int key);

    hgeAnimation* getAnimation(int key) const { return mAnimations[static_cast<std::size_t>(key)]; }
    const std::list<TurnRecord>& getTurns() const { return mTurns; }
    int getFrameWidth() const { return mFrameWidth; }
    int getFrameHeight() const { return mFrameHeight; }
    float getShieldFactor() const { return mShieldFactor; }
    float getArmourFactor() const { return mArmourFactor; }
    float getRammingDivisor() const { return mRammingDivisor; }
    Entity* getLeftFlame() const { return mLeftFlame.get(); }
    Entity* getRightFlame() const { return mRightFlame.get(); }

    // Read directly by other objects.
    std::array<HullRect, 2> mHullRects;
    hgeRect mBoundingRect;
    std::unique_ptr<Entity> mSpecialShield;
    float mPreviousX = 0.0f;
    float mPreviousY = 0.0f;
    // Top-left corner of the ship.
    float mShipX = 0.0f;
    float mShipY = 0.0f;
    float mShieldRadius = 0.0f;
    float mCenterX = 0.0f;
    float mCenterY = 0.0f;
    // Shared with the resource manager.
    hgeParticleSystem* mEngineLeft;
    hgeParticleSystem* mEngineRight;
    int mDeathState = kAlive;
    float mDeathClock = 0.0f;
    std::array<OutlinePoint, 10> mOutline;
    float mShieldFactor = 1.0f;
    float mArmourFactor = 1.0f;
    float mRammingDivisor = 1.0f;
    bool mAutopilot = false;
    std::unique_ptr<Entity> mAutopilotShield;
    UILevel* mUiLevel = nullptr;
    // The fades of the damage glow and the shield flash.
    std::vector<std::unique_ptr<Modifier>> mOverlayModifiers;
    bool mGlowShown = true;
    bool mFlashShown = false;
    std::vector<std::unique_ptr<Entity>> mEffects;
    int mBlinkCounter = 0;
    // Shield-hit ripples, explosions over the ship and the cockpit glass.
    std::vector<std::unique_ptr<Shield>> mRipples;
    ExplosionList mExplosions;
    std::unique_ptr<Crack> mCracks;

private:
    // A new special shield entity of that kind, growing in or fading in.
    void makeSpecialShield(const std::string& kind);
    // Renews a running shield of the same kind or extends it by seconds.
    void extendOrRenew(const std::string& timerName, float seconds);
    // The time left on the named duration timer; -1 once it has ended.
    float timeLeft(const std::string& timerName) const;
    // Every ship animation's alpha goes to the value at 1000 per second.
    void fadeShip(bool translucent);
    void damageGlow(float speed);
    // The hull rectangle containing the point, or null.
    const HullRect* hullAt(float x, float y) const;

    template <class Turn>
    void queueTurn(int key, bool continuing);
    void startFlame(Entity* flame);
    void stopFlame(Entity* flame, const std::string& event);

    AppearanceListener* mLevelListener;
    ShipLimits mLimits;
    std::list<TurnRecord> mTurns;
    // The resource manager's; turns play them too.
    std::array<hgeAnimation*, kAnimationCount> mAnimations{};
    int mFrameWidth = 0;
    int mFrameHeight = 0;
    // Shared "glow-health" and an own copy of "timeglow".
    hgeSprite* mGlow;
    std::unique_ptr<hgeSprite> mFlash;
    float mOverlayX = 512.0f;
    float mOverlayY = 384.0f;
    std::unique_ptr<Entity> mLeftFlame;
    std::unique_ptr<Entity> mRightFlame;
};
