// The one reader of numbers in data files: what counts as a number, how far
// a value may go, and what a warning about it says.
#include "gamefolder_fixture.h"

#include "helper/datanumber.h"

#include <pugixml.hpp>

#include <climits>
#include <cmath>
#include <optional>
#include <string>

namespace {

// The expected value is an optional, so a row with nullopt checks that parse refuses the text, not
// that it returns 0.
TEST(DataNumberTest, OnlyWholeFiniteNumbersParse)
{
    // Blanks around a number are accepted. Trailing letters, a decimal comma, empty text, nan, inf
    // and a value too big for a double, such as 1e999, give no value. 1e30 still parses, because
    // limits are applied later by the readers.
    const struct
    {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12", 12.0},    {" -2.5 ", -2.5},      {"1e3", 1000.0},    {"1e30", 1e30},   {"", std::nullopt},
        {"abc", std::nullopt}, {"12px", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
        {"-inf", std::nullopt}, {"1e999", std::nullopt}, {"1,5", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataNumber::parse(c.text), c.value) << c.text;
}

TEST(DataNumberTest, ClampingHappensBeforeNarrowing)
{
    // This value is 100000 - 2^32, so cutting it to 32 bits first would give a harmless-looking
    // 100000 instead of INT_MIN.
    EXPECT_EQ(DataNumber::clampToInt(-4294867296.0), INT_MIN);
    EXPECT_EQ(DataNumber::clampToInt(1e30), INT_MAX);
    EXPECT_EQ(DataNumber::clampToInt(-2147483648.0, 0, 1000), 0);
    // NaN compares false with both limits, so a plain min and max could let it through; it has to
    // come out as the lower limit.
    EXPECT_EQ(DataNumber::clampToInt(std::nan(""), 3, 9), 3);
    // The fraction is cut off, not rounded: 7.9 gives 7.
    EXPECT_EQ(DataNumber::clampToInt(7.9, 0, 100), 7);
}

// The tests that count or compare warnings use this fixture for logMessages(); the plain tests
// need no log.
class DataNumberReadTest : public GameFolderTest
{
};

TEST_F(DataNumberReadTest, BadOrFarValuesAreReplacedWithAWarningNamingWhere)
{
    pugi::xml_document document;
    // 200 digits alone would still be a finite double; the x appended below makes the text a bad
    // number, long enough to show how messages shorten it.
    const std::string longText(200, '7');
    document.load_string(("<root><wave name='ring' a='5' b='abc' c='1e30' d='-3' e='' f='" + longText + "x'/></root>")
                             .c_str());
    const pugi::xml_node wave = document.child("root").child("wave");
    const std::string file = "data\\config\\x.xml";
    // A good value, a missing attribute and an empty one are all silent. The last two give the
    // default 1, and the log must still be empty here so that the indexes below start with b.
    EXPECT_EQ(DataNumber::readInt(wave, "a", 0, 10, 1, file), 5);
    EXPECT_EQ(DataNumber::readInt(wave, "missing", 0, 10, 1, file), 1);
    EXPECT_EQ(DataNumber::readInt(wave, "e", 0, 10, 1, file), 1);
    EXPECT_TRUE(logMessages().empty());

    // Text that is no number gives the default, while a number out of range gives the nearer
    // limit: c becomes 255 and not its default 195, d becomes 0 and not 1.
    EXPECT_EQ(DataNumber::readInt(wave, "b", 0, 10, 1, file), 1);
    EXPECT_FLOAT_EQ(DataNumber::readFloat(wave, "c", 0.0f, 255.0f, 195.0f, file), 255.0f);
    EXPECT_EQ(DataNumber::readInt(wave, "d", 0, 10, 1, file), 0);
    EXPECT_EQ(DataNumber::readInt(wave, "f", 0, 10, 1, file), 1);
    const auto messages = logMessages();
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0], "WARNING: data\\config\\x.xml: wave \"ring\" b \"abc\" is not a number; 1 used");
    EXPECT_EQ(messages[1], "WARNING: data\\config\\x.xml: wave \"ring\" c \"1e30\" is outside 0 to 255; 255 used");
    EXPECT_EQ(messages[2], "WARNING: data\\config\\x.xml: wave \"ring\" d \"-3\" is outside 0 to 10; 0 used");
    // The quoted text is cut to its first 80 characters and three dots, which keeps a broken file
    // from flooding the log.
    EXPECT_EQ(messages[3], "WARNING: data\\config\\x.xml: wave \"ring\" f \"" + std::string(80, '7') +
                               "...\" is not a number; 1 used");
}

// Delays and quantities have ranges of their own: a delay above 0 (or 0
// where the owner paces shots), a quantity of 0 or more; anything else is
// the field's default, never the 0 that fires every frame.
TEST_F(DataNumberReadTest, DelaysAndQuantitiesOutOfTheirRangeAreTheFieldsDefault)
{
    pugi::xml_document document;
    document.load_string("<root><weapon name='gun' shotDelay='-1' quantity='-5' slow='2.5' zero='0' junk='abc'"
                         " far='1e9' many='40' none='0' half='2.7'/></root>");
    const pugi::xml_node weapon = document.child("root").child("weapon");
    // readDelay and readQuantity take no file argument; the open scope supplies the name for their
    // warnings, so it has to live as long as the reads.
    const DataNumber::FileScope file("data\\config\\weapons-user.xml");
    // The same attribute can be good or bad depending on zeroAllowed: "zero" reads as 0 when it is
    // true, and becomes 1.5 with a warning when it is false. A delay of -1 is refused either way,
    // and 1e9 lies beyond the limit of 1e7.
    const struct
    {
        const char* attribute;
        bool zeroAllowed;
        float value;
        bool warns;
    } delays[] = {
        {"slow", false, 2.5f, false}, {"missing", false, 1.5f, false}, {"zero", true, 0.0f, false},
        {"shotDelay", false, 1.5f, true}, {"shotDelay", true, 1.5f, true}, {"zero", false, 1.5f, true},
        {"junk", false, 1.5f, true}, {"far", true, 1.5f, true},
    };
    for (const auto& c : delays) {
        SCOPED_TRACE(c.attribute);
        // The log grows over all the rows, so each row compares the count before and after:
        // exactly one new message for a bad value, none for a good or missing one.
        const std::size_t before = logMessages().size();
        EXPECT_FLOAT_EQ(DataNumber::readDelay(weapon, c.attribute, 1.5f, c.zeroAllowed), c.value);
        EXPECT_EQ(logMessages().size(), before + (c.warns ? 1 : 0));
    }
    // Unlike readInt, a quantity out of range is not moved to the nearer limit: -5 gives the
    // default 3, not 0. A fraction is no error, so 2.7 becomes 2 silently.
    const struct
    {
        const char* attribute;
        int value;
        bool warns;
    } quantities[] = {
        {"many", 40, false}, {"none", 0, false}, {"missing", 3, false}, {"half", 2, false},
        {"quantity", 3, true}, {"junk", 3, true}, {"far", 3, true},
    };
    for (const auto& c : quantities) {
        SCOPED_TRACE(c.attribute);
        const std::size_t before = logMessages().size();
        EXPECT_EQ(DataNumber::readQuantity(weapon, c.attribute, 3), c.value);
        EXPECT_EQ(logMessages().size(), before + (c.warns ? 1 : 0));
    }
    const auto messages = logMessages();
    // The size is unsigned, so subtracting 3 from a shorter list would wrap around; the assertion
    // stops the test first.
    ASSERT_GE(messages.size(), 6u);
    EXPECT_EQ(messages[0], "WARNING: data\\config\\weapons-user.xml: weapon \"gun\" shotDelay \"-1\" is not a delay"
                           " above 0 up to 1e+07 seconds; 1.5 used");
    // The last three warnings are those of quantity, junk and far, in row order, so the third from
    // the end belongs to quantity.
    EXPECT_EQ(messages[messages.size() - 3], "WARNING: data\\config\\weapons-user.xml: weapon \"gun\" quantity \"-5\""
                                             " is not a quantity of 0 to 1e+07; 3 used");
}

TEST_F(DataNumberReadTest, ReadersWithoutAFileNameTheOneBeingReadAndKeepFieldsFinite)
{
    pugi::xml_document document;
    document.load_string("<root><enemy name='a' x='12' y='12px' health='1e30' speed='-nan'/></root>");
    const pugi::xml_node enemy = document.child("root").child("enemy");
    // With no scope open, a general phrase stands in for the file name.
    EXPECT_EQ(DataNumber::currentFile(), "a data file");
    {
        const DataNumber::FileScope outer("data\\config\\levels\\level-01.xml");
        {
            // Scopes nest: the inner file is named until its block ends, then the outer one again,
            // which the speed warning below depends on.
            const DataNumber::FileScope inner("data\\config\\enemy\\a.xml");
            EXPECT_FLOAT_EQ(DataNumber::readAny(enemy, "x"), 12.0f);
            // A leading number is what such text always read as.
            EXPECT_FLOAT_EQ(DataNumber::readAny(enemy, "y", 3.0f), 12.0f);
            EXPECT_FLOAT_EQ(DataNumber::readAny(enemy, "health"), static_cast<float>(DataNumber::kFieldLimit));
        }
        // "-nan" has no leading number to fall back on, unlike "12px", so the given default 7 is
        // used.
        EXPECT_EQ(DataNumber::readAnyInt(enemy, "speed", 7), 7);
        EXPECT_FLOAT_EQ(DataNumber::textAny(" 2.5 ", "property \"angle\""), 2.5f);
        // No default is passed here, and the result is 0.
        EXPECT_FLOAT_EQ(DataNumber::textAny("inf", "property \"angle\""), 0.0f);
        // An empty key would be invisible in a message, so it is quoted and followed by the file
        // being read. A short key stays as it is, and a long one is quoted and cut to 80
        // characters.
        EXPECT_EQ(DataNumber::key(""), "\"\" (reading data\\config\\levels\\level-01.xml)");
    }
    EXPECT_EQ(DataNumber::currentFile(), "a data file");
    EXPECT_EQ(DataNumber::key("boom"), "boom");
    EXPECT_EQ(DataNumber::key(std::string(200, 'k')), "\"" + std::string(80, 'k') + "...\"");

    const auto messages = logMessages();
    // Only y, health, speed and "inf" warn; the good values and the key calls add nothing.
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0], "WARNING: data\\config\\enemy\\a.xml: enemy \"a\" y \"12px\" is not a number; 12 used");
    EXPECT_EQ(messages[1],
              "WARNING: data\\config\\enemy\\a.xml: enemy \"a\" health \"1e30\" is outside -1e+07 to 1e+07; 1e+07 used");
    EXPECT_EQ(messages[2], "WARNING: data\\config\\levels\\level-01.xml: enemy \"a\" speed \"-nan\" is not a number; 7 used");
    EXPECT_EQ(messages[3],
              "WARNING: data\\config\\levels\\level-01.xml: property \"angle\" \"inf\" is not a number; 0 used");
}

