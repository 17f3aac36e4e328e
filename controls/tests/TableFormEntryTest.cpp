/*
 * Checks how typed text and list choices are committed to cells of a table with an open editor
 * window. CommitCellText returns a refusal message or nullopt. It marks the table changed only
 * when the parsed value differs from what the cell holds, and refusals leave the cell's text as it
 * was. Errors other than refusals propagate, list choices follow the same change rule, and
 * TRefusedEntry keeps the first refused cell and text of one action until Forget.
 */
#include "TableFormEntry.h"

#include "ColumnTypes.h"
#include "DecimalSeparator.h"
#include "Exceptions.h"
#include "Table.h"
#include "TableTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using axilo::CommitCellText;
using axilo::TEnumColumn;
using axilo::TFloatColumn;
using axilo::TGridCell;
using axilo::TGridTable;
using axilo::TIntColumn;
using axilo::TRefusedEntry;
using axilo::TStringColumn;
using axilo::test::Add;
using axilo::test::OpenWindow;

// A table as its editor window holds it: a float, an integer (0 to 100), a
// soil-type list and a text column, with an open window.
struct EntryTable {
    // Everything is set before SetChanged(false) so each case starts unchanged, and the window is
    // created last over the filled table.
    EntryTable()
    {
        n.SetMinValue(0);
        n.SetMaxValue(100);
        e.SetItems({"Clay", "Sand", "Rock"});
        table.SetRowCount(2);
        f.SetFloat(0, 2.5L);
        // More digits than the cell's text shows, for checking that the shown text entered again
        // is no change.
        f.SetFloat(1, 1.23456789012L);
        n.SetInt(0, 6);
        e.SetInt(0, 2);
        s.SetText(0, "Clay");
        table.SetChanged(false);
        window.emplace(table);
    }

    TGridTable table;
    // Members are built in declaration order: table exists before the columns are added, and they
    // become positions 0 to 3.
    TFloatColumn& f = Add<TFloatColumn>(table);
    TIntColumn& n = Add<TIntColumn>(table);
    TEnumColumn& e = Add<TEnumColumn>(table);
    TStringColumn& s = Add<TStringColumn>(table);
    // Optional so the window can be created in the constructor body after the cells are filled.
    std::optional<OpenWindow> window;
};

TEST(TableFormEntryTest, OnlyANewValueIsStoredAsAChangeAndRefusalsKeepTheCell)
{
    const axilo::DecimalSeparatorScope separator('.');
    struct Case {
        int position;
        int row;
        const char* text;
        const char* refusal;  // nullptr: the entry stands
        bool changed;
        const char* shown;  // the cell's text afterwards
    };
    // Equal values written otherwise ("2.50", "5/2", "6.0") are no change. Positions or rows
    // outside the table give no refusal and no change, and their cell is not read back.
    const std::vector<Case> cases = {
        {0, 0, "2.5", nullptr, false, "2.5"},     // the text shown
        {0, 0, "2.50", nullptr, false, "2.5"},    // the same value typed otherwise
        {0, 0, "5/2", nullptr, false, "2.5"},
        {0, 0, "2.75", nullptr, true, "2.75"},
        {0, 0, "2.5.", "Entry could not be evaluated:\rinvalid character(s) in expression", false, "2.5"},
        {0, 0, "1e39", "Entry must be between -3.4028234E38 and 3.4028234E38.", false, "2.5"},
        {1, 0, "6.0", nullptr, false, "6"},
        {1, 0, "7", nullptr, true, "7"},
        {1, 0, "101", "Entry must be between 0 and 100.", false, "6"},
        {1, 0, "6.5", "Entry must be an integer.", false, "6"},
        {2, 0, "3", nullptr, false, "2"},  // a list column takes no typing
        {3, 0, "Clay", nullptr, false, "Clay"},
        {3, 0, "Sand", nullptr, true, "Sand"},
        {3, 0, "", nullptr, true, ""},
        {4, 0, "7", nullptr, false, nullptr},   // no such column
        {-1, 0, "7", nullptr, false, nullptr},
        {0, 2, "7", nullptr, false, nullptr},   // no such row
        {0, -1, "7", nullptr, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + ", " + std::to_string(c.row) + ": " + c.text);
        EntryTable t;
        const std::optional<std::string> refusal = CommitCellText(t.table, c.position, c.row, c.text);
        if (c.refusal)
            EXPECT_EQ(refusal, std::string(c.refusal));
        else
            EXPECT_EQ(refusal, std::nullopt);
        EXPECT_EQ(t.table.Changed(), c.changed);
        if (c.shown) {
            EXPECT_EQ(t.table.Column(c.position)->GetText(c.row), c.shown);
        }
    }
}

