/*
 * Checks the byte form of a pilot's record and the rules its setters keep. Several tests build a
 * Profile, turn it into its stored string with toStored, and then read single fields at fixed
 * offsets or feed the string, sometimes overwritten on purpose, back to fromStored. The offset
 * constants below are shared by these tests, so a changed layout shows up as failures here.
 * Fittings, level presets, item lists and the list model are checked mainly through getters, and
 * sums of money without any record.
 */
#include "helper/money.h"
#include "helper/profilemodel.h"
#include "helper/utilsscramble.h"
#include "helper/recordreader.h"
#include "profile_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

using namespace profiletest;

namespace {

// Goes through RecordReader, so the test takes its byte order from the same reader as the game.
// The caller must leave at least four bytes between the offset and the end of the string.
std::int32_t int32At(const std::string& bytes, std::size_t offset)
{
    RecordReader reader(bytes.data() + offset, 4);
    return reader.int32();
}

float floatAt(const std::string& bytes, std::size_t offset)
{
    RecordReader reader(bytes.data() + offset, 4);
    return reader.float32();
}

// The field's bytes up to its first zero.
std::string textAt(const std::string& bytes, std::size_t offset)
{
    // Building a string from a pointer stops at the first zero byte. A std::string has a zero
    // behind its last character, so the read ends there at the latest.
    return std::string(bytes.data() + offset);
}

// The name begins right behind the one-byte flag at 16, so it is not aligned; the next number
// after it is at 10260.
constexpr std::size_t kNameAt = 17;
// Three mounts of 2,052 bytes each reach up to 16424. Within a mount the item text comes first and
// the position 1,024 bytes later.
constexpr std::size_t kMountsAt = 10268;
// Twelve slots of 1,028 bytes, 1,024 for the name and 4 for the value: 16436 + 12 * 1028 = 28772,
// where the fitted list begins.
constexpr std::size_t kHoldAt = 16436;
// Each of the two lists takes 10,240 bytes: 28772 + 10240 = 39012, and 39012 + 10240 = 49252, the
// offset of the next number.
constexpr std::size_t kFittedAt = 28772;
constexpr std::size_t kSecondAt = 39012;

}  // namespace

// Compares raw fields at literal offsets instead of reading the record back, since toStored and
// fromStored could both move a field and still agree with each other.
TEST_F(ProfileTest, DefaultAndNewPlayerRecordsHaveTheStoredLayout)
{
    const Profile record;
    const std::string stored = record.toStored();
    // Must stop the test on failure: the reads below go up to offset 49268 and would run past a
    // shorter string.
    ASSERT_EQ(stored.size(), Profile::kRecordSize);
    const std::int32_t missiles[] = {5, 3, -1, -1};
    for (std::size_t kind = 0; kind < 4; ++kind)
        EXPECT_EQ(int32At(stored, kind * 4), missiles[kind]);
    EXPECT_EQ(stored[16], 0);
    EXPECT_EQ(textAt(stored, kNameAt), "");
    EXPECT_EQ(int32At(stored, 10260), 1);     // mission count
    EXPECT_EQ(int32At(stored, 10264), 7500);  // money: "user" truncated
    // Mount texts are stored plain, while the pilot's name, the hold's item names and the fitted
    // list are stored scrambled.
    EXPECT_EQ(textAt(stored, kMountsAt), "vulcan-01");
    EXPECT_EQ(textAt(stored, kMountsAt + 1024), "center");
    EXPECT_EQ(textAt(stored, kMountsAt + 2052), "");
    EXPECT_EQ(int32At(stored, 16424), 0);
    EXPECT_EQ(int32At(stored, 16428), 0);
    EXPECT_EQ(stored[16432], 0);
    EXPECT_EQ(textAt(stored, kHoldAt), Utils::scrambleText("goods-01"));
    EXPECT_EQ(floatAt(stored, kHoldAt + 1024), 320.0f);
    EXPECT_EQ(textAt(stored, kHoldAt + 1028), "");
    // The value of the last slot, 11 * 1028 + 1024 = 12332 bytes into the hold. An unused slot is
    // marked by -1, not by 0.
    EXPECT_EQ(floatAt(stored, kHoldAt + 11 * 1028 + 1024), -1.0f);
    EXPECT_EQ(textAt(stored, kFittedAt),
              Utils::scrambleText("vulcan-01,engine-01,radar-01,armor-01,launcher-01,shield-01"));
    EXPECT_EQ(textAt(stored, kSecondAt), "");
    EXPECT_EQ(int32At(stored, 49252), 4);
    EXPECT_EQ(int32At(stored, 49256), 2);
    EXPECT_EQ(floatAt(stored, 49260), 1.0f);
    EXPECT_EQ(floatAt(stored, 49264), 1.0f);
    EXPECT_EQ(int32At(stored, 49268), 0);

    // A named player differs from the default record in byte 16 and in the fitted list, which
    // lacks vulcan-01 although the first mount still carries it.
    const std::string newPlayer = Profile("Ann").toStored();
    EXPECT_EQ(newPlayer[16], 1);
    EXPECT_EQ(textAt(newPlayer, kNameAt), Utils::scrambleText("Ann"));
    EXPECT_EQ(textAt(newPlayer, kMountsAt), "vulcan-01");
    EXPECT_EQ(textAt(newPlayer, kFittedAt), Utils::scrambleText("engine-01,radar-01,armor-01,launcher-01,shield-01"));
}

