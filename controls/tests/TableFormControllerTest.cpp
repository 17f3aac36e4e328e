#include "TableFormController.h"

#include "Exceptions.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using axilo::ChooseSizingCandidate;
using axilo::EditorBounds;
using axilo::EnterWalk;
using axilo::ExcessArea;
using axilo::LayoutForm;
using axilo::SizingCandidate;
using axilo::SnapDraggedRect;
using axilo::TFormGeometry;
using axilo::TGridCell;
using axilo::TGridMetrics;
using axilo::TGridRect;
using axilo::TRowButtonState;
using axilo::TSizingCandidate;
using axilo::TSizingEdge;
using axilo::TTableFormController;

// ---- row buttons and labels ----

struct ButtonCase {
    int minRows, maxRows, rowCount;
    TRowButtonState expected;  // visible, add, insert, delete
};

TEST(TableFormRowButtons, VisibilityAndEnablingFollowTheRowLimits)
{
    const std::vector<ButtonCase> cases = {
        {2, 2, 2, {false, false, false, false}},  // fixed size: no buttons at all
        {1, 20, 20, {true, false, false, true}},  // full: only Delete
        {1, 20, 1, {true, true, true, false}},  // at the minimum: no Delete
        {1, 20, 7, {true, true, true, true}},
        {1, 0, 5, {true, true, true, true}},  // MaxRows 0 is no limit
        {3, 0, 3, {true, true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minRows << "/" << c.maxRows << " rows " << c.rowCount);
        EXPECT_EQ(axilo::RowButtonState(c.minRows, c.maxRows, c.rowCount), c.expected);
    }
}

TEST(TableFormRowLabels, RowsOfOneGroupShareTheGroupNumber)
{
    struct Case {
        int row, group, label;
    };
    for (const Case c : std::vector<Case>{{0, 1, 1}, {4, 1, 5}, {0, 2, 1}, {1, 2, 1}, {2, 2, 2}, {5, 3, 2}, {3, 0, 4}})
        EXPECT_EQ(axilo::RowLabel(c.row, c.group), c.label) << "row " << c.row << " group " << c.group;
}

TEST(TableFormParts, MarginButtonsAndFixedColumnScaleWithTheScreen)
{
    EXPECT_EQ(axilo::FormMargin(96), 4);
    EXPECT_EQ(axilo::FormMargin(120), 6);
    // 4, then 4 + 81 + 4, then 89 + 81 + 4.
    const auto b = axilo::ButtonLefts(4, 81);
    EXPECT_EQ(b.Add, 4);
    EXPECT_EQ(b.Ins, 89);
    EXPECT_EQ(b.Del, 174);
    // A short top-left text still gives a third of an inch.
    EXPECT_EQ(axilo::FixedColumnWidth(20, 96), 32);
    EXPECT_EQ(axilo::FixedColumnWidth(140, 96), 140);
}

// ---- grid geometry ----

// A fixed column of 50 and data columns of 144, 100 and 80 pixels; two
// header rows and twelve data rows of 24 pixels. Every cell is followed by
// a one-pixel line, so columns start at 0, 51, 196, 297 and rows every 25.
TGridMetrics SampleGrid()
{
    TGridMetrics g;
    g.ColWidths = {50, 144, 100, 80};
    g.FixedCols = 1;
    g.FixedRows = 2;
    g.RowCount = 14;
    g.RowHeight = 24;
    g.LeftCol = 1;
    g.TopRow = 2;
    return g;
}

TEST(StringGridMetrics, CellRectsFollowTheScrollPosition)
{
    TGridMetrics g = SampleGrid();
    EXPECT_EQ(g.CellRect(0, 0), (TGridRect{0, 0, 50, 24}));
    EXPECT_EQ(g.CellRect(1, 2), (TGridRect{51, 50, 195, 74}));
    EXPECT_EQ(g.CellRect(3, 5), (TGridRect{297, 125, 377, 149}));

    // Scrolled one column and three rows: column 2 follows the fixed one,
    // row 5 follows the headers; what went out of view has no rectangle.
    g.LeftCol = 2;
    g.TopRow = 5;
    EXPECT_EQ(g.CellRect(2, 5), (TGridRect{51, 50, 151, 74}));
    EXPECT_EQ(g.CellRect(0, 6), (TGridRect{0, 75, 50, 99}));
    EXPECT_EQ(g.CellRect(1, 5), TGridRect{});
    EXPECT_EQ(g.CellRect(2, 4), TGridRect{});
    EXPECT_EQ(g.CellRect(2, 1), (TGridRect{51, 25, 151, 49}));  // header rows stay
}

TEST(StringGridMetrics, FullyVisibleCountsNeedTheWholeCell)
{
    const TGridMetrics g = SampleGrid();
    // Columns end at 195, 296 and 377 (the last without its line).
    struct Case {
        int width, cols;
    };
    for (const Case c : std::vector<Case>{{377, 3}, {376, 2}, {296, 2}, {195, 1}, {194, 0}})
        EXPECT_EQ(g.FullyVisibleCols(c.width), c.cols) << "width " << c.width;
    // Two header rows take 50; each data row needs 24 more after the 25
    // step: 10 rows need 50 + 9 * 25 + 24 = 299.
    EXPECT_EQ(g.FullyVisibleRows(299), 10);
    EXPECT_EQ(g.FullyVisibleRows(298), 9);
    EXPECT_EQ(g.FullyVisibleRows(10000), 12);
}

TEST(StringGridMetrics, CellAtFindsFixedAndScrolledCells)
{
    TGridMetrics g = SampleGrid();
    EXPECT_EQ(g.CellAt(0, 0), (TGridCell{0, 0}));
    EXPECT_EQ(g.CellAt(60, 10), (TGridCell{1, 0}));
    EXPECT_EQ(g.CellAt(60, 60), (TGridCell{1, 2}));
    EXPECT_EQ(g.CellAt(296, 74), (TGridCell{2, 2}));  // the line after a cell belongs to it
    EXPECT_FALSE(g.CellAt(400, 10).has_value());  // beyond the last column
    EXPECT_FALSE(g.CellAt(10, 25 * 14).has_value());  // below the last row
    g.TopRow = 5;
    EXPECT_EQ(g.CellAt(60, 60), (TGridCell{1, 5}));
}

// ---- layout ----

TFormGeometry SampleForm()
{
    TFormGeometry g;
    g.Margin = 4;
    g.GridLeft = 4;
    g.GridTop = 4;
    g.Grid = SampleGrid();
    g.VisibleCols = 3;
    g.VisibleRows = 10;
    g.VScrollWidth = 17;
    g.HScrollHeight = 17;
    g.BtnAddLeft = 4;
    g.BtnDelLeft = 174;
    g.ButtonsVisible = true;
    g.LabelVisible = true;
    g.LabelHeight = 13;
    return g;
}

TEST(TableFormLayout, TenOfTwelveRowsWithVerticalScrollBar)
{
    const auto L = LayoutForm(SampleForm());
    EXPECT_TRUE(L.VScroll);  // 2 + 10 < 14
    EXPECT_FALSE(L.HScroll);  // 1 + 3 = 4 columns
    // 3 + (50+1) + (144+1) + (100+1) + (80+1) + 17
    EXPECT_EQ(L.GridWidth, 398);
    // max(4 + 398, 174 + 81) + 4
    EXPECT_EQ(L.ClientWidth, 406);
    // (24+1) * (2+10) + 5
    EXPECT_EQ(L.GridHeight, 305);
    EXPECT_EQ(L.ButtonTop, 313);  // 4 + 305 + 4
    EXPECT_EQ(L.LabelTop, 338);  // 313 + 4 + 21
    EXPECT_EQ(L.ImageTop, 355);  // 338 + 4 + 13
    EXPECT_EQ(L.ClientHeight, 355);  // no picture
}

TEST(TableFormLayout, ScrolledColumnsNoButtonsAndAPicture)
{
    TFormGeometry g = SampleForm();
    g.Grid.RowCount = 5;
    g.Grid.LeftCol = 2;
    g.VisibleRows = 3;
    g.VisibleCols = 2;
    g.ButtonsVisible = false;
    g.LabelVisible = false;
    g.ImageHeight = 60;
    const auto L = LayoutForm(g);
    EXPECT_FALSE(L.VScroll);  // 2 + 3 = 5 rows
    EXPECT_TRUE(L.HScroll);  // 1 + 2 < 4
    EXPECT_EQ(L.GridWidth, 236);  // 3 + 51 + 101 + 81: the columns from the left one
    // The hidden buttons still set the least width: max(240, 255) + 4.
    EXPECT_EQ(L.ClientWidth, 259);
    EXPECT_EQ(L.GridHeight, 147);  // 25 * 5 + 5 + 17
    EXPECT_EQ(L.ButtonTop, 155);
    EXPECT_EQ(L.LabelTop, 155);
    EXPECT_EQ(L.ImageTop, 155);
    EXPECT_EQ(L.ClientHeight, 219);  // 155 + 4 + 60
}

TEST(TableFormLayout, MoreVisibleColumnsThanTheGridHoldsCountOnlyThoseThere)
{
    TFormGeometry g = SampleForm();
    g.Grid.LeftCol = 3;
    g.VisibleCols = 3;  // only column 3 is left from there
    const auto L = LayoutForm(g);
    EXPECT_EQ(L.GridWidth, 3 + 51 + 81 + 17);
}

TEST(TableFormEditors, EditorsLieOverTheirCellsInsideTheGridBorder)
{
    TFormGeometry g = SampleForm();
    // Cell (1, 2) is {51, 50, 195, 74}; the grid sits at 4, 4 with a border
    // of 2, so the editor moves by 6 both ways.
    EXPECT_EQ(EditorBounds(g, 0, 0, 3), (TGridRect{57, 56, 201, 80}));
    EXPECT_EQ(EditorBounds(g, 0, 3, 3), (TGridRect{57, 131, 201, 155}));

    // Scrolled by one column: visible column 2 is grid column 3, which
    // starts at 51 + 101.
    g.Grid.LeftCol = 2;
    EXPECT_EQ(EditorBounds(g, 2, 0, 2), (TGridRect{158, 56, 238, 80}));
    EXPECT_FALSE(EditorBounds(g, 0, 0, 2).has_value());  // scrolled out
    g.Grid.LeftCol = 1;
    EXPECT_FALSE(EditorBounds(g, 2, 0, 2).has_value());  // not fully in view
}

// ---- Enter ----

TEST(TableFormEnterWalk, DownThenToTheTopOfTheNextColumnThenBackToColumnOne)
{
    // Three data columns, two header rows, three data rows (grid rows 2-4).
    struct Case {
        const char* name;
        TGridCell from;
        std::set<int> editorCols;
        TGridCell to;
    };
    const std::vector<Case> cases = {
        {"down one row", {1, 2}, {}, {1, 3}},
        {"last row to next column", {1, 4}, {}, {2, 2}},
        {"last column to column 1", {3, 4}, {}, {1, 2}},
        {"over a column with its own editors", {1, 4}, {2}, {3, 2}},
        {"wrapping over an editor column 1", {3, 4}, {1}, {2, 2}},
        {"only one column takes typing", {2, 4}, {1, 3}, {2, 2}},
        {"no column takes typing", {1, 2}, {1, 2, 3}, {1, 2}},
        {"from an editor column to the next", {1, 2}, {1}, {2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto to = EnterWalk(c.from, 4, 5, 1, 2, [&](int col) { return !c.editorCols.count(col); });
        EXPECT_EQ(to, c.to);
    }
}

// ---- snapping ----

// A wide table: fixed column 50, five data columns of 100; two header rows
// and three data rows of 20 pixels; all shown. The window's border takes 8
// in width and 30 in height beyond its client area.
//   grid width 3 + 51 + 5 * 101 = 559, client 4 + 559 + 4 = 567, window 575
//   grid height 21 * 5 + 5 = 110, buttons at 118, client 118 + 25 = 143,
//   window 173
// So F = 575 - 567 + 8 = 16 and M = 16 + (174 + 81 - 4) = 267; the height
// before the rows is 173 - 143 + 8 + (4 + 21) + 5 = 68.
TFormGeometry WideForm()
{
    TFormGeometry g;
    g.Grid.ColWidths = {50, 100, 100, 100, 100, 100};
    g.Grid.FixedCols = 1;
    g.Grid.FixedRows = 2;
    g.Grid.RowCount = 5;
    g.Grid.RowHeight = 20;
    g.Grid.LeftCol = 1;
    g.Grid.TopRow = 2;
    g.VisibleCols = 5;
    g.VisibleRows = 3;
    g.VScrollWidth = 17;
    g.HScrollHeight = 17;
    g.BtnAddLeft = 4;
    g.BtnDelLeft = 174;
    g.ButtonsVisible = true;
    const auto L = LayoutForm(g);
    g.ClientWidth = L.ClientWidth;
    g.ClientHeight = L.ClientHeight;
    g.WindowWidth = g.ClientWidth + 8;
    g.WindowHeight = g.ClientHeight + 30;
    return g;
}

TEST(TableFormSnapping, SampleWindowIsAsWorkedOut)
{
    const TFormGeometry g = WideForm();
    EXPECT_EQ(g.WindowWidth, 575);
    EXPECT_EQ(g.WindowHeight, 173);
}

struct CandidateCase {
    const char* name;
    int kind;
    TSizingCandidate expected;  // kind, width, height, first col, first row, cols, rows
    std::int64_t excess;
};

TEST(TableFormSnapping, RightEdgeDraggedToHalfTheWidth)
{
    const TFormGeometry g = WideForm();
    const int DW = 287;
    const int DH = 173;
    const std::vector<CandidateCase> cases = {
        // 16 + 5 + 550; all rows: 68 + 20 * 5. (571 - 287) * 173.
        {"no scroll bar", 0, {0, 571, 168, 0, 0, 5, 3}, 284 * 173},
        // 16 + 5 + 17 + 550; rows as shown: 68 + 20 * (2 + 3).
        {"vertical", 2, {2, 588, 168, 0, 0, 5, 3}, 301 * 173},
        // 21 + 50, then 100 (171 < M), 100 (271 >= M and 371 >= DW: stop);
        // 68 + 17 + 20 * 5 = 185. 287 * 185 - 287 * 173.
        {"horizontal", 1, {1, 271, 185, 0, 0, 2, 3}, 287 * 12},
        // 38 + 50 + 100 + 100 = 288; 85 + 100. 288 * 185 - 287 * 173.
        {"both", 3, {3, 288, 185, 0, 0, 2, 3}, 288 * 185 - 287 * 173},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cand = SizingCandidate(g, TSizingEdge::Right, c.kind, DW, DH);
        EXPECT_EQ(cand, c.expected);
        EXPECT_EQ(ExcessArea(cand, DW, DH), c.excess);
    }
    const auto winner = ChooseSizingCandidate(g, TSizingEdge::Right, DW, DH);
    EXPECT_EQ(winner.Kind, 1);  // 3444 against 3629, 49132 and 52073

    // The right edge goes to 100 + 271, the bottom to 50 + 185.
    EXPECT_EQ(SnapDraggedRect({100, 50, 387, 223}, TSizingEdge::Right, winner.Width, winner.Height),
              (TGridRect{100, 50, 371, 235}));

    // Showing two columns leaves a horizontal scroll bar.
    TFormGeometry snapped = g;
    snapped.VisibleCols = winner.ColCount;
    snapped.VisibleRows = winner.RowCount;
    EXPECT_TRUE(LayoutForm(snapped).HScroll);
}

TEST(TableFormSnapping, RightEdgeDraggedBackBeyondTheFullWidth)
{
    TFormGeometry g = WideForm();
    g.VisibleCols = 2;
    const auto L = LayoutForm(g);  // client 4 + 256 + 4 = 264, 135 high
    g.ClientWidth = L.ClientWidth;
    g.ClientHeight = L.ClientHeight;
    g.WindowWidth = L.ClientWidth + 8;
    g.WindowHeight = L.ClientHeight + 30;
    ASSERT_EQ(g.WindowWidth, 272);
    ASSERT_EQ(g.WindowHeight, 190);
    // Every kind fits into 700 x 190 now (kind 1 takes all five columns,
    // 571 wide, 185 high); on equal excess kind 0 comes first.
    for (const int kind : {0, 1, 2, 3})
        EXPECT_EQ(ExcessArea(SizingCandidate(g, TSizingEdge::Right, kind, 700, 190), 700, 190), 0) << kind;
    const auto winner = ChooseSizingCandidate(g, TSizingEdge::Right, 700, 190);
    EXPECT_EQ(winner, (TSizingCandidate{0, 571, 168, 0, 0, 5, 3}));
    TFormGeometry snapped = g;
    snapped.VisibleCols = winner.ColCount;
    EXPECT_FALSE(LayoutForm(snapped).HScroll);
}

// Twelve data rows, ten shown: grid height 21 * 12 + 5 = 257, client 290,
// window 320; with the vertical scroll bar the grid is 559 + 17 wide,
// client 584, window 592. F stays 16; the height before the rows 68.
TFormGeometry TallForm()
{
    TFormGeometry g = WideForm();
    g.Grid.RowCount = 14;
    g.VisibleRows = 10;
    const auto L = LayoutForm(g);
    g.ClientWidth = L.ClientWidth;
    g.ClientHeight = L.ClientHeight;
    g.WindowWidth = L.ClientWidth + 8;
    g.WindowHeight = L.ClientHeight + 30;
    return g;
}

TEST(TableFormSnapping, BottomEdgeDraggedUp)
{
    const TFormGeometry g = TallForm();
    ASSERT_EQ(g.WindowWidth, 592);
    ASSERT_EQ(g.WindowHeight, 320);
    const int DW = 592;
    const int DH = 200;
    const std::vector<CandidateCase> cases = {
        // 68 + 20 * 14 = 348; 592 * (348 - 200).
        {"no scroll bar", 0, {0, 571, 348, 0, 0, 5, 12}, 592 * 148},
        // 68 + 20 * 3 + 20 = 148 for one row; 168, 188 stay below 200.
        {"vertical", 2, {2, 588, 188, 0, 0, 5, 3}, 0},
        // Top or bottom edge: the shown columns; 68 + 17 + 280 = 365.
        {"horizontal", 1, {1, 571, 365, 0, 0, 5, 12}, 592 * 165},
        // 85 + 60 + 20 = 165 for one row, 185 for two; 205 is too high.
        {"both", 3, {3, 588, 185, 0, 0, 5, 2}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cand = SizingCandidate(g, TSizingEdge::Bottom, c.kind, DW, DH);
        EXPECT_EQ(cand, c.expected);
        EXPECT_EQ(ExcessArea(cand, DW, DH), c.excess);
    }
    // Kinds 2 and 3 both fit; 2 comes first.
    EXPECT_EQ(ChooseSizingCandidate(g, TSizingEdge::Bottom, DW, DH).Kind, 2);
    // The top stays; the right edge follows the candidate's width.
    EXPECT_EQ(SnapDraggedRect({10, 20, 602, 220}, TSizingEdge::Bottom, 588, 188), (TGridRect{10, 20, 598, 208}));
}

TEST(TableFormSnapping, ScrolledRowsMoveUpWhenTheCandidateShowsMoreRows)
{
    TFormGeometry g = TallForm();
    g.Grid.TopRow = 4;  // rows 2 to 11 shown
    // 148 + 20 k < 400 for all 11 further rows: twelve rows from row 2
    // would run past the grid, so the first row goes back to 0.
    const auto cand = SizingCandidate(g, TSizingEdge::Bottom, 2, 592, 400);
    EXPECT_EQ(cand.RowCount, 12);
    EXPECT_EQ(cand.FirstRow, 0);
    EXPECT_EQ(cand.Height, 368);
    // Dragging a side keeps the rows shown and where they are.
    const auto side = SizingCandidate(g, TSizingEdge::Left, 2, 592, 400);
    EXPECT_EQ(side.FirstRow, 2);
    EXPECT_EQ(side.RowCount, 10);
    EXPECT_EQ(side.Height, 68 + 20 * 12);
}

TEST(TableFormSnapping, LeftEdgeOfAScrolledWindowTakesColumnsFromTheLeftToo)
{
    TFormGeometry g = WideForm();
    g.Grid.LeftCol = 3;
    g.VisibleCols = 3;
    // Right from column 3: 71 + 100 = 171, 271 (>= M but 371 < 500 goes
    // on), 371 at the last column. Left: column 2 makes 471 (571 would
    // reach 500 only after it); column 1 would give 571 >= 500: stop.
    const auto cand = SizingCandidate(g, TSizingEdge::Left, 1, 500, 173);
    EXPECT_EQ(cand.Width, 471);
    EXPECT_EQ(cand.FirstCol, 1);
    EXPECT_EQ(cand.ColCount, 4);
    // Left edges move the left side; top edges the top.
    EXPECT_EQ(SnapDraggedRect({100, 50, 600, 223}, TSizingEdge::TopLeft, 471, 150), (TGridRect{129, 73, 600, 223}));
    EXPECT_EQ(SnapDraggedRect({100, 50, 600, 223}, TSizingEdge::BottomLeft, 471, 150), (TGridRect{129, 50, 600, 200}));
    EXPECT_EQ(SnapDraggedRect({100, 50, 600, 223}, TSizingEdge::TopRight, 471, 150), (TGridRect{100, 73, 571, 223}));
}

TEST(TableFormSnapping, NarrowWindowsKeepRoomForTheButtons)
{
    const TFormGeometry g = WideForm();
    // Dragged to 100 wide: one column would give 171, below M = 267, so
    // a second one is taken; without scroll bar the width is all columns.
    const auto cand = SizingCandidate(g, TSizingEdge::Right, 1, 100, 173);
    EXPECT_EQ(cand.ColCount, 2);
    EXPECT_EQ(cand.Width, 271);
    TFormGeometry narrow = g;
    narrow.Grid.ColWidths = {30, 40};
    // 16 + 5 + 70 = 91 is raised to M.
    EXPECT_EQ(SizingCandidate(narrow, TSizingEdge::Right, 0, 100, 173).Width, 267);
}

TEST(TableFormSnapping, AWindowIsNeverNarrowerThanItsComment)
{
    // A comment whose widest line is 450 pixels: the window holds it whole,
    // laid out or dragged narrow.
    TFormGeometry g = WideForm();
    g.LabelVisible = true;
    g.LabelHeight = 26;
    g.LabelWidth = 450;
    // The grid (4 + 559 + 4 = 567) is wider: the comment changes nothing.
    EXPECT_EQ(LayoutForm(g).ClientWidth, 567);
    g.LabelWidth = 600;
    EXPECT_EQ(LayoutForm(g).ClientWidth, 608);  // 4 + 600 + 4
    // Dragged to 100 wide with a horizontal scroll bar: columns are taken
    // until the width reaches F + 450 = 466 (not M = 267 of the buttons):
    // 16 + 5 + 50 + 4 x 100 = 471.
    g.LabelWidth = 450;
    const auto cand = SizingCandidate(g, TSizingEdge::Right, 1, 100, 173);
    EXPECT_EQ(cand.ColCount, 4);
    EXPECT_EQ(cand.Width, 471);
    TFormGeometry narrow = g;
    narrow.Grid.ColWidths = {30, 40};
    // 16 + 5 + 70 = 91 is raised to 16 + 450.
    EXPECT_EQ(SizingCandidate(narrow, TSizingEdge::Right, 0, 100, 173).Width, 466);
    // A hidden comment sets nothing.
    narrow.LabelVisible = false;
    EXPECT_EQ(SizingCandidate(narrow, TSizingEdge::Right, 0, 100, 173).Width, 267);
}

TEST(TableFormSnapping, AGridOfOneColumnCannotSnap)
{
    TFormGeometry g = WideForm();
    g.Grid.ColWidths = {50};
    try {
        SizingCandidate(g, TSizingEdge::Right, 0, 300, 200);
        FAIL() << "no exception";
    } catch (const axilo::Exception& e) {
        EXPECT_EQ(e.Message(), "There must be at least 2 columns in grid");
    }
}

// ---- the window's counts ----

TEST(TableFormController, OpeningShowsAtMostTenRows)
{
    TTableFormController c;
    c.Show(5, 12);
    EXPECT_EQ(c.VisibleCols(), 5);
    EXPECT_EQ(c.VisibleRows(), 10);
    c.Show(5, 3);
    EXPECT_EQ(c.VisibleRows(), 3);
}

TEST(TableFormController, FillingKeepsTheCountsWithinTheTable)
{
    TTableFormController c;
    c.Show(5, 12);
    c.Fill(3, 12, 2);
    EXPECT_EQ(c.VisibleCols(), 3);
    EXPECT_EQ(c.VisibleRows(), 10);
    EXPECT_EQ(c.HeaderRows(), 2);
    c.Fill(5, 4, 1);  // fewer rows now; columns do not grow back
    EXPECT_EQ(c.VisibleCols(), 3);
    EXPECT_EQ(c.VisibleRows(), 4);
    EXPECT_EQ(c.HeaderRows(), 1);
}

TEST(TableFormController, AddAndInsertGrowTheViewOnlyWhenEveryRowIsShown)
{
    struct Case {
        int shown, rows, group, after;
    };
    for (const Case k : std::vector<Case>{{3, 3, 1, 4}, {10, 10, 1, 10}, {3, 5, 1, 3}, {4, 4, 2, 6}, {9, 9, 2, 10}}) {
        TTableFormController c;
        c.Show(2, k.shown);
        c.GrowView(k.rows, k.group);
        EXPECT_EQ(c.VisibleRows(), k.after) << k.shown << " of " << k.rows << " by " << k.group;
    }
}

TEST(TableFormController, TheLastRowStaysInViewAndShownRowsExist)
{
    TTableFormController c;
    c.Show(2, 10);
    // Eleven rows after Add, ten shown from row 0: row 10 is below.
    EXPECT_EQ(c.TopRowIndexShowingLast(0, 11), 1);
    EXPECT_EQ(c.TopRowIndexShowingLast(1, 11), 1);
    // After a deletion the view from row 2 would run past row 10.
    EXPECT_EQ(c.ClampTopRowIndex(2, 11), 1);
    EXPECT_EQ(c.ClampTopRowIndex(2, 9), 0);
    EXPECT_EQ(c.ClampTopRowIndex(-1, 20), 0);
}

TEST(TableFormController, OnlyDataRowsCanBeInsertedOrDeletedAt)
{
    TTableFormController c;
    c.Show(2, 3);
    c.Fill(2, 3, 2);
    EXPECT_EQ(c.DataRowOf(2, 3), 0);
    EXPECT_EQ(c.DataRowOf(4, 3), 2);
    for (const int gridRow : {1, 5}) {
        try {
            c.DataRowOf(gridRow, 3);
            ADD_FAILURE() << "grid row " << gridRow << " accepted";
        } catch (const axilo::Exception& e) {
            EXPECT_EQ(e.Message(), "Grid.Row not in valid range");
        }
    }
}

TEST(TableFormController, ASnappedSizeDecidesTheCounts)
{
    TTableFormController c;
    c.Show(5, 3);
    c.ApplyCandidate({1, 271, 185, 0, 0, 2, 3});
    EXPECT_EQ(c.VisibleCols(), 2);
    EXPECT_EQ(c.VisibleRows(), 3);
}

}  // namespace
