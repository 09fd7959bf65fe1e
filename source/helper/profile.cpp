/*
 * Keeps the pilots as records of one fixed size in profile.dat in the current folder and converts
 * them to and from Profile objects. Reading goes through readProfileFile, which passes on only
 * records that hold up, and fromStored decodes them. Methods that change the file take the lock
 * first, prepare the complete new contents and hand them to writeProfileFile, which replaces the
 * file as a whole. Names and item lists are scrambled in the file and plain in memory. The
 * remaining methods fill a profile from level presets or the ship's state and cut texts to their
 * field sizes.
 */
#include "helper/profile.h"

#include "helper/filelock.h"
#include "helper/filewriter.h"
#include "helper/property.h"
#include "helper/recordreader.h"
#include "helper/recordwriter.h"
#include "helper/utilsscramble.h"
#include "helper/utilstext.h"
#include "log.h"

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <unistd.h>

namespace {

// Both offsets follow from the order in toStored: the missile counts fill the first 16 bytes, then
// comes the current byte, then the name at 17. They let loadCurrent and storedName look at raw
// records without decoding them, so they must change together with that layout.
constexpr std::size_t kCurrentOffset = 16;
constexpr std::size_t kNameOffset = 17;

// The two lists differ in vulcan-01 alone. The named constructor replaces the first list by the
// second, but the gun stays in mount 0, set by the default constructor it delegates to.
const char* const kDefaultFitted = "vulcan-01,engine-01,radar-01,armor-01,launcher-01,shield-01";
const char* const kNewPlayerFitted = "engine-01,radar-01,armor-01,launcher-01,shield-01";

// Money and prices come from property.xml; a value out of range must not
// become undefined behaviour.
std::int32_t truncated(float value)
{
    // NaN compares false with everything, so it would pass both range tests below and reach the
    // cast.
    if (std::isnan(value))
        return 0;
    if (value <= -2147483648.0f)
        return std::numeric_limits<std::int32_t>::min();
    // The largest 32-bit integer, 2147483647, has no exact float; the bound is therefore the next
    // power of two, with equality included. The largest float below it is 2147483520, which still
    // fits.
    if (value >= 2147483648.0f)
        return std::numeric_limits<std::int32_t>::max();
    // The cast drops the fraction towards zero: 99.9 becomes 99 and -1.5 becomes -1.
    return static_cast<std::int32_t>(value);
}

// A text that would not fit its field loses its end, and says so.
std::string fitted(const std::string& text, std::size_t fieldSize, const char* what)
{
    // fieldSize counts one place more than the text may use. With a size of 10, a text of 9
    // characters is kept whole and one of 10 loses its last.
    if (text.size() < fieldSize)
        return text;
    LOG_WARNING("Profile " << what << " is longer than " << fieldSize - 1 << " characters, cut");
    return text.substr(0, fieldSize - 1);
}

// An item list cut in the middle of a name would name an item that does not
// exist, so a list that does not fit keeps only its whole names.
std::string fittedList(const std::string& list, const char* what)
{
    const std::size_t limit = Profile::kTextLimit;
    if (list.size() <= limit)
        return list;
    std::size_t end = limit;
    // A comma exactly at the limit means that a whole name ends just before it. Otherwise the cut
    // moves back to the last comma inside the limit. With a limit of 10, "laser-01,gatling-01" has
    // an "a" at index 10, the comma is found at 8, and "laser-01" remains.
    if (list[limit] != ',') {
        const std::size_t comma = list.rfind(',', limit - 1);
        // With no comma inside the limit the first name alone is too long, and it is cut at the
        // limit.
        end = comma == std::string::npos ? limit : comma;
    }
    LOG_WARNING("Profile " << what << " is longer than " << limit << " characters, cut after "
                           << end << " characters");
    return list.substr(0, end);
}

// What applyLevelPreset writes for a range of levels, both ends included.
struct Preset
{
    int firstLevel;
    int lastLevel;
    const char* name;
    const char* fitted;
    const char* second;
    std::array<WeaponMount, 3> mounts;  // empty item: the mount is left alone
    std::int32_t missionCount;
    bool writesGoodsName;
};

// The ranges cover levels 1 to 14 without overlap, so the order of the rows does not matter. The
// empty third mount of the first row leaves whatever the profile had there.
const Preset kPresets[] = {
    {1, 3, "LEVEL-01", "engine-01,radar-01,armor-01,launcher-01,shield-01", "laser-01,gatling-01",
     {{{"laser-01", "right"}, {"vulcan-01", "center"}, {}}}, 1, true},
    {4, 6, "LEVEL-02", "engine-01,radar-01,armor-01,launcher-01,shield-01", "laser-01,gatling-01",
     {{{"gatling-01", "center"}, {"gauss-01", "left"}, {"laser-01", "right"}}}, 2, true},
    {7, 7, "LEVEL-03", "engine-01,radar-01,armor-01,launcher-02,shield-01", "laser-01,gatling-01",
     {{{"gatling-02", "left"}, {"laser-02", "center"}, {"vulcan-01", "right"}}}, 3, true},
    {8, 8, "LEVEL-04", "engine-01,radar-01,armor-02,launcher-02,shield-01", "laser-01,gatling-01",
     {{{"gatling-02", "right"}, {"laser-02", "center"}, {"vulcan-02", "left"}}}, 4, true},
    {9, 9, "LEVEL-05", "engine-01,radar-01,armor-02,launcher-03,shield-01", "laser-01,gatling-01",
     {{{"gauss-02", "left"}, {"gatling-02", "center"}, {"vulcan-02", "right"}}}, 5, true},
    {10, 10, "LEVEL-06", "engine-01,radar-01,armor-03,launcher-03,shield-02", "laser-01,gatling-01",
     {{{"gauss-02", "left"}, {"laser-02", "center"}, {"gatling-02", "right"}}}, 5, true},
    {11, 11, "LEVEL-07", "engine-01,radar-01,armor-03,launcher-03,shield-02",
     "gatling-01,vulcan-01,laser-02,launcher-04,shield-01,armor-02,gauss-02,vulcan-02",
     {{{"laser-03", "center"}, {"gatling-02", "left"}, {"gauss-03", "right"}}}, 5, false},
    {12, 12, "LEVEL-08", "engine-01,radar-01,armor-03,launcher-04,shield-02",
     "vulcan-01,laser-02,launcher-02,shield-01,armor-02,gauss-02,gatling-02,launcher-03,vulcan-02",
     {{{"gauss-03", "center"}, {"gatling-03", "left"}, {"laser-03", "right"}}}, 5, false},
    {13, 14, "LEVEL-09", "engine-01,radar-02,armor-03,launcher-04,shield-03",
     "vulcan-01,laser-02,launcher-02,shield-01,armor-02,gauss-02,gatling-02,launcher-03,vulcan-02",
     {{{"laser-03", "center"}, {"gatling-03", "right"}, {"gauss-03", "left"}}}, 5, false},
};

// What reading the file came to. The callers decide by it whether they may go on, and
// writeProfileFile whether the file may be replaced.
enum class FileState
{
    // Also given for a damaged file that has a copy: the bytes then hold only the records that
    // passed, and the next write may replace the file.
    Read,
    // There is no file, and the bytes are empty. append and remove carry on as with an empty file,
    // while save ends the program.
    Missing,
    // There but not readable: never to be taken for an empty file, or the
    // next write would replace every profile with nothing.
    Unreadable,
    // Damaged, and no copy of it could be made: read, never replaced.
    Damaged,
};

// The damaged file this game reported last: read again, it is neither
// reported nor copied a second time.
struct ReportedDamage
{
    // The file name is relative, so the same name in another working folder is another file and is
    // reported on its own.
    std::filesystem::path folder;
    std::size_t size = 0;
    std::size_t hash = 0;
    // Remembered so that a later read of the same bytes returns the same state as the first one
    // did.
    bool copied = false;
};
ReportedDamage gReported;

// "profile.dat.bad-": what every copy's name starts with.
std::string copyPrefix()
{
    return std::string(Profile::kFileName) + ".bad-";
}

// The copy made earlier of exactly these bytes (at an earlier start: a
// damaged file stays so until something rewrites it), or "".
std::string earlierCopy(const std::string& bytes)
{
    const std::string prefix = copyPrefix();
    std::error_code error;
    // With an error code given, a folder that cannot be opened yields an empty range instead of an
    // exception, and the search ends with "no copy".
    for (const auto& entry : std::filesystem::directory_iterator(".", error)) {
        const std::string name = entry.path().filename().string();
        // Accepts the prefix followed by at least one character, digits only: "profile.dat.bad-12"
        // passes, "profile.dat.bad-" and "profile.dat.bad-1.old" do not.
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
            name.find_first_not_of("0123456789", prefix.size()) != std::string::npos)
            continue;
        std::error_code ignored;
        // Comparing sizes first avoids reading files that cannot be equal. A failed file_size
        // returns the largest value of its type, which does not match either.
        if (!entry.is_regular_file(ignored) || entry.file_size(ignored) != bytes.size())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string copy(bytes.size(), '\0');
        if (in.read(copy.data(), static_cast<std::streamsize>(copy.size())) && copy == bytes)
            return name;
    }
    return std::string();
}

