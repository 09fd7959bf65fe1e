// The lit buildings and the plane launchers: lamps, searchlights, energy
// blocks, grounded helicopters, the dome and the crab factory.
#include "platform_support.h"
#include "headless_scene.h"

#include "cursor.h"
#include "enemy/linearenemy.h"
#include "enemy/part/abstractpart.h"
#include "enemy/part/partsprite.h"
#include "entity/entity.h"
#include "hge/hgeanim.h"
#include "hge/hgesprite.h"
#include "modifier/rotationmodifier.h"
#include "platform/cupola.h"
#include "platform/factory03.h"
#include "platform/light.h"
#include "platform/platformhelicopter.h"
#include "platform/platformrhomb.h"
#include "platform/platformslide.h"

#include <hgetest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Each test writes a small installation description, builds it and steps it by hand, then checks
// launched planes, part angles, alphas or draw calls. The art the installations ask for by fixed
// names is supplied here, so a missing picture does not decide a result.
class PlatformLitTest : public PlatformTest
{
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        // The helicopter test relies on this size: the installation takes its 280 by 200 from the
        // blade picture.
        folder().writePng("data\\art\\blade.png", 280, 200);
        folder().writePng("data\\art\\plane.png", 32, 32);
        folder().writeText(kLooks, R"(<?xml version="1.0"?>
<root>
  <sprites>
    <sprite name="airscrew-up-left" file="data\art\blade.png"/>
    <sprite name="helicopter-cover" file="data\art\dot.png"/>
    <sprite name="hf" file="data\art\gun.png"/>
    <sprite name="tile88" file="data\art\dot.png"/>
    <sprite name="kamikaze" file="data\art\plane.png"/>
    <sprite name="crab-fly" file="data\art\plane.png"/>
    <sprite name="bulb" file="data\art\dot.png"/>
    <sprite name="factory03-roof-smoke" file="data\art\dot.png"/>
    <sprite name="lamp" file="data\art\dot.png"/>
    <sprite name="lamp-all" file="data\art\dot.png"/>
  </sprites>
  <particles>
    <particle name="factory03-smoke" file="data\particles\trail.psi" sprite="shot"/>
    <particle name="platform-rhomb" file="data\particles\trail.psi" sprite="shot"/>
  </particles>
</root>
)");
        ResourceManager::instance()->load(kLooks);
    }

    void TearDown() override
    {
        // The looks go before the base tears down, the reverse of the order in SetUp.
        ResourceManager::instance()->unload(kLooks);
        PlatformTest::TearDown();
    }

    // The ship's centre, where launched planes aim, at (x, y).
    void pointShipAt(float x, float y)
    {
        // With the cursor at 0, 0 the centre it reports is just its offset from the cursor, and
        // taking that off the target gives the cursor position. With an offset of 20, 30 and a
        // target of 500, 700 the cursor goes to 480, 670.
        Cursor* cursor = Cursor::instance();
        cursor->mX = 0.0f;
        cursor->mY = 0.0f;
        float cx = 0.0f;
        float cy = 0.0f;
        cursor->getUserCenter(cx, cy);
        cursor->mX = x - cx;
        cursor->mY = y - cy;
    }

    // Frames of dt until the time has passed.
    static void run(AbstractPlatform& platform, float seconds, float dt = 0.01f)
    {
        // The small slack keeps rounding from adding a step: a hundred additions of 0.01f can end
        // just below 1, and without it a 101st frame would run. Here update comes before process
        // in each frame.
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) {
            platform.update(dt);
            platform.process();
        }
    }

    static constexpr const char* kLooks = "data\\config\\lit-looks.xml";
};

