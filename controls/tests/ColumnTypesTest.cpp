/*
 * Tests the column kinds of TGridTable (enumeration, integer, float, table and string) through
 * their cells and columns. It covers text formatting, unit headers and conversion, entry
 * evaluation and its errors, integer limits that apply only while an editor window is open, and
 * GivesStoredValue. It also covers paired top and bottom depths, grouped rows, widths, cloning and
 * template lists. OpenWindow exposes changes, a list of (column, row) pairs the table reports, so
 * tests check both the stored values and the order of the reports. DecimalSeparatorScope fixes the
 * separator for texts written with a point.
 */
#include "ColumnTypes.h"
#include "DecimalSeparator.h"
#include "Exceptions.h"
#include "Table.h"
#include "TableTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using axilo::TColumn;
using axilo::TEnumColumn;
using axilo::TFloatColumn;
using axilo::TGridTable;
using axilo::TIntColumn;
using axilo::TStringColumn;
using axilo::TTableColumn;
using Changes = std::vector<std::pair<int, int>>;

using axilo::test::Add;
using axilo::test::MessageOf;
using axilo::test::OpenWindow;

// ---- float ----

TEST(ColumnTypesTest, FloatTextHasAtMostEightSignificantDigits)
{
    // The scope sets the decimal separator for this test; the cases expect a point until the
    // second scope switches to a comma.
    axilo::DecimalSeparatorScope separator('.');
    TGridTable t;
    Add<TFloatColumn>(t);
    t.SetRowCount(1);
    struct Case {
        long double value;
        const char* text;
    };
    // Texts keep at most eight significant digits. They switch to mantissa and exponent when the
    // integer part needs more than eight digits or the value is below 0.0001. For example,
    // 123456789 rounds to 1.2345679 with exponent 8.
    const std::vector<Case> cases = {
        {1.0L / 3, "0.33333333"},        // 8 significant digits, no trailing zeros
        {2.0L / 3, "0.66666667"},        // the eighth digit rounded
        {123456789, "1.2345679E8"},      // 9 integer digits: mantissa and exponent
        {12345678, "12345678"},          // 8 integer digits still fixed
        {99999999.5L, "1E8"},            // rounds to 100000000, 9 digits
        {0.00001L, "1E-5"},              // below 0.0001
        {0.0001L, "0.0001"},
        {-0.00012345678L, "-0.00012345678"},
        {100, "100"},                    // whole numbers without separator
        {-2.5L, "-2.5"},
        {0, "0"},
        {1e20L, "1E20"},
    };
    for (const Case& c : cases) {
        t.Cell(0, 0)->SetFloat(c.value);
        EXPECT_EQ(t.Cell(0, 0)->AsString(), c.text) << static_cast<double>(c.value);
    }
    // The inner scope replaces the point with a comma for the rest of the test.
    axilo::DecimalSeparatorScope comma(',');
    t.Cell(0, 0)->SetFloat(2.5L);
    EXPECT_EQ(t.Cell(0, 0)->AsString(), "2,5");
}

TEST(ColumnTypesTest, FloatHeaderShowsTheUnitWordsOfTheTable)
{
    TGridTable t;
    // Header lines keep their text. Only the last line gets the unit words, followed by two
    // blanks, and a column without a unit category is left as it is.
    auto& stress = Add<TFloatColumn>(t, {"Max. Side ", "Friction"});
    stress.SetUnitCategory("F/L2^2");
    auto& depth = Add<TFloatColumn>(t, {"Depth"});
    depth.SetUnitCategory("L2");
    auto& plain = Add<TFloatColumn>(t, {"Beta", "(optional)"});
    t.SetRowCount(1);
    t.Cell(0, 0)->SetFloat(100);

    EXPECT_EQ(stress.GetHeader(0), "Max. Side ");
    EXPECT_EQ(stress.GetHeader(1), "Friction (lbs/ft^2)  ");
    EXPECT_EQ(depth.GetHeader(0), "Depth (ft)  ");
    EXPECT_EQ(plain.GetHeader(1), "(optional)");
    // Asking for a line past the last header throws EListError.
    EXPECT_THROW(stress.GetHeader(2), axilo::EListError);

    // SetUnits(2) switches the table's unit system: headers change their unit words and stored
    // cell values read back converted.
    t.SetUnits(2);
    EXPECT_EQ(stress.GetHeader(1), "Friction (kN/m^2)  ");
    EXPECT_EQ(depth.GetHeader(0), "Depth (m)  ");
    // 100 lb/ft2 / 20.8854324 = 4.7880263 kN/m2
    EXPECT_NEAR(static_cast<double>(t.Cell(0, 0)->AsFloat()), 4.7880263, 1e-7);
    // GetHeaderList returns the lines as they were set, without unit words.
    EXPECT_EQ(stress.GetHeaderList(), (std::vector<std::string>{"Max. Side ", "Friction"}));
}