// profile.dat.bad-1, -2, ...: the first name not taken, claimed with O_EXCL
// so that a copy never replaces an earlier one; however many there are, a
// new one gets its name. Bytes copied before are not copied again. Empty
// when no copy could be written.
std::string copyAside(const std::string& bytes)
{
    const std::string earlier = earlierCopy(bytes);
    if (!earlier.empty())
        return earlier;
    for (std::size_t n = 1;; ++n) {
        const std::string name = copyPrefix() + std::to_string(n);
        // O_CREAT with O_EXCL tests for the name and creates it in one step, so two games cannot
        // both claim the same number.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            // Only a taken name is worth trying the next number for. Any other error, such as a
            // folder that may not be written, would come back for every number and keep the loop
            // from ending.
            if (errno == EEXIST)
                continue;
            return std::string();
        }
        std::size_t done = 0;
        // write may take fewer bytes than it was given, so the loop goes on from where it stopped.
        // A call interrupted by a signal is repeated; any other failure leaves done short of the
        // size.
        while (done < bytes.size()) {
            const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                break;
            done += static_cast<std::size_t>(written);
        }
        // fsync comes before the copy is reported as made, because the caller may then let the
        // original be replaced.
        const bool whole = done == bytes.size() && ::fsync(fd) == 0;
        // close stands first in the condition so that the descriptor is closed even when the copy
        // is incomplete. An incomplete copy is deleted, and its number becomes free again.
        if (::close(fd) != 0 || !whole) {
            ::unlink(name.c_str());
            return std::string();
        }
        return name;
    }
}

