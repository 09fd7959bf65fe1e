#pragma once

#include "modifier/modifiable.h"
#include "level/wavewatch.h"
#include "platform/abstractplatform.h"
#include "platform/childpartwatch.h"
#include "platform/platformchild.h"

#include <cstddef>
#include <string>

class PlatformVulcan;

// The ground boss: a large installation that descends to y -50 and hovers
// there, slides Plasmer ships out of its hangar one after another, and
// carries two installations of its own, a pop-up vulcan (closed until the
// hangar or the rocket launcher is lost) and a four-barrel turret under a
// spinning rotor. When the turret's gun is lost the rotor breaks in two.
// With launcher, hangar and both children's guns gone it drops its body,
// shows its border and lunges at the ship again and again until a part
// action of its file ("explosion-all") removes it. While it has a border it
// keeps the level's stone waves falling.
//
// A director may link itself to hear "explosion-weapons-system" when the
// boss is deleted; the director unlinks itself when it goes first.
class WeaponsSystem : public AbstractPlatform, public Modifiable
{
public:
    // The type its files give and the object factory knows.
    static constexpr const char* kType = "weapons-system";
    // The plasmers it launches (data\\config\\enemy\\).
    static constexpr const char* kPlasmerFile = "plasmer2.xml";
    WeaponsSystem();
    ~WeaponsSystem() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    // Only its own script removes it; leaving the screen does not.
    bool isGone() override;
    // Its own parts first; a shot that passed them untouched (and is no
    // nuclear ring) goes on to the vulcan, then to the turret.
    void hitBy(AbstractWeapon* shot) override;
    // Its own parts first, then the vulcan's, then the turret's.
    AbstractPart* findNearestTarget(float* point) override;
    std::size_t hitChildren(const AbstractPlatform* (&out)[kMaxHitChildren]) const override;
    void onAction(const std::string& name) override;

    // Null clears the link.
    void setSequenceListener(AppearanceListener* listener) { mSequenceListener = listener; }
    AppearanceListener* getSequenceListener() const { return mSequenceListener; }
    // The health of the part "vulcan-up"; nothing without it.
    void setVulcanUpHealth(int health);

    // The speed of the hangar's slide: 140 px/s at difficulty 1 (as a whole
    // number), else 140 - 140 * difficulty / 7.
    static float slideSpeed(float difficulty);

    PlatformVulcan* getVulcan() const { return mVulcanPlatform; }
    AbstractPlatform* getTurret() const { return mTurret.get(); }
    bool isTurretDestroyed() const { return mTurretDestroyed; }
    bool isBorderStage() const { return mBorderStage; }
    bool isMusicStarted() const { return mMusicStarted; }
    int getLaunched() const { return mLaunched; }

    // The files of its two children (data\config\platforms\), which the
    // level reads when it loads.
    static constexpr const char* kVulcanFile = "platform-vulcan.xml";
    static constexpr const char* kTurretFile = "turret-four-barrel.xml";
    // Offsets of the children and of the hangar's slide inside the boss.
    static constexpr float kVulcanX = 514.0f;
    static constexpr float kVulcanY = 107.0f;
    static constexpr float kTurretX = 323.0f;
    static constexpr float kTurretY = 196.0f;
    static constexpr float kSlideX = 215.0f;
    static constexpr float kSlideY = 286.0f;
    // Its top edge stops descending here.
    static constexpr float kHoverLine = -50.0f;

protected:
    AbstractPart* damageTaker(AbstractPart& hit) override;
    void renderOwnLayer() override;

private:
    void init();
    void buildChildren();
    void launchShipPart();
    void launchPlasmer();
    void breakRotor();
    void checkFinale();
    void lunge();
    // Whether the children have lost their guns, looked up again only after
    // a child's part has left.
    bool turretHasGun();
    bool vulcanHasGun();
    // The parts the frame steps watch, looked up again only after a part
    // has left.
    void findParts();

    PlatformChild mVulcan;
    PlatformChild mTurret;
    PlatformVulcan* mVulcanPlatform = nullptr;
    bool mHoverPending = false;
    bool mTurretDestroyed = false;
    bool mBorderStage = false;
    bool mMusicStarted = false;
    AppearanceListener* mSequenceListener = nullptr;
    int mLaunched = 0;
    ChildPartWatch mTurretGun{"gun"};
    ChildPartWatch mVulcanGun{"vulcan"};
    AbstractPart* mRotor = nullptr;
    AbstractPart* mBorder = nullptr;
    AbstractPart* mRoof = nullptr;
    bool mArmed = true;
    std::size_t mPartsSeenAt = static_cast<std::size_t>(-1);
    WaveWatch mStoneWaves{"stone"};
};