// Builds a description with count planes named airplane-1 upwards, placed 10 px apart from x 10 at
// y 40, plus the two turning parts the factory test looks up. For three planes the x values are
// 10, 20 and 30.
std::string planes(const char* type, int count)
{
    std::string text = std::string("<platform type=\"") + type + "\" sprite=\"deck\">\n  <touchable>\n";
    for (int n = 1; n <= count; ++n) {
        text += "    <poly id=\"airplane-" + std::to_string(n) + "\" health=\"10\" hotspotx=\"10\" hotspoty=\"10\">";
        text += "<before texture=\"gun\" x=\"" + std::to_string(10 * n) + "\" y=\"40\"/></poly>\n";
    }
    text += "    <poly id=\"circle\" hotspotx=\"10\" hotspoty=\"10\"><before texture=\"gun\" x=\"90\" y=\"10\"/></poly>\n";
    text += "    <poly id=\"wheel\" hotspotx=\"10\" hotspoty=\"10\"><before texture=\"gun\" x=\"90\" y=\"60\"/></poly>\n";
    text += "  </touchable>\n</platform>";
    return text;
}

TEST_F(PlatformLitTest, CupolaOpensOnceItsBottomPassesTheLineAndSendsThreePlanesASecondApart)
{
    writePlatform("cupola.xml", planes("cupola", 3));
    pointShipAt(500.0f, 700.0f);
    // Deck 80 high: the bottom passes 360 at y 280.
    auto* cupola = dynamic_cast<Cupola*>(build("cupola.xml", 200.0f, 270.0f, 0.0f));
    ASSERT_NE(cupola, nullptr);
    // At y 270 the bottom is at 350, short of the line. The scroll speed is 0, so the cupola stays
    // there, and a whole second may arm the launcher but must not send anything.
    run(*cupola, 1.0f);
    EXPECT_TRUE(cupola->launcher().isArmed());
    EXPECT_TRUE(mEnemies.empty());

    // Now the bottom is at 365, past the line.
    cupola->mY = 285.0f;
    std::vector<float> launches;
    // Stepped by hand instead of through run(), to note the time at which the list of enemies
    // grows. Launches are due at about 0.6, 1.6 and 2.6 s, and the rest of the 5 s shows that no
    // fourth one follows.
    for (float t = 0.0f; t < 5.0f; t += 0.01f) {
        const std::size_t before = mEnemies.size();
        cupola->update(0.01f);
        cupola->process();
        if (mEnemies.size() > before)
            launches.push_back(t);
    }
    ASSERT_EQ(launches.size(), 3u);
    EXPECT_NEAR(launches[0], 0.6f, 0.05f);
    EXPECT_NEAR(launches[1] - launches[0], 1.0f, 0.05f);
    EXPECT_NEAR(launches[2] - launches[1], 1.0f, 0.05f);
    // The plane on the deck is hidden once its flying copy has left, but its part is still found.
    EXPECT_FALSE(cupola->findPart("airplane-1")->mVisible);

    // Each plane flew straight at where the ship was when it left.
    for (const auto& enemy : mEnemies) {
        auto* plane = dynamic_cast<LinearEnemy*>(enemy.get());
        ASSERT_NE(plane, nullptr);
        EXPECT_FLOAT_EQ(plane->mHealth, 15.0f);
        EXPECT_FLOAT_EQ(plane->mSpeed, 450.0f);
        EXPECT_EQ(plane->mExplosionName, "distract-ship-explosion");
    }
    LinearEnemy& first = dynamic_cast<LinearEnemy&>(*mEnemies.front());
    // The start is the cupola's position plus the place of airplane-1, 10 and 40, which gives 210,
    // 325. The course to the ship at 500, 700 is compared as an angle, so the distance flown does
    // not matter.
    const float startX = 200.0f + 10.0f;
    const float startY = 285.0f + 40.0f;
    const float before = std::atan2(700.0f - startY, 500.0f - startX);
    first.process();
    first.update(0.1f);
    const float after = std::atan2(first.mY - startY, first.mX - startX);
    EXPECT_NEAR(before, after, 0.02f);
}

