#include "packer_testing.h"

#include "helper/utilsxml.h"

namespace {

class XmlLoadTest : public PackDirTest
{
protected:
    // The two fatal lines the loader writes for a text that does not parse.
    static std::vector<std::string> parseFailure(const std::string& text, const std::string& path)
    {
        pugi::xml_document document;
        const auto result = document.load_buffer(text.data(), text.size());
        const std::string status =
            result.status > pugi::status_end_element_mismatch ? "Unknown error" : result.description();
        return {status + " \"" + path + "\"", "result.offset = " + std::to_string(result.offset)};
    }

    static std::string rootValue(const std::string& path)
    {
        return Utils::loadXmlDocument(path)->child("root").attribute("v").as_string();
    }
};

TEST_F(XmlLoadTest, LooseFileFirstThenThePack)
{
    writeText("data/config/both.xml", "<root v=\"disk\"/>");
    writeText("data/config/broken.xml", "<root v=\"disk\">");
    PackWriter writer;
    writer.addFile("data\\config\\both.xml", std::string("<root v=\"pack\"/>"));
    writer.addFile("data\\config\\broken.xml", std::string("<root v=\"pack\"/>"));
    writer.addFile("data\\config\\packed.xml", std::string("<root v=\"pack\"/>"));
    writePack(writer);

    EXPECT_EQ(rootValue("data\\config\\both.xml"), "disk");
    // A loose file that does not parse gives way to the packed copy.
    EXPECT_EQ(rootValue("data\\config\\broken.xml"), "pack");
    EXPECT_EQ(rootValue("data\\config\\packed.xml"), "pack");
    // Loose files are found whatever the case of the data path.
    EXPECT_EQ(rootValue("Data\\Config\\BOTH.xml"), "disk");
    EXPECT_TRUE(logMessages().empty());
}

TEST_F(XmlLoadTest, FilesThatDoNotParseEndTheProgramWithStatusAndOffset)
{
    const std::string broken = "<root>\n  <curve x=\"1\"></root>";
    writeText("data/config/broken.xml", broken);
    auto messages = fatalMessages([] { Utils::loadXmlDocument("data\\config\\broken.xml"); });
    EXPECT_EQ(messages, parseFailure(broken, "data\\config\\broken.xml"));
    EXPECT_NE(messages[1], "result.offset = 0");
    ASSERT_EQ(logLines().size(), 2u);
    EXPECT_EQ(logLines()[0].rfind("helper\\utils [", 0), 0u) << logLines()[0];
    EXPECT_EQ(logLines()[1].rfind("helper\\utils [", 0), 0u) << logLines()[1];

    // Without a pack a missing file keeps the disk's status, on one line:
    // an offset into a text never read means nothing.
    zlog::reopen((mDirectory / "test.log").string());
    messages = fatalMessages([] { Utils::loadXmlDocument("data\\config\\missing.xml"); });
    EXPECT_EQ(messages, (std::vector<std::string>{"File was not found \"data\\config\\missing.xml\""}));
    std::string problem;
    EXPECT_EQ(Utils::readXmlDocument("data\\config\\missing.xml", problem), nullptr);
    EXPECT_EQ(problem, "File was not found \"data\\config\\missing.xml\"");

}

// What the parser would say badly (a folder: out of memory, or in the
// sanitized build an allocation too big; an empty file: "Unknown error") is
// said plainly, naming the file, by both loaders; a packed copy still stands
// in for such a loose file.
TEST_F(XmlLoadTest, AFolderOrAnEmptyFileIsSaidToBeOne)
{
    std::filesystem::create_directories("data/config/folder.xml");
    writeText("data/config/empty.xml", "");
    writeText("data/config/blank.xml", " \n");
    struct Case {
        const char* path;
        const char* message;
    };
    const Case cases[] = {
        {"data\\config\\folder.xml", "Not a regular file \"data\\config\\folder.xml\""},
        {"data\\config\\empty.xml", "Empty file \"data\\config\\empty.xml\""},
        {"data\\config\\blank.xml", "No element in file \"data\\config\\blank.xml\""},
    };
    for (const Case& c : cases) {
        zlog::reopen((mDirectory / "test.log").string());
        const auto messages = fatalMessages([&] { Utils::loadXmlDocument(c.path); });
        ASSERT_FALSE(messages.empty()) << c.path;
        EXPECT_EQ(messages[0], c.message);
        std::string problem;
        EXPECT_EQ(Utils::readXmlDocument(c.path, problem), nullptr);
        EXPECT_EQ(problem.rfind(c.message, 0), 0u) << problem;
    }

    // A pack without the entry leaves the loose file's report; one with it
    // stands in.
    PackWriter writer;
    writer.addFile("data\\config\\empty.xml", std::string("<root v=\"pack\"/>"));
    writePack(writer);
    zlog::reopen((mDirectory / "test.log").string());
    EXPECT_EQ(fatalMessages([] { Utils::loadXmlDocument("data\\config\\folder.xml"); })[0],
              "Not a regular file \"data\\config\\folder.xml\"");
    EXPECT_EQ(rootValue("data\\config\\empty.xml"), "pack");
}

TEST_F(XmlLoadTest, WithAPackThePackDecides)
{
    const std::string packedBroken = "<root><a></b></root>";
    writeText("data/config/broken.xml", "<root>");
    PackWriter writer;
    writer.addFile("data\\config\\broken.xml", packedBroken);
    writePack(writer);
    auto messages = fatalMessages([] { Utils::loadXmlDocument("data\\config\\broken.xml"); });
    EXPECT_EQ(messages, parseFailure(packedBroken, "data\\config\\broken.xml"));

    // A file on neither side ends in the pack's "empty" report.
    zlog::reopen((mDirectory / "test.log").string());
    messages = fatalMessages([] { Utils::loadXmlDocument("data\\config\\none.xml"); });
    EXPECT_EQ(messages, (std::vector<std::string>{"ERROR: Resource can not be empty.",
                                                  "fn = data\\config\\none.xml"}));
}

class XmlReaderTest : public PackDirTest
{
protected:
    void SetUp() override
    {
        PackDirTest::SetUp();
        std::filesystem::copy(std::string(ZARVO_TEST_DATA) + "data/data", "data",
                              std::filesystem::copy_options::recursive);
    }

