/*
 * Checks that Packer reads back what PackWriter builds, and that a bad pack or a missing entry
 * ends in exact log messages. A test builds a pack in memory, writes it as resources.pak into its
 * own directory and reads it through the Packer singleton. The pack is loaded on demand, so it
 * must be on disk before the first getFile that is meant to succeed. Failures arrive as exceptions
 * caught by fatalMessages, which returns the whole log, so tests that provoke several failures
 * reopen the log for each.
 */
#include "packer_testing.h"

#include "helper/packformat.h"

#include <random>

namespace {

using Bytes = std::vector<unsigned char>;

class PackerTest : public PackDirTest
{
};

std::string sample(std::size_t size, bool compressible)
{
    // Seeding with the size gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(static_cast<unsigned>(size));
    std::string text;
    while (text.size() < size) {
        if (compressible)
            text += "<sprite name=\"shot-" + std::to_string(random() % 5) + "\"/>\n";
        else
            text += static_cast<char>(random());
    }
    // The last piece added may overshoot, since a sprite line is longer than one byte; cutting it
    // gives exactly the size asked for.
    text.resize(size);
    return text;
}

TEST_F(PackerTest, EveryBlockFormReadsBackByteForByte)
{
    struct Case
    {
        std::string key;
        std::string bytes;
    };
    std::vector<Case> cases;
    const std::size_t sizes[] = {1, 9, 100, 200, 250, 256, 300, 5000, 200000};
    const QuickLz::BlockMode modes[] = {QuickLz::BlockMode::Stored, QuickLz::BlockMode::Compressed};
    const QuickLz::HeaderMode headers[] = {QuickLz::HeaderMode::Short, QuickLz::HeaderMode::Long};
    PackWriter writer;
    for (std::size_t size : sizes) {
        for (auto mode : modes) {
            for (auto header : headers) {
                Case c{"data\\t\\" + std::to_string(size) + "-" + std::to_string(int(mode)) + "-" +
                           std::to_string(int(header)) + ".bin",
                       sample(size, mode == QuickLz::BlockMode::Compressed)};
                // A short header holds sizes up to 255 only.
                const bool fits = writer.addFile(c.key, c.bytes, mode, header);
                // A stored block of 200 bytes needs 203 with its 3-byte header, which still fits
                // the one-byte size field. Size 250 behind a short header is left open here, as
                // the outcome depends on the block's length.
                if (header == QuickLz::HeaderMode::Long || size <= 200) {
                    EXPECT_TRUE(fits) << c.key;
                }
                if (size > 255 && header == QuickLz::HeaderMode::Short) {
                    EXPECT_FALSE(fits) << c.key;
                }
                // Refused files are left out, because asking for a name the pack lacks is a fatal
                // error.
                if (fits)
                    cases.push_back(c);
            }
        }
    }
    writePack(writer);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        std::uint32_t size = 0;
        std::unique_ptr<char[]> data(Packer::instance()->getFile(c.key, size));
        ASSERT_TRUE(data);
        ASSERT_EQ(size, c.bytes.size());
        EXPECT_EQ(std::string(data.get(), size), c.bytes);
    }
    // The 300-byte file behind a long header reports 300.
    std::uint32_t size = 0;
    // The name is built from the enums' numeric values, so renumbering BlockMode or HeaderMode can
    // break this lookup. A size cut to one byte would come back as 44.
    std::unique_ptr<char[]> data(Packer::instance()->getFile("data\\t\\300-2-2.bin", size));
    EXPECT_EQ(size, 300u);
}

TEST_F(PackerTest, WithoutAPackEveryCallReturnsNothingUntilThePackAppears)
{
    // The second round shows that a failed attempt leaves the same answer, and the read further
    // down that it does not stop a later load.
    for (int i = 0; i < 2; ++i) {
        std::uint32_t size = 0;
        EXPECT_EQ(Packer::instance()->getFile("data\\config\\menu.xml", size), nullptr);
        EXPECT_EQ(size, 0xFFFFFFFFu);
    }
    PackWriter writer;
    writer.addFile("data\\config\\menu.xml", std::string("<root/>"));
    writePack(writer);
    EXPECT_EQ(getFileText("data\\config\\menu.xml"), "<root/>");
    EXPECT_TRUE(logMessages().empty());
}