TEST_F(ProfileTest, StoredFormRoundTripsByteForByte)
{
    // Bytes above 0x7F are negative where char is signed, so they show whether scrambling and
    // storing keep them.
    Profile record("Pilot \xC0\xE1\xE2");
    record.setShipState({-12, 7, 35, 420, "laser-01,gatling-01", "engine-01,radar-02",
                         {{"goods-01", 12.5f}, {"vulcan-01", -0.0f}}, {{"gauss-02", "left"}, {"laser-01", "right"}}});
    record.setMissileCount(2, 9);
    record.setIndependent(true);
    record.setDifficulty(2);
    record.setCampaignCompleted(true);
    record.applyLevelPreset(0, 1);  // not a level: nothing changes

    for (const Profile& original : {Profile(), record}) {
        const std::string stored = original.toStored();
        const Profile back = Profile::fromStored(stored.data());
        EXPECT_EQ(back.toStored(), stored);
        EXPECT_EQ(back.getName(), original.getName());

        Profile scrambled = original;
        scrambled.scramble();
        // Guards the check after unscramble: if both calls did nothing, the stored bytes would
        // match as well.
        EXPECT_NE(scrambled.getFittedList(), original.getFittedList());
        scrambled.unscramble();
        EXPECT_EQ(scrambled.toStored(), stored);
    }
    // Equal bytes alone would also result if toStored left a field out, so the values are compared
    // with those set above. The temporary string lives until the end of the full expression, long
    // enough for fromStored to read it.
    const Profile back = Profile::fromStored(record.toStored().data());
    EXPECT_EQ(back.getMoney(), -12);
    EXPECT_EQ(back.getRepairPrice(), 420);
    EXPECT_TRUE(back.isIndependent());
    EXPECT_TRUE(back.isCampaignCompleted());
    EXPECT_EQ(back.getMount(1).position, "right");
    EXPECT_EQ(back.getHoldItem(0).value, 12.5f);
    // -0.0f compares equal to 0.0f, so only the sign bit shows that the value came back exactly.
    EXPECT_TRUE(std::signbit(back.getHoldItem(1).value));
}

