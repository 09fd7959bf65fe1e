// The Catamaran, the Cabin it throws off, and GeoRed, from the demo files.

#include "last_enemy_support.h"

#include "enemy/cabin.h"
#include "enemy/catamaran.h"
#include "enemy/geored.h"
#include "entity/entity.h"
#include "modifier/movemodifier.h"
#include "modifier/movemodifierease.h"
#include "modifier/quintoutmodifier.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Remembers when each event reached it.
class RecordingCatamaran : public Catamaran
{
public:
    void onAction(const std::string& name) override
    {
        // Recorded before the base class reacts, so the entry stands ahead of any further events
        // that reaction raises.
        mEvents.emplace_back(mClock, name);
        Catamaran::onAction(name);
    }
    void update(float dt) override
    {
        // The clock moves first, so an event raised inside the base update carries the time at the
        // end of that frame.
        mClock += dt;
        Catamaran::update(dt);
    }

    float mClock = 0.0f;
    std::vector<std::pair<float, std::string>> mEvents;
};

class CatamaranTest : public LastEnemyTest
{
protected:
    // With goAway at 1.0 it has begun to leave by 1.1 s; under the default the salvo test watches
    // it for 3.2 s.
    std::shared_ptr<RecordingCatamaran> glideIn(float goAway = -1.0f)
    {
        EnemyDescription description = wave("catamaran", 1, 160);
        description.mBehaviour = "ease";
        description.mDelayBeforeGoAway = goAway;
        return spawn<RecordingCatamaran>(description);
    }

    // Every part but the pods' wrecks and the cabin gone from the hull but
    // the wreck: both pods destroyed.
    void losePods(Catamaran& catamaran)
    {
        // Both pods must still be on the hull, since part() returns null for a lost one and the
        // result is used unchecked. The two frames let the loss and what follows from it take
        // effect.
        for (Catamaran::Role pod : {Catamaran::RocketLeft, Catamaran::RocketRight})
            catamaran.part(pod)->mHealth = -1.0f;
        runFrame();
        runFrame();
    }
};

TEST_F(CatamaranTest, FiresFourShotSalvosRightFirstThenLeftAndRearms)
{
    auto catamaran = glideIn();
    // Long enough for the left salvo to end at 2.5 + 3 * 0.15 = 2.95 s, and short enough that the
    // right one, over at 1.45 s and rearmed for at least 2 s, can't fire again before 3.45 s. That
    // is why exactly four shots are expected.
    runSeconds(3.2f);
    std::vector<float> right;
    std::vector<float> left;
    for (const auto& [at, name] : catamaran->mEvents) {
        // rfind with position 0 tests for a prefix; the shot's number follows it.
        if (name.rfind("shot-catamaran-rocket-right-", 0) == 0)
            right.push_back(at);
        if (name.rfind("shot-catamaran-rocket-left-", 0) == 0)
            left.push_back(at);
    }
    ASSERT_EQ(right.size(), 4u);
    ASSERT_EQ(left.size(), 4u);
    EXPECT_NEAR(right[0], 1.0f, 0.02f);
    EXPECT_NEAR(left[0], 2.5f, 0.02f);
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_NEAR(right[i] - right[i - 1], 0.15f, 0.01f) << i;
        EXPECT_NEAR(left[i] - left[i - 1], 0.15f, 0.01f) << i;
    }
    // The next right salvo is armed 2 to 4 s after the fourth shot.
    const float again = timer(*catamaran, "shot-catamaran-rocket-right-1");
    // About 1.75 s have gone by since the fourth right shot, so the value compared here is the
    // timer's full length, not the time left on it.
    EXPECT_GE(again, 2.0f);
    EXPECT_LE(again, 4.0f);
}

