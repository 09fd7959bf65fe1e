#pragma once

#include "enemy/compositeenemy.h"

#include <deque>
#include <memory>
#include <string>

class AbstractPlatform;
class EnemyDescription;
class MiteHangar;
class PlatformPlacement;
class PortalHole;
class WeaponsSystem;

// The director of the final battle: an invisible enemy without parts that
// sits in the level's enemy list for the whole mission and starts one step
// of the battle after another, each as soon as the sky and the wave list are
// empty. The steps are the child "enemy" elements of the level file's
// "sequence-enemy" wave; a few names are handled here (the carrier, a
// distract-ship wave, random enemies, the weapons system), every other one
// is an enemy group of the enemy creator. After the weapons system Boss9
// comes with stones; when the sky is clear again a portal descends, the
// ship is flown into it and shrinks, and the campaign ends.
//
// Nothing can hit, pull or remove it; it never fires.
class SequenceEnemy : public CompositeEnemy
{
public:
    // The type the level files and the object factory know it by.
    static constexpr const char* kType = "sequence-enemy";
    enum Phase {
        kSteps = 0,
        kWeaponsSystemDown = 1,
        kPortalOpen = 2,
        kShipEntering = 3,
        kSkyCleared = 4,
        kBoss9Scheduled = 6,
        kInterceptorStep = 10,
        kMiteStep = 11,
        kRocketShipStep = 12,
    };
    static constexpr float kStartDelay = 10.0f;
    static constexpr int kFinalLevel = 14;
    // The steps that are no enemy type (runNextStep's names): the one that
    // places the weapons system, from its file (data\config\platforms\),
    // which brings Boss9 (Boss9::kType) once it is destroyed; the one that
    // brings the mite hangar; the one that generates the level's random
    // enemies. The level reads the files of each when it loads.
    static constexpr const char* kWeaponsSystemStep = "weapons-system";
    static constexpr const char* kWeaponsSystemFile = "weapons-system-ex.xml";
    static constexpr const char* kMiteHangarStep = "mite";
    static constexpr const char* kRandomStep = "generate";

    SequenceEnemy();
    ~SequenceEnemy() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    // Takes its own copies of the description's steps (the wave that spawned
    // it is deleted with its steps when it ends).
    void init(const EnemyDescription& description) override;
    void onBlackHole(float x, float y) override {}
    void hitBy(AbstractWeapon* shot) override {}
    void fire(float dt, WeaponList& shots) override {}
    void onAction(const std::string& name) override;

    // The composite's part-death walk, except that having no part never
    // removes it.
    void processPartDeaths();
    void startWeaponsSystem();
    // Builds the installation of the placement and wires it to the level.
    std::unique_ptr<AbstractPlatform> createPlatform(const PlatformPlacement& placement);
    void flyShipIntoPortal();

    bool isStarted() const { return mStarted; }
    int phase() const { return mPhase; }
    std::size_t stepsLeft() const { return mSteps.size(); }
    const PortalHole* portal() const { return mPortal.get(); }
    const WeaponsSystem* weaponsSystem() const { return mWeaponsSystem; }
    bool hasFinished() const { return mFinished; }

private:
    // Runs the first step; true when the pass ends with it.
    bool runNextStep();
    void spawnGroup(EnemyDescription& step);
    void addStones(const char* sprite, float delay, float duration, float interval, float angle, float scale,
                   float clock, float spawnTimer);

    // Owned copies; a step leaves when it starts (into the wave list, or
    // deleted).
    std::deque<EnemyDescription*> mSteps;
    std::shared_ptr<MiteHangar> mMite;
    bool mStarted = false;
    int mPhase = kSteps;
    std::unique_ptr<PortalHole> mPortal;
    // The weapons system placed by its step, until it reports its end.
    WeaponsSystem* mWeaponsSystem = nullptr;
    bool mFinished = false;
};