// Texts are scrambled in 1,024 bytes: a record writes at most 1,023
// characters of its name and of each list, a list cut after its last whole
// item name. Worked out: 102 names of "laser-01," are 918 characters, with
// "vulcan-01" in front 927; the next ",laser-01" would end at 936, and so on
// up to 1,017; one more would pass 1,023.
TEST_F(ProfileTest, StoredTextsHoldAtMost1023Characters)
{
    std::string list = "vulcan-01";
    // Grows by nine characters a turn, from 9 to 2,007, well past the limit.
    while (list.size() < 2000)
        list += ",laser-01";
    std::string expectedList = "vulcan-01";
    while (expectedList.size() + 9 <= Profile::kTextLimit)
        expectedList += ",laser-01";
    // Ties the loop to the worked-out length, 9 + 112 * 9 = 1017. The loop follows kTextLimit, so
    // without this line a changed limit would go unnoticed here.
    ASSERT_EQ(expectedList.size(), 1017u);
    Profile record;
    record.setSecondList(list);
    record.setName(std::string(1500, 'n'));
    // The cut happens when the text is set: the getters give the shortened text before anything is
    // stored.
    EXPECT_EQ(record.getSecondList(), expectedList);
    EXPECT_EQ(record.getName(), std::string(1023, 'n'));
    const std::string stored = record.toStored();
    EXPECT_EQ(textAt(stored, kNameAt).size(), 1023u);
    EXPECT_EQ(textAt(stored, kSecondAt).size(), 1017u);

    // A file with longer texts is read whole, without harm, and written back
    // within the limit.
    std::string longStored = Profile().toStored();
    // Overwrites bytes 17 to 3016, which stay inside the name's own field. Only lengths are
    // compared afterwards, because these bytes are read as scrambled text.
    std::memset(longStored.data() + kNameAt, 'n', 3000);
    const Profile back = Profile::fromStored(longStored.data());
    EXPECT_EQ(back.getName().size(), 3000u);
    const std::string rewritten = back.toStored();
    EXPECT_EQ(textAt(rewritten, kNameAt).size(), 1023u);
    EXPECT_EQ(Profile::fromStored(rewritten.data()).getName().size(), 1023u);
}

TEST_F(ProfileTest, TextWithoutTerminatorEndsAtItsFieldsLastByte)
{
    std::string stored = Profile().toStored();
    // Fills the field to its last byte, so no zero is left to stop a reader before it runs on
    // towards the mission count.
    std::memset(stored.data() + kNameAt, 'n', Profile::kTextSize);
    std::memset(stored.data() + kMountsAt, 'm', 2 * 1024);
    std::memset(stored.data() + kHoldAt, 'h', 1024);
    std::memset(stored.data() + kSecondAt, 's', Profile::kTextSize);
    const Profile back = Profile::fromStored(stored.data());

    // The last byte of a field counts as its end whatever it holds, so a text is at most one
    // character shorter than its field.
    EXPECT_EQ(back.getName().size(), Profile::kTextSize - 1);
    EXPECT_EQ(back.getMount(0).item, std::string(1023, 'm'));
    EXPECT_EQ(back.getMount(0).position, std::string(1023, 'm'));
    EXPECT_EQ(back.getHoldItem(0).name.size(), 1023u);
    EXPECT_EQ(back.getHoldItem(0).value, 320.0f);
    EXPECT_EQ(back.getSecondList().size(), Profile::kTextSize - 1);
    // These fields lie behind the overfilled ones and must be untouched: the mission count after
    // the name, the difficulty after the second list, the fitted list after the hold.
    EXPECT_EQ(back.getMissionCount(), 1);
    EXPECT_EQ(back.getDifficulty(), 4);
    EXPECT_EQ(back.getFittedList(), Profile().getFittedList());
}

