#pragma once

#include "enemy/bossstages.h"
#include "enemy/compositeenemy.h"
#include "enemy/enemyfire.h"
#include "level/wavewatch.h"

#include <memory>
#include <string>

class hgeAnimation;

// A boss with two swivelling side engines, a fixed top engine, two rocket
// pods and a hull. It slows into the screen, then flies left and right in
// turn on its side engines with a laser on, firing rocket volleys from its
// pods between flights. Losing an engine ends the flights: it wanders and
// fires a volley every 2 s (laser bursts once the pods are gone). The hull
// takes damage only when pods and engines are gone. Black holes leave it
// alone; while the hull lives the "stone" and "linear-enemy" escorts go on.
class RocketShip : public CompositeEnemy, private PartDeathHook, private EnemyFire::Fired
{
public:
    // The type the level files and the object factory know it by.
    static constexpr const char* kType = "rocket-ship";
    static constexpr const char* kPartsFile = "rocket-ship.xml";
    // A flame drawn at a point of the ship (from its top-left corner) that
    // turns with its engine part.
    struct EngineFlame
    {
        EngineFlame(float x, float y, bool visible);
        ~EngineFlame();
        EngineFlame(const EngineFlame&) = delete;
        EngineFlame& operator=(const EngineFlame&) = delete;

        float pointX;
        float pointY;
        float baseX;
        float baseY;
        float angleSeen = 0.0f;
        bool visible;
        float scale = 1.5f;
        hgeAnimation* animation;
    };
    struct Flight;

    RocketShip();
    ~RocketShip() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void init(const EnemyDescription& description) override;
    void onBlackHole(float x, float y) override {}
    void hitBy(AbstractWeapon* shot) override;
    void fire(float dt, WeaponList& shots) override;
    void onAction(const std::string& name) override;

    const EngineFlame& engineRight() const { return mEngineRight; }
    const EngineFlame& engineLeft() const { return mEngineLeft; }
    const EngineFlame& engineTop() const { return mEngineTop; }
    int volley() const { return mVolley; }

protected:
    void partRemoved(const AbstractPart& part) override;

private:
    bool turnsPoints(AbstractPart& part) override;
    void onPartDeath(AbstractPart& part) override;
    void onFired(const ShotRequest& request) override;

    void startFlight(const Flight& flight);
    void prepareStop(const Flight& flight);
    void stopFlight(const Flight& flight);
    void volleyStep();
    void fireTurret(const std::string& suffix);
    void loseEngine();
    void addLaser();
    void swing(const char* engine, float degrees, float speed, int direction, const char* event);
    void fadeFlame(EngineFlame& flame, int direction, float speed, const char* event);
    void renderEngine(EngineFlame& flame, const AbstractPart* engine);

    EngineFlame mEngineRight;
    EngineFlame mEngineLeft;
    EngineFlame mEngineTop;
    int mVolley = 1;
    // The parts every pass, frame or hit looks at, found once at init and
    // forgotten when shot off.
    AbstractPart* mHull = nullptr;
    AbstractPart* mEngineRightPart = nullptr;
    AbstractPart* mEngineLeftPart = nullptr;
    AbstractPart* mPodRight = nullptr;
    AbstractPart* mPodLeft = nullptr;
    // The escorts the hull keeps coming.
    WaveWatch mStoneWaves{"stone"};
    WaveWatch mEscortWaves{"linear-enemy"};
    BossStages mStages;
};
