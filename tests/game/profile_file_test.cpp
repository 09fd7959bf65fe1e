#include "profile_support.h"

#include "helper/filelock.h"
#include "no_locks.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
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

// Games of one folder take turns at profile.dat through profile.dat.lock:
// every writer takes the lock, whatever it may do to the lock file, waits a
// bounded time for a holder that is stuck, and leaves the file alone, saying
// why, where it can have no lock.

namespace {

const char* const kLockName = "profile.dat.lock";

// A short wait, so that a test of a held lock takes a fraction of a second.
class PatienceScope
{
public:
    explicit PatienceScope(std::chrono::milliseconds patience) : mPrevious(FileLock::setPatience(patience)) {}
    ~PatienceScope() { FileLock::setPatience(mPrevious); }
    std::chrono::milliseconds previous() const { return mPrevious; }

private:
    std::chrono::milliseconds mPrevious;
};

std::string lastLockLine(const std::vector<std::string>& lines)
{
    return lines.empty() ? std::string() : lines.back();
}

}  // namespace

// A game stopped while it holds the lock (Ctrl+Z, a debugger) does not
// freeze the others: each write waits the bounded time, says so and leaves
// the file as it was; once the holder is gone the next write goes through.
TEST_F(ProfileTest, AStoppedLockHolderDelaysWritesOnlyABoundedTime)
{
    if (!nolocks::locksHere())
        GTEST_SKIP() << "no file locks here";
    const PatienceScope patience(std::chrono::milliseconds(300));
    EXPECT_GE(patience.previous(), std::chrono::seconds(1)) << "a save that waits for a moment's holder";
    EXPECT_LE(patience.previous(), std::chrono::seconds(10)) << "the game's wait is a few seconds";

    const std::string before = storedFile({named("ann"), named("bob")});
    writeFile(kProfileFile, before);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const FileLock lock(kLockName);
        ::raise(SIGSTOP);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(holder, &status, WUNTRACED), holder);
    ASSERT_TRUE(WIFSTOPPED(status));

    for (const ProfileWrite& write : profileWrites()) {
        SCOPED_TRACE(write.what);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(write.run());
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_GE(waited, std::chrono::milliseconds(300));
        EXPECT_LT(waited, std::chrono::seconds(3));
        EXPECT_EQ(readFile(kProfileFile), before);
        EXPECT_EQ(lastLockLine(logMessages()), "WARNING: Can not write profile.dat, it is left as it was: can not "
                                               "lock profile.dat.lock: another game holds it (waited 0.3 s)");
    }

    ::kill(holder, SIGKILL);
    ::waitpid(holder, &status, 0);
    Profile ann = named("ann");
    ann.setMoney(5);
    ASSERT_TRUE(Profile::save(ann));
    EXPECT_EQ(Profile::loadAll().front().getMoney(), 5);
}

