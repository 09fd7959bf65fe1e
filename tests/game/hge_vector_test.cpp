/*
 * Checks InvSqrt and hgeVector's angles and lengths, with a tolerance wherever the approximate
 * inverse root takes part.
 */
#include <gtest/gtest.h>

#include "hge/hgevector.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace {

TEST(HgeVector, InvSqrtIsCloseToTheExactValue)
{
    EXPECT_NEAR(InvSqrt(4.0f), 0.5f, 0.5f * 0.002f);
    for (float v : {0.01f, 1.0f, 2.0f, 100.0f, 12345.0f}) {
        SCOPED_TRACE(v);
        // The exact product is 1 for every input, so one tolerance serves as a relative error from
        // 0.01 to 12345.
        EXPECT_NEAR(InvSqrt(v) * std::sqrt(v), 1.0f, 0.002f);
    }
}

TEST(HgeVector, AngleIsTheDirectionOrTheAngleBetween)
{
    const float pi = std::numbers::pi_v<float>;
    EXPECT_FLOAT_EQ(hgeVector(0, 1).Angle(), pi / 2);
    EXPECT_FLOAT_EQ(hgeVector(-1, 0).Angle(), pi);

    const hgeVector right(3, 0);
    const hgeVector down(0, 0.5f);
    EXPECT_NEAR(right.Angle(&down), pi / 2, 1e-3f);
    // At this length the approximate normalisation overshoots 1, which
    // must not push the dot product of parallel vectors past acos' domain.
    const hgeVector overshoot(1.8371f, 0);
    EXPECT_NEAR(overshoot.Angle(&overshoot), 0.0f, 1e-3f);
}

TEST(HgeVector, NormalizeGivesUnitLengthAndLeavesZeroAlone)
{
    hgeVector v(3, 4);
    v.Normalize();
    EXPECT_NEAR(v.Length(), 1.0f, 0.002f);
    hgeVector zero;
    // A zero vector has no direction, and dividing by its length would not give finite numbers.
    zero.Normalize();
    EXPECT_EQ(zero, hgeVector(0, 0));
}

}  // namespace