TEST_F(PlatformLitTest, CupolaStopsAfterAPlaneWhoseSuccessorWasShotFirst)
{
    writePlatform("cupola.xml", planes("cupola", 3));
    pointShipAt(240.0f, 340.0f);
    Cupola* cupola = dynamic_cast<Cupola*>(build("cupola.xml", 200.0f, 300.0f, 0.0f));
    ASSERT_NE(cupola, nullptr);
    // The second plane is lost before the first has left. The launcher goes by number and does not
    // skip the gap: it sends airplane-1, stays at 2, and airplane-3 remains on the deck. Four
    // seconds would have been enough for all three.
    cupola->findPart("airplane-2")->mHealth = 0.0f;
    run(*cupola, 4.0f);
    EXPECT_EQ(cupola->findPart("airplane-2"), nullptr);
    EXPECT_EQ(mEnemies.size(), 1u);
    EXPECT_EQ(cupola->launcher().nextPlane(), 2);
    ASSERT_NE(cupola->findPart("airplane-3"), nullptr);
    EXPECT_TRUE(cupola->findPart("airplane-3")->mVisible);
}

TEST_F(PlatformLitTest, FactoryWaitsForTheLowerLineSendsFourCrabsAndTurnsItsWheels)
{
    writePlatform("factory03.xml", planes("factory03", 4));
    pointShipAt(500.0f, 700.0f);
    auto* factory = dynamic_cast<Factory03*>(build("factory03.xml", 200.0f, 480.0f, 0.0f));
    ASSERT_NE(factory, nullptr);
    run(*factory, 1.0f);
    EXPECT_TRUE(mEnemies.empty());
    // At y 480 nothing left in a second; 20 px lower the launches begin. The 4.5 s are enough for
    // all four, and the 2 s after that show that there is no fifth.
    factory->mY = 500.0f;
    run(*factory, 4.5f);
    EXPECT_EQ(mEnemies.size(), 4u);
    run(*factory, 2.0f);
    EXPECT_EQ(mEnemies.size(), 4u);

    struct Spin
    {
        const char* part;
        float speed;
        int direction;
    };
    for (const Spin spin : {Spin{"circle", 70.0f, -1}, Spin{"wheel", 150.0f, -1}}) {
        AbstractPart* part = factory->findPart(spin.part);
        ASSERT_NE(part, nullptr);
        const float before = part->mAngle;
        // The part is updated alone, so the turn is exactly its speed times 0.1 s: -7 degrees for
        // the circle and -15 for the wheel.
        part->update(0.1f);
        float turned = part->mAngle - before;
        // Brings the difference back to the short way round where the angle has wrapped. From 5 to
        // 358 reads as 353, and less 360 it is the true -7.
        if (turned > 180.0f)
            turned -= 360.0f;
        if (turned < -180.0f)
            turned += 360.0f;
        EXPECT_NEAR(turned, spin.speed * spin.direction * 0.1f, 0.01f) << spin.part;
    }
    // The looks: two blinking bulbs, three smokes and the roof smoke.
    factory->processEntities();
    EXPECT_EQ(factory->entityCount(), 6u);
    // "stop-make" and a missing animation only change looks.
    factory->onAction("stop-make");
    factory->onAction("explode-roof-red-circle");
}

