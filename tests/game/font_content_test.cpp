// What the content tools made for the game folder reads back through the
// game's own readers: every font of data/content/fonts.txt covers code page
// 1251 with white glyphs, particle files carry the fields of
// data/content/particles.txt at the offsets the particle reader expects, and
// every sound of data/content/sounds.txt decodes at its length.
#include "font_support.h"

#include "helper/myfont.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"

#include <numbers>
#include <sstream>

#ifndef ZARVO_GAME_DIR
#error "game_tests needs ZARVO_GAME_DIR, the folder the gamedata target assembles (tests/programs.cmake)"
#endif

namespace {

// The game folder the gamedata target assembles, by its absolute path, so the
// tests read it from whatever directory they are started in.
const std::string kGame = std::string(ZARVO_GAME_DIR) + "/";

// Stops early when the game folder has not been assembled. The tests compare two places: the lists
// in the source tree say what should exist, and the files under kGame are what was made from them.
class GeneratedContentTest : public FontTest {
protected:
    void SetUp() override
    {
        // A fatal failure leaves SetUp before the base fixture starts, and googletest then skips
        // the test body, so a missing folder gives this one message rather than many failed loads.
        ASSERT_TRUE(std::filesystem::is_directory(kGame + "data"))
            << kGame << "data is missing: build the gamedata target first";
        FontTest::SetUp();
    }
};

std::ifstream contentList(const char* name)
{
    // ZARVO_TEST_DATA has to end with a slash, since the relative path is appended directly. A
    // list that cannot be opened yields no lines; the counts checked in the tests turn that into a
    // failure.
    return std::ifstream(std::string(ZARVO_TEST_DATA) + "../../data/content/" + name);
}

// Returns key and size for each usable line: "menu some.ttf 24" gives ("menu", 24). The middle
// word is read only to reach the size, and lines that lack one of the three are skipped.
std::vector<std::pair<std::string, int>> fontList()
{
    std::ifstream in = contentList("fonts.txt");
    std::vector<std::pair<std::string, int>> fonts;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string key, ttf;
        int size = 0;
        if (line.empty() || line[0] == '#' || !(words >> key >> ttf >> size)) continue;
        fonts.emplace_back(key, size);
    }
    return fonts;
}

TEST_F(GeneratedContentTest, EveryFontHasWhiteGlyphsForAllOfCodePage1251)
{
    const auto fonts = fontList();
    // Keeps the loop from passing on an empty list. The count is exact, so adding or removing a
    // font in the list means changing it here too.
    ASSERT_EQ(fonts.size(), 20u);
    for (const auto& [key, size] : fonts) {
        SCOPED_TRACE(key);
        const std::string path = kGame + "data/fonts/" + key + ".fnt";
        ASSERT_TRUE(std::filesystem::exists(path)) << path << ": build the gamedata target first";
        MyFont font(path);
        ASSERT_NE(font.getTexture(), 0u);
        EXPECT_GE(font.getHeight(), size);
        // The counter is an int because an unsigned char would wrap from 0xFF to 0 and never leave
        // the loop. 224 codes less the two skipped make 222 glyphs per font.
        for (int code = 0x20; code <= 0xFF; ++code) {
            if (code == 0x7F || code == 0x98) continue;  // no character there
            EXPECT_NE(font.getGlyph(static_cast<unsigned char>(code)), nullptr) << "code " << code;
        }

        int width = 0, height = 0;
        std::vector<unsigned char> rgba;
        ASSERT_TRUE(hgetest::textureImage(font.getTexture(), width, height, rgba));
        bool white = true;
        // Colour has to be white even where a pixel is transparent, so the letter's shape lives in
        // alpha alone. One flag for the whole texture gives a single failure instead of one per
        // pixel.
        for (size_t i = 0; i < rgba.size(); i += 4)
            white = white && rgba[i] == 255 && rgba[i + 1] == 255 && rgba[i + 2] == 255;
        EXPECT_TRUE(white);
        // The capital Zhe (0xC6) is drawn: some of its pixels are well covered.
        float x, y, w, h;
        // A glyph entry can exist and still be blank, so this one is looked up in the pixels.
        // Alpha is the fourth byte of each: in a 256-px wide texture, row 2, column 5 is at (2 *
        // 256 + 5) * 4 + 3 = 2071.
        font.getGlyph(0xC6)->GetTextureRect(&x, &y, &w, &h);
        int opaque = 0;
        for (int row = int(y); row < int(y + h); ++row)
            for (int col = int(x); col < int(x + w); ++col) opaque += rgba[(size_t(row) * width + col) * 4 + 3] > 96;
        EXPECT_GT(opaque, 0);
    }
}

