/*
 * Table-driven tests feed fixed inputs to the text, path, colour and number helpers and to the
 * level helper that places a falling object at a start offset, then compare the results exactly or
 * as floats. Each table row streams its input or label into the failure message, so a failing row
 * can be told from its neighbours. The tests share no state and can run in any order.
 */
#include "helper/utilslevel.h"
#include "helper/utilstext.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Texts = std::vector<std::string>;

TEST(UtilsText, SplitKeepsInnerEmptyPiecesOnly)
{
    struct Case
    {
        std::string text;
        std::string separators;
        Texts pieces;
    };
    const Case cases[] = {
        {"a,,b", ",", {"a", "", "b"}},
        {"a,", ",", {"a"}},
        {"", ",", {}},
        {",a", ",", {"", "a"}},
        {"a b;c", " ;", {"a", "b", "c"}},
        {"abc", ",", {"abc"}},
    };
    // The output list starts with one entry, so a split that cleared the list instead of appending
    // to it would fail on each row.
    for (const auto& c : cases) {
        Texts pieces{"kept"};
        Utils::split(c.text, c.separators, pieces);
        Texts expected{"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(pieces, expected) << c.text;
    }
    // Pieces that are not numbers become 0 and still take a place: "x" and the empty piece give 0,
    // and "4.9" is cut to 4. The leading 5 shows that the results are appended.
    std::vector<int> ints{5};
    Utils::splitInts("1,x,-3,,4.9", ints);
    EXPECT_EQ(ints, (std::vector<int>{5, 1, 0, -3, 0, 4}));
}

TEST(UtilsText, ColoursFillMissingPartsWithOpaqueWhite)
{
    using C = std::array<int, 4>;
    EXPECT_EQ(Utils::parseRgba(""), (C{255, 255, 255, 255}));
    EXPECT_EQ(Utils::parseRgba("10,20,30,40"), (C{10, 20, 30, 40}));
    // Parts are filled from the left, and the ones not given stay 255. A fifth part, as in the
    // next check, is dropped.
    EXPECT_EQ(Utils::parseRgba("10,20"), (C{10, 20, 255, 255}));
    EXPECT_EQ(Utils::parseRgba("1,2,3,4,5"), (C{1, 2, 3, 4}));
}

TEST(UtilsText, NumbersAsAStringStreamWritesThem)
{
    EXPECT_EQ(Utils::toString(-5), "-5");
    EXPECT_EQ(Utils::toString(123456789012L), "123456789012");
    EXPECT_EQ(Utils::toString(4000000000u), "4000000000");
    EXPECT_EQ(Utils::toString(1.5f), "1.5");
    EXPECT_EQ(Utils::toString(0.1f), "0.1");
    EXPECT_EQ(Utils::toString(2.0f), "2");
    // Six significant digits are kept, so 1234567 is rounded and switches to exponent form.
    EXPECT_EQ(Utils::toString(1234567.0f), "1.23457e+06");
}

TEST(UtilsText, PathParts)
{
    struct Case
    {
        std::string path;
        std::string name;
        std::string stem;
        std::string extension;
    };
    // The dot is searched for in the whole path, not just in the name. That is why "data.d\file"
    // yields the extension "d\file" and an empty stem. Without a dot, as in "README", both are
    // empty.
    const Case cases[] = {
        {"data\\fonts\\neuropol.fnt", "neuropol.fnt", "neuropol", "fnt"},
        {"data/fonts/a.b.png", "a.b.png", "a.b", "png"},
        {"data/x\\y.z", "y.z", "y", "z"},
        {"README", "README", "", ""},
        {"data.d\\file", "file", "", "d\\file"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::getFileName(c.path), c.name) << c.path;
        EXPECT_EQ(Utils::getFileStem(c.path), c.stem) << c.path;
        EXPECT_EQ(Utils::getExtension(c.path), c.extension) << c.path;
    }
    EXPECT_EQ(Utils::afterFirstBlank("level 12 start"), "12 start");
    EXPECT_EQ(Utils::afterFirstBlank("level"), "level");
    EXPECT_EQ(Utils::getCurrentDirectory(), std::filesystem::current_path().string() + "/");
}

TEST(UtilsLevel, FallingObjectsAtAStartOffset)
{
    struct Case
    {
        const char* what;
        float firstDelay, pause, startOffset;
        float position, wait;
    };
    // speed 100, height 32: one crossing takes (32 + 768) / 100 = 8 seconds.
    const Case cases[] = {
        {"not started yet", 5, 0, 3, -40, 2},
        {"inside the first crossing", 0, 5, 4, 400, 0},
        {"in the pause after it", 0, 5, 10, -40, 3},
        {"the pause is compared, not taken off", 0, 5, 20, -40, 1},
        {"in the second crossing", 0, 1, 17.5f, 150, 0},
        {"more than 20 rounds late", 0, 0.5f, 1000, 0, 0},
    };
    // Inside a crossing the position is time times speed, not counted from -40: 4 s gives 400.
    // With offset 20 and pause 5, 20 - 8 = 12 exceeds the pause, which is not subtracted, so 12 -
    // 8 = 4 remains and the wait is 5 - 4 = 1. With 17.5 and pause 1, 17.5 - 8 - 8 = 1.5 exceeds
    // the pause and gives 150.
    for (const auto& c : cases) {
        const auto placement = Utils::advanceByStartOffset(-40, 100, c.firstDelay, 32, c.pause, c.startOffset);
        EXPECT_EQ(placement.reserved, 0.0f) << c.what;
        EXPECT_FLOAT_EQ(placement.position, c.position) << c.what;
        EXPECT_FLOAT_EQ(placement.wait, c.wait) << c.what;
    }
}

}  // namespace
