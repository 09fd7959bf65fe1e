// Shared set-up of the engine-helper tests: a headless engine, a fresh scene
// whose draw calls can be read back, and textures of any size.
#pragma once

#include "gamefolder_fixture.h"
#include "headless_scene.h"

#include <gtest/gtest.h>
#include <hge.h>
#include <hgetest.h>

#include <vector>

class HgeHelperTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(headless::openScene(mHge));
        mHge->Random_Seed(1234);
    }

    void TearDown() override
    {
        if (!mHge) return;
        mHge->Gfx_EndScene();
        for (HTEXTURE texture : mTextures) mHge->Texture_Free(texture);
        mHge->Release();
    }

    // A white texture of the given size, loaded from a PNG made in memory.
    HTEXTURE makeTexture(int width, int height)
    {
        const std::vector<unsigned char> png = gamefolder::makePng(width, height);
        const HTEXTURE texture =
            mHge->Texture_Load(reinterpret_cast<const char*>(png.data()), DWORD(png.size()));
        EXPECT_NE(texture, 0u);
        mTextures.push_back(texture);
        return texture;
    }

    // Starts a new scene, so that drawCalls() holds only what follows.
    void newScene() { headless::newScene(mHge); }

    static const std::vector<hgetest::DrawCall>& calls() { return hgetest::drawCalls(); }

    HGE* mHge = nullptr;
    std::vector<HTEXTURE> mTextures;
};
