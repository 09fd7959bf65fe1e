// A game folder with the pictures, animations, particle systems and
// properties that explosions, debris and hit flashes take, and a texture to
// cut shards from.
#pragma once

#include "gamefolder_fixture.h"

#include "explosion/explosion.h"
#include "helper/property.h"
#include "resourcemanager.h"

#include <hge.h>

#include <memory>
#include <string>
#include <vector>

// Sets up a small hand-made game folder for explosion tests, with picture sizes, frame counts and
// properties that are known numbers. SetUp writes the pictures and the XML that names them, loads
// the XML into the shared managers and makes the hull texture. A test then builds its pieces and
// steps them with runFrames.
class ExplosionTest : public GameFolderTest
{
protected:
    void SetUp() override
    {
        GameFolderTest::SetUp();
        folder().writePng("data\\images\\shield-weapon.png", 128, 128);
        folder().writePng("data\\images\\smoke-explosion.png", 128, 128);
        folder().writePng("data\\images\\ring.png", 64, 32);
        folder().writePng("data\\images\\shell.png", 8, 4);
        folder().writePng("data\\images\\spark.png", 8, 8);
        // Four frames of 32 px side by side fill the width: 4 x 32 = 128. The shield-off strip
        // below follows the same rule with 4 x 128 = 512.
        folder().writePng("data\\images\\blast.png", 128, 32);
        folder().writePng("data\\images\\shield-off.png", 512, 128);
        folder().copyFixture("hge/trail.psi", "data\\particles\\trail.psi");
        folder().writeText("data\\config\\test-resource.xml", R"(<root>
  <sprites>
    <sprite name="shield-weapon" file="data\images\shield-weapon.png"/>
    <sprite name="smoke-explosion" file="data\images\smoke-explosion.png"/>
    <sprite name="ring" file="data\images\ring.png"/>
    <sprite name="shell" file="data\images\shell.png"/>
    <sprite name="spark" file="data\images\spark.png"/>
  </sprites>
  <animations>
    <animation name="blast" file="data\images\blast.png" frames="4" width="32" height="32" fps="10"/>
    <animation name="unsized-blast" file="data\images\blast.png" frames="4" width="32" height="32" fps="10"/>
    <animation name="shield-off" file="data\images\shield-off.png" frames="4" width="128" height="128" fps="10"/>
  </animations>
  <particles>
    <particle name="sparks" file="data\particles\trail.psi" sprite="spark"/>
    <particle name="flash-vulcan-01" file="data\particles\trail.psi" sprite="spark"/>
  </particles>
</root>)");
        // The item blast has a value here while unsized-blast has none, though both animations use
        // the same picture and frames, so tests can compare the two cases.
        folder().writeText("data\\config\\property.xml", R"(<root>
  <item name="user-width" value="64"/>
  <item name="user-height" value="48"/>
  <item name="blast" value="32"/>
</root>)");
        // Comes after the files are written, because the list refers to them by path.
        ResourceManager::instance()->load("data\\config\\test-resource.xml");
        Property::load("data\\config\\property.xml");
        folder().writePng("data\\images\\hull.png", 64, 32);
        mTexture = mHge->Texture_Load("data/images/hull.png");
        ASSERT_NE(mTexture, 0u);
    }

    void TearDown() override
    {
        if (mTexture)
            mHge->Texture_Free(mTexture);
        GameFolderTest::TearDown();
    }

    // The frames of the level: the logic pass applies, the update pass
    // advances.
    static void runFrames(Explosion& explosion, int frames, float dt)
    {
        // The first apply sees the explosion before any time has passed, and the last update is
        // not followed by an apply. Three frames of 0.1 s advance it by 0.3 s.
        for (int i = 0; i < frames; ++i) {
            explosion.apply();
            explosion.update(dt);
        }
    }
    // Takes single pieces that have process() and update(). For an Explosion the plain overload
    // above wins, since a non-template is preferred on an equal match.
    template <class Piece>
    static void runFrames(Piece& piece, int frames, float dt)
    {
        for (int i = 0; i < frames; ++i) {
            piece.process();
            piece.update(dt);
        }
    }

    HTEXTURE mTexture = 0;
};
