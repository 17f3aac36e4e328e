// The arithmetic of the table editor window, free of any display: which row
// buttons show, the sizes of the grid and the window, where the in-grid
// editors lie, the Enter walk, and the snapping of the window to whole
// columns and rows while the user drags a border. The window (TTableForm)
// measures itself, hands the numbers in here and applies the answers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace axilo {

struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;  // exclusive
    int Bottom = 0;  // exclusive

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TGridRect&) const = default;
};

struct TGridCell {
    int Col = 0;
    int Row = 0;
    bool operator==(const TGridCell&) const = default;
};

// Geometry of a string grid with fixed columns on the left and fixed rows
// on top, scrolled a whole column or row at a time. Cells are separated by
// grid lines one pixel wide; every row is as high as row 0. Positions are
// in the grid's client area.
struct TGridMetrics {
    std::vector<int> ColWidths;  // every grid column, fixed ones first
    int FixedCols = 1;
    int FixedRows = 0;
    int RowCount = 0;  // fixed rows included
    int RowHeight = 24;
    int LeftCol = 1;  // first scrolling column shown
    int TopRow = 0;  // first scrolling row shown

    static constexpr int LineWidth = 1;

    int ColCount() const { return static_cast<int>(ColWidths.size()); }
    int ColWidth(int Col) const;
    // Left edge of a fixed column or of a scrolling column from LeftCol on;
    // nullopt for a scrolling column left of LeftCol.
    std::optional<int> ColumnLeft(int Col) const;
    std::optional<int> RowTop(int Row) const;
    // Empty rectangle for a cell scrolled out to the left or top.
    TGridRect CellRect(int Col, int Row) const;
    // Scrolling columns (rows) from LeftCol (TopRow) that fit whole into a
    // client area of that width (height), after the fixed ones.
    int FullyVisibleCols(int ClientWidth) const;
    int FullyVisibleRows(int ClientHeight) const;
    // The cell under a point, nullopt outside the cells.
    std::optional<TGridCell> CellAt(int X, int Y) const;
};

// The three row buttons: Add, Insert, Delete.
struct TRowButtonState {
    bool Visible = false;
    bool AddEnabled = false;
    bool InsEnabled = false;
    bool DelEnabled = false;
    bool operator==(const TRowButtonState&) const = default;
};

// Visible when MinRows differs from MaxRows; Add and Insert enabled while
// RowCount differs from MaxRows (so always with MaxRows 0, no limit);
// Delete while MinRows < RowCount.
TRowButtonState RowButtonState(int MinRows, int MaxRows, int RowCount);

// Number shown in the fixed column for data row Row: every row of one
// group carries the group's number, from 1.
int RowLabel(int Row, int RowGroup);

// Space around the grid and between the parts of the window.
inline int FormMargin(int PixelsPerInch) { return PixelsPerInch / 20; }
// Width of the fixed column: the top-left text with two blanks, at least a
// third of an inch.
inline int FixedColumnWidth(int TopLeftTextWidth, int PixelsPerInch)
{
    return TopLeftTextWidth > PixelsPerInch / 3 ? TopLeftTextWidth : PixelsPerInch / 3;
}

// Everything the layout and the snapping read, in pixels.
struct TFormGeometry {
    int Margin = 4;
    int GridLeft = 4;
    int GridTop = 4;
    TGridMetrics Grid;
    int VisibleCols = 0;  // data columns shown side by side
    int VisibleRows = 0;  // data rows shown one below the other
    int VScrollWidth = 0;  // width of a vertical scroll bar
    int HScrollHeight = 0;  // height of a horizontal scroll bar
    // Under the grid: the three buttons in a row, the comment, the picture.
    int BtnAddLeft = 4;
    int BtnDelLeft = 174;
    int ButtonWidth = 81;
    int ButtonHeight = 21;
    bool ButtonsVisible = false;
    bool LabelVisible = false;
    int LabelWidth = 0;  // the comment's widest line: the window is never narrower
    int LabelHeight = 0;
    int ImageHeight = 0;
    // The window as it is now, and its client area.
    int WindowWidth = 0;
    int WindowHeight = 0;
    int ClientWidth = 0;
    int ClientHeight = 0;
};

// Lefts of Add, Insert and Delete: a margin from the window's edge and
// between each other.
struct TButtonLefts {
    int Add = 0;
    int Ins = 0;
    int Del = 0;
};
TButtonLefts ButtonLefts(int Margin, int ButtonWidth);