TEST(DataNumberTest, NamesPointAtTheInnermostScopeThatHasAFile)
{
    // Without a scope the name comes back bare, with no empty brackets.
    EXPECT_EQ(DataNumber::named("boom"), "boom");
    const std::string level = "data\\config\\levels\\level-01.xml";
    const DataNumber::SourceScope wave({DataNumber::intern(level), "wave", "mite"});
    EXPECT_EQ(DataNumber::named("boom"), "boom (data\\config\\levels\\level-01.xml, wave \"mite\")");
    {
        // An object made in code, with no file of its own, leaves it to the
        // wave; an element without a name is not named.
        const DataNumber::SourceScope made(DataNumber::Origin{});
        // Not const, because setElement changes the scope while it is open, as a reader moves from
        // element to element.
        DataNumber::FileScope parts("data\\config\\enemy\\mite.xml");
        // The innermost file is used alone: the wave of the outer scope is not mixed in, though
        // this scope has no element yet.
        EXPECT_EQ(DataNumber::named("boom"), "boom (data\\config\\enemy\\mite.xml)");
        parts.setElement("part", "wing");
        EXPECT_EQ(DataNumber::named("boom"), "boom (data\\config\\enemy\\mite.xml, part \"wing\")");
        EXPECT_EQ(DataNumber::named(std::string(100, 'k')),
                  "\"" + std::string(80, 'k') + "...\" (data\\config\\enemy\\mite.xml, part \"wing\")");
    }
    const DataNumber::SourceScope anonymous(DataNumber::Origin{});
    // The wave scope is found again past the anonymous one. The text starts with a blank so that
    // it can be appended directly to a name.
    EXPECT_EQ(DataNumber::origin(), " (data\\config\\levels\\level-01.xml, wave \"mite\")");
    // Kept texts outlive what they were copied from, once each.
    EXPECT_EQ(DataNumber::intern(std::string("a.xml")).data(), DataNumber::intern("a.xml").data());
}

}  // namespace