TEST(ColumnTypesTest, UnitSwitchKeepsTheDefaultAndRejectsBadCategories)
{
    TGridTable t;
    auto& f = Add<TFloatColumn>(t);
    f.SetUnitCategory("L2");
    f.SetDefaultValue(10);
    t.SetUnits(2);
    t.SetRowCount(1);
    EXPECT_EQ(t.Cell(0, 0)->AsFloat(), 10.0L);  // the default is not converted
    // A category the parser refuses throws EConvertError and leaves the previous category in
    // place.
    EXPECT_THROW(f.SetUnitCategory("L2^x"), axilo::EConvertError);
    EXPECT_EQ(f.UnitCategory(), "L2");
}

TEST(ColumnTypesTest, FloatEntryIsEvaluated)
{
    TGridTable t;
    Add<TFloatColumn>(t);
    t.SetRowCount(1);
    // SetText evaluates arithmetic expressions, so "2*50" stores 100.
    t.Column(0)->SetText(0, "2*50");
    EXPECT_EQ(t.Cell(0, 0)->AsFloat(), 100.0L);
    // The evaluator's own errors pass unchanged; the value stays.
    const std::string blank = MessageOf([&] { t.Column(0)->SetText(0, ""); });
    EXPECT_EQ(blank.rfind("Entry could not be evaluated:", 0), 0u) << blank;
    EXPECT_THROW(t.Column(0)->SetText(0, "1/0"), axilo::EZeroDivide);
    EXPECT_EQ(t.Cell(0, 0)->AsFloat(), 100.0L);
}

// ---- integer ----

TEST(ColumnTypesTest, IntegerEntryIsCheckedWhileTheWindowIsOpen)
{
    const axilo::DecimalSeparatorScope separator('.');  // the texts are written with a point
    TGridTable t;
    auto& blows = Add<TIntColumn>(t);
    blows.SetMinValue(0);
    blows.SetMaxValue(100);
    t.SetRowCount(1);
    // While this window is alive, the column's minimum and maximum and the integer check apply to
    // typed text.
    OpenWindow window(t);
    struct Case {
        const char* text;
        const char* message;  // nullptr: accepted
        int stored;
    };
    // A refused entry keeps the previous value, so stored carries over from the last accepted
    // case, starting with the fresh 0. A fraction up to 1e-10 still counts as an integer.
    const std::vector<Case> cases = {
        {"101", "Entry must be between 0 and 100.", 0},
        {"-1", "Entry must be between 0 and 100.", 0},
        {"2.5", "Entry must be an integer.", 0},
        {"-2.5", "Entry must be an integer.", 0},
        {"100", nullptr, 100},
        {"2+3", nullptr, 5},
        {"7.00000000001", nullptr, 7},  // fraction 1e-11 is within 1e-10
        {"7.000000001", "Entry must be an integer.", 7},
    };
    for (const Case& c : cases) {
        if (c.message)
            EXPECT_EQ(MessageOf([&] { blows.SetText(0, c.text); }), c.message) << c.text;
        else
            EXPECT_NO_THROW(blows.SetText(0, c.text)) << c.text;
        EXPECT_EQ(blows.GetInt(0), c.stored) << c.text;
    }
}

TEST(ColumnTypesTest, IntegerEntryWithoutWindowIsRoundedButNeverWraps)
{
    const axilo::DecimalSeparatorScope separator('.');  // the texts are written with a point
    TGridTable t;
    auto& blows = Add<TIntColumn>(t);
    blows.SetMinValue(0);
    blows.SetMaxValue(100);
    t.SetRowCount(1);
    struct Case {
        const char* text;
        bool refused;
        int stored;
    };
    // Without the window, text is rounded half to even and the limits are ignored. Anything
    // outside the int range is refused, and the cell keeps the INT_MIN stored by the case before.
    const std::vector<Case> cases = {
        {"2.6", false, 3},
        {"2.5", false, 2},    // halves to the even neighbour
        {"3.5", false, 4},
        {"-2.5", false, -2},
        {"101", false, 101},  // limits only hold in the window
        {"2147483647.4", false, INT_MAX},
        {"-2147483648", false, INT_MIN},
        {"2147483648", true, INT_MIN},
        {"2147483647.5", true, INT_MIN},  // rounds to 2147483648
        {"1e12", true, INT_MIN},
        {"-1e30", true, INT_MIN},
    };
    for (const Case& c : cases) {
        if (c.refused)
            EXPECT_EQ(MessageOf([&] { blows.SetText(0, c.text); }),
                      "Entry must be between -2147483648 and 2147483647.")
                << c.text;
        else
            blows.SetText(0, c.text);
        EXPECT_EQ(blows.GetInt(0), c.stored) << c.text;
        // GetText shows the stored integer in plain decimal, with no separator.
        EXPECT_EQ(blows.GetText(0), std::to_string(c.stored));
    }
}

