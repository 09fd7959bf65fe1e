// Shared set-up of the engine-helper tests: a headless engine, a fresh scene
// whose draw calls can be read back, and textures of any size.
#pragma once

#include <gtest/gtest.h>
#include <hge.h>
#include <hgetest.h>
#include <stb_image_write.h>

#include <vector>

class HgeHelperTest : public testing::Test {
protected:
    void SetUp() override
    {
        hgetest::selectBackend(hgetest::Backend::Headless);
        mHge = hgeCreate(HGE_VERSION);
        ASSERT_NE(mHge, nullptr);
        mHge->System_SetState(HGE_USESOUND, false);
        ASSERT_TRUE(mHge->System_Initiate()) << mHge->System_GetErrorMessage();
        mHge->Random_Seed(1234);
        ASSERT_TRUE(mHge->Gfx_BeginScene());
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
        std::vector<unsigned char> pixels(size_t(width) * size_t(height) * 4, 0xFF);
        std::vector<unsigned char> png;
        stbi_write_png_to_func(
            [](void* context, void* data, int size) {
                auto* out = static_cast<std::vector<unsigned char>*>(context);
                const auto* bytes = static_cast<const unsigned char*>(data);
                out->insert(out->end(), bytes, bytes + size);
            },
            &png, width, height, 4, pixels.data(), width * 4);
        const HTEXTURE texture =
            mHge->Texture_Load(reinterpret_cast<const char*>(png.data()), DWORD(png.size()));
        EXPECT_NE(texture, 0u);
        mTextures.push_back(texture);
        return texture;
    }

    // Starts a new scene, so that drawCalls() holds only what follows.
    void newScene()
    {
        mHge->Gfx_EndScene();
        mHge->Gfx_BeginScene();
    }

    static const std::vector<hgetest::DrawCall>& calls() { return hgetest::drawCalls(); }

    HGE* mHge = nullptr;
    std::vector<HTEXTURE> mTextures;
};
