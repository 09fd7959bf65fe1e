// The ending after the final battle: the ship's flight away from the earth,
// the credits at 4 s, three meteorites that cross the screen and rest by
// turns, one return to the publisher's logo, and the hand-over from the
// final battle that stores the finished campaign in the pilot's profile.
#include "opening_support.h"

#include "appearance/aboutappearance.h"
#include "cursor.h"
#include "entity/entity.h"
#include "helper/property.h"
#include "game.h"
#include "helper/profile.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"
#include "resourcemanager.h"
#include "state/endingstate.h"
#include "state/fadeintransition.h"
#include "state/fadeouttransition.h"
#include "state/logostatepellor.h"
#include "state/stateroutes.h"

#include <guichan/key.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

constexpr int kSecond = 250;

class EndingTest : public OpeningTest
{
protected:
    void SetUp() override
    {
        OpeningTest::SetUp();
        // The ending's own files as the game ships them.
        const std::filesystem::path demo = std::filesystem::path(ZARVO_GAME_DIR) / "data";
        for (const char* file :
             {"config/ending-resource.xml", "images/end-back.png", "images/earth.png", "images/user-ship-back.png",
              "images/about.png", "images/particle-glow.png", "particles/meteorit00.psi", "particles/meteorit01.psi",
              "particles/meteorit02.psi", "music/end.ogg"}) {
            const std::filesystem::path target = folder().path() / "data" / file;
            std::filesystem::create_directories(target.parent_path());
            std::filesystem::copy_file(demo / file, target, std::filesystem::copy_options::overwrite_existing);
        }
        AboutAppearance::resetWobble();
        // A pilot's record prices its items.
        folder().writeText("data\\config\\property.xml",
                           "<root><item name=\"user-width\" value=\"64\"/><item name=\"user-height\" value=\"64\"/>"
                           "<item name=\"user\" value=\"7500\"/><item name=\"goods-01\" value=\"320\"/>"
                           "<item name=\"vulcan-01\" value=\"1750\"/></root>");
        Property::load("data\\config\\property.xml");
        Cursor::instance()->init();
    }

    EndingState* startEnding()
    {
        Game::instance()->changeState(nullptr, nullptr, new EndingState());
        return top<EndingState>();
    }

    static HTEXTURE texture(const char* sprite) { return ResourceManager::instance()->getSprite(sprite)->GetTexture(); }

    // Index of the last quad of the frame drawn with the texture, or -1.
    static int lastQuadOf(HTEXTURE tex)
    {
        const auto& calls = hgetest::drawCalls();
        for (int i = static_cast<int>(calls.size()) - 1; i >= 0; --i) {
            if (calls[i].kind == hgetest::DrawCall::Quad && calls[i].tex == tex)
                return i;
        }
        return -1;
    }
};

}  // namespace

TEST_F(EndingTest, ShipFliesAwayShrinkingAndTheCreditsComeAtFourSeconds)
{
    EndingState* ending = startEnding();
    ASSERT_NE(ending, nullptr);
    const Entity* ship = ending->getShip();
    EXPECT_FLOAT_EQ(ship->mX, -512.0f);
    EXPECT_FLOAT_EQ(ship->mY, 400.0f);
    float hotX = 0.0f, hotY = 0.0f;
    ship->getSprite()->GetHotSpot(&hotX, &hotY);
    EXPECT_EQ(hotX, 64.0f);
    EXPECT_EQ(hotY, 25.0f);

    runFrames(kSecond);
    // About 290 px/s at first along 350 degrees: right and a little up;
    // the scale falls by 0.135 a second.
    const float dx = ship->mX + 512.0f;
    const float dy = ship->mY - 400.0f;
    EXPECT_GT(dx, 200.0f);
    EXPECT_LT(dx, 295.0f);
    EXPECT_NEAR(std::atan2(dy, dx) * 180.0f / 3.14159265f, -10.0f, 0.5f);
    EXPECT_NEAR(ship->mScale, 1.0f - 0.135f, 0.01f);

    runFrames(3 * kSecond - 10);
    EXPECT_EQ(ending->getCredits(), nullptr);
    runFrames(20);
    ASSERT_NE(ending->getCredits(), nullptr);
    const AboutAppearance* credits = ending->getCredits();

    // The earth is drawn over the ship, the credits over both.
    runFrames(2 * kSecond);
    EXPECT_EQ(ending->getCredits(), credits) << "the credits stay";
    const int back = lastQuadOf(texture("end-back"));
    const int shipQuad = lastQuadOf(texture("user-ship-back"));
    const int earth = lastQuadOf(texture("earth"));
    ASSERT_GE(back, 0);
    ASSERT_GE(shipQuad, 0);
    EXPECT_LT(back, shipQuad);
    EXPECT_LT(shipQuad, earth);
    bool creditsDrawn = false;
    for (const auto& call : hgetest::drawCalls()) {
        if (call.tex == texture("about")) {
            EXPECT_GT(&call - hgetest::drawCalls().data(), earth);
            creditsDrawn = true;
        }
    }
    EXPECT_TRUE(creditsDrawn);

    // The shrinking stops at its floor.
    runFrames(8 * kSecond);
    EXPECT_NEAR(ship->mScale, 0.001f, 1e-4f);
}