TEST_F(PackerTest, WrongVersionEndsTheProgram)
{
    Bytes pack = PackWriter().build();
    // The version is the first field of the file, so an otherwise valid empty pack is enough here.
    PackFormat::writeU32(pack.data(), 101);
    writeBytes("resources.pak", pack);
    const auto messages = fatalMessages([] { getFileText("a"); });
    // Unlike a bad entry, a wrong version logs no "fn = " line, since it concerns the whole file.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Wrong version resource file");
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_EQ(logLines()[0].rfind("helper\\packer [", 0), 0u) << logLines()[0];
}

TEST_F(PackerTest, NamesAreExactKeys)
{
    PackWriter writer;
    writer.addFile("data\\config\\Menu.xml", std::string("one"));
    writer.addFile("data\\config\\twice.xml", std::string("first"));
    writer.addFile("data\\config\\twice.xml", std::string("second"));
    writePack(writer);
    EXPECT_EQ(getFileText("data\\config\\Menu.xml"), "one");
    // A later entry of the same name replaces the earlier one.
    EXPECT_EQ(getFileText("data\\config\\twice.xml"), "second");
    // Three near misses: another case, other separators and a trailing space. None may be
    // normalised into a match.
    for (const std::string name : {"data\\config\\menu.xml", "data/config/Menu.xml", "data\\config\\Menu.xml "}) {
        SCOPED_TRACE(name);
        zlog::reopen((mDirectory / "test.log").string());
        const auto messages = fatalMessages([&] { getFileText(name); });
        EXPECT_EQ(messages, (std::vector<std::string>{"ERROR: Resource can not be empty.", "fn = " + name}));
    }
}

TEST_F(PackerTest, EmptyPackEndsEveryRead)
{
    // A pack without entries is still a loaded pack, so the read is fatal, whereas a missing pack
    // file gives null.
    writePack(PackWriter());
    const auto messages = fatalMessages([] { getFileText("data\\config\\strings.xml"); });
    EXPECT_EQ(messages, (std::vector<std::string>{"ERROR: Resource can not be empty.",
                                                  "fn = data\\config\\strings.xml"}));
}

