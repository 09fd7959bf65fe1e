#include "helper/packformat.h"
#include "helper/utilsscramble.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NameScrambling, RoundTripsAnyLengthAndStaysPositional)
{
    std::string all;
    for (int i = 0; i < 2100; ++i)
        all += static_cast<char>(i % 256);  // every byte, longer than 1,024
    EXPECT_EQ(Utils::unscrambleText(Utils::scrambleText(all)), all);
    EXPECT_EQ(Utils::scrambleText(all).size(), all.size());
    EXPECT_EQ(Utils::scrambleText(""), "");
    EXPECT_EQ(Utils::unscrambleText(""), "");
    EXPECT_NE(Utils::scrambleText("data\\config\\menu.xml"), "data\\config\\menu.xml");

    const std::string a = Utils::scrambleText("vulcan-01,laser-02");
    const std::string b = Utils::scrambleText("vulcan-01,laser-03");
    EXPECT_EQ(a.substr(0, a.size() - 1), b.substr(0, b.size() - 1));
    EXPECT_NE(a.back(), b.back());
}

TEST(NameScrambling, NoNameCharacterBecomesAZeroByte)
{
    // Printable ASCII and the upper half (code page 1251 letters) at every
    // position of a text longer than any stored field.
    for (int c = 0x20; c < 0x100; ++c) {
        const std::string stored = Utils::scrambleText(std::string(1100, static_cast<char>(c)));
        EXPECT_EQ(stored.find('\0'), std::string::npos) << c;
    }
}

TEST(PackEntry, StoresNamesUpTo99BytesAndRefusesLonger)
{
    unsigned char raw[PackFormat::kEntrySize];
    const std::string name(99, 'n');
    ASSERT_TRUE(PackFormat::encodeEntry({name, 7, 1234}, raw));
    PackFormat::Entry entry;
    ASSERT_TRUE(PackFormat::decodeEntry(raw, entry));
    EXPECT_EQ(entry.name, name);
    EXPECT_EQ(entry.size, 7u);
    EXPECT_EQ(entry.offset, 1234u);
    EXPECT_FALSE(PackFormat::encodeEntry({name + "n", 7, 1234}, raw));
    // A control byte can scramble to zero and would cut the stored name.
    std::string control = "a";
    for (int c = 1; c < 0x20; ++c) {
        control[0] = static_cast<char>(c);
        if (Utils::scrambleText(control)[0] == '\0') {
            EXPECT_FALSE(PackFormat::encodeEntry({control, 1, 1}, raw));
        }
    }
}

}  // namespace
