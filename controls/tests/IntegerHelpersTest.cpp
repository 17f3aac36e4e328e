#include "IntegerHelpers.h"

#include "Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

// The page set-up code once took these helpers under a name of its own; the
// names must stay the same functions.
namespace axilo::MiscMath {

using IntegerHelpers::IfThen;
using IntegerHelpers::Max;
using IntegerHelpers::Min;

}  // namespace axilo::MiscMath

namespace {

namespace C = axilo::IntegerHelpers;

TEST(IntegerHelpersTest, IntegerHelpers)
{
    EXPECT_EQ(C::IfThen(true, 1, 2), 1);
    EXPECT_EQ(C::IfThen(false, 1, 2), 2);
    EXPECT_EQ(C::Min(-3, 2), -3);
    EXPECT_EQ(C::Max(-3, 2), 2);
    EXPECT_TRUE(C::InRange(1, 1, 3));
    EXPECT_TRUE(C::InRange(3, 1, 3));
    EXPECT_FALSE(C::InRange(0, 1, 3));
    EXPECT_FALSE(C::InRange(4, 1, 3));
    EXPECT_EQ(axilo::MiscMath::IfThen(false, 7, 8), 8);
    EXPECT_EQ(axilo::MiscMath::Min(4, 9), 4);
    EXPECT_EQ(axilo::MiscMath::Max(4, 9), 9);

    // A left fold: (10 - 3) - 2 = 5; a right fold would give 10 - (3 - 2) = 9.
    EXPECT_EQ(C::ReduceInts([](int a, int b) { return a - b; }, {10, 3, 2}), 5);
    EXPECT_EQ(C::MinOfArray({7}), 7);
    EXPECT_EQ(C::MinOfArray({3, -1, 2}), -1);
    EXPECT_THROW(C::MinOfArray({}), axilo::EAssertionFailed);

    EXPECT_EQ(C::FracPart(-1.5L), -0.5L);
    EXPECT_EQ(C::FracPart(2.25L), 0.25L);
    EXPECT_EQ(C::FracPart(4), 0);
}

TEST(IntegerHelpersTest, RoundInt64TiesToEven)
{
    const std::vector<std::pair<long double, std::int64_t>> cases = {
        {2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {-3.5L, -4}, {0.5L, 0}, {-0.5L, 0},
        {1.5L, 2}, {0.49L, 0}, {2.51L, 3}, {-2.51L, -3}, {7, 7},
        {9223372036854775807.0L, INT64_MAX}, {-9223372036854775808.0L, INT64_MIN},
    };
    for (const auto& [x, expected] : cases)
        EXPECT_EQ(C::RoundInt64(x), expected) << static_cast<double>(x);
    EXPECT_THROW(C::RoundInt64(9223372036854775808.0L), axilo::EInvalidOp);
    // 2^63 - 0.5 is a tie whose even neighbour is 2^63, out of range.
    EXPECT_THROW(C::RoundInt64(9223372036854775807.5L), axilo::EInvalidOp);
    EXPECT_THROW(C::RoundInt64(std::numeric_limits<long double>::quiet_NaN()), axilo::EInvalidOp);
}

}  // namespace