TEST_F(EndingTest, MeteoritesCrossTheScreenThenRestAndStartAgain)
{
    EndingState* ending = startEnding();
    ASSERT_NE(ending, nullptr);
    // Each launch is 3, 4 and 5 s in: above the right part of the screen,
    // then down and to the left at 600 px/s.
    const float starts[EndingState::kMeteorites] = {3.0f, 4.0f, 5.0f};
    int run = 0;
    for (int m = 0; m < EndingState::kMeteorites; ++m) {
        const int launch = static_cast<int>(starts[m] * kSecond);
        run += runFrames(launch - 5 - run);
        const Entity* meteorite = ending->getMeteorite(m);
        EXPECT_FLOAT_EQ(meteorite->mX, 0.0f) << m;
        EXPECT_FALSE(meteorite->getParticleSystem()->GetParticlesAlive() > 0) << m;
        run += runFrames(10);
        const float x0 = meteorite->mX;
        const float y0 = meteorite->mY;
        EXPECT_GE(x0, 700.0f) << m;
        EXPECT_LE(x0, 1024.0f) << m;
        EXPECT_GT(y0, -100.0f) << m;
        // At most ten frames of the flight down.
        EXPECT_LT(y0, -75.0f) << m;
        run += runFrames(kSecond / 2);
        const float dx = meteorite->mX - x0;
        const float dy = meteorite->mY - y0;
        EXPECT_NEAR(std::hypot(dx, dy), 300.0f, 5.0f) << m;
        const float heading = std::atan2(dy, dx) * 180.0f / 3.14159265f;
        EXPECT_GE(heading, 100.0f) << m;
        EXPECT_LE(heading, 170.0f) << m;
    }

    // Meteorite 0 flies 2000 px (3.33 s), rests 2 to 4 s and starts again
    // from the top: between 8.33 and 10.33 s.
    const Entity* first = ending->getMeteorite(0);
    run += runFrames(static_cast<int>(8.2f * kSecond) - run);
    // The flattest heading (170 degrees) still ends 2000 * sin(170) = 347 px
    // below the top, at y 247; the restart puts it back at -100.
    EXPECT_GT(first->mY, 240.0f) << "still where its flight ended";
    float lowest = first->mY;
    bool restarted = false;
    while (run < static_cast<int>(10.5f * kSecond)) {
        run += runFrames(5);
        if (first->mY < lowest - 300.0f) {
            restarted = true;
            break;
        }
        lowest = first->mY;
    }
    EXPECT_TRUE(restarted);
    EXPECT_GE(run, static_cast<int>(8.3f * kSecond));
}