TEST_F(PlatformLitTest, BulbBlinksAndEnergyBlockSectionsFadeFromFullEachTime)
{
    writePlatform("bulb.xml", R"(<platform type="bulb" sprite="deck">
  <touchable><poly id="bulb" x="0,8,8" y="0,0,8"><before texture="gun"/></poly></touchable>
</platform>)");
    AbstractPlatform* bulb = build("bulb.xml");
    auto* lamp = dynamic_cast<PartSprite*>(bulb->findPart("bulb"));
    ASSERT_NE(lamp, nullptr);
    std::vector<unsigned> alphas;
    // Two hundred frames of 0.01 s make the two seconds, and the check below needs all 200 entries
    // to look at the second half on its own.
    for (int frame = 0; frame < 200; ++frame) {
        bulb->update(0.01f);
        bulb->process();
        alphas.push_back(lamp->getSprite()->GetColor() >> 24);
    }
    // Out and back in at least once in two seconds.
    EXPECT_LT(*std::min_element(alphas.begin(), alphas.end()), 60u);
    // The last frame may fall in a dark moment, so the brightest of the last hundred frames is
    // added to it. Together they show that the light came back after the start.
    EXPECT_GT(alphas.back() + *std::max_element(alphas.begin() + 100, alphas.end()), 200u);

    writePlatform("energo.xml", R"(<platform type="energo" sprite="deck">
  <touchable><poly id="cell" x="0,8,8" y="0,0,8"><before texture="gun"/></poly></touchable>
  <animation><anim name="energy" id="up"/><anim name="energy" id="middle"/></animation>
</platform>)");
    AbstractPlatform* energo = build("energo.xml");
    hgeAnimation* up = energo->findAnimation("up")->mEntity->getAnimation();
    auto frames = [&](float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.01f) {
            energo->update(0.01f);
            energo->process();
        }
    };
    energo->onAction("explode-up");
    frames(1.0f);
    EXPECT_EQ(up->GetColor() >> 24, 0u);
    // The section is already at 0 here. If the second fade went on from there it would stay at 0,
    // so a value near 225 shows that it began again at 255 and lost 30 in 0.1 s, a rate of 300 a
    // second.
    energo->onAction("explode-up");
    frames(0.1f);
    EXPECT_NEAR(static_cast<float>(up->GetColor() >> 24), 225.0f, 8.0f);
    // A block without the named section has nothing to fade.
    energo->onAction("explode-down");
    // Hidden by its flag, it is still drawn.
    energo->mVisible = false;
    // A new scene is begun so that the draw calls read below are those of this render.
    headless::newScene(mHge);
    energo->render();
    EXPECT_FALSE(hgetest::drawCalls().empty());
}

TEST_F(PlatformLitTest, SearchlightStaysUntilItsBeamHasLeftTheScreen)
{
    struct Case
    {
        const char* angle;
        float y;
        int state;
    };
    // State 2 is still on screen, 3 is gone. How long the light stays depends on its angle: at 270
    // it is still kept at y 1000, while at 90 or 45 it is gone by 770. The pairs 1000 and 1030 at
    // 270 degrees enclose the limit for that angle.
    const Case cases[] = {
        {"270", 768.0f, 2}, {"270", 1000.0f, 2}, {"270", 1030.0f, 3}, {"0", 890.0f, 2},
        {"180", 900.0f, 3}, {"90", 770.0f, 3},   {"45", 770.0f, 3},
    };
    writePlatform("light.xml", R"(<platform type="light" sprite="deck">
  <touchable><poly id="lamp" x="0,8,8" y="0,0,8"><before texture="gun"/></poly></touchable>
  <animation><anim name="energy" id="light"/></animation>
</platform>)");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.angle) + " at " + std::to_string(c.y));
        // The angle is handed over as text, as an attribute of the placed installation. The light
        // starts at y 700, where it must first reach state 2 before it is moved to the y of the
        // case.
        AbstractPlatform* light = build("light.xml", 100.0f, 700.0f, 0.0f, {{"angleLight", c.angle}});
        light->updateScreenState();
        EXPECT_EQ(light->mScreenState, 2);
        light->mY = c.y;
        light->updateScreenState();
        EXPECT_EQ(light->mScreenState, c.state);
        EXPECT_FALSE(light->findAnimation("light")->mEntity->mVisible);
    }
}