TEST_F(CatamaranTest, TheDeckSpendsShotsUnharmedAndOverlappingPartsBothTakeTheHit)
{
    auto catamaran = glideIn();
    runSeconds(0.1f);
    AbstractPart& deck = *catamaran->part(Catamaran::Body);
    const float deckHealth = deck.mHealth;
    // A deck point away from every other part.
    auto onDeck = shotAt(catamaran->originX() + 90.0f, catamaran->originY() + 10.0f, 3.0f);
    catamaran->hitBy(onDeck.get());
    // The shot is used up although the deck loses no health.
    EXPECT_FALSE(onDeck->mActive);
    EXPECT_FLOAT_EQ(deck.mHealth, deckHealth);

    // The top gun lies on the lower gun's edge: one shot there hits both.
    AbstractPart& gun = *catamaran->part(Catamaran::Gun);
    AbstractPart& lower = *catamaran->part(Catamaran::GunDown);
    const float gunHealth = gun.mHealth;
    const float lowerHealth = lower.mHealth;
    // Two damage at this point must come off both guns in full; it isn't shared out, and the first
    // part hit doesn't shield the second.
    auto both = shotAt(catamaran->originX() + 85.0f, catamaran->originY() + 92.0f, 2.0f);
    catamaran->hitBy(both.get());
    EXPECT_FLOAT_EQ(gun.mHealth, gunHealth - 2.0f);
    EXPECT_FLOAT_EQ(lower.mHealth, lowerHealth - 2.0f);
}

TEST_F(CatamaranTest, ALostPodShowsItsWreckAndPushesTheHullAwayFromIt)
{
    // Heading 0 points right and 180 left, so losing the left pod drives the hull right and the
    // other way round. Each round uses a new Catamaran with its other pod intact.
    for (const auto& [pod, wreck, heading] :
         {std::tuple{Catamaran::RocketLeft, Catamaran::RocketLeftDamaged, 0.0f},
          std::tuple{Catamaran::RocketRight, Catamaran::RocketRightDamaged, 180.0f}}) {
        auto catamaran = glideIn();
        runFrame();
        catamaran->part(pod)->mHealth = -1.0f;
        runFrame();
        runFrame();
        EXPECT_EQ(catamaran->part(pod), nullptr);
        EXPECT_TRUE(catamaran->part(wreck)->mVisible);
        // One lost pod is not enough to show the hull's wreck; that takes both.
        EXPECT_FALSE(catamaran->part(Catamaran::BodyDamaged)->mVisible);
        bool recoil = false;
        for (Modifier* modifier : catamaran->allModifiers()) {
            // The recoil is told from other ease moves by having no id, then by its heading.
            // Several modifiers may be running, so one match is enough.
            if (auto* ease = dynamic_cast<MoveModifierEase*>(modifier); ease && ease->getId().empty())
                recoil = recoil || std::fabs(ease->getHeading() - heading) < 0.01f;
        }
        EXPECT_TRUE(recoil) << heading;
        EXPECT_EQ(catamaran->effects().size(), heading == 0.0f ? 2u : 3u);
    }
}