    pugi::xml_node parse(const std::string& text)
    {
        mDocument.load_string(text.c_str());
        return mDocument.first_child();
    }

    pugi::xml_document mDocument;
};

std::vector<std::pair<float, float>> pairs(const std::vector<PathPoint>& points)
{
    std::vector<std::pair<float, float>> out;
    for (const auto& p : points) {
        EXPECT_EQ(p.reserved, 0);
        out.emplace_back(p.x, p.y);
    }
    return out;
}

TEST_F(XmlReaderTest, PointListsPairTheListsByIndex)
{
    using P = std::vector<std::pair<float, float>>;
    EXPECT_EQ(pairs(Utils::readPointList(parse("<c x=\"1,2,3\" y=\"4,5,6\"/>"))), (P{{1, 4}, {2, 5}, {3, 6}}));
    EXPECT_EQ(pairs(Utils::readPointList(parse("<c x=\"1.7,-2\" y=\"0,9.9\"/>"))), (P{{1, 0}, {-2, 9}}));
    // A y list shorter than the x list pairs up to its end, and the reverse.
    EXPECT_EQ(pairs(Utils::readPointList(parse("<c x=\"1,2,3\" y=\"7\"/>"))), (P{{1, 7}}));
    EXPECT_EQ(pairs(Utils::readPointList(parse("<c x=\"1\" y=\"7,8\"/>"))), (P{{1, 7}}));
    EXPECT_TRUE(Utils::readPointList(parse("<c y=\"7,8\"/>")).empty());
    EXPECT_TRUE(Utils::readPointList(pugi::xml_node()).empty());
}

TEST_F(XmlReaderTest, CurvesComeWithTheirFlags)
{
    using P = std::vector<std::pair<float, float>>;
    bool cycle = false;
    bool rotate = true;
    const auto curves = Utils::loadCurve("14\\swing", cycle, rotate);
    EXPECT_TRUE(cycle);
    EXPECT_FALSE(rotate);
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(pairs(curves[0]), (P{{100, -50}, {200, 100}, {300, 100}, {400, -50}}));
    EXPECT_EQ(pairs(curves[1]), (P{{400, -50}, {512, 700}}));

    Utils::loadCurve("flat", cycle, rotate);
    EXPECT_TRUE(cycle);
    EXPECT_TRUE(rotate);

    writeText("data/config/curve/bare.xml", "<map/>");
    EXPECT_TRUE(Utils::loadCurve("bare", cycle, rotate).empty());
    EXPECT_FALSE(cycle);
    EXPECT_FALSE(rotate);

    // A number that is none is said naming the curve's file.
    writeText("data/config/curve/typo.xml", "<root><curve x=\"1,2x\" y=\"3,4\"/></root>");
    Utils::loadCurve("typo", cycle, rotate);
    ASSERT_FALSE(logMessages().empty());
    EXPECT_EQ(logMessages().back().rfind("WARNING: data\\config\\curve\\typo.xml: point x \"2x\"", 0), 0u)
        << logMessages().back();
}

TEST_F(XmlReaderTest, PropertiesKeepTheFirstValueOfAName)
{
    EXPECT_EQ(Utils::readProperties(parse("<p><other name=\"a\" value=\"1\"/></p>")), nullptr);
    const auto properties = Utils::readProperties(parse(
        "<p><property name=\"speed\" value=\"15\"/><x/><property name=\"speed\" value=\"99\"/>"
        "<property name=\"fly-back\"/></p>"));
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(*properties, (Utils::PropertyMap{{"speed", "15"}, {"fly-back", ""}}));
}

}  // namespace