TEST_F(PlatformLitTest, HelicoptersTakeTheBladeSizeTurnTheirBladesAndLeaveAHundredBelow)
{
    writePlatform("heli.xml", R"(<platform type="platform-helicopter" sprite="deck"/>)");
    auto* heli = dynamic_cast<PlatformHelicopter*>(build("heli.xml", 100.0f, 100.0f, 0.0f));
    ASSERT_NE(heli, nullptr);
    EXPECT_FLOAT_EQ(heli->mWidth, 280.0f);
    EXPECT_FLOAT_EQ(heli->mHeight, 200.0f);
    heli->update(1.0f);
    // After one second at 50 degrees a second the first blade stands at 50. The fourth stands at
    // 185, the same turn on top of a start at 135.
    EXPECT_NEAR(heli->bladeAngle(0), 50.0f, 1e-3f);
    EXPECT_NEAR(heli->bladeAngle(3), 185.0f, 1e-3f);
    // The limit is exact: at 968 the helicopter is still in state 2, and one pixel lower it is in
    // state 3.
    heli->mY = 968.0f;
    heli->updateScreenState();
    EXPECT_EQ(heli->mScreenState, 2);
    heli->mY = 969.0f;
    heli->updateScreenState();
    EXPECT_EQ(heli->mScreenState, 3);
    headless::newScene(mHge);
    heli->mY = 100.0f;
    heli->render();
    // The deck, four blades and the cover.
    EXPECT_EQ(hgetest::drawCalls().size(), 6u);

    writePlatform("flame.xml", R"(<platform type="helicopter-flame"/>)");
    // This type is built without a deck sprite, and with a scroll speed of 10, which the last
    // check of this test uses.
    auto* flame = dynamic_cast<PlatformHelicopter*>(build("flame.xml", 100.0f, 100.0f, 10.0f));
    ASSERT_NE(flame, nullptr);
    EXPECT_FLOAT_EQ(flame->mWidth, 20.0f);
    flame->update(1.0f);
    // Blades 0 and 2 have turned 150 degrees in the second, from 0 and 90, while blade 1 still
    // reads 45.
    EXPECT_NEAR(flame->bladeAngle(0), 150.0f, 1e-3f);
    EXPECT_NEAR(flame->bladeAngle(1), 45.0f, 1e-3f);
    EXPECT_NEAR(flame->bladeAngle(2), 240.0f, 1e-3f);
    // Still scrolling straight down.
    EXPECT_NEAR(flame->mY, 110.0f, 1e-3f);
}

TEST_F(PlatformLitTest, ConveyorBeltJumpsBackToTheLeftEndAndSmelteryTurnsOneWay)
{
    writePlatform("line.xml", R"(<platform type="production-line" sprite="deck">
  <touchable><poly id="productionline1" x="0,8,8" y="0,0,8"><before texture="gun" x="30" y="0"/></poly></touchable>
</platform>)");
    AbstractPlatform* line = build("line.xml");
    EXPECT_FLOAT_EQ(line->mWidth, 1021.0f);
    EXPECT_FLOAT_EQ(line->mHeight, 91.0f);
    AbstractPart* belt = line->findPart("productionline1");
    // Stops just before the end of the 17 s run, with the belt at 30 + 1014 = 1044.
    run(*line, 16.9f);
    EXPECT_NEAR(belt->mX, 30.0f + 60.0f * 16.9f, 2.0f);
    // At 17.2 s the end has been passed.
    run(*line, 0.3f);
    // Jumped back to the left end and runs on from there.
    EXPECT_LT(belt->mX, -1000.0f);
    // The jump goes to -1020 and not to the starting 30, so 17.2 s later the belt is at -1020 +
    // 1032 = 12.
    run(*line, 17.0f);
    // 17 s after the 1020 px of the first run (at 17 s), 34.2 s in.
    EXPECT_NEAR(belt->mX, -1020.0f + 60.0f * (34.2f - 17.0f), 3.0f);

    writePlatform("smeltery.xml", R"(<platform type="smeltery" sprite="deck">
  <touchable><poly id="molten" x="0,8,8" y="0,0,8"><before texture="gun"/></poly>
    <poly id="fog" x="0,8,8" y="0,0,8"><before texture="gun"/></poly></touchable>
  <animation><anim name="energy" id="molten2"/></animation>
</platform>)");
    AbstractPlatform* smeltery = build("smeltery.xml");
    // Both parts must turn the same way, 20 degrees in the second.
    run(*smeltery, 1.0f);
    for (const char* name : {"molten", "fog"})
        EXPECT_NEAR(smeltery->findPart(name)->mAngle, 20.0f, 0.5f) << name;
    EXPECT_FLOAT_EQ(smeltery->findAnimation("molten2")->mEntity->mScale, 1.7f);
}