TEST(ColumnTypesTest, IntegerEntryBeyond32BitsWithFullLimits)
{
    TGridTable t;
    auto& blows = Add<TIntColumn>(t);  // limits -2147483648 to 2147483647 by default
    t.SetRowCount(1);
    OpenWindow window(t);
    // Even with the window open and the default full limits, a value beyond 32 bits is refused
    // with the limit message instead of wrapping.
    EXPECT_EQ(MessageOf([&] { blows.SetText(0, "1e12"); }), "Entry must be between -2147483648 and 2147483647.");
    blows.SetText(0, "-2147483648");
    EXPECT_EQ(blows.GetInt(0), INT_MIN);
}

// ---- enumeration ----

TEST(ColumnTypesTest, EnumerationEntry)
{
    const axilo::DecimalSeparatorScope separator('.');  // the texts are written with a point
    TGridTable t;
    auto& e = Add<TEnumColumn>(t);
    e.SetItems({"Rough", "Smooth", "Open"});
    t.SetRowCount(1);
    // A fresh row holds item 1, so item numbers start at 1, not 0.
    EXPECT_EQ(e.GetText(0), "1");
    struct Case {
        const char* text;
        const char* message;
        int stored;
    };
    // Items are typed by number, from 1 up to the item count. A fraction or a value beyond int
    // gets "Value must be an integer.", and after "1+2" the cell keeps 3 through every refused
    // case.
    const std::vector<Case> cases = {
        {"2", nullptr, 2},
        {"1+2", nullptr, 3},
        {"1.5", "Value must be an integer.", 3},
        {"3000000000", "Value must be an integer.", 3},
        {"4", "Item number 4 is outside the list of 3 items.", 3},
        {"0", "Item number 0 is outside the list of 3 items.", 3},
    };
    for (const Case& c : cases) {
        if (c.message)
            EXPECT_EQ(MessageOf([&] { e.SetText(0, c.text); }), c.message) << c.text;
        else
            e.SetText(0, c.text);
        EXPECT_EQ(e.GetInt(0), c.stored) << c.text;
        EXPECT_EQ(e.GetText(0), std::to_string(c.stored));
    }
}

// ---- the same value typed again ----