// Keeps the plausible whole records of the file. A partial record or one
// that fails its check is reported once, naming the file and never quoting
// its bytes, and the file is copied aside before anything can replace it.
FileState keepPlausible(std::string& bytes)
{
    // A file two records and 5 bytes long gives count 2 and tail 5; the tail is never decoded.
    const std::size_t count = bytes.size() / Profile::kRecordSize;
    const std::size_t tail = bytes.size() % Profile::kRecordSize;
    std::string kept;
    std::size_t failed = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char* record = bytes.data() + i * Profile::kRecordSize;
        // The record is decoded only to be checked. What is kept are its original bytes, so a
        // passing record is not altered by being read.
        if (Profile::fromStored(record).isPlausible())
            kept.append(record, Profile::kRecordSize);
        else
            ++failed;
    }
    // An empty file ends here too: no record fails and nothing is left over.
    if (failed == 0 && tail == 0)
        return FileState::Read;

    const std::size_t hash = std::hash<std::string>{}(bytes);
    std::error_code noFolder;
    std::filesystem::path folder = std::filesystem::current_path(noFolder);
    // The same folder, size and hash mean the damage already reported. Only the passing records
    // are handed on, without a second copy or message.
    if (gReported.folder == folder && gReported.size == bytes.size() && gReported.hash == hash) {
        bytes = std::move(kept);
        return gReported.copied ? FileState::Read : FileState::Damaged;
    }
    // The copy needs the whole damaged contents, so it is made before bytes is replaced by the
    // kept records below.
    const std::string copy = copyAside(bytes);
    gReported = {std::move(folder), bytes.size(), hash, !copy.empty()};
    std::ostringstream what;
    what << Profile::kFileName << " is damaged (";
    if (failed > 0)
        what << failed << " of " << count << " records fail their check";
    if (failed > 0 && tail > 0)
        what << ", ";
    if (tail > 0)
        what << tail << " bytes of a partial record at its end";
    what << ")";
    const std::size_t pilots = kept.size() / Profile::kRecordSize;
    if (copy.empty()) {
        LOG_WARNING(what.str() << "; no copy of it could be made, so it is left as it is and nothing is saved; "
                               << pilots << " pilots are read from it");
        bytes = std::move(kept);
        return FileState::Damaged;
    }
    LOG_WARNING(what.str() << "; it is kept as " << copy << " and the game goes on with the " << pilots
                           << " pilots that pass");
    bytes = std::move(kept);
    return FileState::Read;
}