TEST_F(PlatformLitTest, ASlidePastItsEndLineReportsAtOnce)
{
    writePlatform("line.xml", R"(<platform type="production-line" sprite="deck">
  <touchable><poly id="productionline1" x="0,8,8" y="0,0,8"><before texture="gun"/></poly></touchable>
</platform>)");
    AbstractPlatform* line = build("line.xml");
    AbstractPart* part = line->findPart("productionline1");
    part->mX = 0.0f;
    PlatformSlides::slide(*part, 500.0f, 0.0f, -50.0f, "end-path1", line);
    // A single round of process, a 0.01 s update and process again must carry the report to the
    // installation and the belt back to its left end. An ordinary run would take 17 s to get
    // there.
    part->process();
    part->update(0.01f);
    part->process();
    // The report came: the belt was put back at the left end.
    EXPECT_LT(part->mX, -1000.0f);
}

TEST_F(PlatformLitTest, RhombLightsOneLampAFrameThenBlinksThreeTimesAndStartsOver)
{
    writePlatform("rhomb.xml", R"(<platform type="platform-rhomb" sprite="deck"/>)");
    auto* rhomb = dynamic_cast<PlatformRhomb*>(build("rhomb.xml", 100.0f, 100.0f, 0.0f));
    ASSERT_NE(rhomb, nullptr);
    // Counts the lit flags and not the colours, so a lamp that is dark in the middle of a blink
    // still counts.
    auto lit = [&] {
        return std::count_if(rhomb->lamps().begin(), rhomb->lamps().end(), [](const auto& lamp) { return lamp.lit; });
    };
    // A long frame still lights a single lamp.
    rhomb->update(0.1f);
    // Over two seconds pass in these updates, enough for many lamps at 0.2 s each, yet the time
    // left over must not light more than one.
    rhomb->update(1.0f);
    rhomb->update(1.0f);
    EXPECT_EQ(lit(), 1);
    int frames = 0;
    // The cap of 1000 frames ends the loop if the lamps never all light, and the time check below
    // then fails. Seven of the eight lamps are still to come, about 1.47 s in all.
    while (!rhomb->allLampsLit() && frames < 1000) {
        rhomb->update(0.01f);
        rhomb->process();
        ++frames;
    }
    // Each later lamp a little over 0.2 s after the one before.
    EXPECT_NEAR(frames * 0.01f, 7 * 0.21f, 0.1f);
    // 0.4 s, three blinks of 0.6 + 0.6 s, 0.8 s dark: then lighting again.
    run(*rhomb, 0.4f + 2 * 1.2f + 0.7f);
    // 3.5 s after the last lamp lit, the third blink is under way and the eight flags are still
    // set.
    EXPECT_EQ(lit(), 8);
    // Within another 0.4 s the flags have been cleared, and at most the first lamp of the new
    // round may be on.
    run(*rhomb, 0.4f);
    EXPECT_LE(lit(), 1);
    // The blinks must leave no faded colour behind: the lamp is back to opaque white for the next
    // round.
    EXPECT_EQ(rhomb->lamps()[0].sprite->GetColor(), 0xFFFFFFFFu);
}

}  // namespace