// Whether a text gives the value a cell holds, asked before it is stored:
// the window marks the table changed only for a new value.
TEST(ColumnTypesTest, TextGivesTheStoredValueWhateverWayItIsWritten)
{
    const axilo::DecimalSeparatorScope separator('.');  // the texts are written with a point
    TGridTable t;
    auto& f = Add<TFloatColumn>(t);
    auto& n = Add<TIntColumn>(t);
    n.SetMinValue(0);
    n.SetMaxValue(100);
    auto& e = Add<TEnumColumn>(t);
    e.SetItems({"Rough", "Smooth", "Open"});
    auto& s = Add<TStringColumn>(t);
    t.SetRowCount(3);
    f.SetFloat(0, 2.5L);
    f.SetFloat(1, 10);
    f.SetFloat(2, 1.23456789012L);
    n.SetInt(0, 6);
    n.SetInt(1, 150);  // beyond the limits, as a project file may give it
    e.SetInt(0, 2);
    s.SetText(0, "Clay");

    struct Case {
        TColumn* column;
        int row;
        const char* text;
        bool window;  // the editor window is open (integer limits hold)
        bool gives;
    };
    // A float text must evaluate to exactly the held long double, so 1.2345679 (the eight-digit
    // display of 1.23456789012) does not match. String texts are compared exactly, including case
    // and trailing blanks.
    const std::vector<Case> cases = {
        {&f, 0, "2.5", true, true},
        {&f, 0, "2.50", true, true},
        {&f, 0, "5/2", true, true},
        {&f, 1, "1e1", true, true},
        {&f, 1, "10.000", true, true},
        {&f, 0, "2.51", true, false},
        {&f, 0, "-2.5", true, false},
        {&f, 2, "1.2345679", true, false},  // the text shown, fewer digits than held
        {&f, 0, "two", true, false},        // refused: not a number
        {&f, 0, "", true, false},           // refused: blank
        {&f, 0, "1/0", true, false},        // the evaluator's own error
        {&f, 0, "1e39", true, false},       // refused: beyond the engine's range
        {&n, 0, "6", true, true},
        {&n, 0, "6.0", true, true},
        {&n, 0, "12/2", true, true},
        {&n, 0, "6.00000000001", true, true},  // a fraction within 1e-10
        {&n, 0, "7", true, false},
        {&n, 0, "6.4", true, false},   // refused: not an integer
        {&n, 0, "6.4", false, true},   // rounded to 6 without the window
        {&n, 1, "150", true, false},   // refused: beyond the limits
        {&n, 1, "150", false, true},
        {&n, 0, "six", true, false},
        {&e, 0, "2", true, true},
        {&e, 0, "2.0", true, true},
        {&e, 0, "4/2", true, true},
        {&e, 0, "3", true, false},
        {&e, 0, "Smooth", true, false},  // an item is typed by its number
        {&e, 0, "2.5", true, false},
        {&e, 0, "4", true, false},       // names no item
        {&s, 0, "Clay", true, true},
        {&s, 0, "clay", true, false},
        {&s, 0, "Clay ", true, false},
        {&s, 0, "", true, false},
    };
    // What a cell holds, to check each answer against what storing the text
    // does.
    using THeld = std::variant<long double, int, std::string>;
    // Reads the cell as the type its column stores, so the values before and after can be compared
    // as one variant.
    const auto held = [&](const Case& c) -> THeld {
        if (c.column == &f)
            return f.GetFloat(c.row);
        if (c.column == &s)
            return s.GetText(c.row);
        return c.column->GetInt(c.row);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.window ? " in the window" : " without it"));
        std::optional<OpenWindow> window;
        if (c.window)
            window.emplace(t);
        // GivesStoredValue is asked before SetText, so its answer can be checked against what
        // storing the same text does.
        EXPECT_EQ(c.column->GivesStoredValue(c.row, c.text), c.gives);
        const THeld before = held(c);
        bool stored = true;
        try {
            c.column->SetText(c.row, c.text);
        } catch (const axilo::Exception&) {
            stored = false;
        }
        // A text that gives the stored value must also be accepted by SetText.
        if (c.gives) {
            EXPECT_TRUE(stored);
        }
        if (stored) {
            // When the text was stored, the held value must be unchanged exactly when
            // GivesStoredValue said it would be.
            EXPECT_EQ(held(c) == before, c.gives);
            // The next case finds the values as they were.
            if (c.column == &f)
                f.SetFloat(c.row, std::get<long double>(before));
            else if (c.column == &s)
                s.SetText(c.row, std::get<std::string>(before));
            else
                c.column->SetInt(c.row, std::get<int>(before));
        }
    }
}

// ---- entry evaluation ----

TEST(ColumnTypesTest, ConversionErrorsBecomeEntryMessages)
{
    // These parsers throw on every call, so each of EvaluateEntry's error paths can be reached.
    const auto convertFails = [](std::string_view) -> long double { throw axilo::EConvertError("bad"); };
    const auto assignFails = [](std::string_view) -> long double { throw axilo::EAssignError("own message"); };
    // Blank text is refused as blank. Any other text the parser fails on becomes EAssignError with
    // "<text> is not a valid number.", while an EAssignError from the parser keeps its own
    // message.
    EXPECT_EQ(MessageOf([&] { axilo::EvaluateEntry("", convertFails); }), "Entry cannot be blank.");
    EXPECT_EQ(MessageOf([&] { axilo::EvaluateEntry("abc", convertFails); }), "abc is not a valid number.");
    EXPECT_THROW(axilo::EvaluateEntry("abc", convertFails), axilo::EAssignError);
    EXPECT_EQ(MessageOf([&] { axilo::EvaluateEntry("abc", assignFails); }), "own message");
    // Without a parser argument, the default evaluator computes the expression.
    EXPECT_EQ(axilo::EvaluateEntry("3*4"), 12.0L);
}

// ---- accessors ----