// Fills bytes with the passing records only, so after Read or Damaged its size is a multiple of
// the record size. After Unreadable it may hold part of the file and must not be used.
FileState readProfileFile(std::string& bytes)
{
    bytes.clear();
    std::error_code error;
    const auto status = std::filesystem::status(Profile::kFileName, error);
    // Tested before error, which may be set as well when the file does not exist; otherwise a
    // first start would count as unreadable.
    if (status.type() == std::filesystem::file_type::not_found)
        return FileState::Missing;
    std::ifstream in(Profile::kFileName, std::ios::binary);
    if (error || status.type() != std::filesystem::file_type::regular || !in)
        return FileState::Unreadable;
    char chunk[16384];
    // The last read usually falls short and fails, but gcount still tells what arrived. A file of
    // 20000 bytes comes as 16384 and then 3616; the next read gets nothing and ends the loop.
    while (in.read(chunk, sizeof(chunk)) || in.gcount() > 0)
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    // Reaching the end sets only the eof and fail bits. The bad bit means that reading broke off,
    // so the bytes may be incomplete.
    if (in.bad())
        return FileState::Unreadable;
    return keepPlausible(bytes);
}

std::size_t completeRecords(const std::string& bytes)
{
    return bytes.size() / Profile::kRecordSize;
}

// Points into bytes and is valid only until that string is changed or destroyed. The index is not
// checked; callers keep it below completeRecords.
const char* recordAt(const std::string& bytes, std::size_t index)
{
    return bytes.data() + index * Profile::kRecordSize;
}

// Decodes just the name of a raw record, which is enough to find a pilot. It must undo what
// toStored does to the name, or no comparison would match.
std::string storedName(const char* record)
{
    RecordReader reader(record + kNameOffset, Profile::kTextSize);
    return Utils::unscrambleText(reader.text(Profile::kTextSize));
}

// Never replaces a damaged file of which no copy exists (read again here:
// another game may have written it since), nor a file whose lock this
// writer does not hold: a writer without it would race the others and lose
// their saves. On a file system without locks no game holds one, and every
// save goes through (said once). A killed save leaves its temporary file
// behind (megabytes for a large file), removed here.
bool writeProfileFile(const std::string& bytes, const FileLock& lock)
{
    if (!lock.mayWrite()) {
        LOG_SHOWN_WARNING("Can not write profile.dat, it is left as it was: " << lock.error());
        return false;
    }
    FileWriter::removeLeftovers(Profile::kFileName);
    // Only the state matters here; the bytes read are dropped. For saveAll, which does not read
    // the file itself, this is also the call that gets a damaged file copied aside before it is
    // replaced.
    std::string before;
    if (readProfileFile(before) == FileState::Damaged) {
        LOG_SHOWN_WARNING("Can not write profile.dat: it is damaged and could not be copied aside, it is left as it was");
        return false;
    }
    std::string error;
    if (FileWriter::current().replace(Profile::kFileName, bytes, error))
        return true;
    LOG_SHOWN_WARNING("Can not write profile.dat, it is left as it was: " << error);
    return false;
}

// Returns false so that remove and append can report the problem and leave in one statement.
bool refuseUnreadable()
{
    LOG_SHOWN_WARNING("Can not read profile.dat, it is left as it was");
    return false;
}

// Two games in one folder take turns at reading and rewriting the file.
std::string lockName()
{
    return std::string(Profile::kFileName) + ".lock";
}

}  // namespace

// The start values of a profile without a name. Money and the worth of the first hold item come
// from the properties.
Profile::Profile()
    : mMoney(truncated(Property::getFloat("user"))), mFittedItems(kDefaultFitted)
{
    mMounts[0] = {"vulcan-01", "center"};
    mHold[0] = {"goods-01", Property::getFloat("goods-01")};
}

// Runs the default constructor first and then overrides what differs for a named pilot. A name
// that is too long is cut by setName.
Profile::Profile(const std::string& name) : Profile()
{
    setName(name);
    mCurrent = 1;
    mFittedItems = kNewPlayerFitted;
}