TEST_F(CatamaranTest, HitsOnTheWreckWearDownTheHiddenTriggerUntilTheCabinJumps)
{
    // The cabin's direction depends on the hull's height: at 300 it leaves to the left and a
    // little up (190 degrees), at 600 to the right and a little up (350).
    for (const auto& [y, heading] : {std::pair{300.0f, 190.0f}, std::pair{600.0f, 350.0f}}) {
        auto catamaran = glideIn();
        runFrame();
        losePods(*catamaran);
        AbstractPart* wreck = catamaran->part(Catamaran::BodyDamaged);
        ASSERT_TRUE(wreck->mVisible);
        EXPECT_FALSE(catamaran->part(Catamaran::Body)->mVisible);
        // The glide has to go first, or it would carry the hull away from the height just set.
        catamaran->removeAllModifiers();
        catamaran->setPosition(512.0f, y);
        runFrame();
        AbstractPart* trigger = catamaran->part(Catamaran::JumpCabin);
        ASSERT_FALSE(trigger->mVisible);
        // Two hits of half this plus 0.5 add up to one more than the strength. A trigger of 10
        // would go to 4.5 and then to -1, so the first hit alone must not set the cabin loose.
        const float strength = trigger->mHealth;
        // A wreck point off the guns and the cabin.
        auto hit = shotAt(catamaran->originX() + 30.0f, catamaran->originY() + 20.0f, strength / 2.0f + 0.5f);
        catamaran->hitBy(hit.get());
        auto again = shotAt(catamaran->originX() + 30.0f, catamaran->originY() + 20.0f, strength / 2.0f + 0.5f);
        catamaran->hitBy(again.get());
        runFrame();
        runFrame();
        // The trigger died hidden: the cabin jumped, its part on the hull went.
        EXPECT_EQ(catamaran->part(Catamaran::JumpCabin), nullptr) << y;
        EXPECT_EQ(catamaran->part(Catamaran::CabinPart), nullptr) << y;
        // The cabin that jumps is an enemy of its own in the scene, separate from the part that
        // showed it on the hull.
        std::shared_ptr<Cabin> cabin;
        for (const auto& enemy : mScene->mEnemies) {
            if (auto found = std::dynamic_pointer_cast<Cabin>(enemy))
                cabin = found;
        }
        ASSERT_NE(cabin, nullptr) << y;
        EXPECT_FALSE(cabin->mSolid);
        EXPECT_FALSE(cabin->mBonus);
        const auto* drift = dynamic_cast<const MoveModifier*>(cabin->findModifierById("end-move"));
        ASSERT_NE(drift, nullptr);
        EXPECT_NEAR(drift->getHeading(), heading, 0.01f) << y;
        // Half a second later the hull blows up and the Catamaran is gone.
        runSeconds(0.6f);
        EXPECT_TRUE(std::find(mScene->mEnemies.begin(), mScene->mEnemies.end(), catamaran) == mScene->mEnemies.end());
        // The search above keeps the last cabin it meets, so the first round's must not be left
        // for the second.
        mScene->mEnemies.clear();
    }
}

TEST_F(CatamaranTest, WithoutPathOrPointsItWarnsOnceAndEntersFromTwoHundredAbove)
{
    auto catamaran = spawn<RecordingCatamaran>(wave("catamaran", 1, 160));
    // The lines are counted instead of searched once, so that a repeated warning would fail too.
    int warnings = 0;
    for (const std::string& line : logLines())
        warnings += line.find("WARNING: point list is empty for catamaran.") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1);
    // From half its height above the screen up to its point, then it hovers.
    runSeconds(1.0f);
    EXPECT_NEAR(catamaran->mY, -200.0f, 2.0f);
    EXPECT_NE(catamaran->findBehaviour("ellipse"), nullptr);
}

TEST_F(CatamaranTest, GoesAwayDownwardAtItsTime)
{
    auto catamaran = glideIn(1.0f);
    // The extra 0.1 s is 25 frames, time for the departure to replace the behaviours with a plain
    // move.
    runSeconds(1.1f);
    EXPECT_FALSE(catamaran->hasBehaviours());
    const std::vector<Modifier*> modifiers = catamaran->allModifiers();
    // An ease move also passes the cast to MoveModifier, so it is ruled out explicitly; heading 90
    // is straight down.
    const bool down = std::any_of(modifiers.begin(), modifiers.end(), [](Modifier* modifier) {
        auto* move = dynamic_cast<MoveModifier*>(modifier);
        return move && !dynamic_cast<MoveModifierEase*>(move) && move->getHeading() == 90.0f;
    });
    EXPECT_TRUE(down);
    EXPECT_FLOAT_EQ(catamaran->mSpeed, 100.0f);
}

// ----------------------------------------------------------------- GeoRed

class GeoRedTest : public LastEnemyTest
{
};

