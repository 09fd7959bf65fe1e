#pragma once

// The enemy test folder plus what the flying enemies need: their pictures
// and animations, engine particles, shots, a shape list, curves, engine
// files; and helpers that run an enemy through the level's frame passes.

#include "enemy_support.h"

#include "enemy/abstractenemy.h"
#include "enemy/behaviour/behaviour.h"
#include "enemy/enemydescription.h"
#include "game.h"

#include <memory>

class FlyerTest : public EnemyTest
{
protected:
    void SetUp() override
    {
        EnemyTest::SetUp();
        if (HasFatalFailure())
            return;
        writeFlyerArt();
        try {
            ResourceManager::instance()->load(kFlyerFile);
        } catch (const gamefolder::FatalError&) {
            FAIL() << "the flyer art does not load: " << logMessages().back();
        }
        mPreviousDifficulty = Game::instance()->mDifficulty;
        Property::setInt("current-planet-id", 0);
    }

    void TearDown() override
    {
        Game::instance()->mDifficulty = mPreviousDifficulty;
        EnemyTest::TearDown();
    }

    static constexpr const char* kFlyerFile = "data\\config\\flyer-art.xml";

    // One frame of the level's passes for one enemy: logic, fire into the
    // fixture's enemy-shot list, update.
    void step(AbstractEnemy& enemy, float dt = 0.004f)
    {
        enemy.process();
        enemy.fire(dt, mEnemyShots);
        enemy.update(dt);
    }
    void run(AbstractEnemy& enemy, float seconds, float dt = 0.004f)
    {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i)
            step(enemy, dt);
    }
    static float spawnClock(const EnemyDescription& description, int spawn)
    {
        return description.mDelay + description.mInterval * static_cast<float>(spawn) + 0.001f;
    }

    // Pyramid animations 48 x 48 (fly 8 frames, right and left 4, expand and
    // rotate 6), "distract-ship" 40 x 30, the red ship's animations 40 x 30,
    // "ship-40x20" 40 x 20 (engine file "ship-40x20": one flame at (10, 30)),
    // "horiz" 48 x 40 with its banking animations, "gnat-fly" 140 x 100,
    // stones "stone-50x20" and "stone-80x20", "stone-64x20" (one frame each);
    // particles "piramid01-engine" and "enemy-engine"; shots "shot-piramid",
    // "piramid-05", "shot-blue", "shot-gnat", "shot-gnat-side", "a", "b",
    // "shot4-interceptor-black"; shapes "stuff", "V" (5 points, hover 10 x 5,
    // fly-back true), "three", "one"; curves "14\line" (left to right at
    // y 100) and "14\flat" (no groups).
    void writeFlyerArt()
    {
        struct Strip
        {
            const char* name;
            int frames, width, height;
        };
        const Strip strips[] = {
            {"piramid-fly", 8, 48, 48},          {"piramid-right", 4, 48, 48},
            {"piramid-left", 4, 48, 48},         {"piramid-expand", 6, 48, 48},
            {"piramid-rotate", 6, 48, 48},       {"distract-ship-red-fly", 8, 40, 30},
            {"distract-ship-red-right", 4, 40, 30}, {"distract-ship-red-left", 4, 40, 30},
            {"horiz", 1, 48, 40},                {"horiz-right", 4, 48, 40},
            {"horiz-left", 4, 48, 40},           {"gnat-fly", 4, 140, 100},
            {"stone-50x20", 1, 50, 20},          {"stone-80x20", 1, 80, 20},
            {"stone-64x20", 1, 64, 20},
        };
        std::string animations;
        for (const Strip& strip : strips) {
            const std::string file = std::string("data\\art\\") + strip.name + ".png";
            folder().writePng(file, strip.frames * strip.width, strip.height);
            animations += std::string("    <animation name=\"") + strip.name + "\" file=\"" + file + "\" frames=\"" +
                          std::to_string(strip.frames) + "\" fps=\"10\" width=\"" + std::to_string(strip.width) +
                          "\" height=\"" + std::to_string(strip.height) + "\"/>\n";
        }
        folder().writePng("data\\art\\distract-ship.png", 40, 30);
        folder().writePng("data\\art\\ship-40x20.png", 40, 20);
        std::string weapons;
        for (const char* name : {"shot-piramid", "piramid-05", "shot-blue", "shot-gnat", "shot-gnat-side", "a", "b",
                                 "shot4-interceptor-black"}) {
            const char* barrelX = std::string(name) == "b" ? "1" : "0";
            weapons += std::string("    <weapon name=\"") + name +
                       "\" type=\"sprite\" sprite=\"dot\" speed=\"100\" damage=\"5\" shotDelay=\"0.5\">"
                       "<center x=\"" + barrelX + "\" y=\"0\" angle=\"90\"/></weapon>\n";
        }
        folder().writeText(kFlyerFile, std::string(R"(<?xml version="1.0"?>
<root>
  <sprites>
    <sprite name="distract-ship" file="data\art\distract-ship.png"/>
    <sprite name="ship-40x20" file="data\art\ship-40x20.png"/>
  </sprites>
  <animations>
)") + animations + R"(  </animations>
  <particles>
    <particle name="piramid01-engine" file="data\particles\trail.psi" sprite="dot"/>
    <particle name="enemy-engine" file="data\particles\trail.psi" sprite="dot"/>
  </particles>
  <weapons>
)" + weapons + R"(  </weapons>
</root>
)");
        folder().writeText("data\\config\\shapes\\shape-list-0.xml", R"(<map>
  <shape name="stuff"><object x="512" y="200"/></shape>
  <shape name="V">
    <object x="312" y="120"/><object x="412" y="170"/><object x="512" y="220"/>
    <object x="612" y="170"/><object x="712" y="120"/>
    <properties>
      <property name="width" value="10"/><property name="height" value="5"/>
      <property name="fly-back" value="true"/>
    </properties>
  </shape>
  <shape name="three"><object x="100" y="50"/><object x="200" y="60"/><object x="300" y="70"/>
    <properties><property name="fly-back" value="false"/></properties></shape>
  <shape name="one"><object x="400" y="150"/></shape>
</map>)");
        folder().writeText("data\\config\\curve\\14\\line.xml",
                           R"(<root cycle="0" rotate="1"><curve x="100,400,700" y="100,100,100"/></root>)");
        folder().writeText("data\\config\\curve\\14\\flat.xml", R"(<root cycle="0" rotate="1"/>)");
        folder().writeText("data\\config\\engine\\ship-40x20.xml",
                           R"(<engine particle="enemy-engine"><point1 x="10" y="30"/></engine>)");
        folder().writeText("data\\config\\engine\\horiz.xml",
                           R"(<engine particle="enemy-engine"><point1 x="20" y="2"/><point2 x="30" y="2"/></engine>)");
        folder().writeText("data\\config\\engine\\gnat.xml",
                           R"(<engine particle="enemy-engine"><point1 x="30" y="30"/></engine>)");
    }

    float mPreviousDifficulty = 1.0f;
};