TEST_F(ProfileTest, FittingBeyondTheRecordKeepsTheFirstEntriesAndWholeNames)
{
    // Each entry's value is its index, so finding 11 in slot 11 shows that the entries kept are
    // the first twelve.
    std::vector<HoldItem> hold;
    for (int i = 0; i < 14; ++i)
        hold.push_back({"goods-01", float(i)});
    const std::vector<WeaponMount> mounts = {
        {"laser-01", "left"}, {"vulcan-01", "center"}, {"gauss-02", "right"}, {"laser-02", "left"}, {"x", "right"}};
    std::string longList;
    while (longList.size() < Profile::kTextSize + 500)
        longList += "launcher-01,";

    Profile record;
    // The two numbers are the money and the mission count; the second list comes before the fitted
    // one.
    record.setFitting(mounts, 10, 3, longList, "shield-01", hold);
    EXPECT_EQ(record.getHoldItem(11).value, 11.0f);
    EXPECT_EQ(record.getMount(2).item, "gauss-02");
    EXPECT_LE(record.getSecondList().size(), Profile::kTextSize - 1);
    std::vector<std::string> names;
    record.getSecondItems(names);
    // A name cut in the middle would turn up here as a shorter entry.
    for (const auto& name : names)
        ASSERT_EQ(name, "launcher-01");
    EXPECT_EQ(Profile::fromStored(record.toStored().data()).getSecondList(), record.getSecondList());
    const auto messages = logMessages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "WARNING: Profile keeps 12 hold items, 2 dropped"),
              messages.end());
    EXPECT_NE(std::find(messages.begin(), messages.end(), "WARNING: Profile keeps 3 weapon mounts, 2 dropped"),
              messages.end());

    // A later, smaller fitting replaces the whole hold and every mount.
    record.setFitting({{"laser-01", "right"}}, 5, 4, "", "", {{"vulcan-01", 2.0f}});
    EXPECT_EQ(record.getMount(0).item, "laser-01");
    EXPECT_EQ(record.getMount(1).item, "");
    EXPECT_EQ(record.getHoldItem(0).name, "vulcan-01");
    EXPECT_EQ(record.getHoldItem(1).name, "");
    // A slot left free by the smaller fitting looks like an unused one in a default record: no
    // name and the value -1.
    EXPECT_EQ(record.getHoldItem(1).value, -1.0f);
    EXPECT_EQ(record.getMoney(), 5);
    EXPECT_EQ(record.getMissionCount(), 4);
    EXPECT_EQ(record.getArmorDamage(), 0);  // only the ship state carries damage
}

TEST_F(ProfileTest, ItemListsSplitAtCommas)
{
    std::vector<std::string> names;
    Profile().getFittedItems(names);
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names.front(), "vulcan-01");
    EXPECT_EQ(names.back(), "shield-01");
    // Emptied so that names from the first call cannot be taken for those of the second.
    names.clear();
    Profile().getSecondItems(names);
    EXPECT_TRUE(names.empty());
}

