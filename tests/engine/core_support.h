// Shared by the engine core tests: a headless engine per test, a scratch
// folder, and a frame function that runs a lambda.
#pragma once

#include "hge.h"
#include "hgetest.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

namespace coretest {

// The frame function the engine calls: whatever the test put here.
inline std::function<bool()>& frameBody() {
    static std::function<bool()> body;
    return body;
}

inline bool runFrameBody() { return frameBody() ? frameBody()() : true; }

// An RGBA8 picture encoded as PNG, as a texture file holds it.
inline std::vector<unsigned char> encodePng(const unsigned char* rgba, int width, int height) {
    std::vector<unsigned char> bytes;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* out = static_cast<std::vector<unsigned char>*>(context);
            out->insert(out->end(), static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
        },
        &bytes, width, height, 4, rgba, width * 4);
    return bytes;
}

// A fresh folder under the temporary directory, removed afterwards.
class ScratchDir {
public:
    ScratchDir() {
        static int counter = 0;
        mPath = std::filesystem::temp_directory_path() /
                ("zarvo-core-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(mPath);
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    std::string file(const std::string& name) const { return (mPath / name).string(); }
    void write(const std::string& name, const std::string& content) const {
        std::filesystem::create_directories((mPath / name).parent_path());
        std::ofstream(mPath / name, std::ios::binary) << content;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(mPath / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    const std::filesystem::path& path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

// A headless engine, made before the test and released after it.
class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        hgetest::selectBackend(hgetest::Backend::Headless);
        hge = hgeCreate(HGE_VERSION);
        ASSERT_NE(hge, nullptr);
        hge->System_SetState(HGE_FRAMEFUNC, runFrameBody);
    }
    void TearDown() override {
        frameBody() = nullptr;
        hge->System_Shutdown();
        hge->Release();
    }
    // Initiates with a small screen so snapshots stay cheap.
    void initiate(int width = 64, int height = 48) {
        hge->System_SetState(HGE_SCREENWIDTH, width);
        hge->System_SetState(HGE_SCREENHEIGHT, height);
        ASSERT_TRUE(hge->System_Initiate()) << hge->System_GetErrorMessage();
    }

    HGE* hge = nullptr;
};

}  // namespace coretest
