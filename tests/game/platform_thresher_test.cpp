// The threshers: their stone streams, the rotor breaking into wings, their
// zones and the shields against the rotor.
#include "platform_support.h"

#include "cursor.h"
#include "enemy/part/abstractpart.h"
#include "enemy/stone.h"
#include "entity/entity.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "helper/property.h"
#include "modifier/movemodifier.h"
#include "platform/thresher.h"
#include "platform/thresherright.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Deck 100 x 80 at (100, 100): the cabin with the rotor's zone "body" at
// 250..410 x 124..284 on the screen, and an engine whose zone "hot" is at
// 100..160 x 300..340.
const char* const kThresherParts = R"(
  <touchable>
    <poly id="helicopter-body" head="true" health="40" x="60,200,200,60" y="20,20,100,100">
      <before texture="body" x="130" y="60"/>
      <action name="body-explode"/>
      <fly><zone id="body" x="150" y="24" width="160" height="160"/></fly>
    </poly>
    <poly id="engine" health="30" x="0,20,20,0" y="0,0,20,20">
      <before texture="gun" x="0" y="200"/>
      <fly><zone id="hot" x="0" y="200" width="60" height="40"/></fly>
    </poly>
  </touchable>)";

// Adds the threshers' own art to the common game folder and steps a single installation by hand.
// Stones and explosions pile up in the fixture's lists without being stepped themselves, and the
// tests below count on that when they compare sizes and positions.
class ThresherTest : public PlatformTest
{
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        folder().writePng("data\\art\\rotor.png", 196, 196);
        folder().writePng("data\\art\\wing.png", 96, 48);
        folder().writePng("data\\art\\light.png", 128 * 4, 28);
        folder().writePng("data\\art\\stone16.png", 16, 16);
        folder().writePng("data\\art\\stone14.png", 14, 14);
        // Replaces the whole list written by the base SetUp, so its three explosions are repeated
        // here beside the two that zones and wings need.
        folder().writeText("data\\config\\explosion-list.xml", R"(<root>
  <explosion name="enemy-damaged-explosion"><smallfragments size="2" speedMin="50" speedMax="60"/></explosion>
  <explosion name="part-boom"><smallfragments size="3" speedMin="50" speedMax="60"/></explosion>
  <explosion name="user-destroy"><smallfragments size="2" speedMin="50" speedMax="60"/></explosion>
  <explosion name="zone-boom"><smallfragments size="2" speedMin="50" speedMax="60"/></explosion>
  <explosion name="helicopter-wing-damaged-explosion"><smallfragments size="2" speedMin="50" speedMax="60"/></explosion>
</root>)");
        std::string particles;
        // All nine effects share one particle file, and their sprite "shot" comes from the art the
        // base SetUp has already loaded.
        for (const char* name : {"thresher-left", "thresher-right", "thresher-engine", "thresher-fire",
                                 "thresher-right-left", "thresher-right-right", "thresher-right-engine",
                                 "thresher-right-fire", "thresher-debris"}) {
            particles += std::string("    <particle name=\"") + name +
                         R"(" file="data\particles\trail.psi" sprite="shot"/>)" + "\n";
        }
        folder().writeText(kThresherArt, R"(<?xml version="1.0"?>
<root>
  <sprites>
    <sprite name="helicopter-4wing" file="data\art\rotor.png"/>
    <sprite name="thresher-wing-damaged" file="data\art\wing.png"/>
    <sprite name="stone14" file="data\art\stone14.png"/>
  </sprites>
  <animations>
    <animation name="thresher-light" file="data\art\light.png" frames="4" width="128" height="28" fps="8"/>
    <animation name="stone16" file="data\art\stone16.png" frames="1" width="16" height="16" fps="1"/>
  </animations>
  <particles>
)" + particles + R"(  </particles>
</root>
)");
        // This load adds to the first one: the parts still take "deck", "body" and "gun" from the
        // earlier file.
        ResourceManager::instance()->load(kThresherArt);
        Property::setInt("invisible-mode", 0);
    }

    // The mouse position sits in a shared instance and decides fly zone hits, so a place left over
    // from one test could kill the ship in the next.
    void TearDown() override
    {
        mEnemies.clear();
        Cursor::instance()->mX = 0.0f;
        Cursor::instance()->mY = 0.0f;
        PlatformTest::TearDown();
    }

    // Writes the common parts plus the extra XML to a file named after the type and builds it at
    // (100, 100), standing still. The cast proves that both types yield a Thresher. ASSERT macros
    // can't be used in a function that returns a value, so each caller asserts on the pointer
    // itself.
    Thresher* buildThresher(const char* type, const std::string& extra = "")
    {
        writePlatform(std::string(type) + ".xml", std::string("<platform type=\"") + type +
                                                      "\" sprite=\"deck\">" + kThresherParts + extra +
                                                      "</platform>");
        auto* thresher = dynamic_cast<Thresher*>(build(std::string(type) + ".xml"));
        EXPECT_NE(thresher, nullptr);
        return thresher;
    }

    // Logic first, then time. The landing test depends on this order, since a wing lands in
    // process and explodes in the update after it.
    static void frame(AbstractPlatform& platform, float dt)
    {
        platform.process();
        platform.update(dt);
    }

    static float headingOf(const Stone& stone)
    {
        for (Modifier* modifier : stone.allModifiers()) {
            if (auto* move = dynamic_cast<MoveModifier*>(modifier))
                return move->getHeading();
        }
        // This value fails each range used below instead of passing by luck: folded against the
        // starts -5, 170 and 340 it gives 85, -90 and 100, and the widest span is 40.
        return -1000.0f;
    }

    static constexpr const char* kThresherArt = "data\\config\\thresher-art.xml";
    static constexpr float kDt = 0.004f;
};