// Overwrites the profile with the first row whose range holds the level. A level outside 1 to 14
// changes nothing, not even the difficulty. Missile counts, the other hold slots and the completed
// campaign mark are left as they were.
void Profile::applyLevelPreset(int level, int difficulty)
{
    for (const Preset& preset : kPresets) {
        if (level < preset.firstLevel || level > preset.lastLevel)
            continue;
        mName = preset.name;
        mFittedItems = preset.fitted;
        mSecondItems = preset.second;
        // Without the flag the first hold slot keeps the name it has, while its value is set in
        // either case.
        if (preset.writesGoodsName)
            mHold[0].name = "goods-01";
        mHold[0].value = Property::getFloat("goods-01");
        for (std::size_t i = 0; i < preset.mounts.size(); ++i) {
            if (!preset.mounts[i].item.empty())
                mMounts[i] = preset.mounts[i];
        }
        mMoney = truncated(Property::getFloat("user"));
        mMissionCount = preset.missionCount;
        mArmorDamage = 0;
        mRepairPrice = 0;
        mIndependent = 0;
        mCurrent = 1;
        setPresetReserved();
        mDifficulty = difficulty;
        return;
    }
}

void Profile::setPresetReserved()
{
    mReservedWord = 1;
    mReservedFloat1 = 1.0f;
    mReservedFloat2 = 1.0f;
}

void Profile::setName(const std::string& name)
{
    // fitted expects a field size and allows one character less, hence the added one: names may
    // have kTextLimit characters. fittedList, used for the lists, works with the limit itself.
    mName = fitted(name, kTextLimit + 1, "name");
}

void Profile::clearHold()
{
    mHold.fill(HoldItem{});
}

void Profile::setFittedList(const std::string& items)
{
    mFittedItems = fittedList(items, "fitted item list");
}

void Profile::setSecondList(const std::string& items)
{
    mSecondItems = fittedList(items, "second item list");
}

void Profile::getFittedItems(std::vector<std::string>& out) const
{
    Utils::split(mFittedItems, ",", out);
}

void Profile::getSecondItems(std::vector<std::string>& out) const
{
    Utils::split(mSecondItems, ",", out);
}

// Both texts are cut to the size of an item field. An index past the last mount throws
// std::out_of_range from at.
void Profile::setMount(std::size_t index, const WeaponMount& mount)
{
    mMounts.at(index) = {fitted(mount.item, kItemNameSize, "mount item"),
                         fitted(mount.position, kItemNameSize, "mount position")};
}

void Profile::setMounts(const std::vector<WeaponMount>& mounts)
{
    // Emptied first, so that a list shorter than the number of mounts leaves no old weapon in the
    // remaining ones.
    mMounts.fill(WeaponMount{});
    if (mounts.size() > kMounts)
        LOG_WARNING("Profile keeps " << kMounts << " weapon mounts, " << mounts.size() - kMounts << " dropped");
    for (std::size_t i = 0; i < mounts.size() && i < kMounts; ++i)
        setMount(i, mounts[i]);
}

// Works like setMounts: the slots are emptied, the items that fit are copied with their names cut,
// and the surplus is dropped with a warning.
void Profile::setHold(const std::vector<HoldItem>& hold)
{
    clearHold();
    if (hold.size() > kHoldSlots)
        LOG_WARNING("Profile keeps " << kHoldSlots << " hold items, " << hold.size() - kHoldSlots << " dropped");
    for (std::size_t i = 0; i < hold.size() && i < kHoldSlots; ++i)
        mHold[i] = {fitted(hold[i].name, kItemNameSize, "hold item"), hold[i].value};
}

// Goes through the setters for texts, mounts and hold, so their limits hold here too; the two
// numbers are stored as given.
void Profile::setFitting(const std::vector<WeaponMount>& mounts, std::int32_t money, std::int32_t missionCount,
                         const std::string& secondItems, const std::string& fittedItems,
                         const std::vector<HoldItem>& hold)
{
    setSecondList(secondItems);
    setFittedList(fittedItems);
    setHold(hold);
    mMoney = money;
    setMounts(mounts);
    mMissionCount = missionCount;
}

