#include "core_support.h"

#include <climits>
#include <cstdlib>
#include <vector>

namespace {

using CoreRandom = coretest::HeadlessTest;

TEST_F(CoreRandom, IntegersStayWithinBothBoundsAndReachThem) {
    struct Range {
        int min, max;
    };
    for (Range r : {Range{0, 1}, Range{-3, 3}, Range{7, 7}}) {
        bool sawMin = false, sawMax = false;
        for (int i = 0; i < 2000; ++i) {
            int value = hge->Random_Int(r.min, r.max);
            ASSERT_GE(value, r.min);
            ASSERT_LE(value, r.max);
            sawMin |= value == r.min;
            sawMax |= value == r.max;
        }
        EXPECT_TRUE(sawMin && sawMax) << r.min << ".." << r.max;
    }
    // The whole int range must not overflow.
    for (int i = 0; i < 100; ++i) hge->Random_Int(INT_MIN, INT_MAX);
}

TEST_F(CoreRandom, RangeBelowItsMinimumGivesTheMinimum) {
    EXPECT_EQ(hge->Random_Int(0, -1), 0);
    EXPECT_EQ(hge->Random_Int(5, 2), 5);
    EXPECT_EQ(hge->Random_Float(2.0f, 1.0f), 2.0f);
    for (int i = 0; i < 1000; ++i) {
        float value = hge->Random_Float(-1.0f, 1.0f);
        ASSERT_GE(value, -1.0f);
        ASSERT_LE(value, 1.0f);
    }
}

std::vector<int> draw(HGE* hge, int seed) {
    hge->Random_Seed(seed);
    std::vector<int> values;
    for (int i = 0; i < 8; ++i) values.push_back(hge->Random_Int(0, 1000000));
    return values;
}

TEST_F(CoreRandom, SameSeedGivesSameSequence) {
    EXPECT_EQ(draw(hge, 42), draw(hge, 42));
    EXPECT_NE(draw(hge, 42), draw(hge, 43));

    // Seed 0 takes HGE_SEED when it is set.
    ::setenv("HGE_SEED", "42", 1);
    std::vector<int> fromEnvironment = draw(hge, 0);
    ::unsetenv("HGE_SEED");
    EXPECT_EQ(fromEnvironment, draw(hge, 42));
}

}  // namespace
