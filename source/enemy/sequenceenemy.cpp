#include "enemy/sequenceenemy.h"

#include "enemy/boss9.h"
#include "enemy/distractship.h"
#include "enemy/enemydescription.h"
#include "enemy/interceptorblacklight.h"
#include "enemy/mitehangar.h"
#include "enemy/platformplacement.h"
#include "enemy/portalhole.h"
#include "enemy/rocketship.h"
#include "entity/entity.h"
#include "helper/datanumber.h"
#include "helper/enemycreator.h"
#include "helper/platformcreator.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"
#include "level/emptysky.h"
#include "level/user.h"
#include "levelworld.h"
#include "log.h"
#include "modifier/alphamodifier.h"
#include "modifier/ellipsemodifier.h"
#include "modifier/movemodifier.h"
#include "modifier/scalemodifier.h"
#include "modifier/timermodifier.h"
#include "platform/weaponssystem.h"
#include "state/levelstate.h"

#include <string_view>

namespace {

const char* const kStartEnemy = "start-enemy";
const char* const kArriveMite = "arrive-mite";
const char* const kStartBoss9 = "start-boss-9";
const char* const kShieldIn = "alpha-shield-user-end";
const char* const kShipIn = "scale-user-end";

constexpr float kPortalStartX = 512.0f;
constexpr float kPortalStartY = -256.0f;
constexpr float kPortalSpeed = 40.0f;
// The ship flies in once the portal is this far down.
constexpr float kPortalOpenY = 300.0f;

// A step and its follow-up wave, copied: the level deletes the wave that
// spawned the director, steps included, when that wave ends.
EnemyDescription* copyStep(const EnemyDescription& step)
{
    auto* copy = new EnemyDescription(step);
    copy->mChildren.clear();
    for (const EnemyDescription* child : step.mChildren)
        copy->mChildren.push_back(copyStep(*child));
    return copy;
}

void wireToLevel(AbstractEnemy& enemy, ExplosionList* explosions)
{
    const LevelWorld* world = LevelWorld::instance();
    enemy.mExplosions = explosions ? explosions : world->mExplosions;
    enemy.mEnemyShots = world->mEnemyShots;
    enemy.mExtraPlayerShots = world->mExtraPlayerShots;
}

bool wavesEmpty()
{
    const WaveList* waves = LevelWorld::instance()->mWaves;
    return !waves || waves->empty();
}

float missionClock()
{
    const float* clock = LevelWorld::instance()->mLevelClock;
    return clock ? *clock : 0.0f;
}

}  // namespace

SequenceEnemy::SequenceEnemy()
{
    mName = "sequence-enemy";
    mDropCode = 0;
    mWidth = 0.0f;
    mHeight = 0.0f;
    mRadius = 0.0f;
    mBonus = false;
    mHomingTarget = false;
    mSolid = false;
    LevelWorld::instance()->mDirector = this;
}

SequenceEnemy::~SequenceEnemy()
{
    // The weapons system may outlive the director at level teardown.
    if (mWeaponsSystem)
        mWeaponsSystem->setSequenceListener(nullptr);
    mMite.reset();
    for (EnemyDescription* step : mSteps)
        EnemyDescription::deleteWave(step);
    LevelWorld* world = LevelWorld::instance();
    if (world->mDirector == this)
        world->mDirector = nullptr;
}

void SequenceEnemy::init(const EnemyDescription& description)
{
    mMaxHealth = -1.0f;
    mHealth = -1.0f;
    for (const EnemyDescription* step : description.mChildren)
        mSteps.push_back(copyStep(*step));
    addModifier(new TimerModifier(kStartEnemy, this, kStartDelay));
    setPosition(-100.0f, -100.0f);
    mWidth = 0.0f;
    mHeight = 0.0f;
}

// ------------------------------------------------------------ frame steps

void SequenceEnemy::update(float dt)
{
    // Outside the screen on purpose: never removed for having left it.
    updateCommon(dt, false);
    if (!mPortal)
        return;
    mPortal->update(dt);
    if (mPortal->mY > kPortalOpenY && mPhase == kPortalOpen) {
        mPortal->removeAllModifiers();
        flyShipIntoPortal();
        mPhase = kShipEntering;
    }
}

void SequenceEnemy::render()
{
    renderCommon();
    if (mPortal)
        mPortal->render();
}

void SequenceEnemy::processPartDeaths()
{
    static const PartDeathRule rule = [] {
        PartDeathRule walk;
        walk.removeWhenEmpty = false;
        return walk;
    }();
    walkPartDeaths(rule);
}