// Runs each type for 3.2 s, sorts the stones by the point they start from and checks the gaps
// between throws for each stream separately.
TEST_F(ThresherTest, EachStreamThrowsFromItsPointAtItsPaceWithinItsAngles)
{
    struct Stream
    {
        float dx, dy;
        float fromAngle, toAngle;
        float interval;
    };
    struct Case
    {
        const char* type;
        float difficulty;
        std::vector<Stream> streams;
    };
    // Only the first stream of "thresher-right" depends on the difficulty: it waits 1.5 s at 3 and
    // 0.5 s at -2. The other streams keep 0.2 s, and the plain thresher runs twice to show that
    // difficulty leaves it alone.
    const Case cases[] = {
        {"thresher", 1.0f, {{172.0f, 206.0f, -5.0f, 35.0f, 0.2f}}},
        {"thresher", 3.0f, {{172.0f, 206.0f, -5.0f, 35.0f, 0.2f}}},
        {"thresher-right", 3.0f, {{190.0f, 207.0f, 170.0f, 200.0f, 1.5f}, {228.0f, 200.0f, 340.0f, 360.0f, 0.2f}}},
        {"thresher-right", -2.0f, {{190.0f, 207.0f, 170.0f, 200.0f, 0.5f}, {228.0f, 200.0f, 340.0f, 360.0f, 0.2f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " at difficulty " + std::to_string(c.difficulty));
        Game::instance()->mDifficulty = c.difficulty;
        // Threshers from earlier cases stay in the platform list but are not stepped again, so
        // after this clear every stone comes from the new one.
        mEnemies.clear();
        Thresher* thresher = buildThresher(c.type);
        ASSERT_NE(thresher, nullptr);
        std::vector<std::vector<float>> times(c.streams.size());
        std::size_t seen = 0;
        // The slowest stream throws at about 0.1, 1.6 and 3.1 s, so 3.2 s gives it two gaps to
        // measure.
        for (int i = 1; i <= 800; ++i) {  // 3.2 s
            frame(*thresher, kDt);
            // Only stones added in this frame are looked at. Nothing leaves mEnemies during the
            // run, so the old size marks where the new ones begin.
            for (auto it = std::next(mEnemies.begin(), static_cast<long>(seen)); it != mEnemies.end(); ++it) {
                auto stone = std::dynamic_pointer_cast<Stone>(*it);
                ASSERT_NE(stone, nullptr);
                EXPECT_FLOAT_EQ(stone->mHealth, 10.0f);
                bool matched = false;
                for (std::size_t s = 0; s < c.streams.size(); ++s) {
                    const Stream& stream = c.streams[s];
                    // Exact comparison works because the stones are never stepped here and the
                    // installation doesn't move, so each stone still stands at its starting point.
                    if (stone->mX != 100.0f + stream.dx || stone->mY != 100.0f + stream.dy)
                        continue;
                    matched = true;
                    times[s].push_back(static_cast<float>(i) * kDt);
                    // Within the range, whichever way the angle was folded.
                    const float past = std::remainder(headingOf(*stone) - stream.fromAngle, 360.0f);
                    // A range may cross zero: a heading of 358 against the start -5 differs by
                    // 363, which folds to 3 and lies within the span of 40. A plain comparison
                    // with -5 and 35 would reject it.
                    const float span = stream.toAngle - stream.fromAngle;
                    EXPECT_GE(past, -0.01f);
                    EXPECT_LE(past, span + 0.01f);
                }
                // A stone that fits no stream was thrown from a point the case doesn't list.
                EXPECT_TRUE(matched) << stone->mX << ", " << stone->mY;
            }
            seen = mEnemies.size();
        }
        for (std::size_t s = 0; s < c.streams.size(); ++s) {
            SCOPED_TRACE(s);
            // Two throws are the least that give one gap; without them the loop below would pass
            // having checked nothing.
            ASSERT_GE(times[s].size(), 2u);
            // The first 0.1 s after "init", the next after the interval (a
            // frame or two late: a new timer starts in the next frame).
            EXPECT_GE(times[s][0], 0.1f - 0.001f);
            EXPECT_LE(times[s][0], 0.1f + 3 * kDt);
            for (std::size_t k = 1; k < times[s].size(); ++k) {
                EXPECT_GE(times[s][k] - times[s][k - 1], c.streams[s].interval - 0.001f);
                EXPECT_LE(times[s][k] - times[s][k - 1], c.streams[s].interval + 3 * kDt);
            }
        }
    }
}

// Follows the wings from the break through flight, landing and explosion until the list is empty,
// and checks that the break also ends the stones, the debris and the rotor's zone.
TEST_F(ThresherTest, BreakingTheRotorMakesFourWingsThatLandExplodeAndGoAfterTheirSmoke)
{
    Thresher* thresher = buildThresher("thresher");
    ASSERT_NE(thresher, nullptr);
    // 0.4 s is enough for debris to be in the air, so the check for none at the end means
    // something.
    for (int i = 0; i < 100; ++i)
        frame(*thresher, kDt);
    ASSERT_NE(thresher->getRotor(), nullptr);
    EXPECT_GT(thresher->getDebris().size(), 0u);
    // Read now because the rotor is gone after the break, and the wings take their directions from
    // it, 90 degrees apart.
    const float rotorAngle = thresher->getRotor()->mAngle;

    thresher->onAction("body-explode");
    // A second breaking event (another part or zone carrying it) finds
    // nothing left to break.
    thresher->onAction("body-explode");
    EXPECT_EQ(thresher->getRotor(), nullptr);
    const auto& wings = thresher->getWings();
    ASSERT_EQ(wings.size(), 4u);
    // The hub lies at (239, 103) from the installation's corner.
    const float hubX = 100.0f + 239.0f;
    const float hubY = 100.0f + 103.0f;
    struct Flight
    {
        float startX, startY, heading;
        float landX = 0.0f, landY = 0.0f;
        bool landed = false;
    };
    std::vector<Flight> flights;
    for (int i = 0; i < 4; ++i) {
        const Entity& wing = *wings[static_cast<std::size_t>(i)];
        EXPECT_NEAR(std::remainder(wing.mAngle - rotorAngle - 90.0f * static_cast<float>(i), 360.0f), 0.0f, 0.01f);
        // 86 px out, one above the line through the hub along its heading.
        EXPECT_NEAR(std::hypot(wing.mX - hubX, wing.mY - hubY), std::hypot(86.0f, 1.0f), 0.01f);
        flights.push_back({wing.mX, wing.mY, wing.mAngle});
    }
    // HGE gives a stopped particle system the age -2, so this tells a stopped effect from one that
    // has only run out of particles.
    EXPECT_EQ(thresher->getSmoke(0)->getParticleSystem()->GetAge(), -2.0f);
    EXPECT_EQ(thresher->getFire()->getParticleSystem()->GetAge(), -2.0f);
    // The zone has to go with the rotor, or the empty air would still kill the ship.
    for (const auto& record : thresher->getParts())
        for (const FlyZone& zone : record->mFlyZones)
            EXPECT_NE(zone.mId, "body");

    const std::size_t stones = mEnemies.size();
    // Plain pointers into the wings' owners: valid only while the thresher keeps the wing.
    std::vector<Entity*> watched;
    for (const auto& wing : wings)
        watched.push_back(wing.get());
    // The longest flight is 200 px at 400 px/s, which takes 0.5 s, so 0.6 s covers every wing.
    for (int i = 1; i <= 150; ++i) {  // 0.6 s: every wing has landed
        const std::size_t explosions = mExplosions.size();
        std::size_t landedNow = 0;
        // The wing lands in the logic step and goes up in the update that
        // follows it.
        frame(*thresher, kDt);
        for (std::size_t w = 0; w < 4; ++w) {
            Flight& flight = flights[w];
            // A wing that has landed is skipped before its pointer is used again. Turning
            // invisible is the sign of landing.
            if (flight.landed || watched[w]->mVisible)
                continue;
            flight.landed = true;
            flight.landX = watched[w]->mX;
            flight.landY = watched[w]->mY;
            // Measured between start and landing point, this also gives the expected time: 80 px
            // take 0.2 s and 200 px take 0.5 s.
            const float distance = std::hypot(flight.landX - flight.startX, flight.landY - flight.startY);
            EXPECT_GE(distance, 80.0f - 1.0f);
            EXPECT_LE(distance, 200.0f + 2.0f);
            // At 400 px/s.
            EXPECT_NEAR(static_cast<float>(i) * kDt, distance / 400.0f, 3 * kDt);
            const float radians = flight.heading * 3.14159265f / 180.0f;
            EXPECT_NEAR((flight.landX - flight.startX) / distance, std::cos(radians), 0.01f);
            EXPECT_NEAR((flight.landY - flight.startY) / distance, std::sin(radians), 0.01f);
            EXPECT_EQ(watched[w]->getSprite(), nullptr);
            ++landedNow;
        }
        // A landed wing goes up where it came down, and leaves no picture.
        EXPECT_EQ(mExplosions.size(), explosions + landedNow);
        // Explosions are only added during this loop, so the ones past the old size belong to this
        // frame. Each must sit exactly on the landing point of some wing.
        for (auto it = std::next(mExplosions.begin(), static_cast<long>(explosions)); it != mExplosions.end(); ++it) {
            bool atALanding = false;
            for (const Flight& flight : flights)
                atALanding |= flight.landed && (*it)->mX == flight.landX && (*it)->mY == flight.landY;
            EXPECT_TRUE(atALanding) << (*it)->mX << ", " << (*it)->mY;
        }
    }
    for (const Flight& flight : flights)
        EXPECT_TRUE(flight.landed);
    EXPECT_GE(mExplosions.size(), 4u);
    EXPECT_TRUE(thresher->getDecorations().empty());
    EXPECT_FALSE(thresher->getWings().empty()) << "their smoke is still dying out";

    // Up to 3 s more for the smoke; the loop ends as soon as the last wing is removed.
    for (int i = 0; i < 750 && !thresher->getWings().empty(); ++i)
        frame(*thresher, kDt);
    EXPECT_TRUE(thresher->getWings().empty());
    // Nothing more is thrown, and the last debris has faded.
    EXPECT_EQ(mEnemies.size(), stones);
    EXPECT_EQ(thresher->getDebris().size(), 0u);
}

// The two zones are timed 0.2 s and 0.5 s after the start, so looking at 0.3 s and 0.6 s shows the
// effect of each alone.
TEST_F(ThresherTest, ZonesGoOffAfterTheirDelaysWhileHeadsLiveLeavingNoPictureAndNoOwnAction)
{
    // The first zone's own action would break the rotor; the second breaks
    // it by its zone action.
    Thresher* thresher = buildThresher("thresher", R"(
  <explosionable>
    <zone action="body-explode">
      <explosion name="zone-boom" x="10" y="20" delay="0.2"/>
      <texture name="wreck" x="0" y="0"/>
    </zone>
    <zone>
      <explosion name="zone-boom" x="30" y="40" delay="0.5"/>
      <texture name="wreck" x="0" y="0"/>
      <action name="body-explode"/>
    </zone>
  </explosionable>)");
    ASSERT_NE(thresher, nullptr);
    for (int i = 0; i < 75; ++i)  // 0.3 s
        frame(*thresher, kDt);
    // The head is still alive, so the zone went off by its own clock and not because the
    // installation was destroyed.
    ASSERT_NE(thresher->findPart("helicopter-body"), nullptr);
    ASSERT_EQ(thresher->getExplosionZones().size(), 1u);
    ASSERT_FALSE(mExplosions.empty());
    // The zone's (10, 20) is counted from the installation's corner at (100, 100).
    EXPECT_FLOAT_EQ(mExplosions.front()->mX, 110.0f);
    EXPECT_FLOAT_EQ(mExplosions.front()->mY, 120.0f);
    // The first zone has gone off and the rotor still turns: the action in the zone's own
    // attribute was not carried out.
    EXPECT_NE(thresher->getRotor(), nullptr);
    EXPECT_TRUE(thresher->getDecorations().empty());
    for (int i = 0; i < 75; ++i)  // 0.6 s
        frame(*thresher, kDt);
    EXPECT_TRUE(thresher->getExplosionZones().empty());
    // The second zone's nested action element was carried out. Both zones name a "wreck" texture,
    // yet no decoration appears.
    EXPECT_EQ(thresher->getRotor(), nullptr);
    EXPECT_EQ(thresher->getWings().size(), 4u);
    EXPECT_TRUE(thresher->getDecorations().empty());
}

// In each case one process call decides between three outcomes: the ship dies, it passes unharmed,
// or with the gold shield over the rotor it passes and the body is broken instead.
TEST_F(ThresherTest, OnlyTheGoldAndInvisibilityShieldsPassTheRotorAndNothingButGodModeOtherZones)
{
    struct Case
    {
        const char* shield;
        bool god;
        // Where the mouse leads the ship: over the rotor's "body" zone or the
        // engine's "hot" one.
        bool overRotor;
        bool dies;
        bool bodyBroken;
    };
    const Case cases[] = {
        {"", false, true, true, false},
        {"shield-gold", false, true, false, true},
        {"shield-invisible", false, true, false, false},
        {"shield-hell", false, true, true, false},
        {"", true, true, false, false},
        {"shield-gold", false, false, true, false},
        {"shield-invisible", false, false, true, false},
        {"", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shield) + (c.god ? " god" : "") + (c.overRotor ? " rotor" : " engine"));
        // Every case sets god mode, shield, death state and mouse afresh, since the case before
        // may have killed the ship.
        LevelWorld::instance()->mGodMode = c.god;
        mUser->mSpecialShield.reset();
        if (*c.shield) {
            mUser->mSpecialShield = std::make_unique<Entity>();
            mUser->mSpecialShield->mName = c.shield;
        }
        mUser->mDeathState = User::kAlive;
        // The ship itself stays far away: the zones test the mouse's place.
        mUser->setPosition(800.0f, 600.0f);
        // (300, 150) lies inside the rotor's zone. (50, 280) lies outside the "hot" box, which
        // starts at (100, 300), so that hit needs the ship's 150 x 112 extent at the mouse; the
        // rotor's zone, from x 250 on, stays out of its reach.
        Cursor::instance()->mX = c.overRotor ? 300.0f : 50.0f;
        Cursor::instance()->mY = c.overRotor ? 150.0f : 280.0f;
        // A new thresher for each case, because a broken body would take the rotor's zone out of
        // the next one.
        Thresher* thresher = buildThresher("thresher");
        ASSERT_NE(thresher, nullptr);
        thresher->process();
        EXPECT_EQ(mUser->mDeathState != User::kAlive, c.dies);
        AbstractPart* body = thresher->findPart("helicopter-body");
        ASSERT_NE(body, nullptr);
        // The zone spends the body's health but leaves the part in place until the next process,
        // which is why findPart above still has to find it.
        EXPECT_EQ(body->mHealth <= 0.0f, c.bodyBroken);
        if (c.bodyBroken) {
            EXPECT_FLOAT_EQ(body->mTint, 0.0f);
            // Gone in its next process, and the rotor with it.
            thresher->process();
            EXPECT_EQ(thresher->findPart("helicopter-body"), nullptr);
            EXPECT_EQ(thresher->getRotor(), nullptr);
            // With the body gone its zone is gone too, so a second process with the mouse in the
            // same place does no harm.
            EXPECT_EQ(mUser->mDeathState, User::kAlive);
        }
    }
}

// Checks two heights: one where a plain installation would have stopped but the thresher goes on,
// and one beyond the thresher's own limit.
TEST_F(ThresherTest, HighAboveTheScreenItStillRunsAndDrawsItsEffects)
{
    Thresher* thresher = buildThresher("thresher");
    ASSERT_NE(thresher, nullptr);
    HTEXTURE rotorTexture = thresher->getRotor()->getSprite()->GetTexture();
    HTEXTURE deckTexture = thresher->getSprite()->GetTexture();
    // Counts the recorded draw calls that use one texture, so the rotor and the deck can be told
    // apart within one scene.
    const auto drawn = [&](HTEXTURE texture) {
        return std::count_if(calls().begin(), calls().end(),
                             [texture](const hgetest::DrawCall& call) { return call.tex == texture; });
    };
    // Deck 80 high: a plain installation stops below -130.
    thresher->mY = -180.0f;
    // 0.3 s of running has to turn the rotor and leave debris and at least one stone, the first of
    // which is due at 0.1 s.
    const float angle = thresher->getRotor()->mAngle;
    for (int i = 0; i < 75; ++i)
        frame(*thresher, kDt);
    EXPECT_NE(thresher->getRotor()->mAngle, angle);
    EXPECT_GT(thresher->getDebris().size(), 0u);
    EXPECT_FALSE(mEnemies.empty());
    newScene();
    thresher->render();
    // The rotor is drawn although the deck at this height is left out.
    EXPECT_EQ(drawn(rotorTexture), 1);
    EXPECT_EQ(drawn(deckTexture), 0);

    // Higher than 150 px above its own height it only moves.
    thresher->mY = -231.0f;
    // For a deck 80 high the limit is -80 - 150 = -230, so -231 is just past it. The counts are
    // taken before the update to show that nothing advances.
    const std::size_t debris = thresher->getDebris().size();
    const float still = thresher->getRotor()->mAngle;
    thresher->update(kDt);
    EXPECT_EQ(thresher->getRotor()->mAngle, still);
    newScene();
    thresher->render();
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(thresher->getDebris().size(), debris);
}

}  // namespace
