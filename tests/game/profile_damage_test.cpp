#include "profile_support.h"
#include "no_locks.h"
#include "shipped_game_dir.h"

#include "enemy/sequenceenemy.h"
#include "helper/money.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>
#include <filesystem>
#include <map>
#include <random>

using namespace profiletest;

namespace {

const char* const kDamageProfileFile = "profile.dat";

std::string randomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xff);
    return bytes;
}

std::string veteran()
{
    return readFile(ZARVO_TEST_DATA "profile/level-14.dat");
}

std::vector<std::string> namesOf(const std::vector<Profile>& records)
{
    std::vector<std::string> names;
    for (const Profile& record : records)
        names.push_back(record.getName());
    return names;
}

}  // namespace

// What the game writes itself passes the check: every kind of record it
// makes, and the veteran the whole-game runs start with.
TEST_F(ProfileTest, RecordsTheGameWritesArePlausible)
{
    EXPECT_TRUE(named("ann").isPlausible());
    EXPECT_TRUE(Profile("Pilot").isPlausible());
    for (int level = 1; level <= 14; ++level) {
        Profile preset;
        preset.applyLevelPreset(level, 4);
        EXPECT_TRUE(preset.isPlausible()) << "preset of level " << level;
    }
    const std::string bytes = veteran();
    ASSERT_EQ(bytes.size(), Profile::kRecordSize);
    EXPECT_TRUE(Profile::fromStored(bytes.data()).isPlausible());
    // The edges of every number a game writes.
    struct Edge
    {
        const char* what;
        void (*set)(Profile&);
    };
    const Edge edges[] = {
        {"the last mission", [](Profile& r) { r.setMissionCount(Profile::kLastMission); }},
        {"no money", [](Profile& r) { r.setMoney(0); }},
        {"the most money a purse holds", [](Profile& r) { r.setMoney(Money::kMost); }},
        {"the armour gone", [](Profile& r) { r.setArmorDamage(100); r.setRepairPrice(200); }},
        {"no rockets of any kind", [](Profile& r) { for (std::size_t k = 0; k < 4; ++k) r.setMissileCount(k, -1); }},
        {"rockets used up", [](Profile& r) { r.setMissileCount(0, 0); }},
    };
    for (const Edge& edge : edges) {
        Profile record = named("ann");
        edge.set(record);
        EXPECT_TRUE(record.isPlausible()) << edge.what;
    }

    struct Case
    {
        const char* what;
        void (*spoil)(Profile&);
    };
    const Case spoiled[] = {
        {"no name", [](Profile& r) { r.setName(""); }},
        {"a control byte in the name", [](Profile& r) { r.setName("a\x01z"); }},
        {"an unknown fitted item", [](Profile& r) { r.setFittedList("engine-01,warp-drive"); }},
        {"an unknown second item", [](Profile& r) { r.setSecondList("laser-01,"); }},
        {"difficulty 0", [](Profile& r) { r.setDifficulty(0); }},
        {"difficulty 6", [](Profile& r) { r.setDifficulty(6); }},
        {"an unknown hold item", [](Profile& r) { r.setFitting({}, 0, 1, "", "", {{"gold", 1.0f}}); }},
        {"a hold value that is no number", [](Profile& r) { r.setFitting({}, 0, 1, "", "", {{"goods-01", NAN}}); }},
        {"an unknown mounted weapon", [](Profile& r) { r.setFitting({{"blaster", "left"}}, 0, 1, "", "", {}); }},
        {"a mount at no side", [](Profile& r) { r.setFitting({{"laser-01", "up"}}, 0, 1, "", "", {}); }},
        {"mission 0", [](Profile& r) { r.setMissionCount(0); }},
        {"a mission past the last", [](Profile& r) { r.setMissionCount(Profile::kLastMission + 1); }},
        {"mission 1000", [](Profile& r) { r.setMissionCount(1000); }},
        {"negative money", [](Profile& r) { r.setMoney(-1); }},
        {"a coin past the most money", [](Profile& r) { r.setMoney(Money::kMost + 1); }},
        {"all the money an int holds", [](Profile& r) { r.setMoney(INT32_MAX); }},
        {"money of -2,000,000,000", [](Profile& r) { r.setMoney(-2000000000); }},
        {"negative armour damage", [](Profile& r) { r.setArmorDamage(-1); }},
        {"armour damage above 100", [](Profile& r) { r.setArmorDamage(101); }},
        {"a negative repair price", [](Profile& r) { r.setRepairPrice(-1); }},
        {"a first rocket count below -1", [](Profile& r) { r.setMissileCount(0, -2); }},
        {"a last rocket count far below", [](Profile& r) { r.setMissileCount(3, INT32_MIN); }},
    };
    for (const Case& c : spoiled) {
        Profile record = named("ann");
        c.spoil(record);
        EXPECT_FALSE(record.isPlausible()) << c.what;
    }
    // Flags are single bytes in the file: anything but 0 or 1 is damage.
    std::string stored = named("ann").toStored();
    stored[16] = 7;
    EXPECT_FALSE(Profile::fromStored(stored.data()).isPlausible());
}