// Result of the layout.
struct TFormLayout {
    int GridWidth = 0;
    int GridHeight = 0;
    bool VScroll = false;
    bool HScroll = false;
    int ClientWidth = 0;
    int ClientHeight = 0;
    int ButtonTop = 0;
    int LabelTop = 0;
    int ImageTop = 0;
};

// The grid shows the fixed columns and VisibleCols columns from its left
// column, the fixed rows and VisibleRows rows; scroll bars only where the
// grid holds more. The buttons, the comment and the picture follow below it;
// the window is wide enough for the buttons and for each line of a visible
// comment.
TFormLayout LayoutForm(const TFormGeometry& G);

// Where row Index of the in-grid editors of visible column Position lies,
// in the window's client area: over its cell, when the column is among the
// FullyVisibleCols columns from the grid's left column; else nullopt.
std::optional<TGridRect> EditorBounds(const TFormGeometry& G, int Position, int Index, int FullyVisibleCols);

// The cell after Current when Enter is pressed: the next row; from the last
// row the first data row of the next column; from the last column grid
// column 1. Columns that take no typing (TakesText false; their own editors
// lie over them) are passed over; with none that takes typing the cursor
// stays.
TGridCell EnterWalk(TGridCell Current, int ColCount, int RowCount, int FixedCols, int FixedRows,
                    const std::function<bool(int Col)>& TakesText);

// The edge of a window being dragged.
enum class TSizingEdge { Left = 1, Right, Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };

// One snapped layout for a dragged window: its size, and the part of the
// grid it shows (first data column and row, counted from 0, and counts).
struct TSizingCandidate {
    int Kind = 0;
    int Width = 0;
    int Height = 0;
    int FirstCol = 0;
    int FirstRow = 0;
    int ColCount = 0;
    int RowCount = 0;
    bool operator==(const TSizingCandidate&) const = default;
};

// Candidate of Kind 0 (no scroll bar), 1 (a horizontal one), 2 (a vertical
// one) or 3 (both) for a window dragged to DW x DH. Raises Exception
// "There must be at least 2 columns in grid" for a grid of fewer columns.
TSizingCandidate SizingCandidate(const TFormGeometry& G, TSizingEdge Edge, int Kind, int DW, int DH);

// Area by which a candidate sticks out of the dragged rectangle.
std::int64_t ExcessArea(const TSizingCandidate& C, int DW, int DH);

// The candidate with the least excess among kinds 0, 2, 1, 3; on equal
// excess the earlier one.
TSizingCandidate ChooseSizingCandidate(const TFormGeometry& G, TSizingEdge Edge, int DW, int DH);

// The dragged rectangle given that size, the edges that were not dragged
// staying where they are.
TGridRect SnapDraggedRect(TGridRect Dragged, TSizingEdge Edge, int Width, int Height);

// The fields of the window that decide what part of the table it shows.
class TTableFormController {
public:
    // Rows shown when the window opens or grows by Add or Insert.
    static constexpr int MaxGrowRows = 10;

    int HeaderRows() const { return headerRows_; }
    int VisibleCols() const { return visibleCols_; }
    int VisibleRows() const { return visibleRows_; }

    // Opening: every visible column, at most 10 rows.
    void Show(int VisibleColumnCount, int RowCount);
    // Filling: the counts kept within what the table has.
    void Fill(int VisibleColumnCount, int RowCount, int MaxHeaderCount);
    // Before Add or Insert: when every row is shown, the view grows by one
    // group, to at most 10 rows.
    void GrowView(int RowCount, int RowGroup);
    // First data row shown, kept so that the shown rows exist.
    int ClampTopRowIndex(int TopRowIndex, int RowCount) const;
    // After Add: the first data row shown that keeps the last row in view.
    int TopRowIndexShowingLast(int TopRowIndex, int RowCount) const;
    // The table row of a grid row; Exception "Grid.Row not in valid range"
    // outside the data rows.
    int DataRowOf(int GridRow, int RowCount) const;
    // A snapped size decides the counts.
    void ApplyCandidate(const TSizingCandidate& C);

private:
    int headerRows_ = 0;
    int visibleCols_ = 0;
    int visibleRows_ = 0;
};

}  // namespace axilo
