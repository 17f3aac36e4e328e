/*
 * Pure geometry and row-navigation helpers for a table form, plus a small controller holding its
 * visible-row, visible-column and header-row counts. TGridMetrics turns column widths, a uniform
 * row height, fixed rows and columns, and the scroll position (LeftCol, TopRow) into pixel
 * positions and back. LayoutForm and EditorBounds build on those positions to stack the grid,
 * buttons, label and image and to place cell editors. While the window is resized, SizingCandidate
 * proposes a size for each scrollbar combination, ChooseSizingCandidate keeps the one wasting
 * least area, and SnapDraggedRect and ApplyCandidate apply the choice to the window and the
 * controller.
 */
#include "TableFormController.h"

#include "Exceptions.h"

#include <algorithm>

namespace axilo {

// ---- grid geometry ----

int TGridMetrics::ColWidth(int Col) const
{
    // An out-of-range column has width 0, so sums over loose ranges stay harmless.
    if (Col < 0 || Col >= ColCount())
        return 0;
    return ColWidths[static_cast<std::size_t>(Col)];
}

// Fixed columns keep their place; scrollable columns left of LeftCol are scrolled out. Each column
// before this one adds its width plus LineWidth. With one fixed column and LeftCol 2, column 2
// starts right after column 0 and its line.
std::optional<int> TGridMetrics::ColumnLeft(int Col) const
{
    if (Col < 0 || Col >= ColCount())
        return std::nullopt;
    int x = 0;
    if (Col < FixedCols) {
        for (int c = 0; c < Col; ++c)
            x += ColWidth(c) + LineWidth;
        return x;
    }
    if (Col < LeftCol)
        return std::nullopt;
    for (int c = 0; c < FixedCols; ++c)
        x += ColWidth(c) + LineWidth;
    for (int c = LeftCol; c < Col; ++c)
        x += ColWidth(c) + LineWidth;
    return x;
}

// With FixedRows 1 and TopRow 5, row 5 sits at one step and row 6 at two steps; rows 1 to 4 give
// nullopt.
std::optional<int> TGridMetrics::RowTop(int Row) const
{
    if (Row < 0 || Row >= RowCount)
        return std::nullopt;
    const int step = RowHeight + LineWidth;
    if (Row < FixedRows)
        return Row * step;
    if (Row < TopRow)
        return std::nullopt;
    return (FixedRows + Row - TopRow) * step;
}

// An empty rect means the cell is scrolled out or does not exist.
TGridRect TGridMetrics::CellRect(int Col, int Row) const
{
    const auto x = ColumnLeft(Col);
    const auto y = RowTop(Row);
    if (!x || !y)
        return {};
    return {*x, *y, *x + ColWidth(Col), *y + RowHeight};
}

// Counts only scrollable columns whose full width fits. The trailing grid line of the last column
// may overflow, and fixed columns use up width without being counted.
int TGridMetrics::FullyVisibleCols(int ClientWidth) const
{
    int x = 0;
    for (int c = 0; c < std::min(FixedCols, ColCount()); ++c)
        x += ColWidth(c) + LineWidth;
    int count = 0;
    for (int c = std::max(LeftCol, FixedCols); c < ColCount(); ++c) {
        if (x + ColWidth(c) > ClientWidth)
            break;
        x += ColWidth(c) + LineWidth;
        ++count;
    }
    return count;
}

// Works like FullyVisibleCols, but every row has the same height.
int TGridMetrics::FullyVisibleRows(int ClientHeight) const
{
    const int step = RowHeight + LineWidth;
    int y = std::min(FixedRows, RowCount) * step;
    int count = 0;
    for (int r = std::max(TopRow, FixedRows); r < RowCount; ++r) {
        if (y + RowHeight > ClientHeight)
            break;
        y += step;
        ++count;
    }
    return count;
}

// A column's hit area includes its trailing grid line. Rows are found by dividing Y into
// step-sized slots, and slots after the fixed rows continue from TopRow: with FixedRows 1 and
// TopRow 4, slot 2 is row 5.
std::optional<TGridCell> TGridMetrics::CellAt(int X, int Y) const
{
    if (X < 0 || Y < 0)
        return std::nullopt;
    std::optional<int> col;
    for (int c = 0; c < ColCount() && !col; ++c) {
        const auto left = ColumnLeft(c);
        if (left && X >= *left && X < *left + ColWidth(c) + LineWidth)
            col = c;
    }
    std::optional<int> row;
    const int step = RowHeight + LineWidth;
    // A zero step would divide by zero, so it yields no row.
    const int slot = step > 0 ? Y / step : -1;
    if (slot >= 0 && slot < FixedRows)
        row = slot;
    else if (slot >= FixedRows && TopRow + slot - FixedRows < RowCount)
        row = TopRow + slot - FixedRows;
    if (!col || !row)
        return std::nullopt;
    return TGridCell{*col, *row};
}

// ---- buttons and labels ----

TRowButtonState RowButtonState(int MinRows, int MaxRows, int RowCount)
{
    // The buttons are hidden when the row count cannot vary. Add and insert are disabled only at
    // the maximum; delete is enabled only above the minimum.
    TRowButtonState s;
    s.Visible = MinRows != MaxRows;
    s.AddEnabled = RowCount != MaxRows;
    s.InsEnabled = RowCount != MaxRows;
    s.DelEnabled = MinRows < RowCount;
    return s;
}

int RowLabel(int Row, int RowGroup)
{
    // The label is the 1-based group number: with RowGroup 3, rows 0-2 show 1 and rows 3-5 show 2.
    // A group size below 1 counts as 1.
    return Row / std::max(1, RowGroup) + 1;
}

TButtonLefts ButtonLefts(int Margin, int ButtonWidth)
{
    // With Margin 8 and ButtonWidth 75, the buttons start at 8, 91 and 174.
    TButtonLefts b;
    b.Add = Margin;
    b.Ins = b.Add + ButtonWidth + Margin;
    b.Del = b.Ins + ButtonWidth + Margin;
    return b;
}

// ---- layout ----

namespace {

// Data columns shown from the left column, within the grid.
int ShownColumns(const TFormGeometry& G)
{
    // With 10 columns, a left column of 7 and VisibleCols 5, only 3 columns remain to show.
    const int left = std::max(G.Grid.LeftCol, G.Grid.FixedCols);
    return std::clamp(G.VisibleCols, 0, std::max(0, G.Grid.ColCount() - left));
}

}  // namespace

TFormLayout LayoutForm(const TFormGeometry& G)
{
    const TGridMetrics& grid = G.Grid;
    TFormLayout L;
    // A scrollbar is needed when the fixed lines plus the visible lines do not cover the grid.
    L.VScroll = grid.FixedRows + G.VisibleRows < grid.RowCount;
    L.HScroll = grid.FixedCols + G.VisibleCols < grid.ColCount();

    // Three pixels of border beyond the cells and their grid lines.
    L.GridWidth = 3;
    for (int c = 0; c < std::min(grid.FixedCols, grid.ColCount()); ++c)
        L.GridWidth += grid.ColWidth(c) + TGridMetrics::LineWidth;
    const int left = std::max(grid.LeftCol, grid.FixedCols);
    for (int c = left; c < left + ShownColumns(G); ++c)
        L.GridWidth += grid.ColWidth(c) + TGridMetrics::LineWidth;
    if (L.VScroll)
        L.GridWidth += G.VScrollWidth;
    // Wide enough for the grid, the right edge of the delete button and, when shown, the label.
    L.ClientWidth = std::max(G.GridLeft + L.GridWidth, G.BtnDelLeft + G.ButtonWidth) + G.Margin;
    if (G.LabelVisible)
        L.ClientWidth = std::max(L.ClientWidth, G.GridLeft + G.LabelWidth + G.Margin);

    // Five pixels of border are added below the fixed and visible rows.
    L.GridHeight = (grid.RowHeight + TGridMetrics::LineWidth) * (grid.FixedRows + G.VisibleRows) + 5;
    if (L.HScroll)
        L.GridHeight += G.HScrollHeight;

    // The parts stack downward with Margin between them; a hidden part adds neither its height nor
    // its margin.
    L.ButtonTop = G.GridTop + L.GridHeight + G.Margin;
    L.LabelTop = L.ButtonTop + (G.ButtonsVisible ? G.Margin + G.ButtonHeight : 0);
    L.ImageTop = L.LabelTop + (G.LabelVisible ? G.Margin + G.LabelHeight : 0);
    L.ClientHeight = L.ImageTop + (G.ImageHeight > 0 ? G.Margin + G.ImageHeight : 0);
    return L;
}

// Position counts data columns from 0 and maps to grid column Position+1, and Index counts rows
// from TopRow. Position must fall among the fully visible data columns: with LeftCol 3 and 2 fully
// visible, only Positions 2 and 3 qualify.
std::optional<TGridRect> EditorBounds(const TFormGeometry& G, int Position, int Index, int FullyVisibleCols)
{
    const int leftCol = G.Grid.LeftCol;
    if (Position < leftCol - 1 || Position > leftCol - 1 + FullyVisibleCols - 1)
        return std::nullopt;
    TGridRect r = G.Grid.CellRect(Position + 1, G.Grid.TopRow + Index);
    if (r.Width() <= 0 || r.Height() <= 0)
        return std::nullopt;
    // The grid's border is two pixels wide.
    const int dx = G.GridLeft + 2;
    const int dy = G.GridTop + 2;
    return TGridRect{r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

// ---- Enter ----

TGridCell EnterWalk(TGridCell Current, int ColCount, int RowCount, int FixedCols, int FixedRows,
                    const std::function<bool(int Col)>& TakesText)
{
    // A null TakesText lets every column take typing. Enter moves down within a column that takes
    // typing; otherwise it jumps to the first data row of the next such column. With 5 columns and
    // 1 fixed, Enter from column 4 wraps to column 1. If no column qualifies, the cell stays put.
    const auto takes = [&](int c) { return !TakesText || TakesText(c); };
    if (Current.Row + 1 < RowCount && takes(Current.Col))
        return {Current.Col, Current.Row + 1};
    // The first data row of the next column that takes typing, wrapping
    // from the last column to the first.
    const int dataCols = ColCount - FixedCols;
    if (dataCols <= 0 || RowCount <= FixedRows)
        return Current;
    for (int step = 1; step <= dataCols; ++step) {
        int c = Current.Col + step;
        if (c >= ColCount)
            c = FixedCols + (c - ColCount) % dataCols;
        if (takes(c))
            return {c, FixedRows};
    }
    return Current;
}

// ---- snapping ----

namespace {

// Only straight side drags count here, while DragsTop and DragsLeft also accept the corners.
bool DragsLeftOrRight(TSizingEdge e)
{
    return e == TSizingEdge::Left || e == TSizingEdge::Right;
}

bool DragsTopOrBottom(TSizingEdge e)
{
    return e == TSizingEdge::Top || e == TSizingEdge::Bottom;
}

bool DragsTop(TSizingEdge e)
{
    return e == TSizingEdge::Top || e == TSizingEdge::TopLeft || e == TSizingEdge::TopRight;
}

bool DragsLeft(TSizingEdge e)
{
    return e == TSizingEdge::Left || e == TSizingEdge::TopLeft || e == TSizingEdge::BottomLeft;
}

}  // namespace

// Kind selects the scrollbars: 0 none, 1 horizontal, 2 vertical, 3 both. FirstCol and FirstRow
// count from the first data column and row.
TSizingCandidate SizingCandidate(const TFormGeometry& G, TSizingEdge Edge, int Kind, int DW, int DH)
{
    const TGridMetrics& grid = G.Grid;
    if (grid.ColCount() < 2)
        throw Exception("There must be at least 2 columns in grid");
    const bool hScroll = Kind == 1 || Kind == 3;
    const bool vScroll = Kind == 2 || Kind == 3;
    const int fixedCols = std::min(grid.FixedCols, grid.ColCount());
    const int leftCol = std::max(grid.LeftCol, fixedCols);

    TSizingCandidate c;
    c.Kind = Kind;

    // Widths.
    const int border = G.WindowWidth - G.ClientWidth + 2 * G.Margin;
    const int minWidth =
        border + std::max(G.BtnDelLeft + G.ButtonWidth - G.BtnAddLeft, G.LabelVisible ? G.LabelWidth : 0);
    int width = border + 5 + (vScroll ? G.VScrollWidth : 0);
    // Without a horizontal scrollbar, all columns are included. With one, a top or bottom drag
    // keeps the shown columns, while a side drag fills toward the dragged width DW.
    if (!hScroll) {
        for (int col = 0; col < grid.ColCount(); ++col)
            width += grid.ColWidth(col);
        c.FirstCol = 0;
        c.ColCount = grid.ColCount() - fixedCols;
        width = std::max(width, minWidth);
    } else if (DragsTopOrBottom(Edge)) {
        for (int col = 0; col < fixedCols; ++col)
            width += grid.ColWidth(col);
        c.FirstCol = leftCol - fixedCols;
        c.ColCount = ShownColumns(G);
        for (int col = leftCol; col < leftCol + c.ColCount; ++col)
            width += grid.ColWidth(col);
        width = std::max(width, minWidth);
    } else {
        for (int col = 0; col < fixedCols; ++col)
            width += grid.ColWidth(col);
        c.FirstCol = leftCol - fixedCols;
        c.ColCount = 0;
        const int last = grid.ColCount() - 1;
        // Rightwards from the left column while there is room...
        for (int col = leftCol; col <= last; ++col) {
            width += grid.ColWidth(col);
            ++c.ColCount;
            if (col == last)
                break;
            if (width >= minWidth && width + grid.ColWidth(col + 1) >= DW)
                break;
        }
        // ...then leftwards from the column before it.
        for (int col = leftCol - 1; col >= fixedCols; --col) {
            if (width >= minWidth && width + grid.ColWidth(col) >= DW)
                break;
            width += grid.ColWidth(col);
            ++c.ColCount;
            --c.FirstCol;
        }
    }
    c.Width = width;

    // Heights.
    const int fixedRows = std::min(grid.FixedRows, grid.RowCount);
    const int dataRows = grid.RowCount - fixedRows;
    const int h = grid.RowHeight;
    // Height starts from the frame, both margins, each shown part with its margin, five border
    // pixels and any horizontal scrollbar.
    int height = G.WindowHeight - G.ClientHeight + 2 * G.Margin;
    if (G.ButtonsVisible)
        height += G.Margin + G.ButtonHeight;
    if (G.LabelVisible)
        height += G.Margin + G.LabelHeight;
    if (G.ImageHeight > 0)
        height += G.Margin + G.ImageHeight;
    height += 5;
    if (hScroll)
        height += G.HScrollHeight;
    const int topIndex = std::max(grid.TopRow, fixedRows) - fixedRows;
    if (!vScroll) {
        height += h * grid.RowCount;
        c.FirstRow = 0;
        c.RowCount = dataRows;
    } else if (DragsLeftOrRight(Edge)) {
        height += h * (fixedRows + G.VisibleRows);
        c.FirstRow = topIndex;
        c.RowCount = G.VisibleRows;
    } else {
        height += h * (fixedRows + 1);
        c.FirstRow = topIndex;
        height += h;
        c.RowCount = dataRows > 0 ? 1 : 0;
        // Further data rows are added only while one more row stays under the dragged height DH.
        for (int k = 1; k < dataRows; ++k)
            if (height + h < DH) {
                height += h;
                ++c.RowCount;
            }
        // Moves the first row back so the window does not run past the last row. With 11 rows, 1
        // fixed, FirstRow 8 and 4 rows, 13 > 11, so FirstRow becomes 6.
        while (c.FirstRow > 0 && fixedRows + c.FirstRow + c.RowCount > grid.RowCount)
            --c.FirstRow;
    }
    c.Height = height;
    return c;
}

// This is the area of the box covering both the candidate and the dragged size, minus the dragged
// area, and it is zero when the candidate fits inside. A 500x300 candidate against a 400x350 drag
// gives 500·350 − 400·350 = 35000. The 64-bit product avoids overflow.
std::int64_t ExcessArea(const TSizingCandidate& C, int DW, int DH)
{
    const std::int64_t w = std::max(C.Width, DW);
    const std::int64_t h = std::max(C.Height, DH);
    return w * h - static_cast<std::int64_t>(DW) * DH;
}

TSizingCandidate ChooseSizingCandidate(const TFormGeometry& G, TSizingEdge Edge, int DW, int DH)
{
    TSizingCandidate best = SizingCandidate(G, Edge, 0, DW, DH);
    std::int64_t bestExcess = ExcessArea(best, DW, DH);
    // The comparison is strict, so ties keep the earlier kind: none first, then vertical,
    // horizontal and both.
    for (const int kind : {2, 1, 3}) {
        const TSizingCandidate c = SizingCandidate(G, Edge, kind, DW, DH);
        const std::int64_t excess = ExcessArea(c, DW, DH);
        if (excess < bestExcess) {
            best = c;
            bestExcess = excess;
        }
    }
    return best;
}

TGridRect SnapDraggedRect(TGridRect Dragged, TSizingEdge Edge, int Width, int Height)
{
    // The edge opposite the dragged one stays fixed. A TopLeft drag with Bottom 600 and Height 400
    // gives Top 200.
    if (DragsTop(Edge))
        Dragged.Top = Dragged.Bottom - Height;
    else
        Dragged.Bottom = Dragged.Top + Height;
    if (DragsLeft(Edge))
        Dragged.Left = Dragged.Right - Width;
    else
        Dragged.Right = Dragged.Left + Width;
    return Dragged;
}

// ---- controller ----

void TTableFormController::Show(int VisibleColumnCount, int RowCount)
{
    // Negative counts become 0, and rows are capped at MaxGrowRows.
    visibleCols_ = std::max(0, VisibleColumnCount);
    visibleRows_ = std::clamp(RowCount, 0, MaxGrowRows);
}

void TTableFormController::Fill(int VisibleColumnCount, int RowCount, int MaxHeaderCount)
{
    // Shrinks the current counts to what the table now has; the header count feeds DataRowOf.
    visibleCols_ = std::clamp(visibleCols_, 0, std::max(0, VisibleColumnCount));
    visibleRows_ = std::clamp(visibleRows_, 0, std::max(0, RowCount));
    headerRows_ = std::max(0, MaxHeaderCount);
}

void TTableFormController::GrowView(int RowCount, int RowGroup)
{
    // Grows only when every row is already visible. With 4 of 4 rows visible and RowGroup 2, 6
    // rows become visible, up to MaxGrowRows.
    if (visibleRows_ == RowCount)
        visibleRows_ = std::min(visibleRows_ + std::max(1, RowGroup), MaxGrowRows);
}

int TTableFormController::ClampTopRowIndex(int TopRowIndex, int RowCount) const
{
    // Keeps a full page below the top row: with 10 rows and 4 visible, the top index is at most 6.
    return std::clamp(TopRowIndex, 0, std::max(0, RowCount - visibleRows_));
}

int TTableFormController::TopRowIndexShowingLast(int TopRowIndex, int RowCount) const
{
    // When the last row is below the view, this scrolls so it sits at the bottom: top 0, 4 visible
    // and 10 rows give 6.
    if (TopRowIndex + visibleRows_ < RowCount)
        return RowCount - visibleRows_;
    return TopRowIndex;
}

int TTableFormController::DataRowOf(int GridRow, int RowCount) const
{
    // Header rows are subtracted; a result outside the data rows throws.
    const int r = GridRow - headerRows_;
    if (r < 0 || r >= RowCount)
        throw Exception("Grid.Row not in valid range");
    return r;
}

void TTableFormController::ApplyCandidate(const TSizingCandidate& C)
{
    // The controller takes the chosen candidate's counts, with negatives floored at 0.
    visibleCols_ = std::max(0, C.ColCount);
    visibleRows_ = std::max(0, C.RowCount);
}

}  // namespace axilo