TEST(ColumnTypesTest, AccessorsOfAnotherKindRaiseInvalidCast)
{
    TGridTable t;
    Add<TEnumColumn>(t).SetItems({"a"});
    Add<TIntColumn>(t);
    Add<TFloatColumn>(t);
    Add<TTableColumn>(t);
    Add<TStringColumn>(t);
    t.SyncTemplates();
    t.SetRowCount(1);

    using Access = std::function<void(TColumn&)>;
    const std::vector<std::pair<const char*, Access>> accessors = {
        {"GetFloat", [](TColumn& c) { c.GetFloat(0); }},
        {"SetFloat", [](TColumn& c) { c.SetFloat(0, 1); }},
        {"GetInt", [](TColumn& c) { c.GetInt(0); }},
        {"SetInt", [](TColumn& c) { c.SetInt(0, 1); }},
        {"GetTable", [](TColumn& c) { c.GetTable(0); }},
        {"GetObject", [](TColumn& c) { c.GetObject(0); }},
    };
    // Which accessors each kind has, in the order above.
    const std::vector<std::vector<bool>> has = {
        {false, false, true, true, false, false},  // enumeration
        {false, false, true, true, false, false},  // integer
        {true, true, false, false, false, false},  // float
        {false, false, false, false, true, true},  // table
        {false, false, false, false, false, false},  // string
    };
    // Every accessor is called on every kind. An accessor a kind lacks must give "Data of wrong
    // type", and one it has must give some other outcome.
    for (int c = 0; c < 5; ++c)
        for (std::size_t a = 0; a < accessors.size(); ++a) {
            const std::string message = MessageOf([&] { accessors[a].second(*t.Column(c)); });
            EXPECT_EQ(message == "Data of wrong type", !has[c][a]) << "column " << c << " " << accessors[a].first;
        }
    // Reading the string column's cell as a float throws EInvalidCast.
    EXPECT_THROW(t.Cell(4, 0)->AsFloat(), axilo::EInvalidCast);
    // The table column shows no text and takes none.
    t.Column(3)->SetText(0, "5");
    EXPECT_EQ(t.Cell(3, 0)->AsString(), "");
    // Row 1 does not exist in a one-row table, so Cell throws EListError.
    EXPECT_THROW(t.Cell(0, 1), axilo::EListError);
}

// ---- top and bottom depths ----

// Top depths (default -1) and bottom depths (default -2) of three rows:
// 0-10, 10-20, 20-30. Setting the bottoms sets the tops below them.
void MakeDepthPair(TGridTable& table)
{
    // Top and bottom are adjacent float columns, the top flagged as TopDepth, with different
    // defaults so that fresh rows can be told apart.
    auto& top = Add<TFloatColumn>(table, {"Top"});
    top.SetTopDepth(true);
    top.SetDefaultValue(-1);
    Add<TFloatColumn>(table, {"Bottom"}).SetDefaultValue(-2);
    table.SetRowCount(3);
    // Setting the bottom of row r also sets the top of row r + 1, so after the loop the tops read
    // -1, 10, 20. Row 0's top has no partner and is then set alone to 0.
    for (int r = 0; r < 3; ++r)
        table.Cell(1, r)->SetFloat(10.0L * (r + 1));
    table.Cell(0, 0)->SetFloat(0);
}

using V = std::vector<long double>;

// Each test starts from a fresh table with the three joined layers.
class DepthPairTest : public ::testing::Test {
protected:
    DepthPairTest() { MakeDepthPair(table); }

    // Reads one column across every row as floats.
    std::vector<long double> Values(int column) const
    {
        std::vector<long double> v;
        for (int r = 0; r < table.RowCount(); ++r)
            v.push_back(table.Cell(column, r)->AsFloat());
        return v;
    }

    TGridTable table;
};

TEST_F(DepthPairTest, SettingOneSideSetsItsPartner)
{
    EXPECT_EQ(Values(0), (V{0, 10, 20}));
    EXPECT_EQ(Values(1), (V{10, 20, 30}));
    OpenWindow window(table);

    table.Cell(0, 1)->SetFloat(12);  // top of row 1 is the bottom of row 0
    EXPECT_EQ(Values(1), (V{12, 20, 30}));
    EXPECT_EQ(window.changes, (Changes{{1, 0}, {0, 1}}));  // partner first

    window.changes.clear();
    table.Cell(1, 1)->SetFloat(21);  // bottom of row 1 is the top of row 2
    EXPECT_EQ(Values(0), (V{0, 12, 21}));
    EXPECT_EQ(window.changes, (Changes{{0, 2}, {1, 1}}));

    window.changes.clear();
    table.Cell(1, 2)->SetFloat(35);  // the last bottom has no partner
    table.Cell(0, 0)->SetFloat(1);   // nor the first top
    EXPECT_EQ(Values(0), (V{1, 12, 21}));
    EXPECT_EQ(Values(1), (V{12, 21, 35}));
    EXPECT_EQ(window.changes, (Changes{{1, 2}, {0, 0}}));
}

