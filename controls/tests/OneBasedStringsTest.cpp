/*
 * Checks string helpers that count positions from 1, with table-driven cases. Positions outside
 * the text give '\0' or 0, and a search from a start position reports where the match falls within
 * the tail that starts there. Fallback positions are used when nothing matches, and replacement
 * never searches the text it has just inserted. A whole-number test accepts only finite integral
 * values in the 32-bit signed range.
 */
#include "OneBasedStrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace S = axilo::OneBasedStrings;

TEST(OneBasedStringsTest, CharAtIsOneBased)
{
    EXPECT_EQ(S::CharAt("abc", 1), 'a');
    EXPECT_EQ(S::CharAt("abc", 3), 'c');
    EXPECT_EQ(S::CharAt("abc", 0), '\0');
    EXPECT_EQ(S::CharAt("abc", 4), '\0');
    EXPECT_EQ(S::CharAt("abc", -1), '\0');
    EXPECT_EQ(S::CharAt("", 1), '\0');
}

TEST(OneBasedStringsTest, PositionsAndTails)
{
    struct PosCase {
        const char* sub;
        const char* s;
        int from;
        int expected;
    };
    // Worked case: "b" in "abab" from 3 searches the tail "ab" and gives 2, its place in the tail,
    // not 4 in the whole text.
    const std::vector<PosCase> cases = {
        {"c", "abc", 2, 2},    // counted within the tail "bc"
        {"a", "abc", 2, 0},    // before the tail
        {"bc", "abc", 1, 2},
        {"b", "abab", 3, 2},   // tail "ab"
        {"a", "abc", 4, 0},    // empty tail
        {"a", "abc", 0, 1},    // from before the start: whole text
        {"", "abc", 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(S::PosFrom(c.sub, c.s, c.from), c.expected) << c.sub << " in " << c.s << " from " << c.from;

    EXPECT_EQ(S::CopyFrom("abcdef", 3), "cdef");
    EXPECT_EQ(S::CopyFrom("abc", 4), "");
    EXPECT_EQ(S::CopyFrom("abc", 0), "abc");
    // With no "/" PosOr returns the given 99, while PosOrEnd returns the length plus one: 3 for
    // "L2", 1 for "".
    EXPECT_EQ(S::PosOr("/", "F/L2", 99), 2);
    EXPECT_EQ(S::PosOr("/", "L2", 99), 99);
    EXPECT_EQ(S::PosOrEnd("/", "F/L2"), 2);
    EXPECT_EQ(S::PosOrEnd("/", "L2"), 3);
    EXPECT_EQ(S::PosOrEnd("/", ""), 1);
}

TEST(OneBasedStringsTest, ReplaceAllNeverRescansReplacements)
{
    struct ReplaceCase {
        const char* s;
        const char* token;
        const char* replacement;
        const char* expected;
    };
    // "aaa" with "aa" gives one match at 1 and keeps the last "a", so "ba". "aa" for "a" gives
    // "aaaa" because inserted text is not searched again.
    const std::vector<ReplaceCase> cases = {
        {"L2/L2", "L2", "ft", "ft/ft"},
        {"F", "F", "lbs", "lbs"},
        {"aa", "a", "aa", "aaaa"},
        {"F/L2^2", "L2", "m", "F/m^2"},
        {"abc", "x", "y", "abc"},
        {"aaa", "aa", "b", "ba"},
        {"abc", "b", "", "ac"},
        {"", "a", "b", ""},
        {"abc", "", "x", "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(S::ReplaceAll(c.s, c.token, c.replacement), c.expected) << c.s << " " << c.token;
}

TEST(OneBasedStringsTest, IsWholeNumber)
{
    // The bounds -2147483648 and 2147483647 pass; one beyond either end, fractions, NaN and
    // infinity fail.
    const std::vector<std::pair<long double, bool>> cases = {
        {0, true}, {3, true}, {-2147483648.0L, true}, {2147483647.0L, true},
        {2147483648.0L, false}, {-2147483649.0L, false}, {2.5L, false}, {-0.5L, false},
        {std::numeric_limits<long double>::quiet_NaN(), false},
        {std::numeric_limits<long double>::infinity(), false},
    };
    for (const auto& [x, expected] : cases)
        EXPECT_EQ(S::IsWholeNumber(x), expected) << static_cast<double>(x);
}

}  // namespace