// Adds the damage and the repair price to what setFitting stores; the name, the difficulty and the
// missile counts are not touched.
void Profile::setShipState(const ShipState& state)
{
    setFitting(state.mounts, state.money, state.missionCount, state.secondItems, state.fittedItems, state.hold);
    mArmorDamage = state.armorDamage;
    mRepairPrice = state.repairPrice;
}

// Names the texts that are scrambled in the file: the pilot's name, the two lists and the hold
// items. The mounts are left out and are stored as they are. Both directions use this one method,
// so a text added here is converted on writing and on reading alike.
void Profile::convertTexts(std::string (*convert)(std::string))
{
    mName = convert(std::move(mName));
    mFittedItems = convert(std::move(mFittedItems));
    mSecondItems = convert(std::move(mSecondItems));
    for (HoldItem& item : mHold)
        item.name = convert(std::move(item.name));
}

// Changes the texts in place, which is why toStored calls it on a copy: the profile in memory
// stays readable.
void Profile::scramble()
{
    convertTexts(&Utils::scrambleText);
}

void Profile::unscramble()
{
    convertTexts(&Utils::unscrambleText);
}

// Writes the fields in the order in which fromStored reads them, with the same sizes and gaps. A
// field added, moved or resized in one must be changed in the other in the same way, and
// kCurrentOffset and kNameOffset must still fit.
std::string Profile::toStored() const
{
    Profile stored = *this;
    // A record read from a file with longer texts is written within the limit.
    stored.mName = fitted(stored.mName, kTextLimit + 1, "name");
    // The lists are cut while they are still plain text, since fittedList looks for commas;
    // scrambling has to come after.
    stored.mFittedItems = fittedList(stored.mFittedItems, "fitted item list");
    stored.mSecondItems = fittedList(stored.mSecondItems, "second item list");
    stored.scramble();

    RecordWriter out(kRecordSize);
    for (std::int32_t count : stored.mMissileCounts)
        out.putInt32(count);
    out.putByte(stored.mCurrent);
    out.putText(stored.mName, kTextSize);
    out.putZeros(3);
    out.putInt32(stored.mMissionCount);
    out.putInt32(stored.mMoney);
    for (const WeaponMount& mount : stored.mMounts) {
        out.putText(mount.item, kItemNameSize);
        out.putText(mount.position, kItemNameSize);
        out.putZeros(4);
    }
    out.putInt32(stored.mArmorDamage);
    out.putInt32(stored.mRepairPrice);
    // One byte for the flag and three zeros take up four bytes together; fromStored skips the same
    // three.
    out.putByte(stored.mIndependent);
    out.putZeros(3);
    for (const HoldItem& item : stored.mHold) {
        out.putText(item.name, kItemNameSize);
        out.putFloat(item.value);
    }
    out.putText(stored.mFittedItems, kTextSize);
    out.putText(stored.mSecondItems, kTextSize);
    out.putInt32(stored.mDifficulty);
    out.putInt32(stored.mReservedWord);
    out.putFloat(stored.mReservedFloat1);
    out.putFloat(stored.mReservedFloat2);
    out.putInt32(stored.mCampaignCompleted);
    return out.bytes();
}

// Needs kRecordSize readable bytes at the pointer. keepPlausible calls it on records that have not
// been checked yet, so the values may be anything at this point; isPlausible judges them
// afterwards.
Profile Profile::fromStored(const char* bytes)
{
    RecordReader in(bytes, kRecordSize);
    // The blank constructor is used because the values of the default one would only be
    // overwritten by the fields read below.
    Profile record{Blank{}};
    for (std::int32_t& count : record.mMissileCounts)
        count = in.int32();
    record.mCurrent = in.byte();
    record.mName = in.text(kTextSize);
    in.skip(3);
    record.mMissionCount = in.int32();
    record.mMoney = in.int32();
    for (WeaponMount& mount : record.mMounts) {
        mount.item = in.text(kItemNameSize);
        mount.position = in.text(kItemNameSize);
        in.skip(4);
    }
    record.mArmorDamage = in.int32();
    record.mRepairPrice = in.int32();
    record.mIndependent = in.byte();
    in.skip(3);
    for (HoldItem& item : record.mHold) {
        item.name = in.text(kItemNameSize);
        item.value = in.float32();
    }
    record.mFittedItems = in.text(kTextSize);
    record.mSecondItems = in.text(kTextSize);
    record.mDifficulty = in.int32();
    record.mReservedWord = in.int32();
    record.mReservedFloat1 = in.float32();
    record.mReservedFloat2 = in.float32();
    record.mCampaignCompleted = in.int32();
    // Comes after all texts are read, because it converts the name, both lists and the hold items
    // together.
    record.unscramble();
    return record;
}