TEST(ColumnTypesTest, DepthRowOperationsKeepTheLayersJoined)
{
    struct Case {
        const char* what;
        void (*op)(TGridTable&);
        V tops;
        V bottoms;
    };
    // Every case starts from the layers 0-10, 10-20 and 20-30 and lists the tops and bottoms that
    // must follow the operation.
    const std::vector<Case> cases = {
        // The new row 1 starts at the bottom above (10) and ends at the top below (10).
        {"insert in the middle", [](TGridTable& t) { t.InsertRowsAt(1); }, {0, 10, 10, 20}, {10, 10, 20, 30}},
        // A new first row: default top, bottom at the old first top.
        {"insert at the top", [](TGridTable& t) { t.InsertRowsAt(0); }, {-1, 0, 10, 20}, {0, 10, 20, 30}},
        {"append", [](TGridTable& t) { t.AddRows(); }, {0, 10, 20, -1}, {10, 20, 30, -2}},
        // Row 2 then starts where row 0 ends.
        {"delete the middle", [](TGridTable& t) { t.DeleteRowsAt(1); }, {0, 10}, {10, 30}},
        {"delete the first", [](TGridTable& t) { t.DeleteRowsAt(0); }, {10, 20}, {20, 30}},
        {"delete the last", [](TGridTable& t) { t.DeleteRowsAt(2); }, {0, 10}, {10, 20}},
    };
    for (const Case& c : cases) {
        TGridTable t;
        MakeDepthPair(t);
        c.op(t);
        V tops, bottoms;
        for (int r = 0; r < t.RowCount(); ++r) {
            tops.push_back(t.Cell(0, r)->AsFloat());
            bottoms.push_back(t.Cell(1, r)->AsFloat());
        }
        EXPECT_EQ(tops, c.tops) << c.what;
        EXPECT_EQ(bottoms, c.bottoms) << c.what;
    }
}

TEST_F(DepthPairTest, DeletingTheMiddleAfterAnEdit)
{
    table.Cell(1, 0)->SetFloat(11);  // rows 0-11, 11-20, 20-30
    // The rows are joined again: the former row 2's top becomes 11, the bottom of the row now
    // above it.
    table.DeleteRowsAt(1);
    EXPECT_EQ(Values(0), (V{0, 11}));
    EXPECT_EQ(Values(1), (V{11, 30}));
}

TEST_F(DepthPairTest, GroupedColumnsAreNotPaired)
{
    // Grouping the top column ends the pairing, so setting row 1's top leaves row 0's bottom at
    // 10.
    table.Column(0)->SetGrouped(true);
    table.Cell(0, 1)->SetFloat(5);
    EXPECT_EQ(Values(0), (V{0, 5, 20}));
    EXPECT_EQ(Values(1), (V{10, 20, 30}));
}

TEST(ColumnTypesTest, TopDepthNeedsAFloatColumnAfterIt)
{
    TGridTable t;
    Add<TFloatColumn>(t).SetTopDepth(true);
    Add<TIntColumn>(t);
    // SetRowCount refuses a top depth column followed by a non-float column, and both the table
    // and its columns keep zero rows.
    EXPECT_EQ(MessageOf([&] { t.SetRowCount(2); }),
              "If column if a topdepth then the next column must be a float column");
    EXPECT_EQ(t.RowCount(), 0);
    EXPECT_EQ(t.Column(0)->Count(), 0);

    // As the last column it has no partner and takes its default.
    TGridTable last;
    Add<TFloatColumn>(last).SetTopDepth(true);
    last.SetRowCount(2);
    last.Cell(0, 1)->SetFloat(4);
    // Row 0's top holds the float default 0, since no bottom before it could set it.
    EXPECT_EQ(last.Cell(0, 0)->AsFloat(), 0.0L);
}

// ---- grouped columns ----

TEST(ColumnTypesTest, GroupedColumnsWriteTheWholeGroup)
{
    struct Case {
        const char* kind;
        int column;
        std::function<void(TGridTable&, int)> set;
        std::function<std::string(TGridTable&, int)> get;
        std::string fresh;
        std::string set3;
    };
    // Each case sets row 3. With groups of two rows the value also goes to row 2, and the window
    // reports row 2 before row 3, while rows 0 and 1 keep the fresh value.
    const std::vector<Case> cases = {
        {"enumeration", 0, [](TGridTable& t, int r) { t.Cell(0, r)->SetInteger(2); },
         [](TGridTable& t, int r) { return t.Cell(0, r)->AsString(); }, "1", "2"},
        {"integer", 1, [](TGridTable& t, int r) { t.Cell(1, r)->SetInteger(7); },
         [](TGridTable& t, int r) { return t.Cell(1, r)->AsString(); }, "0", "7"},
        {"float", 2, [](TGridTable& t, int r) { t.Cell(2, r)->SetFloat(2.5L); },
         [](TGridTable& t, int r) { return t.Cell(2, r)->AsString(); }, "0", "2.5"},
        {"string", 3, [](TGridTable& t, int r) { t.Column(3)->SetText(r, "x"); },
         [](TGridTable& t, int r) { return t.Cell(3, r)->AsString(); }, "", "x"},
    };
    axilo::DecimalSeparatorScope separator('.');
    for (const Case& c : cases) {
        TGridTable t;
        // Rows are grouped in pairs before the columns are added and grouped.
        t.SetRowGroup(2);
        Add<TEnumColumn>(t).SetItems({"a", "b"});
        Add<TIntColumn>(t);
        Add<TFloatColumn>(t);
        Add<TStringColumn>(t);
        for (int i = 0; i < 4; ++i)
            t.Column(i)->SetGrouped(true);
        t.SetRowCount(4);
        OpenWindow window(t);
        c.set(t, 3);
        EXPECT_EQ(c.get(t, 0), c.fresh) << c.kind;
        EXPECT_EQ(c.get(t, 1), c.fresh) << c.kind;
        EXPECT_EQ(c.get(t, 2), c.set3) << c.kind;
        EXPECT_EQ(c.get(t, 3), c.set3) << c.kind;
        EXPECT_EQ(window.changes, (Changes{{c.column, 2}, {c.column, 3}})) << c.kind;
    }
}