hgeParticleSystemInfo readParticle(const std::string& name)
{
    // Binary mode matters: text mode may translate line-end bytes on Windows, which would change
    // the size and shift the fields.
    std::ifstream in(kGame + "data/particles/" + name, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    hgeParticleSystemInfo info;
    // EXPECT is used because googletest's ASSERT macros need a function returning void. A missing
    // file reads as zero bytes and fails here.
    EXPECT_EQ(bytes.size(), hgeParticleSystemInfo::kFileSize) << name << ": build the gamedata target first";
    EXPECT_TRUE(info.Read(bytes.data(), bytes.size()));
    return info;
}

TEST_F(GeneratedContentTest, ParticleFilesCarryTheirSourceValues)
{
    // The expected numbers are written out by hand, so a change to these effects in the source
    // list needs the same change here. Angles are in radians: pi / 6 is 30 degrees.
    const float pi = std::numbers::pi_v<float>;

    const hgeParticleSystemInfo smoke = readParticle("smoke.psi");
    EXPECT_EQ(smoke.nEmission, 80);
    EXPECT_FLOAT_EQ(smoke.fLifetime, -1);
    EXPECT_FLOAT_EQ(smoke.fParticleLifeMin, 0.4f);
    EXPECT_FLOAT_EQ(smoke.fParticleLifeMax, 0.9f);
    EXPECT_FLOAT_EQ(smoke.fDirection, pi);
    EXPECT_FLOAT_EQ(smoke.fSpread, pi / 6);
    EXPECT_TRUE(smoke.bRelative);
    EXPECT_FLOAT_EQ(smoke.fSpeedMin, 20);
    EXPECT_FLOAT_EQ(smoke.fSpeedMax, 60);
    EXPECT_FLOAT_EQ(smoke.fSizeStart, 0.3f);
    EXPECT_FLOAT_EQ(smoke.fSizeEnd, 1.2f);
    EXPECT_FLOAT_EQ(smoke.fSizeVar, 0.4f);
    EXPECT_FLOAT_EQ(smoke.fSpinStart, -2);
    EXPECT_FLOAT_EQ(smoke.fSpinEnd, 2);
    EXPECT_FLOAT_EQ(smoke.fSpinVar, 0.5f);
    EXPECT_FLOAT_EQ(smoke.colColorStart.r, 0.7f);
    EXPECT_FLOAT_EQ(smoke.colColorStart.b, 0.75f);
    EXPECT_FLOAT_EQ(smoke.colColorStart.a, 0.6f);
    EXPECT_FLOAT_EQ(smoke.colColorEnd.g, 0.4f);
    EXPECT_FLOAT_EQ(smoke.colColorEnd.a, 0);
    EXPECT_FLOAT_EQ(smoke.fColorVar, 0);
    EXPECT_FLOAT_EQ(smoke.fAlphaVar, 0.2f);

    const hgeParticleSystemInfo sparks = readParticle("sparks.psi");
    // Smoke has this flag set, so between them the two files show both of its values being read.
    EXPECT_FALSE(sparks.bRelative);
    EXPECT_FLOAT_EQ(sparks.fSpread, 2 * pi);
    EXPECT_FLOAT_EQ(sparks.fGravityMin, 100);
    EXPECT_FLOAT_EQ(sparks.fGravityMax, 200);

    const hgeParticleSystemInfo fire = readParticle("explosion-fire.psi");
    // Both limits are negative, which checks that the sign survives as well as the order of
    // minimum and maximum.
    EXPECT_FLOAT_EQ(fire.fRadialAccelMin, -60);
    EXPECT_FLOAT_EQ(fire.fRadialAccelMax, -20);
    EXPECT_FLOAT_EQ(fire.fColorVar, 0.2f);

    const hgeParticleSystemInfo burst = readParticle("reward-burst.psi");
    EXPECT_FLOAT_EQ(burst.fTangentialAccelMin, 40);
    EXPECT_FLOAT_EQ(burst.fTangentialAccelMax, 80);
    EXPECT_FLOAT_EQ(burst.colColorStart.r, -1);  // keeps the sprite's colour
}

TEST_F(GeneratedContentTest, EverySoundDecodesAtItsLength)
{
    std::ifstream in = contentList("sounds.txt");
    int sounds = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string keyword, path;
        float seconds = 0;
        // Comments, blank lines and entries with another keyword are passed over; a sound line
        // counts only when its path and length both parse.
        if (!(words >> keyword >> path >> seconds) || keyword != "sound") continue;
        SCOPED_TRACE(path);
        ++sounds;
        const HEFFECT effect = mHge->Effect_Load((kGame + path).c_str());
        ASSERT_NE(effect, 0u) << "build the gamedata target first";
        // The length is asked of a channel, not of the effect, so the sound has to be started;
        // volume 0 keeps it silent.
        const HCHANNEL channel = mHge->Effect_PlayEx(effect, 0);
        EXPECT_NEAR(mHge->Channel_GetLength(channel), seconds, 0.01);
        // The channel is stopped first so that it is not still playing the effect when that is
        // freed.
        mHge->Channel_Stop(channel);
        mHge->Effect_Free(effect);
    }
    // Guards against a list that is missing or no longer parses, with which the loop would check
    // nothing and pass.
    EXPECT_GE(sounds, 10);
}

}  // namespace