TEST_F(ProfileTest, LevelPresets)
{
    struct Case
    {
        // The argument of applyLevelPreset, which is not the number in the name: 2 gives LEVEL-01
        // and 11 gives LEVEL-07.
        int level;
        const char* name;
        int missionCount;
        std::vector<WeaponMount> mounts;
        const char* secondFirst;
        const char* holdName;  // the name left in slot 0 of a cleared hold
    };
    // Level 2 expects gauss-02 on the left as its third mount, just what the loop puts there
    // before the preset is applied. Level 10 expects the same mount in first place, where the loop
    // had put "a".
    const Case cases[] = {
        {2, "LEVEL-01", 1, {{"laser-01", "right"}, {"vulcan-01", "center"}, {"gauss-02", "left"}}, "laser-01",
         "goods-01"},
        {6, "LEVEL-02", 2, {{"gatling-01", "center"}, {"gauss-01", "left"}, {"laser-01", "right"}}, "laser-01",
         "goods-01"},
        {10, "LEVEL-06", 5, {{"gauss-02", "left"}, {"laser-02", "center"}, {"gatling-02", "right"}}, "laser-01",
         "goods-01"},
        {11, "LEVEL-07", 5, {{"laser-03", "center"}, {"gatling-02", "left"}, {"gauss-03", "right"}}, "gatling-01",
         ""},
        {14, "LEVEL-09", 5, {{"laser-03", "center"}, {"gatling-03", "right"}, {"gauss-03", "left"}}, "vulcan-01",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Profile record;
        // Mounts the preset does not name keep what the record held.
        record.setShipState({1, 9, 30, 60, "", "", {}, {{"a", "left"}, {"b", "left"}, {"gauss-02", "left"}}});
        // Starts from the opposite of the expected value, as the money of 1 does, so that the
        // checks below can tell a reset from a field left alone.
        record.setIndependent(true);
        record.applyLevelPreset(c.level, 3);
        EXPECT_EQ(record.getName(), c.name);
        EXPECT_EQ(record.getMissionCount(), c.missionCount);
        EXPECT_EQ(record.getDifficulty(), 3);
        EXPECT_EQ(record.getMoney(), 7500);
        EXPECT_EQ(record.getArmorDamage(), 0);
        EXPECT_EQ(record.getRepairPrice(), 0);
        EXPECT_FALSE(record.isIndependent());
        EXPECT_TRUE(record.isCurrent());
        EXPECT_EQ(record.getHoldItem(0).name, c.holdName);
        // The value stays 320 even where the name is empty, as for levels 11 and 14.
        EXPECT_EQ(record.getHoldItem(0).value, 320.0f);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(record.getMount(i).item, c.mounts[i].item);
            EXPECT_EQ(record.getMount(i).position, c.mounts[i].position);
        }
        std::vector<std::string> second;
        record.getSecondItems(second);
        EXPECT_EQ(second.front(), c.secondFirst);
        // A default record holds 2 at this offset, so the preset has changed it.
        EXPECT_EQ(int32At(record.toStored(), 49256), 1);
    }

    const std::string before = Profile().toStored();
    // 15 is one past the highest level in the table. Comparing the whole stored form shows that no
    // stored field changes for a refused level.
    for (int level : {0, 15, -3}) {
        Profile record;
        record.applyLevelPreset(level, 1);
        EXPECT_EQ(record.toStored(), before) << level;
    }
}

TEST_F(ProfileTest, ModelListsNamesAndNothingOutside)
{
    // The model is given pointers, so the records are declared before it and outlive it.
    Profile first("one"), second("two");
    ProfileModel model;
    model.getProfiles() = {&first, &second};
    EXPECT_EQ(model.getNumberOfElements(), 2);
    EXPECT_EQ(model.getElementAt(1), "two");
    EXPECT_EQ(model.getElementAt(2), "");
    EXPECT_EQ(model.getElementAt(-1), "");
}

// Sums of money: the amount's fraction dropped, never past the most a purse
// holds, never an overflow at either end of int.
TEST(MoneyTest, SumsStopAtTheMostAPurseHoldsAndNeverOverflow)
{
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::lowest();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    struct Case
    {
        std::int32_t money;
        double amount;
        std::int32_t sum;
    };
    // -250.7 gives 750 because the fraction is dropped toward zero; rounding down would give 749.
    // 3.0e9 is above the highest 32-bit int, 2147483647, and converting such a double to that type
    // is undefined in C++, so the limits have to be applied before the conversion. NaN leaves the
    // money as it was, while infinity ends at kMost.
    const Case cases[] = {
        {1000, 250.7, 1250},
        {1000, -250.7, 750},
        {Money::kMost - 1, 1.0, Money::kMost},
        {Money::kMost - 1, 2.0, Money::kMost},
        {highest - 10, 3000.0, Money::kMost},
        {0, 3.0e9, Money::kMost},
        {0, 1.0e300, Money::kMost},
        {10, -3.0e9, lowest},
        {lowest + 5, -100.0, lowest},
        {500, std::nan(""), 500},
        {500, std::numeric_limits<double>::infinity(), Money::kMost},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Money::add(c.money, c.amount), c.sum) << c.money << " + " << c.amount;
}