TEST(ColumnTypesTest, OnlyTheEnumerationStaysQuietWhenNothingChanges)
{
    TGridTable t;
    Add<TEnumColumn>(t).SetItems({"a", "b"});
    Add<TIntColumn>(t);
    Add<TFloatColumn>(t);
    Add<TStringColumn>(t);
    t.SetRowCount(1);
    OpenWindow window(t);
    t.Cell(0, 0)->SetInteger(1);
    t.Cell(1, 0)->SetInteger(0);
    t.Cell(2, 0)->SetFloat(0);
    t.Column(3)->SetText(0, "");
    // Every value written equals the fresh one; only the enumeration column, column 0, is missing
    // from the reported changes.
    EXPECT_EQ(window.changes, (Changes{{1, 0}, {2, 0}, {3, 0}}));
}

// ---- widths ----

TEST(ColumnTypesTest, WidthIsTheWiderOfHeaderAndMinimum)
{
    TGridTable t;
    auto& soil = Add<TEnumColumn>(t, {"Soil Type"});
    auto& longEnum = Add<TEnumColumn>(t, {"A header of thirty characters!"});
    auto& count = Add<TIntColumn>(t);
    auto& blows = Add<TIntColumn>(t, {"Blow Counts", "x"});
    auto& stress = Add<TFloatColumn>(t, {"Friction"});
    stress.SetUnitCategory("F/L2^2");
    auto& layer = Add<TTableColumn>(t, {"Layer  Data"});
    auto& text = Add<TStringColumn>(t);
    text.SetWidthInches(1.5L);

    // 7 pixels per character; every header line is measured with two blanks after it.
    const axilo::TTextMeasure at96{[](std::string_view s) { return 7 * static_cast<int>(s.size()); }, 96};
    EXPECT_EQ(soil.GetWidth(at96), 144);      // "Soil Type  " is 77; minimum 3 * 96 / 2
    EXPECT_EQ(longEnum.GetWidth(at96), 224);  // 32 characters
    EXPECT_EQ(count.GetWidth(at96), 48);      // no header: 96 / 2
    EXPECT_EQ(blows.GetWidth(at96), 91);      // "Blow Counts  ", 13 characters
    EXPECT_EQ(stress.GetWidth(at96), 161);    // "Friction (lbs/ft^2)    ", 23 characters
    EXPECT_EQ(layer.GetWidth(at96), 192);     // 2 * 96
    EXPECT_EQ(text.GetWidth(at96), 144);      // 96 * 1.5

    // A measure that returns 0 leaves only the minimums, which scale with the pixels per inch: 3 *
    // 120 / 2 = 180, 120 / 2 = 60 and 2 * 120 = 240.
    const axilo::TTextMeasure at120{[](std::string_view) { return 0; }, 120};
    EXPECT_EQ(soil.GetWidth(at120), 180);
    EXPECT_EQ(count.GetWidth(at120), 60);
    EXPECT_EQ(layer.GetWidth(at120), 240);
    text.SetWidthInches(1.0L);
    EXPECT_EQ(text.GetWidth(at120), 120);
    text.SetWidthInches(0.0125L);  // 1.5 pixels: halves to even
    EXPECT_EQ(text.GetWidth(at120), 2);
    text.SetWidthInches(1e30L);  // from damaged definitions: held to what an int takes
    EXPECT_EQ(text.GetWidth(at120), INT_MAX);
    // A negative width gives 0 pixels.
    text.SetWidthInches(-3);
    EXPECT_EQ(text.GetWidth(at120), 0);
}

// ---- copies ----