// flock takes a file opened for reading alone: a lock file another user
// made, or a folder of that name, still makes a writer wait for the holder
// instead of writing beside it, and the write goes through once it is free.
TEST_F(ProfileTest, AWriterThatMayNotWriteTheLockFileLocksAllTheSame)
{
    if (!nolocks::locksHere())
        GTEST_SKIP() << "no file locks here";
    const PatienceScope patience(std::chrono::milliseconds(200));
    struct Case
    {
        const char* what;
        bool folder;
    };
    const Case cases[] = {{"a folder", true}, {"a read-only lock file of another user", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(kLockName);
        writeFile(kProfileFile, storedFile({named("ann"), named("bob")}));
        if (c.folder) {
            std::filesystem::create_directory(kLockName);
        } else {
            writeFile(kLockName, "");
            ::chmod(kLockName, 0444);
            // Root may write any file: the saver is another user, as in
            // the game, and may write the folder and profile.dat.
            ::chmod(".", 0777);
            ::chmod(kProfileFile, 0666);
        }
        const auto save = [&c](int money) {
            if (!c.folder && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                return 3;
            if (::access(".", W_OK) != 0)
                return 2;
            Profile ann = named("ann");
            ann.setMoney(money);
            return Profile::save(ann) ? 0 : 1;
        };

        auto held = std::make_unique<FileLock>(kLockName);
        ASSERT_TRUE(held->held()) << held->error();
        const int whileHeld = inChild([&] { return save(1); });
        if (whileHeld == 2 || whileHeld == 3)
            GTEST_SKIP() << "the test folder is out of another user's reach";
        EXPECT_EQ(whileHeld, 1) << "a save beside the holder";
        EXPECT_NE(lastLockLine(logMessages()).find("another game holds it"), std::string::npos)
            << lastLockLine(logMessages());
        held.reset();
        EXPECT_EQ(inChild([&] { return save(2); }), 0);
        EXPECT_EQ(Profile::loadAll().front().getMoney(), 2);
    }
}

// Where no lock can be had at all, no write races the others: each one
// says why and leaves the file as it was.
TEST_F(ProfileTest, WithoutALockNothingIsWrittenAndTheReasonIsSaid)
{
    const std::string before = storedFile({named("ann")});
    writeFile(kProfileFile, before);
    std::filesystem::create_symlink("no-such-folder/lock", kLockName);
    for (const ProfileWrite& write : profileWrites()) {
        SCOPED_TRACE(write.what);
        EXPECT_FALSE(write.run());
        EXPECT_EQ(readFile(kProfileFile), before);
        EXPECT_EQ(lastLockLine(logMessages()), "WARNING: Can not write profile.dat, it is left as it was: can not "
                                               "lock profile.dat.lock: No such file or directory");
    }
}

// On a file system without locks no game can hold one, so none waits: each
// write goes through without it, and the folder is named once, in the log
// and on the terminal, with the reason.
TEST_F(ProfileTest, WithoutLocksOnTheFileSystemEveryWriteGoesThroughAndItIsSaidOnce)
{
    const std::string folder = std::filesystem::current_path().string();
    for (const int error : {ENOLCK, EOPNOTSUPP, ENOSYS, EINVAL}) {
        SCOPED_TRACE(std::strerror(error));
        const nolocks::Scope noLocks(error);
        writeFile(kProfileFile, storedFile({named("ann"), named("bob")}));
        testing::internal::CaptureStderr();
        for (const ProfileWrite& write : profileWrites()) {
            SCOPED_TRACE(write.what);
            EXPECT_TRUE(write.run());
        }
        const std::string terminal = testing::internal::GetCapturedStderr();

        const std::vector<Profile> records = Profile::loadAll();
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records.front().getMoney(), 77);
        const std::string warning = "WARNING: The file system of " + folder + " has no file locks (" +
                                    std::strerror(error) +
                                    "): this game writes profile.dat.lock and its other files there without "
                                    "them, so two games run in that folder at once may overwrite each other's saves";
        const auto messages = logMessages();
        EXPECT_EQ(std::count(messages.begin(), messages.end(), warning), 1);
        const auto told = terminal.find("] : " + warning + "\n");
        EXPECT_NE(told, std::string::npos) << terminal;
        EXPECT_EQ(terminal.find("has no file locks", told + warning.size()), std::string::npos) << "once: " << terminal;
        for (const auto& entry : std::filesystem::directory_iterator("."))
            EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos) << entry.path();
    }
}

// Only a file system without locks writes without one: a lock that fails
// otherwise, or a lock file that can not be opened, leaves the file as it
// was and says why.
TEST_F(ProfileTest, ALockThatFailsForAnotherReasonLeavesTheFileAsItWas)
{
    const std::string before = storedFile({named("ann")});
    struct Case
    {
        const char* what;
        int error;
        bool lockFileOpens;
        const char* reason;
    };
    const Case cases[] = {{"a failing lock", EBADF, true, "Bad file descriptor"},
                          {"no lock file, no locks", EOPNOTSUPP, false, "No such file or directory"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const nolocks::Scope failing(c.error);
        std::filesystem::remove(kLockName);
        if (!c.lockFileOpens)
            std::filesystem::create_symlink("no-such-folder/lock", kLockName);
        writeFile(kProfileFile, before);
        for (const ProfileWrite& write : profileWrites()) {
            SCOPED_TRACE(write.what);
            EXPECT_FALSE(write.run());
            EXPECT_EQ(readFile(kProfileFile), before);
            EXPECT_EQ(lastLockLine(logMessages()),
                      std::string("WARNING: Can not write profile.dat, it is left as it was: can not lock "
                                  "profile.dat.lock: ") +
                          c.reason);
        }
    }
}

namespace {

// Another game cleans up while this one writes, as a lock holder did to a
// writer without the lock.
class CleanedWhileWriting : public FileWriter
{
protected:
    long writeSome(int fd, const char* data, std::size_t size) override
    {
        FileWriter::removeLeftovers("target");
        return FileWriter::writeSome(fd, data, size);
    }
};

}  // namespace

// A clean-up removes what dead writers left, never a live writer's file.
TEST_F(ProfileTest, ACleanUpNeverRemovesALiveWritersTemporaryFile)
{
    if (!nolocks::locksHere())
        GTEST_SKIP() << "no file locks here";
    writeFile("target.tmp.1.0", "left by a killed save");
    CleanedWhileWriting writer;
    std::string error;
    EXPECT_TRUE(writer.replace("target", "new bytes", error)) << error;
    EXPECT_EQ(readFile("target"), "new bytes");
    EXPECT_FALSE(std::filesystem::exists("target.tmp.1.0"));
}
