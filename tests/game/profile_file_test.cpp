#include "profile_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

using namespace profiletest;

namespace {

const char* const kProfileFile = "profile.dat";

std::vector<std::string> storedPilotNames()
{
    std::vector<std::string> names;
    for (const Profile& record : Profile::loadAll())
        names.push_back(record.getName());
    return names;
}

}  // namespace

TEST_F(ProfileTest, SavedRecordIsLoadedBackByteForByte)
{
    writeFile(kProfileFile, storedFile({named("ann"), named("bob", true), named("cid")}));
    Profile record = named("cid");
    record.setMoney(999);
    record.setFittedList("engine-02");

    ASSERT_TRUE(Profile::save(record));
    EXPECT_TRUE(record.isCurrent());
    const std::string bytes = readFile(kProfileFile);
    ASSERT_EQ(bytes.size(), 3 * Profile::kRecordSize);
    EXPECT_EQ(bytes.substr(2 * Profile::kRecordSize), record.toStored());
    // The other records, and bob's current flag, are left as they were.
    EXPECT_EQ(bytes.substr(0, 2 * Profile::kRecordSize), storedFile({named("ann"), named("bob", true)}));

    const auto current = Profile::loadCurrent();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->toStored(), record.toStored());
    EXPECT_EQ(current->getMoney(), 999);
    EXPECT_FALSE(std::filesystem::exists("profile.dat.tmp"));
}

TEST_F(ProfileTest, LoadCurrentGivesTheLastFlaggedRecord)
{
    EXPECT_EQ(Profile::loadCurrent(), nullptr);  // no file

    writeFile(kProfileFile, storedFile({named("zero", true), named("one"), named("two", true), named("three")}));
    auto current = Profile::loadCurrent();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->getName(), "two");

    writeFile(kProfileFile, storedFile({named("zero"), named("one")}));
    EXPECT_EQ(Profile::loadCurrent(), nullptr);
}

TEST_F(ProfileTest, RemoveDropsEveryRecordOfTheName)
{
    writeFile(kProfileFile, storedFile({named("a"), named("x"), named("b", true), named("x"), named("c")}));
    ASSERT_TRUE(Profile::remove("x"));
    EXPECT_EQ(readFile(kProfileFile), storedFile({named("a"), named("b", true), named("c")}));

    const std::string before = readFile(kProfileFile);
    ASSERT_TRUE(Profile::remove("absent"));
    EXPECT_EQ(readFile(kProfileFile), before);

    std::filesystem::remove(kProfileFile);
    ASSERT_TRUE(Profile::remove("a"));
    EXPECT_TRUE(std::filesystem::exists(kProfileFile));
    EXPECT_EQ(readFile(kProfileFile), "");
}

TEST_F(ProfileTest, SaveWithoutItsRecordIsFatalAndChangesNothing)
{
    Profile record = named("nobody");
    auto messages = fatalMessages([&] { Profile::save(record); });
    EXPECT_EQ(messages.back(), "Can not open file profile.dat");
    EXPECT_FALSE(std::filesystem::exists(kProfileFile));

    const std::string stored = storedFile({named("ann")});
    writeFile(kProfileFile, stored);
    messages = fatalMessages([&] { Profile::save(record); });
    EXPECT_EQ(messages.back(), "Can not read profile.dat");
    EXPECT_EQ(logLines().back().rfind("helper\\profile [", 0), 0u) << logLines().back();
    EXPECT_EQ(readFile(kProfileFile), stored);
    EXPECT_FALSE(record.isCurrent());
}

// A record cut short (a crash while the old game wrote, a copy cut short) is
// never taken for a profile and never written back.
TEST_F(ProfileTest, PartialLastRecordIsIgnoredAndDropped)
{
    const std::string whole = storedFile({named("ann"), named("bob")});
    std::string partial = named("tail", true).toStored().substr(0, 20000);
    writeFile(kProfileFile, whole + partial);

    EXPECT_EQ(storedPilotNames(), (std::vector<std::string>{"ann", "bob"}));
    EXPECT_EQ(Profile::loadCurrent(), nullptr);

    Profile bob = named("bob");
    ASSERT_TRUE(Profile::save(bob));
    EXPECT_EQ(readFile(kProfileFile).size(), 2 * Profile::kRecordSize);

    writeFile(kProfileFile, whole + partial);
    ASSERT_TRUE(Profile::append(named("cid")));
    EXPECT_EQ(readFile(kProfileFile), whole + named("cid").toStored());

    writeFile(kProfileFile, whole + partial);
    ASSERT_TRUE(Profile::remove("ann"));
    EXPECT_EQ(readFile(kProfileFile), named("bob").toStored());
}