TEST(ColumnTypesTest, CloneCopiesTheSettingsOfEachKind)
{
    TGridTable templ;
    TGridTable source;
    auto& e = Add<TEnumColumn>(source, {"E"});
    e.SetItems({"a", "b"});
    auto& i = Add<TIntColumn>(source, {"I", "2"});
    i.SetDefaultValue(5);
    i.SetMinValue(-3);
    i.SetMaxValue(9);
    i.SetVisible(false);
    auto& f = Add<TFloatColumn>(source);
    f.SetTopDepth(true);
    f.SetUnitCategory("F/L^2");
    f.SetDefaultValue(1.25L);
    f.SetGrouped(true);
    Add<TFloatColumn>(source);
    auto& tc = Add<TTableColumn>(source);
    tc.Templates().AddIdentifier(templ.Identifier());
    tc.Templates().AddIndex(-1);
    auto& s = Add<TStringColumn>(source);
    s.SetDefaultValue("none");
    s.SetWidthInches(0.75L);

    TGridTable copy;
    // Clone builds a column that belongs to the target table, and AddColumn then takes it over.
    for (int c = 0; c < source.ColumnCount(); ++c)
        copy.AddColumn(source.Column(c)->Clone(copy));
    for (int c = 0; c < source.ColumnCount(); ++c) {
        EXPECT_EQ(copy.Column(c)->ClassType(), source.Column(c)->ClassType());
        EXPECT_EQ(&copy.Column(c)->Table(), &copy);
        EXPECT_EQ(copy.Column(c)->Headers(), source.Column(c)->Headers());
        EXPECT_EQ(copy.Column(c)->Visible(), source.Column(c)->Visible());
        EXPECT_FALSE(copy.Column(c)->Grouped());  // made by the plain constructor
    }
    EXPECT_EQ(dynamic_cast<TEnumColumn&>(*copy.Column(0)).Items(), e.Items());
    const auto& ci = dynamic_cast<TIntColumn&>(*copy.Column(1));
    EXPECT_EQ(ci.DefaultValue(), 5);
    EXPECT_EQ(ci.MinValue(), -3);
    EXPECT_EQ(ci.MaxValue(), 9);
    const auto& cf = dynamic_cast<TFloatColumn&>(*copy.Column(2));
    EXPECT_TRUE(cf.TopDepth());
    EXPECT_EQ(cf.UnitCategory(), "F/L^2");
    EXPECT_EQ(cf.DefaultValue(), 1.25L);
    // Template entries become entries by the position they resolve to now.
    const auto& ct = dynamic_cast<TTableColumn&>(*copy.Column(4));
    ASSERT_EQ(ct.Templates().Count(), 2);
    EXPECT_FALSE(ct.Templates().Entry(0).ByIdentifier);
    EXPECT_EQ(ct.Templates().Entry(0).Value, axilo::IndexOfTable(&templ));
    EXPECT_EQ(ct.Templates().Tables(0), &templ);
    EXPECT_EQ(ct.Templates().Tables(1), nullptr);
    const auto& cs = dynamic_cast<TStringColumn&>(*copy.Column(5));
    EXPECT_EQ(cs.DefaultValue(), "none");
    EXPECT_EQ(cs.WidthInches(), 0.75L);

    // New rows in the copy take the copied defaults.
    copy.SetRowCount(1);
    EXPECT_EQ(copy.Cell(5, 0)->AsString(), "none");
    EXPECT_EQ(copy.Cell(1, 0)->AsInteger(), 5);
}

TEST(ColumnTypesTest, TemplateListEntries)
{
    TGridTable a;
    TGridTable b;
    axilo::TGridTableList list;
    list.AddTable(&a);
    list.AddIdentifier(b.Identifier());
    list.AddTable(nullptr);
    // Inserting at 0 shifts the earlier entries. Entry 0 is then b by position, entries 1 to 3 are
    // a, b by Identifier and the null table, and inserting at 4, the current count, appends a by
    // Identifier.
    list.InsertIndex(0, axilo::IndexOfTable(&b));
    list.InsertIdentifier(4, a.Identifier());
    ASSERT_EQ(list.Count(), 5);
    EXPECT_EQ(list.Tables(0), &b);
    EXPECT_EQ(list.Tables(1), &a);
    EXPECT_EQ(list.Tables(2), &b);
    EXPECT_EQ(list.Tables(3), nullptr);
    EXPECT_EQ(list.TableIndex(3), -1);
    EXPECT_EQ(list.Tables(4), &a);

    // An entry by Identifier follows its table; one by position names what sits there.
    a.SetIdentifier(b.Identifier());  // swap
    // Entry 2, made with b's former Identifier, now finds a, and entry 4 finds b, while entry 1,
    // added by table, still names a.
    EXPECT_EQ(list.Tables(2), &a);
    EXPECT_EQ(list.Tables(4), &b);
    EXPECT_EQ(list.Tables(1), &a);

    list.Delete(0);
    EXPECT_EQ(list.Count(), 4);
    // Delete and Tables reject an index equal to Count. Insertion accepts up to Count, so 6 past
    // four entries throws.
    EXPECT_THROW(list.Delete(4), axilo::EListError);
    EXPECT_THROW(list.Tables(4), axilo::EListError);
    EXPECT_THROW(list.InsertIndex(6, 0), axilo::EListError);
}

}  // namespace
