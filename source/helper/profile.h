#pragma once

// One player's saved state between missions, and the file that keeps every
// player's: profile.dat in the current directory, a headerless sequence of
// fixed-size records (record i starts at i * kRecordSize). In memory a record
// always holds plain text; the stored form scrambles the name, both item
// lists and the hold names.

#include "helper/profileitems.h"
#include "helper/shipstate.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Profile
{
public:
    static constexpr std::size_t kRecordSize = 49272;
    static constexpr std::size_t kTextSize = 10240;     // name and item lists
    static constexpr std::size_t kItemNameSize = 1024;  // hold names, mount texts
    // The longest text a record writes: names and lists are scrambled in a
    // 1,024-byte buffer and stored files of this format hold no more, even
    // in the larger fields.
    static constexpr std::size_t kTextLimit = 1023;
    static constexpr std::size_t kHoldSlots = 12;
    static constexpr std::size_t kMounts = 3;
    static constexpr std::size_t kMissileKinds = 4;
    static constexpr const char* kFileName = "profile.dat";
    // The campaign's last mission: its final battle ends the campaign, so no
    // pilot ever counts past it.
    static constexpr std::int32_t kLastMission = 14;

    // The default record: the starting ship, money from the property "user",
    // one goods item in the hold.
    Profile();
    // A new player's record: the default one named, current, with the vulcan
    // only on its mount.
    explicit Profile(const std::string& name);

    // The quick-start record of a level (1 to 14) at a difficulty; other level
    // numbers leave the record as it is.
    void applyLevelPreset(int level, int difficulty);

    const std::string& getName() const { return mName; }
    void setName(const std::string& name);

    bool isCurrent() const { return mCurrent != 0; }
    void setCurrent(bool current) { mCurrent = current ? 1 : 0; }

    // Quantity of the fitted launcher's missile kind 0..3; -1 where it has none.
    std::int32_t getMissileCount(std::size_t kind) const { return mMissileCounts.at(kind); }
    void setMissileCount(std::size_t kind, std::int32_t count) { mMissileCounts.at(kind) = count; }

    std::int32_t getMissionCount() const { return mMissionCount; }
    void setMissionCount(std::int32_t count) { mMissionCount = count; }
    std::int32_t getMoney() const { return mMoney; }
    void setMoney(std::int32_t money) { mMoney = money; }
    std::int32_t getArmorDamage() const { return mArmorDamage; }
    void setArmorDamage(std::int32_t damage) { mArmorDamage = damage; }
    std::int32_t getRepairPrice() const { return mRepairPrice; }
    void setRepairPrice(std::int32_t price) { mRepairPrice = price; }
    // The player flies for the faction "independent".
    bool isIndependent() const { return mIndependent != 0; }
    void setIndependent(bool independent) { mIndependent = independent ? 1 : 0; }
    std::int32_t getDifficulty() const { return mDifficulty; }
    void setDifficulty(std::int32_t difficulty) { mDifficulty = difficulty; }
    bool isCampaignCompleted() const { return mCampaignCompleted != 0; }
    void setCampaignCompleted(bool completed) { mCampaignCompleted = completed ? 1 : 0; }

    // Mount 0..2; an empty item name is an empty mount.
    const WeaponMount& getMount(std::size_t index) const { return mMounts.at(index); }
    // Slot 0..11; an empty slot has the name "" and the value -1.
    const HoldItem& getHoldItem(std::size_t index) const { return mHold.at(index); }
    void clearHold();

    // The comma-separated item lists as stored, and split into item names.
    const std::string& getFittedList() const { return mFittedItems; }
    const std::string& getSecondList() const { return mSecondItems; }
    void setFittedList(const std::string& items);
    void setSecondList(const std::string& items);
    void getFittedItems(std::vector<std::string>& out) const;
    void getSecondItems(std::vector<std::string>& out) const;

    // Stores a fitting: both lists, the hold (cleared first) and the mounts
    // (emptied first) in order, money and mission count. Entries beyond the
    // record's 12 hold slots and 3 mounts are dropped with a warning.
    void setFitting(const std::vector<WeaponMount>& mounts, std::int32_t money, std::int32_t missionCount,
                    const std::string& secondItems, const std::string& fittedItems,
                    const std::vector<HoldItem>& hold);
    // The same from the briefing's snapshot, with armour damage and repair price.
    void setShipState(const ShipState& state);

    // Turns the name, both item lists and the hold names into their stored
    // form and back, in place.
    void scramble();
    void unscramble();

    // Whether the record could have been written by the game: a printable
    // name, only item names the game can show (setShownItems) in its lists,
    // hold and mounts, flags of 0
    // or 1, a difficulty the settings offer, a mission from 1 to the last,
    // money of 0 to Money::kMost, a repair price of 0 or more, armour damage of 0 to 100 and
    // rocket counts of -1 (no such rocket) or more. Damaged or foreign bytes
    // read as a record fail it.
    bool isPlausible() const;
    // Which of the item table's names the game can show (a picture and a
    // tooltip to draw): a record naming any other is no record the game
    // wrote, and the briefing could not build it. Set once the pictures are
    // loaded; null, as before, takes every name of the item table.
    using ItemShown = bool (*)(std::string_view name);
    static void setShownItems(ItemShown shown);

    // The stored form: kRecordSize bytes, text fields scrambled.
    std::string toStored() const;
    // A record from kRecordSize stored bytes.
    static Profile fromStored(const char* bytes);

    // Every write below takes profile.dat.lock first, so that games of one
    // folder take turns; one that can not have it in time writes nothing,
    // says why and returns false.

    // Writes the record over the stored record of the same name and marks it
    // current (the caller's record too). No profile.dat, or no record of that
    // name in it, is fatal. False when writing failed; profile.dat is then as
    // it was.
    static bool save(Profile& record);
    // The last record of profile.dat whose current flag is set, or null.
    static std::unique_ptr<Profile> loadCurrent();
    // Rewrites profile.dat without the records of that name. False when
    // writing failed; profile.dat is then as it was.
    static bool remove(const std::string& name);

    // Every complete record of profile.dat in file order; a missing file has
    // none. A file that holds a partial record or records that are not
    // plausible is copied aside as profile.dat.bad-N (one warning), and
    // only the plausible records are read, or written back by any write.
    static std::vector<Profile> loadAll();
    // Rewrites profile.dat with the records in order (false as for remove).
    static bool saveAll(const std::vector<Profile*>& records);
    // Adds the record at the end of profile.dat (false as for remove).
    static bool append(const Profile& record);

private:
    // Every field at its default, without the values property.xml gives: the
    // start of a record read from disk.
    struct Blank
    {
    };
    explicit Profile(Blank) {}

    void setMount(std::size_t index, const WeaponMount& mount);
    void setMounts(const std::vector<WeaponMount>& mounts);
    void setHold(const std::vector<HoldItem>& hold);
    void setPresetReserved();
    // Passes every scrambled text field through the conversion.
    void convertTexts(std::string (*convert)(std::string));

    std::array<std::int32_t, kMissileKinds> mMissileCounts{5, 3, -1, -1};
    std::uint8_t mCurrent = 0;
    std::string mName;
    std::int32_t mMissionCount = 1;
    std::int32_t mMoney = 0;
    std::array<WeaponMount, kMounts> mMounts;
    std::int32_t mArmorDamage = 0;
    std::int32_t mRepairPrice = 0;
    std::uint8_t mIndependent = 0;
    std::array<HoldItem, kHoldSlots> mHold;
    std::string mFittedItems;
    std::string mSecondItems;
    std::int32_t mDifficulty = 4;
    // Written for compatibility, never read.
    std::int32_t mReservedWord = 2;
    float mReservedFloat1 = 1.0f;
    float mReservedFloat2 = 1.0f;
    std::int32_t mCampaignCompleted = 0;
};
