/*
 * Checks how files become resources: data paths are matched to files on disk, and textures are
 * decoded from a file, from memory or from a list. Files are written into a scratch folder and
 * asked for through dataPath. Pixels are read back with the textureImage hook. For the list,
 * loading the same items one by one is the measure: pictures, order of handles and last error
 * message have to agree.
 */
#include "core_support.h"

#include "hgepath.h"


#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

class CoreResource : public coretest::HeadlessTest {
protected:
    // The scratch folder as a data path: backslashes, letters in other case.
    std::string dataPath(const std::string& rest) { return dir.path().string() + "\\" + rest; }

    // Made anew with the fixture of each test and removed with it, which is after TearDown has
    // released the engine.
    coretest::ScratchDir dir;
};

TEST_F(CoreResource, LoadsLooseFilesThroughBackslashesAndOtherCase) {
    dir.write("Data/Config/Strings.XML", "hello");
    // A start value that differs from both results, 5 and 0, shows that the load really writes the
    // size, on failure too.
    DWORD size = 99;
    void* data = hge->Resource_Load(dataPath("data\\config\\strings.xml").c_str(), &size);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(size, 5u);
    EXPECT_EQ(std::memcmp(data, "hello", 5), 0);
    hge->Resource_Free(data);

    EXPECT_TRUE(hgeFileExists(dataPath("DATA\\config\\strings.xml")));
    EXPECT_FALSE(hgeFileExists(dataPath("data\\config")));  // a folder
    // The existing part takes its spelling from the disk, so data becomes Data; the missing rest
    // stays as asked, with slashes turned.
    EXPECT_EQ(hgeResolvePath(dataPath("data\\missing\\x.xml")), dir.file("Data/missing/x.xml"));

    size = 99;
    EXPECT_EQ(hge->Resource_Load(dataPath("data\\config\\nothing.xml").c_str(), &size), nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(hge->Resource_Load(dataPath("data\\config").c_str(), &size), nullptr);
}

std::vector<unsigned char> pngOf(int width, int height) {
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
    // Each byte is its index times 7, wrapped at 256: index 5 gives 35, index 37 gives 259 - 256 =
    // 3. Neighbouring bytes differ, so shifted pixels or swapped channels show.
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<unsigned char>(i * 7);
    return coretest::encodePng(rgba.data(), width, height);
}

TEST_F(CoreResource, TexturesDecodeUnpaddedFromMemoryOrFile) {
    initiate();
    // Neither 3 nor 5 is a power of two, so padding to 4 by 8 would show in the size and in the 60
    // bytes of pixels.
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
    // A freed handle answers with size 0, just like handle 0 and a number that was not given out.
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
    // The size is known before there is a screen; the pixels are asked for after initiate, which
    // must keep handles made earlier.
    EXPECT_EQ(hge->Texture_GetWidth(tex), 2);
    initiate();
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    EXPECT_TRUE(hgetest::textureImage(tex, width, height, rgba));
}

}  // namespace

namespace {

// What one load gave: 0 for no texture, else its size and pixels.
struct Loaded {
    bool loaded = false;
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    // Compares success, size and all pixel bytes; two failed loads are equal.
    bool operator==(const Loaded&) const = default;
};

Loaded inspect(HTEXTURE tex) {
    Loaded result;
    if (tex == 0) return result;
    result.loaded = hgetest::textureImage(tex, result.width, result.height, result.rgba);
    return result;
}

TEST_F(CoreResource, ListLoadGivesWhatLoadingOneByOneGives) {
    initiate();
    // More entries than worker threads, with a missing and a damaged file in
    // the middle, an image in memory and the same file twice.
    std::vector<std::vector<unsigned char>> pngs;
    for (int i = 0; i < 6; ++i) {
        // The six pictures are 3 to 8 wide, so one that lands in the wrong slot is noticed by its
        // size.
        pngs.push_back(pngOf(3 + i, 5 - i % 3));
        dir.write("img/" + std::to_string(i) + ".png", std::string(pngs[i].begin(), pngs[i].end()));
    }
    // Half of the file still holds the PNG signature and header, so the damage lies in the picture
    // data behind them.
    dir.write("img/damaged.png", std::string(pngs[2].begin(), pngs[2].begin() + pngs[2].size() / 2));
    const std::string paths[] = {dataPath("img\\0.png"), dataPath("img\\1.png"),      dataPath("img\\none.png"),
                                 dataPath("img\\2.png"), dataPath("img\\damaged.png"), dataPath("img\\3.png"),
                                 dataPath("img\\4.png"), dataPath("img\\0.png"),       dataPath("img\\5.png")};
    std::vector<hgeLoadItem> items;
    // The items hold bare pointers into paths and pngs, so both must stay alive and unchanged
    // until the last load.
    for (const std::string& path : paths) items.push_back({path.c_str(), 0});
    // This moves the later entries up by one: damaged.png to 5, 3.png to 6 and the second 0.png to
    // 8, as the checks below count them.
    items.insert(items.begin() + 4, {reinterpret_cast<const char*>(pngs[5].data()), DWORD(pngs[5].size())});
    items.push_back({nullptr, 0});

    // A failure before the list, so that the list's own last one shows.
    EXPECT_EQ(hge->Texture_Load(dataPath("img\\before.png").c_str()), 0u);
    std::vector<HTEXTURE> listed(items.size(), 77);
    hge->Texture_LoadList(items.data(), int(items.size()), listed.data());
    const std::string listError = hge->System_GetErrorMessage();

    std::vector<HTEXTURE> single;
    std::string singleError;
    for (const hgeLoadItem& item : items) {
        single.push_back(hge->Texture_Load(item.filename, item.size));
        singleError = hge->System_GetErrorMessage();
    }
    // Handles count up, so the highest one in the list was given last. Each single load that works
    // must then give the next number, and a failed one uses up none.
    HTEXTURE expected = *std::max_element(listed.begin(), listed.end());
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        // The handles come in the list's order, as one by one they come.
        EXPECT_EQ(single[i], listed[i] ? ++expected : 0u);
        EXPECT_EQ(inspect(listed[i]), inspect(single[i]));
    }
    EXPECT_EQ(listed[2], 0u) << "the missing file";
    EXPECT_EQ(listed[5], 0u) << "the damaged file";
    EXPECT_TRUE(inspect(listed[6]).loaded) << "the file after it";
    EXPECT_EQ(inspect(listed[0]), inspect(listed[8])) << "the same file twice";
    EXPECT_EQ(listError, singleError);
    // The damaged file is the last failure in list order that leaves a message; the null entry at
    // the end does not replace it.
    EXPECT_NE(listError.find("damaged.png"), std::string::npos) << listError;
}

}  // namespace
