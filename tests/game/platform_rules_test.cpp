// The rows that vary an installation's walks, and the shared steps for child
// installations, blinking and effect entities that follow and drop.
#include "platform_support.h"

#include "enemy/part/abstractpart.h"
#include "enemy/part/partsprite.h"
#include "entity/entity.h"
#include "entity/entityrenderable.h"
#include "hge/hgesprite.h"
#include "modifier/movemodifier.h"
#include "modifier/repeatsequencemodifier.h"
#include "modifier/rotationmodifier.h"
#include "platform/platform.h"
#include "platform/platformrules.h"
#include "platform/platformsteps.h"
#include "cursor.h"
#include "level/user.h"

#include <string>
#include <vector>

namespace {

using PlatformRulesTest = PlatformTest;

// An installation whose rows a test chooses, recording its script.
class RuledPlatform : public AbstractPlatform
{
public:
    // Sets only the process row and leaves the other two null. The tests that pass a rule declare
    // it before the platform, so it outlives the object that was given its address.
    explicit RuledPlatform(const PlatformProcessRule* process) { setRules(nullptr, process, nullptr); }
    // Only records. An action that arrives here was raised, whereas one that armed a zone leaves
    // this list empty, and the tests tell the two apart by that.
    void onAction(const std::string& name) override { mHeard.push_back(name); }
    // Makes updateWith reachable with a margin of the test's choosing, so the same platform can be
    // tried with different ones.
    void updateFarAbove(float dt, float margin) { updateWith(dt, false, margin); }
    std::vector<std::string> mHeard;
};

// A part at (10, 20) with an explosion, a wreck and an action.
std::unique_ptr<PlatformPartRecord> destroyedPart(AbstractPlatform& owner, const std::string& action)
{
    // The health is already below zero, so the first process() treats the part as destroyed. The
    // listener is a plain pointer to the owner, which therefore has to live as long as the record
    // does.
    auto record = std::make_unique<PlatformPartRecord>();
    record->mPart = std::make_unique<PartSprite>("body");
    record->mPart->mName = "body";
    record->mPart->setPosition(10.0f, 20.0f);
    // More than a full turn on purpose: a wreck that takes the angle over is expected at 400 - 360
    // = 40.
    record->mPart->mAngle = 400.0f;
    record->mPart->mExplosionName = "part-boom";
    record->mPart->setExplosionPoints({ExplosionPoint{0.0f, 0.0f, 0.0f}});
    record->mPart->mHealth = -1.0f;
    record->mAfterTexture = "wreck";
    record->mAfterHotSpotX = 7.0f;
    record->mAfterHotSpotY = 9.0f;
    record->mAction = action;
    record->mActionListener = &owner;
    return record;
}

ExplosionZoneRecord zoneNamed(const std::string& action)
{
    ExplosionZoneRecord zone;
    zone.mAction = action;
    zone.mTexture = "crater";
    zone.mExplosionName = "part-boom";
    return zone;
}

// Each row pairs one way of arming with one kind of wreck, and a single process() shows both. The
// actions heard and the zones armed exclude each other: the row that raises at once arms nothing.
TEST_F(PlatformRulesTest, TheProcessRowChoosesHowActionsArmZonesAndWhatWreckIsLeft)
{
    using Arming = PlatformProcessRule::Arming;
    using Wreck = PlatformProcessRule::Wreck;
    struct Row
    {
        Arming arming;
        Wreck wreck;
        int armedZones;
        bool raised;
    };
    const Row rows[] = {
        {Arming::AllZones, Wreck::Sprite, 2, false},
        {Arming::FirstZone, Wreck::SpriteAsItIs, 1, false},
        {Arming::RaiseAtOnce, Wreck::TurningEntity, 0, true},
    };
    // The sprite that the resource manager shares. Comparing with it shows whether a wreck uses
    // the shared one or a copy.
    hgeSprite* shared = ResourceManager::instance()->getSprite("wreck", false, true);
    for (const Row& row : rows) {
        // The Sprite row writes the wreck's hot spot into the shared sprite, so it is cleared for
        // each row; otherwise the 7 would reach the SpriteAsItIs row, which expects 0.
        shared->SetHotSpot(0.0f, 0.0f);
        PlatformProcessRule rule;
        rule.arming = row.arming;
        rule.wreck = row.wreck;
        RuledPlatform platform(&rule);
        platform.mExplosions = &mExplosions;
        platform.setPosition(100.0f, 50.0f);
        platform.addExplosionZone(zoneNamed("crater"));
        // Two zones with the same action are needed to tell AllZones, which arms both, from
        // FirstZone.
        platform.addExplosionZone(zoneNamed("crater"));
        platform.addPart(destroyedPart(platform, "crater"));
        platform.process();

        int armed = 0;
        for (const ExplosionZoneRecord& zone : platform.getExplosionZones())
            armed += zone.mArmed ? 1 : 0;
        EXPECT_EQ(armed, row.armedZones) << static_cast<int>(row.arming);
        EXPECT_EQ(platform.mHeard.size(), row.raised ? 1u : 0u);
        ASSERT_EQ(platform.getDecorations().size(), 1u);
        const PlatformDecoration& wreck = platform.getDecorations().front();
        float hotX = 0.0f;
        float hotY = 0.0f;
        if (row.wreck == Wreck::TurningEntity) {
            ASSERT_NE(wreck.mEntity, nullptr);
            EXPECT_NE(wreck.mEntity->getSprite(), shared) << "a turning wreck takes its own copy";
            EXPECT_FLOAT_EQ(wreck.mEntity->mAngle, 40.0f);
            EXPECT_FLOAT_EQ(wreck.mEntity->mX, 10.0f);
            EXPECT_FLOAT_EQ(wreck.mEntity->mY, 20.0f);
            EXPECT_NE(wreck.mEntity->findModifierByName("rotationmodifier"), nullptr);
            wreck.mEntity->getSprite()->GetHotSpot(&hotX, &hotY);
            EXPECT_FLOAT_EQ(hotX, 7.0f);
        } else {
            EXPECT_EQ(wreck.mSprite, shared);
            shared->GetHotSpot(&hotX, &hotY);
            // Sprite takes over the hot spot of the record, SpriteAsItIs leaves the one the sprite
            // had.
            EXPECT_FLOAT_EQ(hotX, row.wreck == Wreck::Sprite ? 7.0f : 0.0f);
        }
    }
}

// The square of 200 px has its centre at (100, 100). The point (150, 100) turns to (100, 150), and
// the platform's own (100, 100) is added: (200, 250).
TEST_F(PlatformRulesTest, TurnedExplosionPointsLandOnTheScreenTurnedAboutTheCentre)
{
    PlatformProcessRule rule;
    rule.turnExplosionPoints = true;
    RuledPlatform platform(&rule);
    // A list of its own, so the one explosion can be counted; its pointers are raw and are deleted
    // at the end of the test.
    ExplosionList explosions;
    platform.mExplosions = &explosions;
    platform.setPosition(100.0f, 100.0f);
    platform.mWidth = 200.0f;
    platform.mHeight = 200.0f;
    auto record = destroyedPart(platform, "");
    record->mAfterTexture.clear();
    record->mPart->mAngle = 90.0f;
    // 50 px right of the centre, turned a quarter clockwise: 50 px below it.
    record->mPart->setExplosionPoints({ExplosionPoint{150.0f, 100.0f, 0.0f}});
    platform.addPart(std::move(record));
    platform.process();
    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_NEAR(explosions.front()->mX, 200.0f, 0.01f);
    EXPECT_NEAR(explosions.front()->mY, 250.0f, 0.01f);
    for (Explosion* explosion : explosions)
        delete explosion;
}

// The ship is turned back about the hub instead of the bar being turned forward, so the zone can
// stay as it was written for angle 0. The box test comes before that and can spare a ship far
// away.
TEST_F(PlatformRulesTest, ASpinningPartsZoneMeetsTheShipTurnedBackAndOnlyNearTheSquare)
{
    PlatformProcessRule rule;
    rule.shipFrom = PlatformProcessRule::ShipFrom::Cursor;
    rule.squarePreTest = true;
    rule.spinningPart = "rotor";
    RuledPlatform platform(&rule);
    platform.mX = 100.0f;
    platform.mY = 100.0f;
    platform.mWidth = 200.0f;
    platform.mHeight = 100.0f;
    platform.mUser = mUser.get();
    // A bar written for angle 0 about its hub (200, 150) on the screen,
    // standing upright.
    auto record = std::make_unique<PlatformPartRecord>();
    record->mPart = std::make_unique<PartSprite>("body");
    record->mPart->mName = "rotor";
    record->mPart->setPosition(100.0f, 50.0f);
    record->mPart->mAngle = 90.0f;
    record->mPart->mCanDamage = false;
    // Written as 60 to 140 by 45 to 55 about the hub (100, 50). Turned upright it covers 195 to
    // 205 by 110 to 190 on the screen, which holds (200, 180) but not (230, 150).
    FlyZone bar;
    bar.mX = 60.0f;
    bar.mY = 45.0f;
    bar.mWidth = 80.0f;
    bar.mHeight = 10.0f;
    record->mFlyZones.push_back(bar);
    platform.addPart(std::move(record));
    // The ship's outline shrunk to the pointer itself.
    for (User::OutlinePoint& point : mUser->mOutline)
        point = User::OutlinePoint{0.0f, 0.0f, 0.0f};
    const hgeRect near(150.0f, 150.0f, 250.0f, 250.0f);
    const hgeRect far(900.0f, 600.0f, 1000.0f, 700.0f);
    struct Case
    {
        float x;
        float y;
        const hgeRect* box;
        bool dies;
    };
    const Case cases[] = {
        {200.0f, 180.0f, &near, true},   // on the upright bar
        {230.0f, 150.0f, &near, false},  // where the bar lay before it turned
        {200.0f, 180.0f, &far, false},   // the ship's box far from the square
    };
    for (const Case& c : cases) {
        // Reset for each case, since a ship that died in the first would otherwise count as dead
        // in the next two.
        mUser->mDeathState = User::kAlive;
        mUser->mBoundingRect = *c.box;
        Cursor::instance()->mX = c.x;
        Cursor::instance()->mY = c.y;
        platform.process();
        EXPECT_EQ(mUser->mDeathState != User::kAlive, c.dies) << c.x << ", " << c.y;
    }
    mUser->mDeathState = User::kAlive;
}

// The platform stands 500 px above the screen. That is too far for the base margin but within 550,
// so only the second update moves the part: 100 px/s for 0.1 s is 10 px.
TEST_F(PlatformRulesTest, TheFarAboveMarginDecidesWhenPartsStartToRun)
{
    RuledPlatform platform(nullptr);
    platform.mHeight = 66.0f;
    auto record = destroyedPart(platform, "");
    // Raised above zero so that process() does not remove the part as destroyed before it can
    // move.
    record->mPart->mHealth = 10.0f;
    record->mPart->addModifier(new MoveModifier(record->mPart.get(), 100.0f, 0.0f, 1000.0f));
    // Kept before the record is moved into the platform, which owns the part from then on.
    AbstractPart* part = record->mPart.get();
    platform.addPart(std::move(record));
    platform.setPosition(0.0f, -500.0f);
    platform.process();
    platform.updateFarAbove(0.1f, AbstractPlatform::kFarAboveMargin);
    EXPECT_FLOAT_EQ(part->mX, 10.0f) << "beyond the base margin the parts rest";
    platform.updateFarAbove(0.1f, 550.0f);
    EXPECT_FLOAT_EQ(part->mX, 20.0f);
}

// A child gets the level's explosions, shots and user, while its bonuses and enemies stay null.
// The second file makes a platform of another class, which must end with both names and the path
// in the message.
TEST_F(PlatformRulesTest, AChildIsWiredToTheLevelWithoutBonusesAndMustBeOfItsClass)
{
    writePlatform("child.xml", R"(<platform type="platform" sprite="deck"/>)");
    LevelWorld::instance()->mUser = mUser.get();
    std::unique_ptr<Platform> child = PlatformSteps::buildChildAs<Platform>("child.xml", 30.0f, 40.0f, 13.0f, "Platform");
    EXPECT_FLOAT_EQ(child->mX, 30.0f);
    EXPECT_FLOAT_EQ(child->mY, 40.0f);
    EXPECT_FLOAT_EQ(child->mSpeed, 13.0f);
    EXPECT_EQ(child->mExplosions, &mExplosions);
    EXPECT_EQ(child->mShots, &mEnemyShots);
    EXPECT_EQ(child->mUser, mUser.get());
    EXPECT_EQ(child->mBonuses, nullptr);
    EXPECT_EQ(child->mEnemies, nullptr);

    writePlatform("other.xml", R"(<platform type="platform-rotate" sprite="deck"/>)");
    const std::string message = fatalMessage([] {
        PlatformSteps::buildChildAs<Platform>("other.xml", 0.0f, 0.0f, 0.0f, "Platform");
    });
    EXPECT_NE(message.find("data\\config\\platforms\\other.xml makes \"platform-rotate\", not a Platform"),
              std::string::npos)
        << message;
}

// Two steps with one theme, what happens when a modifier ends: blink must start the next fade,
// while followAndDrop must let the entity go.
TEST_F(PlatformRulesTest, BlinkFadesOutAndInForEverAndEffectsLeaveOnceTheirShowEnds)
{
    hgeSprite* dot = ResourceManager::instance()->getSprite("shot", true, true);
    Entity lamp;
    lamp.setSprite(dot);
    lamp.addModifier(PlatformSteps::blink(dot, 255.0f, false));
    std::vector<int> alphas;
    for (int frame = 0; frame < 12; ++frame) {
        lamp.process();
        // Read after process() and before update(), so the first value is the untouched 255. A
        // step of 0.25 s takes 63.75, and the cast cuts off the fraction: 191, 127, 63.
        alphas.push_back(static_cast<int>(GETA(dot->GetColor(0))));
        lamp.update(0.25f);
    }
    // Out over 1 s, in over 1 s, again and again (a fade that ends hands
    // over to the next, which starts from its own end, in the following pass).
    EXPECT_EQ(alphas, (std::vector<int>{255, 191, 127, 63, 63, 63, 127, 191, 191, 191, 127, 63}));

    EntityRenderable effects;
    auto* spark = new Entity();
    // 50 px at 100 px/s last 0.5 s, two steps of 0.25 s. The spark therefore survives the first
    // call below and is gone after the third.
    spark->addModifier(new MoveModifier(spark, 100.0f, 0.0f, 50.0f));
    // Never given a modifier, so it has nothing left to show and goes in the first call.
    auto* dust = new Entity();
    effects.addEntity(spark);
    effects.addEntity(dust);
    effects.processEntities();
    PlatformSteps::followAndDrop(effects, 300.0f, 200.0f, 0.25f);
    ASSERT_EQ(effects.entityCount(), 1u) << "an entity without a modifier is dropped";
    // The offset is the position handed in, not a sum over the calls, so effects stay with a
    // platform that moves.
    EXPECT_FLOAT_EQ(spark->mOffsetX, 300.0f);
    EXPECT_FLOAT_EQ(spark->mOffsetY, 200.0f);
    effects.processEntities();
    PlatformSteps::followAndDrop(effects, 310.0f, 200.0f, 0.25f);
    effects.processEntities();
    PlatformSteps::followAndDrop(effects, 320.0f, 200.0f, 0.25f);
    EXPECT_EQ(effects.entityCount(), 0u) << "the move ended: the spark is gone";
}

}  // namespace
