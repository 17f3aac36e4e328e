#include "Exceptions.h"
#include "MiscMath.h"
#include "ObjectList.h"
#include "OneBasedStrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace S = axilo::TvxString;
namespace C = axilo::TvxConst;

TEST(TvxStringTest, CharAtIsOneBased)
{
    EXPECT_EQ(S::CharAt("abc", 1), 'a');
    EXPECT_EQ(S::CharAt("abc", 3), 'c');
    EXPECT_EQ(S::CharAt("abc", 0), '\0');
    EXPECT_EQ(S::CharAt("abc", 4), '\0');
    EXPECT_EQ(S::CharAt("abc", -1), '\0');
    EXPECT_EQ(S::CharAt("", 1), '\0');
}

TEST(TvxStringTest, PositionsAndTails)
{
    struct PosCase {
        const char* sub;
        const char* s;
        int from;
        int expected;
    };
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
    EXPECT_EQ(S::PosOr("/", "F/L2", 99), 2);
    EXPECT_EQ(S::PosOr("/", "L2", 99), 99);
    EXPECT_EQ(S::PosOrEnd("/", "F/L2"), 2);
    EXPECT_EQ(S::PosOrEnd("/", "L2"), 3);
    EXPECT_EQ(S::PosOrEnd("/", ""), 1);
}

TEST(TvxStringTest, ReplaceAllNeverRescansReplacements)
{
    struct ReplaceCase {
        const char* s;
        const char* token;
        const char* replacement;
        const char* expected;
    };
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

TEST(TvxStringTest, IsWholeNumber)
{
    const std::vector<std::pair<long double, bool>> cases = {
        {0, true}, {3, true}, {-2147483648.0L, true}, {2147483647.0L, true},
        {2147483648.0L, false}, {-2147483649.0L, false}, {2.5L, false}, {-0.5L, false},
        {std::numeric_limits<long double>::quiet_NaN(), false},
        {std::numeric_limits<long double>::infinity(), false},
    };
    for (const auto& [x, expected] : cases)
        EXPECT_EQ(S::IsWholeNumber(x), expected) << static_cast<double>(x);
}

TEST(TvxConstTest, ChecksRaiseTheGivenClassWithTheMessage)
{
    try {
        C::Check(false, "no class given");
        ADD_FAILURE() << "no exception";
    } catch (const axilo::EAssertionFailed& e) {
        EXPECT_EQ(e.Message(), "no class given");
    }
    EXPECT_NO_THROW(C::Check(true, "fine"));
    EXPECT_THROW(C::Check<axilo::EListError>(false, "x"), axilo::EListError);
    EXPECT_THROW(C::RaiseIf(true, "x"), axilo::EAssertionFailed);
    EXPECT_NO_THROW(C::RaiseIf(false, "x"));
    EXPECT_THROW(C::RaiseIf<axilo::EInOutError>(true, "x"), axilo::EInOutError);
    try {
        C::CheckFmt<axilo::EListError>(false, "Value %d of %d", {3, 5});
        ADD_FAILURE() << "no exception";
    } catch (const axilo::EListError& e) {
        EXPECT_EQ(e.Message(), "Value 3 of 5");
    }
    EXPECT_NO_THROW(C::CheckFmt(true, "%d", {1}));
    try {
        C::RaiseIfFmt(true, "Error in %s\r%s", {"Print", "none"});
        ADD_FAILURE() << "no exception";
    } catch (const axilo::EAssertionFailed& e) {
        EXPECT_EQ(e.Message(), "Error in Print\rnone");
    }
    EXPECT_NO_THROW(C::RaiseIfFmt(false, "%d", {1}));
}

TEST(TvxConstTest, IntegerHelpers)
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

TEST(TvxConstTest, RoundInt64TiesToEven)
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

// Records its id when freed.
struct Tracked {
    Tracked(int id, std::vector<int>& freed) : id(id), freed(freed) {}
    ~Tracked() { freed.push_back(id); }
    int id;
    std::vector<int>& freed;
};

class ObjectListTest : public ::testing::Test {
protected:
    Tracked* Make(int id) { return new Tracked(id, freed); }
    std::vector<int> freed;
};

TEST_F(ObjectListTest, OwnsWhatItHolds)
{
    {
        axilo::TObjectList<Tracked> list;
        EXPECT_TRUE(list.OwnsObjects());
        EXPECT_EQ(list.Add(Make(1)), 0);
        EXPECT_EQ(list.Add(Make(2)), 1);
        Tracked* three = Make(3);
        EXPECT_EQ(list.Add(three), 2);
        EXPECT_EQ(list.IndexOf(three), 2);
        EXPECT_EQ(list.IndexOf(nullptr), -1);

        list.Delete(1);
        EXPECT_EQ(freed, std::vector<int>{2});
        EXPECT_EQ(list.Count(), 2);
        EXPECT_EQ(list.Items(1), three);

        // The same object at its own index stays; another replaces and frees.
        list.SetItems(1, three);
        EXPECT_EQ(freed, std::vector<int>{2});
        list.SetItems(1, Make(4));
        EXPECT_EQ(freed, (std::vector<int>{2, 3}));

        list.Insert(0, Make(5));
        list.Insert(list.Count(), Make(6));
        ASSERT_EQ(list.Count(), 4);
        EXPECT_EQ(list.Items(0)->id, 5);
        EXPECT_EQ(list.Items(1)->id, 1);
        EXPECT_EQ(list.Items(2)->id, 4);
        EXPECT_EQ(list.Items(3)->id, 6);
        freed.clear();
    }
    // Destruction frees from the last item to the first.
    EXPECT_EQ(freed, (std::vector<int>{6, 4, 1, 5}));
}

TEST_F(ObjectListTest, ClearFreesLastToFirst)
{
    axilo::TObjectList<Tracked> list;
    for (int id = 1; id <= 3; ++id)
        list.Add(Make(id));
    list.Clear();
    EXPECT_EQ(freed, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(ObjectListTest, BadIndexRaisesListError)
{
    axilo::TObjectList<Tracked> list;
    list.Add(Make(1));
    try {
        list.Items(5);
        ADD_FAILURE() << "no exception";
    } catch (const axilo::EListError& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (5)");
    }
    EXPECT_THROW(list.Items(-1), axilo::EListError);
    EXPECT_THROW(list.Delete(1), axilo::EListError);
    EXPECT_THROW(list.SetItems(1, nullptr), axilo::EListError);
    EXPECT_THROW(list.Insert(2, nullptr), axilo::EListError);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_TRUE(freed.empty());
}

TEST_F(ObjectListTest, FreeListAndItems)
{
    C::FreeListAndItems<Tracked>(nullptr);
    auto* list = new std::vector<Tracked*>{Make(1), Make(2), Make(3)};
    C::FreeListAndItems(list);
    EXPECT_EQ(freed, (std::vector<int>{3, 2, 1}));
}

}  // namespace