// The last mission a pilot may be at is the one whose final battle ends the
// campaign, and the shipped game has no mission after it.
TEST_F(ProfileTest, TheLastMissionIsTheFinalBattles)
{
    EXPECT_EQ(Profile::kLastMission, SequenceEnemy::kFinalLevel);
    const std::filesystem::path game = shippedGameDir();
    if (game.empty())
        GTEST_SKIP() << "no shipped game folder in this build";
    EXPECT_TRUE(std::filesystem::exists(game / "data/config/levels/level-14.xml"));
    EXPECT_FALSE(std::filesystem::exists(game / "data/config/levels/level-15.xml"));
}

// The most money a purse holds lies far beyond what the shipped campaign
// pays: a new pilot's money and the richer side's reward of every mission,
// a thousand times over. Read beside the game's store, which keeps what it
// loads.
TEST_F(ProfileTest, TheShippedCampaignPaysAThousandthOfAFullPurse)
{
    const std::filesystem::path game = shippedGameDir();
    if (game.empty())
        GTEST_SKIP() << "no shipped game folder in this build";
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file((game / "data/config/property.xml").c_str()));
    std::map<std::string, double> values;
    for (const pugi::xml_node item : document.child("root").children("item"))
        values[item.attribute("name").value()] = item.attribute("value").as_double();
    double campaign = values.at("user");
    for (int level = 0; level < Profile::kLastMission; ++level) {
        const std::string number = std::to_string(level);
        campaign += std::max(values.at("zet-level-" + number), values.at("krig-level-" + number));
    }
    EXPECT_LT(campaign * 1000.0, Money::kMost) << campaign;
}

// A pilot with numbers no game writes is kept aside like any damage: the
// file is copied, the pilot is not read, and no new game starts from it.
TEST_F(ProfileTest, APilotWithImpossibleNumbersIsKeptAside)
{
    Profile lost = named("far", true);
    lost.setMissionCount(1000);
    Profile broke = named("broke");
    broke.setMoney(-2000000000);
    const std::string bytes = storedFile({named("ann"), broke, lost});
    writeFile(kDamageProfileFile, bytes);
    EXPECT_EQ(namesOf(Profile::loadAll()), std::vector<std::string>{"ann"});
    EXPECT_EQ(Profile::loadCurrent(), nullptr);
    EXPECT_EQ(readFile("profile.dat.bad-1"), bytes);
    const std::vector<std::string> lines = logMessages();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("2 of 3 records fail their check"), std::string::npos) << lines[0];
}