TEST_F(EndingTest, OneReturnToTheLogoAndNothingFiresAfterwards)
{
    struct Case
    {
        const char* name;
        bool escapeFirst;
    };
    for (const Case& c : {Case{"two clicks", false}, Case{"escape then click", true}}) {
        SCOPED_TRACE(c.name);
        EndingState* ending = startEnding();
        ASSERT_NE(ending, nullptr);
        runFrames(static_cast<int>(3.5f * kSecond));
        press(HGEK_SPACE, ' ');
        press(HGEK_ENTER, '\r');
        press(HGEK_A, 'a');
        runFrames(1);
        EXPECT_FALSE(ending->isLeaving()) << "other keys do nothing";
        EXPECT_EQ(Game::instance()->getPendingState(), nullptr);

        if (c.escapeFirst)
            press(HGEK_ESCAPE);
        else
            click(300.0f, 300.0f);
        runFrames(1);
        EXPECT_TRUE(ending->isLeaving());
        BaseState* next = Game::instance()->getPendingState();
        ASSERT_NE(dynamic_cast<LogoStatePellor*>(next), nullptr);
        click(600.0f, 600.0f);
        press(HGEK_ESCAPE);
        runFrames(1);
        EXPECT_EQ(Game::instance()->getPendingState(), next) << "one return only";

        // A meteorite is in flight when the ending goes; its state is
        // deleted with it and nothing of it runs later.
        runFrames(kSecond / 2);
        ASSERT_EQ(top<LogoStatePellor>(), next);
        runFrames(4 * kSecond);
        EXPECT_NE(top<BaseState>(), nullptr);
        Game::destroy();
    }
}

// Escape and a click in one frame: the first asks for the logo, the second
// asks for nothing.
TEST_F(EndingTest, EscapeAndAClickInOneFrameAskForTheLogoOnce)
{
    EndingState* ending = startEnding();
    ASSERT_NE(ending, nullptr);
    runFrames(kSecond);
    const std::size_t logStart = logMessages().size();
    press(HGEK_ESCAPE);
    click(300.0f, 300.0f);
    runFrames(1);
    EXPECT_TRUE(ending->isLeaving());
    EXPECT_NE(dynamic_cast<LogoStatePellor*>(Game::instance()->getPendingState()), nullptr);
    const auto messages = logMessages();
    EXPECT_EQ(std::count(messages.begin() + static_cast<std::ptrdiff_t>(logStart), messages.end(),
                         "ending: back to the publisher's logo"),
              1);
}

TEST_F(EndingTest, FinishingTheCampaignStoresItAndPlaysTheEnding)
{
    Profile other;
    other.setName("Other");
    Profile pilot;
    pilot.setName("Pilot");
    pilot.setMissionCount(14);
    pilot.setCurrent(true);
    ASSERT_TRUE(Profile::append(other));
    ASSERT_TRUE(Profile::append(pilot));

    Game::instance()->changeState(nullptr, nullptr, new LogoStatePellor());
    // As the final battle's level leaves for it.
    Game::instance()->changeState(new FadeInTransition(1.0f, 0.0f), new FadeOutTransition(0.3f), finishCampaign());
    const std::vector<Profile> stored = Profile::loadAll();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_FALSE(stored[0].isCampaignCompleted());
    EXPECT_TRUE(stored[1].isCampaignCompleted());
    EXPECT_EQ(stored[1].getMissionCount(), 14);
    EXPECT_TRUE(stored[1].isCurrent());
    EXPECT_NE(dynamic_cast<EndingState*>(Game::instance()->getPendingState()), nullptr);

    // A 0.3 s fade-out before the ending is entered.
    runFrames(70);
    EXPECT_NE(Game::instance()->getPendingState(), nullptr);
    runFrames(10);
    EXPECT_NE(top<EndingState>(), nullptr);

    const auto messages = logMessages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "campaign finished: Pilot"), messages.end());
    EXPECT_NE(std::find(messages.begin(), messages.end(), "profile saved: Pilot, level 14, money " +
                                                              std::to_string(pilot.getMoney())),
              messages.end());
}

TEST_F(EndingTest, WithoutAProfileTheEndingPlaysAndNothingIsWritten)
{
    Game::instance()->changeState(nullptr, nullptr, new LogoStatePellor());
    Game::instance()->changeState(new FadeInTransition(1.0f, 0.0f), new FadeOutTransition(0.3f), finishCampaign());
    EXPECT_FALSE(std::filesystem::exists(folder().path() / "profile.dat"));
    EXPECT_NE(dynamic_cast<EndingState*>(Game::instance()->getPendingState()), nullptr);
    runFrames(100);
    EXPECT_NE(top<EndingState>(), nullptr);
}