// Replaces the pilot's record in the file and never adds one; that is what append is for. The lock
// is taken before reading and held until the write is done, so no other game holding the lock can
// change the file in between.
bool Profile::save(Profile& record)
{
    const FileLock lock(lockName());
    std::string bytes;
    const FileState state = readProfileFile(bytes);
    if (state == FileState::Missing || state == FileState::Unreadable)
        LOG_FATAL("Can not open file profile.dat");
    const std::size_t count = completeRecords(bytes);
    std::size_t match = 0;
    // Compares the plain names and stops at the first equal one. If no record has the name, match
    // ends equal to count, and the program ends.
    while (match < count && storedName(recordAt(bytes, match)) != record.mName)
        ++match;
    if (match == count)
        LOG_FATAL("Can not read profile.dat");

    // Set in the caller's object as well, and it stays set when the write fails. The marks of the
    // other records in the file are not changed.
    record.mCurrent = 1;
    bytes.resize(count * kRecordSize);
    // The new record has the length of the old one, so the records after it keep their places.
    bytes.replace(match * kRecordSize, kRecordSize, record.toStored());
    if (!writeProfileFile(bytes, lock))
        return false;
    LOG_INFO("profile saved: " << record.mName << ", level " << record.mMissionCount << ", money " << record.mMoney);
    return true;
}

// Returns null when the file is missing or cannot be read and also when no record is marked; the
// caller has to test for it. It takes no lock, as it does not write.
std::unique_ptr<Profile> Profile::loadCurrent()
{
    std::string bytes;
    const FileState state = readProfileFile(bytes);
    if (state == FileState::Missing || state == FileState::Unreadable)
        return nullptr;
    const char* current = nullptr;
    // The loop runs to the end instead of stopping at the first hit, so of several marked records
    // the last one is taken.
    for (std::size_t i = 0; i < completeRecords(bytes); ++i) {
        if (recordAt(bytes, i)[kCurrentOffset] != 0)
            current = recordAt(bytes, i);
    }
    return current ? std::make_unique<Profile>(fromStored(current)) : nullptr;
}

// Writes back the records with other names, in their order; if several have the name, all of them
// go. A name that is not found is no error: the same records are written again.
bool Profile::remove(const std::string& name)
{
    const FileLock lock(lockName());
    std::string bytes;
    if (readProfileFile(bytes) == FileState::Unreadable)
        return refuseUnreadable();
    std::string kept;
    for (std::size_t i = 0; i < completeRecords(bytes); ++i) {
        const char* record = recordAt(bytes, i);
        if (storedName(record) != name)
            kept.append(record, kRecordSize);
    }
    return writeProfileFile(kept, lock);
}

// Gives the pilots in file order. A missing and an unreadable file both give an empty list, so the
// result does not tell them apart.
std::vector<Profile> Profile::loadAll()
{
    std::vector<Profile> records;
    std::string bytes;
    const FileState state = readProfileFile(bytes);
    if (state == FileState::Missing || state == FileState::Unreadable)
        return records;
    records.reserve(completeRecords(bytes));
    for (std::size_t i = 0; i < completeRecords(bytes); ++i)
        records.push_back(fromStored(recordAt(bytes, i)));
    return records;
}

// The given records become the entire file: pilots not in the list are gone, and an empty list
// leaves a file without records. No pointer may be null, as each one is dereferenced.
bool Profile::saveAll(const std::vector<Profile*>& records)
{
    const FileLock lock(lockName());
    std::string bytes;
    bytes.reserve(records.size() * kRecordSize);
    for (const Profile* record : records)
        bytes += record->toStored();
    return writeProfileFile(bytes, lock);
}

// Puts the record behind the existing ones; a missing file is created with it as the first. Names
// are not compared, so the caller has to see to it that the name is new.
bool Profile::append(const Profile& record)
{
    const FileLock lock(lockName());
    std::string bytes;
    if (readProfileFile(bytes) == FileState::Unreadable)
        return refuseUnreadable();
    bytes.resize(completeRecords(bytes) * kRecordSize);
    bytes += record.toStored();
    return writeProfileFile(bytes, lock);
}