TEST(TableFormEntryTest, TheTextShownKeepsTheDigitsTheCellDoesNotShow)
{
    const axilo::DecimalSeparatorScope separator('.');  // the texts are written with a point
    EntryTable t;
    EXPECT_EQ(t.f.GetText(1), "1.2345679");
    EXPECT_EQ(CommitCellText(t.table, 0, 1, "1.2345679"), std::nullopt);
    EXPECT_EQ(t.f.GetFloat(1), 1.23456789012L);
    EXPECT_FALSE(t.table.Changed());
    // Typed, the same text is a new value.
    EXPECT_EQ(CommitCellText(t.table, 0, 1, "1.23456790"), std::nullopt);
    // The stored value is now the rounded one, so the extra digits are gone.
    EXPECT_EQ(t.f.GetFloat(1), 1.2345679L);
    EXPECT_TRUE(t.table.Changed());
}

TEST(TableFormEntryTest, ErrorsOtherThanRefusalsPassOn)
{
    EntryTable t;
    // Division by zero is not turned into a refusal message; it propagates and the cell keeps 2.5.
    EXPECT_THROW(CommitCellText(t.table, 0, 0, "1/0"), axilo::EZeroDivide);
    EXPECT_EQ(t.f.GetFloat(0), 2.5L);
    EXPECT_FALSE(t.table.Changed());
}

TEST(TableFormEntryTest, TheSameDepthTypedAgainInAPairIsNoChange)
{
    const axilo::DecimalSeparatorScope separator('.');  // the texts are written with a point
    TGridTable table;
    auto& top = Add<TFloatColumn>(table);
    top.SetTopDepth(true);
    auto& bottom = Add<TFloatColumn>(table);
    table.SetRowCount(2);
    top.SetFloat(1, 10);  // the bottom of row 0 follows
    table.SetChanged(false);
    OpenWindow window(table);
    // "10.0" equals the 10 the bottom cell already holds, so no change; "12" then updates both the
    // bottom of row 0 and the top of row 1.
    EXPECT_EQ(CommitCellText(table, 1, 0, "10.0"), std::nullopt);
    EXPECT_FALSE(table.Changed());
    EXPECT_EQ(CommitCellText(table, 1, 0, "12"), std::nullopt);
    EXPECT_TRUE(table.Changed());
    EXPECT_EQ(top.GetFloat(1), 12.0L);
    EXPECT_EQ(bottom.GetFloat(0), 12.0L);
}

TEST(TableFormEntryTest, OnlyANewChoiceFromAListIsAChange)
{
    struct Case {
        int item;  // from 0
        bool changed;
        int held;
    };
    // item counts from 0 while the held value counts from 1: item 1 is value 2, already held, so
    // no change.
    const std::vector<Case> cases = {{1, false, 2}, {2, true, 3}, {0, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EntryTable t;
        t.e.AttachEditors(&*t.window, 0, 2);
        axilo::ChooseListItem(t.e, 0, c.item);
        EXPECT_EQ(t.table.Changed(), c.changed);
        EXPECT_EQ(t.e.GetInt(0), c.held);
        EXPECT_EQ(t.e.GetInt(1), 1);  // the other row's list is untouched
    }
    // A choice the column refuses passes on and changes nothing.
    EntryTable t;
    t.e.AttachEditors(&*t.window, 0, 2);
    // Item 3 is past the three items and raises ERangeError; row 2 is past the two rows and raises
    // EListError.
    EXPECT_THROW(axilo::ChooseListItem(t.e, 0, 3), axilo::ERangeError);
    EXPECT_THROW(axilo::ChooseListItem(t.e, 2, 0), axilo::EListError);
    EXPECT_EQ(t.e.GetInt(0), 2);
    EXPECT_FALSE(t.table.Changed());
}

TEST(TableFormEntryTest, ARefusedEntryIsRememberedUntilTheActionIsDone)
{
    TRefusedEntry refused;
    EXPECT_FALSE(refused.Holds({1, 2}, "x"));
    // Remember returns true only when nothing is held yet; Holds needs the same cell and identical
    // text.
    EXPECT_TRUE(refused.Remember({1, 2}, "x"));
    EXPECT_TRUE(refused.Holds({1, 2}, "x"));
    EXPECT_FALSE(refused.Holds({1, 2}, "xy"));  // edited since
    EXPECT_FALSE(refused.Holds({1, 3}, "x"));   // another cell
    EXPECT_FALSE(refused.Holds({2, 2}, "x"));
    // A second refusal in the same action keeps the first.
    EXPECT_FALSE(refused.Remember({2, 2}, "y"));
    EXPECT_TRUE(refused.Holds({1, 2}, "x"));
    EXPECT_FALSE(refused.Holds({2, 2}, "y"));
    // Forget clears the held entry, after which a new refusal can be remembered.
    refused.Forget();
    EXPECT_FALSE(refused.Holds({1, 2}, "x"));
    EXPECT_TRUE(refused.Remember({2, 2}, "y"));
    EXPECT_TRUE(refused.Holds({2, 2}, "y"));
}

}  // namespace