// A damaged file is reported in one line naming it, copied aside byte for
// byte before anything is written, and the game goes on with the pilots
// that pass, or none.
TEST_F(ProfileTest, DamagedFilesAreCopiedAsideAndOnlySanePilotsAreRead)
{
    const std::string sane = storedFile({named("ann"), named("bob", true)});
    std::string garbageCurrent = randomBytes(Profile::kRecordSize, 5);
    garbageCurrent[16] = 1;
    std::string text;
    while (text.size() < 3 * Profile::kRecordSize)
        text += "This is not a pilot, only a note somebody saved as profile.dat.\n";
    struct Case
    {
        const char* what;
        std::string bytes;
        std::vector<std::string> pilots;
        const char* current;  // nullptr: none
    };
    const Case cases[] = {
        {"a veteran cut at half", veteran().substr(0, Profile::kRecordSize / 2), {}, nullptr},
        {"two pilots and half a record", sane + veteran().substr(0, 20000), {"ann", "bob"}, "bob"},
        {"a text file", text, {}, nullptr},
        {"one random record", randomBytes(Profile::kRecordSize, 1), {}, nullptr},
        {"10 MB of random bytes", randomBytes(10 * 1024 * 1024, 2), {}, nullptr},
        {"a current garbage record after a pilot", named("ann").toStored() + garbageCurrent, {"ann"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(kDamageProfileFile);
        std::filesystem::remove("profile.dat.bad-1");
        std::filesystem::remove("profile.dat.bad-2");
        zlog::reopen("test.log");
        writeFile(kDamageProfileFile, c.bytes);

        EXPECT_EQ(namesOf(Profile::loadAll()), c.pilots);
        const std::unique_ptr<Profile> current = Profile::loadCurrent();
        EXPECT_EQ(current ? current->getName() : std::string("(none)"), c.current ? c.current : "(none)");
        EXPECT_EQ(readFile("profile.dat.bad-1"), c.bytes) << "the original bytes are kept";
        EXPECT_EQ(readFile(kDamageProfileFile), c.bytes) << "reading writes nothing";

        // The first write keeps only the pilots that passed; the copy stays.
        ASSERT_TRUE(Profile::append(named("new")));
        std::vector<std::string> after = c.pilots;
        after.push_back("new");
        EXPECT_EQ(namesOf(Profile::loadAll()), after);
        EXPECT_EQ(readFile(kDamageProfileFile).size(), after.size() * Profile::kRecordSize);
        EXPECT_EQ(readFile("profile.dat.bad-1"), c.bytes);
        EXPECT_FALSE(std::filesystem::exists("profile.dat.bad-2"));

        std::vector<std::string> lines = logMessages();
        // A file system without locks is said too, once, at the first write.
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [](const std::string& line) {
                                       return line.find("has no file locks") != std::string::npos;
                                   }),
                    lines.end());
        ASSERT_EQ(lines.size(), 1u) << "one line, however often the file was read";
        EXPECT_EQ(lines[0].rfind("WARNING: profile.dat is damaged", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find("profile.dat.bad-1"), std::string::npos) << lines[0];
        EXPECT_TRUE(std::all_of(lines[0].begin(), lines[0].end(),
                                [](char ch) { return ch >= 0x20 && ch < 0x7f; }))
            << "no raw bytes of the file in the log";
    }
}

// An earlier copy is never replaced: the next damage goes to the next name.
TEST_F(ProfileTest, ACopyNeverReplacesAnEarlierOne)
{
    writeFile("profile.dat.bad-1", "older damage");
    const std::string damaged = storedFile({named("ann")}) + "tail";
    writeFile(kDamageProfileFile, damaged);
    EXPECT_EQ(namesOf(Profile::loadAll()), std::vector<std::string>{"ann"});
    EXPECT_EQ(readFile("profile.dat.bad-1"), "older damage");
    EXPECT_EQ(readFile("profile.dat.bad-2"), damaged);
}

// A damaged file stays so until something rewrites it: each start reads
// it again but copies its bytes once. However many copies of other damage
// lie beside it, a new one gets its name and saving goes on.
TEST_F(ProfileTest, DamageIsCopiedOnceAndSavingNeverDependsOnTheCopiesMade)
{
    const std::string damaged = storedFile({named("ann")}) + "tail";
    writeFile(kDamageProfileFile, damaged);
    for (int start = 0; start < 3; ++start)
        EXPECT_EQ(inChild([] { return Profile::loadAll().size() == 1 ? 0 : 1; }), 0) << "start " << start;
    EXPECT_EQ(readFile("profile.dat.bad-1"), damaged);
    EXPECT_FALSE(std::filesystem::exists("profile.dat.bad-2"));

    for (int n = 2; n <= 999; ++n)
        writeFile("profile.dat.bad-" + std::to_string(n), "older damage " + std::to_string(n));
    const std::string other = damaged + "more";
    writeFile(kDamageProfileFile, other);
    EXPECT_EQ(inChild([] { return Profile::append(named("bob")) ? 0 : 1; }), 0);
    EXPECT_EQ(readFile("profile.dat.bad-1000"), other);
    EXPECT_EQ(namesOf(Profile::loadAll()), (std::vector<std::string>{"ann", "bob"}));
}

// Without a copy (a folder that takes no new file) the damaged file is
// never replaced, and the refusal is said.
TEST_F(ProfileTest, DamageThatCanNotBeCopiedIsNeverOverwritten)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    const std::string damaged = storedFile({named("ann", true)}) + "tail";
    writeFile(kDamageProfileFile, damaged);
    std::filesystem::create_directory("locked");
    std::filesystem::rename(kDamageProfileFile, "locked/profile.dat");
    std::filesystem::current_path("locked");
    std::filesystem::permissions(".", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);

    EXPECT_EQ(namesOf(Profile::loadAll()), std::vector<std::string>{"ann"});
    Profile ann = named("ann");
    EXPECT_FALSE(Profile::save(ann));
    EXPECT_EQ(readFile(kDamageProfileFile), damaged);
    EXPECT_FALSE(std::filesystem::exists("profile.dat.bad-1"));

    std::filesystem::permissions(".", std::filesystem::perms::owner_all);
    std::filesystem::current_path("..");
    const std::vector<std::string> lines = logMessages();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("no copy of it could be made"), std::string::npos) << lines[0];
}