void SequenceEnemy::process()
{
    checkParts();
    processModifiers();
    stepBehaviours();
    processPartDeaths();
    if (!mStarted)
        return;

    if (!mSteps.empty() && wavesEmpty() && EmptySky::isClear(this)) {
        if (runNextStep())
            return;
    }

    if (mPhase == kSkyCleared && EmptySky::isClear(this)) {
        mPhase = kPortalOpen;
        onAction("portal");
    }
    if (mPhase == kBoss9Scheduled && wavesEmpty() && EmptySky::isClear(this))
        mPhase = kSkyCleared;

    if (mPortal)
        mPortal->process();
}

// ------------------------------------------------------------------- steps

bool SequenceEnemy::runNextStep()
{
    // Owned here until it is handed to the wave list or freed; a fatal line
    // of the creator leaves nothing behind.
    const auto freeWave = [](EnemyDescription* wave) { EnemyDescription::deleteWave(wave); };
    std::unique_ptr<EnemyDescription, decltype(freeWave)> step(mSteps.front(), freeWave);
    mSteps.pop_front();
    const std::string& name = step->mName;
    LOG_INFO("final battle step: " << DataNumber::key(name) << " at " << static_cast<int>(missionClock()) << " s");
    LevelWorld* world = LevelWorld::instance();

    if (name == kMiteHangarStep) {
        mPhase = kMiteStep;
        auto mite = std::make_shared<MiteHangar>();
        mite->init(EnemyDescription());
        mite->setPosition(512.0f, -mite->mHeight);
        auto* arrive = new MoveModifier(mite.get(), 200.0f, 90.0f, 450.0f);
        arrive->setId(kArriveMite);
        arrive->setListener(this);
        mite->addModifier(arrive);
        wireToLevel(*mite, world->mExplosions);
        mChildren.push_back(mite);
        mMite = std::move(mite);
        return false;
    }
    if (name == DistractShip::kType) {
        // The wave list owns it from here.
        if (world->mWaves)
            world->mWaves->push_back(step.release());
        return true;
    }
    if (name == kRandomStep) {
        if (world->mLevel)
            world->mLevel->generateRandomEnemies(4.0f);
        return true;
    }
    if (name == kWeaponsSystemStep) {
        startWeaponsSystem();
        return true;
    }
    if (name == InterceptorBlackLight::kType)
        mPhase = kInterceptorStep;
    else if (name == RocketShip::kType)
        mPhase = kRocketShipStep;
    spawnGroup(*step);
    return false;
}

void SequenceEnemy::spawnGroup(EnemyDescription& step)
{
    // A name without a creator ends the program in the creator, naming it.
    EnemyList enemies = EnemyCreator::createEnemies(step);
    for (const auto& enemy : enemies)
        wireToLevel(*enemy, mExplosions);
    mChildren.splice(mChildren.end(), enemies);
    if (step.mChildren.empty())
        return;
    // The follow-up wave runs beside the group; the next step waits for it.
    EnemyDescription* follow = step.mChildren.front();
    step.mChildren.erase(step.mChildren.begin());
    WaveList* waves = LevelWorld::instance()->mWaves;
    if (waves)
        waves->push_back(follow);
    else
        EnemyDescription::deleteWave(follow);
}

std::unique_ptr<AbstractPlatform> SequenceEnemy::createPlatform(const PlatformPlacement& placement)
{
    std::unique_ptr<AbstractPlatform> platform = PlatformCreator::create(placement);
    const LevelWorld* world = LevelWorld::instance();
    platform->mExplosions = mExplosions ? mExplosions : world->mExplosions;
    platform->mShots = world->mEnemyShots;
    platform->mUser = world->mUser;
    platform->mBonuses = world->mBonuses;
    platform->mEnemies = world->mEnemies;
    return platform;
}

void SequenceEnemy::startWeaponsSystem()
{
    PlatformPlacement placement;
    placement.mX = 184.0f;
    placement.mY = -512.0f;
    placement.mSpeed = 15.0f;
    placement.mFileName = kWeaponsSystemFile;
    std::unique_ptr<AbstractPlatform> platform = createPlatform(placement);
    auto* system = dynamic_cast<WeaponsSystem*>(platform.get());
    if (!system)
        LOG_FATAL("data\\config\\platforms\\" << placement.mFileName << ": type \"" << platform->mType
                                                 << "\" does not make a weapons system");
    system->setSequenceListener(this);
    system->setVulcanUpHealth(60);
    mWeaponsSystem = system;
    LevelWorld::instance()->addPendingPlatform(platform.release());
    addStones("enemy-damaged2", 5.0f, 5.0f, 1.5f, 110.0f, 0.7f, 0.0f, 0.0f);
}

