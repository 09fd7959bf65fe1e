/*
 * Writes the pictures and a scenery.xml that names them into the test's game folder, then loads
 * that file so tests can fetch the sprites by name. The base fixture's set-up has to run first,
 * because the folder and the engine handle used here come from it. The description must be on disk
 * before the resource manager is asked for it.
 */
#pragma once

// Pictures for the scenery tests: a few sprites and animations of known
// sizes, registered from data\config\scenery.xml, and a seeded random.

#include "gamefolder_fixture.h"

#include "hge/hgesprite.h"
#include "resourcemanager.h"

#include <string>

class SceneryTest : public GameFolderTest
{
protected:
    void SetUp() override
    {
        GameFolderTest::SetUp();
        folder().writePng("data\\images\\star.png", 16, 32);
        folder().writePng("data\\images\\tall.png", 8, 1024);
        folder().writePng("data\\images\\cloud.png", 60, 100);
        folder().writePng("data\\images\\planet.png", 200, 100);
        folder().writePng("data\\images\\piece.png", 100, 50);
        // Four frames of 32 by 32 side by side fill the 128 by 32 strip exactly.
        folder().writePng("data\\images\\twinkle.png", 128, 32);
        folder().writeText("data\\config\\scenery.xml", R"(<root>
  <sprites>
    <sprite name="star" file="data\images\star.png"/>
    <sprite name="tall" file="data\images\tall.png"/>
    <sprite name="cloud" file="data\images\cloud.png"/>
    <sprite name="planet" file="data\images\planet.png"/>
    <sprite name="piece" file="data\images\piece.png"/>
  </sprites>
  <animations>
    <animation name="twinkle" file="data\images\twinkle.png" frames="4" fps="8" width="32" height="32"/>
  </animations>
</root>)");
        ResourceManager::instance()->load("data\\config\\scenery.xml");
        mHge->Random_Seed(5);
    }

    static hgeSprite* sprite(const std::string& name) { return ResourceManager::instance()->getSprite(name); }
};