// Each damage to a pack of two entries ends the program with a reason and the
// entry it concerns, and no read leaves the buffers.
TEST_F(PackerTest, DamagedPacksEndWithTheReasonAndTheEntry)
{
    const std::string text = sample(3000, true);
    PackWriter writer;
    writer.addFile("data\\a.xml", std::string("short one"), QuickLz::BlockMode::Stored);
    writer.addFile("data\\b.xml", text, QuickLz::BlockMode::Compressed);
    const Bytes good = writer.build();
    // An entry is a 100-byte name, then the block size at 100 and its offset at 104. Behind the
    // 8-byte file header, entry 1 starts at 8 + 108 = 116.
    const std::size_t entryB = PackFormat::kFileHeaderSize + PackFormat::kEntrySize;
    const std::uint32_t offsetB = PackFormat::readU32(good.data() + entryB + 104);
    const std::uint32_t sizeB = PackFormat::readU32(good.data() + entryB + 100);

    struct Case
    {
        const char* what;
        Bytes pack;
        std::string reason;
        std::string name;
    };
    const std::string truncated = "ERROR: Resource directory is truncated.";
    const std::string header = "ERROR: Resource block header does not match its entry.";
    const std::string outside = "ERROR: Resource lies outside the resource file.";
    const std::string damaged = "ERROR: Resource data is damaged.";
    std::vector<Case> cases;
    // Each call starts from a copy of the intact pack, so a case carries one damage only.
    auto patched = [&](std::size_t at, std::uint32_t value) {
        Bytes p = good;
        PackFormat::writeU32(p.data() + at, value);
        return p;
    };
    cases.push_back({"directory cut inside entry 1", Bytes(good.begin(), good.begin() + entryB + 50), truncated,
                     "entry 1 of resources.pak"});
    // The entry named is the first one the file has no room for, counting every byte after the
    // header as directory space.
    cases.push_back({"count far beyond the file", patched(4, 0x7FFFFFFF), truncated,
                     "entry " + std::to_string((good.size() - 8) / 108) + " of resources.pak"});
    cases.push_back({"header cut", Bytes(good.begin(), good.begin() + 6), "ERROR: Resource file is truncated.",
                     "resources.pak"});
    {
        Bytes p = good;
        std::fill(p.begin() + entryB, p.begin() + entryB + 100, 'x');
        cases.push_back({"name without terminator", p, "ERROR: Resource name is not terminated.",
                         "entry 1 of resources.pak"});
    }
    cases.push_back({"offset past the end", patched(entryB + 104, std::uint32_t(good.size())), outside,
                     "data\\b.xml"});
    // A 32-bit sum would hide this: 0xFFFFFFF0 plus a size of 100 wraps to 84, which looks like a
    // place inside the file.
    cases.push_back({"offset + size wraps", patched(entryB + 104, 0xFFFFFFF0u), outside, "data\\b.xml"});
    // Block b has the 9-byte long header: its block size is at byte 1, its decompressed size at
    // byte 5 and its stream at byte 9.
    cases.push_back({"block size differs from the entry", patched(offsetB + 1, sizeB + 1), header, "data\\b.xml"});
    cases.push_back({"decompressed size beyond any block", patched(offsetB + 5, 0xFFFFFFFFu), header,
                     "data\\b.xml"});
    // Ten bytes too many is still a plausible size, so the header check passes and the decoder has
    // to notice that the stream does not match.
    cases.push_back({"decompressed size larger than the stream",
                     patched(offsetB + 5, std::uint32_t(text.size() + 10)), damaged, "data\\b.xml"});
    cases.push_back({"block shorter than its header", patched(PackFormat::kFileHeaderSize + 100, 2), header,
                     "data\\a.xml"});
    {
        Bytes p = good;
        const std::size_t offsetA = PackFormat::readU32(good.data() + PackFormat::kFileHeaderSize + 104);
        // "short one" is 9 bytes, so its block is 3 + 9 = 12 long; claiming 8 makes the sum 11.
        p[offsetA + 2] = 8;  // a stored block whose sizes disagree by one byte
        cases.push_back({"stored block claims another size", p, header, "data\\a.xml"});
    }
    {
        // The first control bit of b's stream turned into a match: it names a
        // hash slot that nothing has filled yet.
        Bytes p = good;
        p[offsetB + 9] |= 1;
        cases.push_back({"match points outside", p, damaged, "data\\b.xml"});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A loaded Packer would go on serving the previous case's pack. The fresh one has no name,
        // so that must be set again.
        delete Packer::instance();
        Packer::instance()->setPackName("resources.pak");
        writeBytes("resources.pak", c.pack);
        zlog::reopen((mDirectory / "test.log").string());
        // Reading a first also shows that damage to b alone leaves a readable: an error there
        // would put other messages in the log.
        const auto messages = fatalMessages([&] {
            getFileText("data\\a.xml");
            getFileText("data\\b.xml");
        });
        EXPECT_EQ(messages, (std::vector<std::string>{c.reason, "fn = " + c.name}));
    }
}

TEST_F(PackerTest, DeletingTheSingletonGivesAFreshOne)
{
    PackWriter writer;
    writer.addFile("x", std::string("1"));
    writePack(writer);
    EXPECT_EQ(getFileText("x"), "1");
    EXPECT_TRUE(Packer::instance()->isLoaded());
    delete Packer::instance();
    // Calling instance() after the delete must build a new object, with neither the loaded pack
    // nor the name carried over.
    EXPECT_FALSE(Packer::instance()->isLoaded());
    EXPECT_EQ(Packer::instance()->getPackName(), "");
}

}  // namespace