void SequenceEnemy::addStones(const char* sprite, float delay, float duration, float interval, float angle,
                              float scale, float clock, float spawnTimer)
{
    auto* stones = new EnemyDescription();
    stones->mName = "stone";
    stones->mSprite = sprite;
    stones->mDelay = delay;
    stones->mDuration = duration;
    stones->mInterval = interval;
    stones->mHealth = 14.0f;
    stones->mAngle = angle;
    stones->mScale = scale;
    stones->mClock = clock;
    stones->mSpawnTimer = spawnTimer;
    WaveList* waves = LevelWorld::instance()->mWaves;
    if (waves)
        waves->push_back(stones);
    else
        delete stones;
}

// ------------------------------------------------------------------- ending

void SequenceEnemy::flyShipIntoPortal()
{
    mPhase = kPortalOpen;
    User* user = LevelWorld::instance()->mUser;
    if (!user)
        return;
    user->mAutopilot = true;
    user->centerOrigin();
    Entity& shield = *user->mAutopilotShield;
    shield.mVisible = true;
    shield.getSprite()->SetColor(0x00FFFFFFu);
    auto* fade = new AlphaModifier(shield.getSprite(), 400.0f, 1, true);
    fade->setId(kShieldIn);
    fade->setListener(this);
    shield.addModifier(fade);
}

// ------------------------------------------------------------------ script

void SequenceEnemy::onAction(const std::string& name)
{
    if (name == kStartEnemy) {
        mStarted = true;
    } else if (name == kArriveMite) {
        if (mMite) {
            mMite->addModifier(new EllipseModifier(mMite.get(), 100.0f, 30.0f, 90.0f));
            mMite.reset();
        }
    } else if (name == "explosion-weapons-system") {
        mWeaponsSystem = nullptr;
        // A mission that ends (won, lost or restarted from a checkpoint)
        // deletes the boss with its lists: nothing destroyed it then.
        if (!LevelWorld::instance()->mLevelClock)
            return;
        mPhase = kWeaponsSystemDown;
        LOG_INFO("final battle: weapons system destroyed at " << static_cast<int>(missionClock()) << " s");
        addModifier(new TimerModifier(kStartBoss9, this, 2.0f));
    } else if (name == kStartBoss9) {
        const float clock = missionClock();
        WaveList* waves = LevelWorld::instance()->mWaves;
        if (waves) {
            auto* boss = new EnemyDescription();
            boss->mName = Boss9::kType;
            boss->mClock = clock;
            boss->mDelay = clock + 1.0f;
            boss->mDuration = 0.9f;
            boss->mInterval = 1.0f;
            boss->mSpawnTimer = 1.01f;
            waves->push_back(boss);
        }
        addStones("enemy-damaged3", clock + 1.0f, 5.0f, 1.0f, 110.0f, 1.0f, clock, 0.0f);
        mPhase = kBoss9Scheduled;
        LOG_INFO("final battle: boss-9 and stones at " << static_cast<int>(clock) << " s");
    } else if (name == "portal") {
        LOG_INFO("final battle: portal at " << static_cast<int>(missionClock()) << " s");
        mPortal = std::make_unique<PortalHole>();
        mPortal->setPosition(kPortalStartX, kPortalStartY);
        mPortal->addModifier(new MoveModifier(mPortal.get(), kPortalSpeed, 90.0f, -1.0f));
    } else if (name == kShieldIn) {
        User* user = LevelWorld::instance()->mUser;
        if (!user || !mPortal)
            return;
        user->mEngineLeft->Stop(false);
        user->mEngineRight->Stop(false);
        const float heading = Utils::angleTo(user->mX, user->mY, mPortal->mX, mPortal->mY);
        const float distance = Utils::distance(user->mX, user->mY, mPortal->mX, mPortal->mY);
        user->addModifier(new MoveModifier(user, 300.0f, heading, distance));
        auto* shrink = new ScaleModifier(-1, user, 0.5f, 0.0001f, 1.0f);
        shrink->setId(kShipIn);
        shrink->setListener(this);
        user->addModifier(shrink);
    } else if (name == kShipIn) {
        if (mFinished)
            return;
        mFinished = true;
        // The level the battle runs in leaves for the ending.
        if (LevelState* level = LevelWorld::instance()->mLevel)
            level->winCampaign(kFinalLevel);
        else
            LOG_INFO("final battle won: level " << kFinalLevel);
    }
}
