#include "core_support.h"

#include <algorithm>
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

TEST_F(CoreRandom, IntegerRangeBelowItsMinimumGivesTheMinimum) {
    EXPECT_EQ(hge->Random_Int(0, -1), 0);
    EXPECT_EQ(hge->Random_Int(5, 2), 5);
}

// Floats are min + (max - min) * u in either order of the bounds: a reversed
// range spreads over the same interval instead of collapsing onto min.
TEST_F(CoreRandom, FloatsSpreadBetweenTheBoundsInEitherOrder) {
    struct Range {
        float min, max;
    };
    for (Range r : {Range{-1.0f, 1.0f}, Range{2.0f, 0.5f}}) {
        const float low = std::min(r.min, r.max), high = std::max(r.min, r.max);
        float least = high, most = low;
        for (int i = 0; i < 1000; ++i) {
            float value = hge->Random_Float(r.min, r.max);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
            least = std::min(least, value);
            most = std::max(most, value);
        }
        EXPECT_LT(least, low + 0.1f * (high - low)) << r.min << ".." << r.max;
        EXPECT_GT(most, high - 0.1f * (high - low)) << r.min << ".." << r.max;
    }
    EXPECT_EQ(hge->Random_Float(3.0f, 3.0f), 3.0f);
    // The same draw lands mirrored: u from min towards max.
    hge->Random_Seed(5);
    const float forward = hge->Random_Float(0.0f, 1.0f);
    hge->Random_Seed(5);
    EXPECT_FLOAT_EQ(hge->Random_Float(1.0f, 0.0f), 1.0f - forward);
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