// Two writers in one folder each write their own temporary file and take
// turns: every save lands whole and none is lost.
TEST_F(ProfileTest, TwoGamesSavingInOneFolderNeverTearTheFile)
{
    if (!nolocks::locksHere())
        GTEST_SKIP() << "no file locks here";
    writeFile(kDamageProfileFile, storedFile({named("ann"), named("bob")}));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    const int saves = 20;
    const char* mine = child == 0 ? "ann" : "bob";
    bool ok = true;
    for (int i = 0; i < saves; ++i) {
        Profile record = named(mine);
        record.setMoney(i + 1);
        ok = Profile::save(record) && ok;
        const std::size_t size = readFile(kDamageProfileFile).size();
        ok = size == 2 * Profile::kRecordSize && ok;
    }
    if (child == 0)
        ::_exit(ok ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(ok);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::vector<Profile> records = Profile::loadAll();
    ASSERT_EQ(records.size(), 2u);
    for (const Profile& record : records)
        EXPECT_EQ(record.getMoney(), saves) << record.getName() << "'s last save was lost";
    for (const auto& entry : std::filesystem::directory_iterator("."))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

namespace {

// Dies the way kill -9 ends a game: in the middle of writing, with the
// temporary file half written and never renamed.
class DyingWriter : public FileWriter
{
protected:
    long writeSome(int fd, const char* data, std::size_t size) override
    {
        FileWriter::writeSome(fd, data, std::min<std::size_t>(size, 1000));
        ::kill(::getpid(), SIGKILL);
        return -1;
    }
};

std::vector<std::string> temporaries()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        if (entry.path().filename().string().rfind("profile.dat.tmp", 0) == 0)
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// Saves killed midway leave their temporary files; the next write, under
// the lock every writer takes, removes them, and nothing else.
TEST_F(ProfileTest, WhatKilledSavesLeftIsRemovedByTheNextWrite)
{
    if (!nolocks::locksHere())
        GTEST_SKIP() << "no file locks here";
    const std::string before = storedFile({named("ann"), named("bob")});
    writeFile(kDamageProfileFile, before);
    // Each killed save leaves its half-written file; the next save, killed
    // too, has removed the one before.
    for (int kill = 0; kill < 3; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            DyingWriter dying;
            FileWriter::install(&dying);
            Profile ann = named("ann");
            ann.setMoney(kill);
            Profile::save(ann);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::vector<std::string> left = temporaries();
        ASSERT_EQ(left.size(), 1u) << "kill " << kill;
        EXPECT_EQ(left[0].rfind("profile.dat.tmp." + std::to_string(child) + ".", 0), 0u) << left[0];
    }
    EXPECT_EQ(readFile(kDamageProfileFile), before) << "the file never tears";
    // Files that only look alike are somebody else's.
    writeFile("profile.dat.tmp.notes", "mine");
    writeFile("profile.dat.tmp.12.x", "mine too");

    for (const ProfileWrite& write : profileWrites()) {
        SCOPED_TRACE(write.what);
        writeFile("profile.dat.tmp.99999.0", std::string(Profile::kRecordSize, 'x'));
        writeFile("profile.dat.tmp.4242.17", "");
        ASSERT_TRUE(write.run());
        EXPECT_EQ(temporaries(), (std::vector<std::string>{"profile.dat.tmp.12.x", "profile.dat.tmp.notes"}));
    }
    EXPECT_EQ(Profile::loadAll().front().getMoney(), 77);
    EXPECT_EQ(readFile("profile.dat.tmp.notes"), "mine");
}
