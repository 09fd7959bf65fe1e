/*
 * Checks that item ids, item names and categories convert into each other, that unknown ones end
 * in the fatal handler, and that an item packs into one 64-bit value and back. The fixture gives
 * each process its own log and swaps in a handler that throws, so a test can catch a fatal lookup
 * and then read its message from the log's last line.
 */
#include "helper/enum.h"
#include "log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

struct FatalExit
{
};

// Leaves the fatal path by unwinding, so EXPECT_THROW can catch it and the test runs on.
[[noreturn]] void throwFatal(int) { throw FatalExit{}; }

class EnumTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // CTest runs the cases of this file side by side: one log each.
        mLog = testing::TempDir() + "enum-test-" + std::to_string(getpid()) + ".log";
        zlog::reopen(mLog);
        mPrevious = zlog::setFatalHandler(&throwFatal);
    }
    void TearDown() override
    {
        zlog::setFatalHandler(mPrevious);
        zlog::reopen("/dev/null");
        std::remove(mLog.c_str());
    }
    std::string lastLine() const
    {
        std::ifstream in(mLog);
        std::string line;
        std::string last;
        while (std::getline(in, line))
            last = line;
        return last;
    }

    std::string mLog;
    zlog::FatalHandler mPrevious = nullptr;
};

TEST_F(EnumTest, TableCases)
{
    EXPECT_EQ(Enum::itemFromName("goods-01"), (ItemIdentifier{3, 53}));
    EXPECT_EQ(Enum::itemFromName("box-homing"), (ItemIdentifier{2, 51}));
    EXPECT_EQ(Enum::itemFromName("vulcan-01"), (ItemIdentifier{1, 10}));
    EXPECT_EQ(Enum::itemFromName("drone-war-01"), (ItemIdentifier{8, 47}));
    EXPECT_EQ(Enum::itemName(53), "goods-01");
    EXPECT_EQ(Enum::itemName(ITEM_SHIELD_02), "shield-02");
    // Categories 2 and 3 hold items, such as box-homing and goods-01 above, yet their own names
    // are empty and not fatal.
    EXPECT_EQ(Enum::categoryName(2), "");
    EXPECT_EQ(Enum::categoryName(3), "");
    EXPECT_EQ(Enum::categoryName(4), "");
    EXPECT_EQ(Enum::categoryName(5), "armo");
    EXPECT_EQ(Enum::categoryName(10), "shield");
    EXPECT_EQ(Enum::mountPositionName(1), "center");
    EXPECT_EQ(Enum::mountPositionName(3), "");
    EXPECT_EQ(Enum::mountPositionName(-1), "");
}

TEST_F(EnumTest, EveryIdRoundTripsThroughItsName)
{
    const std::pair<int, int> idsAndCategories[] = {
        {1, 7},  {2, 7},  {6, 1},  {7, 1},  {8, 1},  {9, 1},  {10, 1}, {11, 1}, {12, 1}, {14, 1},
        {15, 1}, {16, 1}, {18, 1}, {19, 1}, {20, 1}, {21, 1}, {25, 1}, {26, 6}, {27, 6}, {34, 9},
        {35, 9}, {36, 9}, {37, 9}, {38, 9}, {39, 1}, {40, 10}, {41, 10}, {42, 10}, {43, 5}, {44, 5},
        {45, 5}, {46, 8}, {47, 8}, {50, 2}, {51, 2}, {52, 2}, {53, 3}};
    for (const auto& [id, category] : idsAndCategories)
        EXPECT_EQ(Enum::itemFromName(Enum::itemName(id)), (ItemIdentifier{category, id})) << id;
    // Every other id up to 60 is not an item.
    for (int id = -1; id <= 60; ++id) {
        bool listed = false;
        for (const auto& pair : idsAndCategories)
            listed = listed || pair.first == id;
        // Covers -1, 0 and the gaps in the table, such as 3 to 5, 13 and 48.
        if (!listed) {
            EXPECT_THROW(Enum::itemName(id), FatalExit) << id;
        }
    }
}

TEST_F(EnumTest, UnknownItemsAreFatal)
{
    EXPECT_THROW(Enum::itemName(13), FatalExit);
    EXPECT_EQ(lastLine().substr(lastLine().find("] : ") + 4), "Not exist enum.");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(lastLine().rfind("helper\\enum [", 0), 0u) << lastLine();
    // Names must match exactly: neither a capital letter nor a leading space is forgiven.
    EXPECT_THROW(Enum::itemFromName("Goods-01"), FatalExit);
    EXPECT_EQ(lastLine().substr(lastLine().find("] : ") + 4), "ERROR: Can not convert string \"Goods-01\" to enum");
    EXPECT_THROW(Enum::itemFromName(" goods-01"), FatalExit);
}

TEST(ItemIdentifierValue, CategoryLowIdHigh)
{
    const ItemIdentifier vulcan{1, 10};
    // Id 10 in the upper 32 bits and category 1 in the lower give 42949672961.
    EXPECT_EQ(vulcan.toValue(), (std::uint64_t(10) << 32) | 1u);
    EXPECT_EQ(ItemIdentifier::fromValue(vulcan.toValue()), vulcan);
}

}  // namespace