// The body may not fire while either wing remains. Its own destruction then releases a cabin,
// which unlike the Catamaran's is solid.
TEST_F(GeoRedTest, ItsBodyWakesOnlyWhenBothWingsAreGoneAndItsCabinEscapes)
{
    const int lingering = LevelWorld::instance()->mLingeringEnemies;
    auto geo = spawn<GeoRed>(wave("geored", 1, 160));
    EXPECT_EQ(LevelWorld::instance()->mLingeringEnemies, lingering + 1);
    AbstractPart* body = geo->findPart("geo-red");
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->mMayFire);
    geo->findPart("geo-red-wing-left")->mHealth = -1.0f;
    runFrame();
    runFrame();
    EXPECT_TRUE(geo->leftWingLost());
    // With the left wing gone and the right one still there, the body must stay silent.
    EXPECT_FALSE(body->mMayFire);
    geo->findPart("geo-red-wing-right")->mHealth = -1.0f;
    runFrame();
    runFrame();
    EXPECT_TRUE(body->mMayFire);

    body->mHealth = -1.0f;
    runFrame();
    runFrame();
    std::shared_ptr<Cabin> cabin;
    for (const auto& enemy : mScene->mEnemies) {
        if (auto found = std::dynamic_pointer_cast<Cabin>(enemy))
            cabin = found;
    }
    ASSERT_NE(cabin, nullptr);
    EXPECT_TRUE(cabin->mSolid);
    EXPECT_FALSE(cabin->mBonus);
    EXPECT_FLOAT_EQ(cabin->mHealth, 150.0f);
    EXPECT_EQ(cabin->mExplosionName, "small-explosion2");
    ASSERT_NE(cabin->trail(), nullptr);
    const float y = cabin->mY;
    runSeconds(0.1f);
    // 60 px in 0.1 s is 600 px/s, downwards.
    EXPECT_NEAR(cabin->mY - y, 60.0f, 3.0f);
    mScene->mEnemies.clear();
    // Clearing the scene's list leaves this as the last reference, so the reset destroys GeoRed
    // and lowers the count. The cabin is still held here, so it must not be counted as lingering.
    geo.reset();
    EXPECT_EQ(LevelWorld::instance()->mLingeringEnemies, lingering);
}

// Its glide ends once it has covered the distance drawn for it, 150 to 300
// px; the margin of 20 only slows it down on the way.
TEST_F(GeoRedTest, GlidesNoFurtherThanTheDrawnDistance)
{
    // Starts above any distance that can be drawn, so the first seed replaces it.
    float shortest = 1000.0f;
    float longest = 0.0f;
    for (int seed = 1; seed <= 40; ++seed) {
        // Fixed seeds make the 40 draws the same on every run.
        mHge->Random_Seed(seed);
        // It is set up by init() directly and not put into the scene, so nothing but the loop
        // below advances its glide.
        GeoRed geo;
        geo.init(wave("geored", 1, 160));
        QuintOutModifier* glide = nullptr;
        for (Modifier* modifier : geo.allModifiers()) {
            if (auto* found = dynamic_cast<QuintOutModifier*>(modifier))
                glide = found;
        }
        ASSERT_NE(glide, nullptr);
        // The glide alone, without the wobble that runs beside it.
        int steps = 0;
        // The step limit, 400 s of game time, turns a glide that doesn't end into a failed check
        // instead of a hang.
        while (!glide->isFinished() && ++steps < 100000)
            glide->update(0.004f);
        ASSERT_LT(steps, 100000) << "seed " << seed;
        shortest = std::min(shortest, glide->getTravelled());
        longest = std::max(longest, glide->getTravelled());
        const float speedLeft = glide->getCurrentSpeed() / 160.0f;
        // The speed left is a share of the starting 160: after 150 px it is 20 / 170, about 0.118,
        // and after 300 px 20 / 320, or 0.0625. The glide therefore ends while still moving, by
        // distance and not by standstill.
        EXPECT_NEAR(speedLeft, 20.0f / (glide->getTravelled() + 20.0f), 0.01f) << "seed " << seed;
    }
    EXPECT_GE(shortest, 150.0f);
    // Over the 40 seeds the draws must come within 15 px of both ends of the range. The upper
    // limit of 301 allows for the last step going slightly past the drawn distance.
    EXPECT_LT(shortest, 165.0f);
    EXPECT_LE(longest, 301.0f);
    EXPECT_GT(longest, 285.0f);
}

}  // namespace
