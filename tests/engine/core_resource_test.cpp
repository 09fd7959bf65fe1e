#include "core_support.h"

#include "hgepath.h"


#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

class CoreResource : public coretest::HeadlessTest {
protected:
    // The scratch folder as a data path: backslashes, letters in other case.
    std::string dataPath(const std::string& rest) { return dir.path().string() + "\\" + rest; }

    coretest::ScratchDir dir;
};

TEST_F(CoreResource, LoadsLooseFilesThroughBackslashesAndOtherCase) {
    dir.write("Data/Config/Strings.XML", "hello");
    DWORD size = 99;
    void* data = hge->Resource_Load(dataPath("data\\config\\strings.xml").c_str(), &size);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(size, 5u);
    EXPECT_EQ(std::memcmp(data, "hello", 5), 0);
    hge->Resource_Free(data);

    EXPECT_TRUE(hgeFileExists(dataPath("DATA\\config\\strings.xml")));
    EXPECT_FALSE(hgeFileExists(dataPath("data\\config")));  // a folder
    EXPECT_EQ(hgeResolvePath(dataPath("data\\missing\\x.xml")), dir.file("Data/missing/x.xml"));

    size = 99;
    EXPECT_EQ(hge->Resource_Load(dataPath("data\\config\\nothing.xml").c_str(), &size), nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(hge->Resource_Load(dataPath("data\\config").c_str(), &size), nullptr);
}

std::vector<unsigned char> pngOf(int width, int height) {
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<unsigned char>(i * 7);
    return coretest::encodePng(rgba.data(), width, height);
}

TEST_F(CoreResource, TexturesDecodeUnpaddedFromMemoryOrFile) {
    initiate();
    std::vector<unsigned char> png = pngOf(3, 5);
    HTEXTURE tex = hge->Texture_Load(reinterpret_cast<const char*>(png.data()), png.size());
    ASSERT_NE(tex, 0u);
    EXPECT_EQ(hge->Texture_GetWidth(tex), 3);
    EXPECT_EQ(hge->Texture_GetHeight(tex, true), 5);
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    ASSERT_TRUE(hgetest::textureImage(tex, width, height, rgba));
    EXPECT_EQ(rgba.size(), 3u * 5u * 4u);
    EXPECT_EQ(rgba[5], static_cast<unsigned char>(5 * 7));

    dir.write("Textures/Ship.png", std::string(png.begin(), png.end()));
    HTEXTURE fromFile = hge->Texture_Load(dataPath("textures\\ship.png").c_str());
    EXPECT_EQ(hge->Texture_GetWidth(fromFile), 3);

    // Freed handles are not given out again.
    hge->Texture_Free(tex);
    EXPECT_EQ(hge->Texture_GetWidth(tex), 0);
    HTEXTURE again = hge->Texture_Load(reinterpret_cast<const char*>(png.data()), png.size());
    EXPECT_NE(again, tex);
    EXPECT_NE(again, fromFile);

    const char garbage[] = "certainly not an image";
    EXPECT_EQ(hge->Texture_Load(garbage, sizeof garbage), 0u);
    EXPECT_EQ(hge->Texture_Load(dataPath("textures\\none.png").c_str()), 0u);
    EXPECT_EQ(hge->Texture_GetWidth(0), 0);
    EXPECT_EQ(hge->Texture_GetHeight(12345), 0);
}

TEST_F(CoreResource, TextureLoadedBeforeInitiateReachesTheRenderer) {
    std::vector<unsigned char> png = pngOf(2, 2);
    HTEXTURE tex = hge->Texture_Load(reinterpret_cast<const char*>(png.data()), png.size());
    ASSERT_NE(tex, 0u);
    EXPECT_EQ(hge->Texture_GetWidth(tex), 2);
    initiate();
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    EXPECT_TRUE(hgetest::textureImage(tex, width, height, rgba));
}

}  // namespace