TEST_F(ProfileTest, SaveAllAndAppendWriteWholeFiles)
{
    ASSERT_TRUE(Profile::append(named("first")));  // no file yet
    Profile one = named("one"), two = named("two", true);
    ASSERT_TRUE(Profile::saveAll({&two, &one}));
    EXPECT_EQ(readFile(kProfileFile), storedFile({two, one}));
    ASSERT_TRUE(Profile::append(named("three")));
    EXPECT_EQ(storedPilotNames(), (std::vector<std::string>{"two", "one", "three"}));
}

// The old game truncated profile.dat and then wrote it: one failed write lost
// every profile. Now a failure at any point leaves the old file as it was.
TEST_F(ProfileTest, FailedWriteKeepsTheOldFile)
{
    const std::string old = storedFile({named("ann", true), named("bob")});
    Profile bob = named("bob");
    Profile cid = named("cid");
    const std::vector<std::pair<const char*, std::function<bool()>>> operations = {
        {"save", [&] { return Profile::save(bob); }},
        {"remove", [] { return Profile::remove("ann"); }},
        {"append", [&] { return Profile::append(cid); }},
        {"saveAll", [&] { return Profile::saveAll({&cid}); }},
    };
    for (const auto& [name, operation] : operations) {
        for (FailingWriter writer : {FailingWriter(Profile::kRecordSize / 2), FailingWriter(0),
                                     FailingWriter(1 << 30, true)}) {
            SCOPED_TRACE(name);
            writeFile(kProfileFile, old);
            {
                WriterScope scope(&writer);
                EXPECT_FALSE(operation());
            }
            EXPECT_EQ(readFile(kProfileFile), old);
            EXPECT_FALSE(std::filesystem::exists("profile.dat.tmp"));
            EXPECT_EQ(logMessages().back().rfind("WARNING: Can not write profile.dat", 0), 0u)
                << logMessages().back();
        }
    }
    // Without the fault the same operation goes through.
    writeFile(kProfileFile, old);
    EXPECT_TRUE(Profile::remove("ann"));
    EXPECT_EQ(readFile(kProfileFile), named("bob").toStored());
}

// A profile.dat that is there but cannot be read is not an empty file:
// writing "the rest" of it would lose every profile.
TEST_F(ProfileTest, UnreadableFileIsNeverReplaced)
{
    std::filesystem::create_directory(kProfileFile);
    writeFile(std::string(kProfileFile) + "/keep", "x");

    EXPECT_FALSE(Profile::remove("ann"));
    EXPECT_FALSE(Profile::append(named("ann")));
    EXPECT_EQ(logMessages().back(), "WARNING: Can not read profile.dat, it is left as it was");
    EXPECT_EQ(Profile::loadCurrent(), nullptr);
    EXPECT_TRUE(Profile::loadAll().empty());
    Profile ann = named("ann");
    EXPECT_EQ(fatalMessages([&] { Profile::save(ann); }).back(), "Can not open file profile.dat");
    EXPECT_TRUE(std::filesystem::exists(std::string(kProfileFile) + "/keep"));
}

// The whole-game run's veteran: a pilot at level 14 with engine and radar,
// the only record and current, stored in today's format (a change of the
// record would leave the run a file it reads differently).
TEST_F(ProfileTest, Level14FixtureIsACurrentVeteranWithEngineAndRadar)
{
    const std::string bytes = readFile(ZARVO_TEST_DATA "profile/level-14.dat");
    ASSERT_EQ(bytes.size(), Profile::kRecordSize);
    const Profile veteran = Profile::fromStored(bytes.data());
    EXPECT_EQ(veteran.getName(), "Veteran");
    EXPECT_TRUE(veteran.isCurrent());
    EXPECT_FALSE(veteran.isCampaignCompleted());
    EXPECT_EQ(veteran.getMissionCount(), 14);
    EXPECT_EQ(veteran.getMoney(), 30000);
    std::vector<std::string> fitted;
    veteran.getFittedItems(fitted);
    EXPECT_NE(std::find(fitted.begin(), fitted.end(), "engine-01"), fitted.end());
    EXPECT_NE(std::find(fitted.begin(), fitted.end(), "radar-01"), fitted.end());
    EXPECT_EQ(veteran.toStored(), bytes);
}
