// TTableForm: the window in which the user edits one grid table. A string
// grid with the row labels in a fixed column and the header lines in fixed
// rows, the buttons Add Row, Insert Row and Delete Row, the table's comment
// and its help picture. Typed text goes to the columns, which evaluate and
// check it; a refused entry is shown in an information box and the cursor
// stays in its cell. Enumeration and table columns are edited through
// drop-down lists and row buttons laid over their cells.
//
// The window opens as a child of the document area set with
// SetTableFormArea (a window of its own while there is none), modally as a
// dialog, or embedded in the table's FormParent (a QWidget*). Its
// arithmetic is in TableFormController.h.
#pragma once

#include "Table.h"
#include "TableFormController.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;

namespace axilo {

// A string grid: fixed columns on the left and fixed rows on top that stay
// in view, the rest scrolled a whole column or row at a time, cells
// separated by one-pixel lines, every row as high as row 0. The current
// cell carries an always-shown line editor when its column takes typing;
// what is typed is the cell's text at once. Every move of the current cell
// is first offered to OnSelectCell, which may refuse it.
class TStringGrid : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TStringGrid(QWidget* parent = nullptr);

    int ColCount() const { return metrics_.ColCount(); }
    int RowCount() const { return metrics_.RowCount; }
    int FixedCols() const { return metrics_.FixedCols; }
    int FixedRows() const { return metrics_.FixedRows; }
    // Keeps the texts and widths of the cells that remain; the current
    // cell and the scroll position are kept within the new size.
    void SetSize(int ColCount, int RowCount, int FixedCols, int FixedRows);
    int ColWidth(int Col) const { return metrics_.ColWidth(Col); }
    void SetColWidth(int Col, int Width);
    int RowHeight() const { return metrics_.RowHeight; }
    void SetRowHeight(int Height);

    QString Cell(int Col, int Row) const;
    void SetCell(int Col, int Row, const QString& Text);

    int Col() const { return col_; }
    int Row() const { return row_; }
    // Moves the current cell when OnSelectCell allows it (also onto the
    // cell it is in, so that the cell is committed); true when it moved.
    bool MoveTo(int Col, int Row);
    // Places the current cell without asking (filling, start).
    void PlaceCurrent(int Col, int Row);

    int LeftCol() const { return metrics_.LeftCol; }
    int TopRow() const { return metrics_.TopRow; }
    // Scrolls; TopLeftChanged follows when the position changed.
    void SetTopLeft(int LeftCol, int TopRow);
    const TGridMetrics& Metrics() const { return metrics_; }
    // The client area: the grid without its border and scroll bars.
    QSize ClientSize() const;
    // Scrolling columns and rows that fit whole into the client area.
    int FullyVisibleCols() const;
    int FullyVisibleRows() const;
    // Cell rectangle in the client area (the viewport); empty out of view.
    QRect CellRect(int Col, int Row) const;
    void SetScrollBarsShown(bool Horizontal, bool Vertical);
    int VScrollBarWidth() const;
    int HScrollBarHeight() const;

    QLineEdit* Editor() const { return editor_; }
    // The selected range (from the cell pressed to the cell dragged to).
    QRect Selection() const { return selection_; }

    // Asked before every move of the current cell.
    std::function<bool(int Col, int Row)> OnSelectCell;
    // Columns whose cells are typed into; others get no line editor and are
    // passed over by the arrow keys.
    std::function<bool(int Col)> TakesText;
    // Keys the grid leaves to its owner first (Enter); true when handled.
    std::function<bool(QKeyEvent* Event)> OnKeyPress;

signals:
    void TopLeftChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HandleKey(QKeyEvent* event, bool fromEditor);
    bool IsDataCell(int Col, int Row) const;
    bool ColumnTakesText(int Col) const;
    // Nearest column in direction Step (+1 or -1) that takes typing.
    std::optional<int> TextColumnFrom(int Col, int Step) const;
    int RowCapacity() const;
    int MaxLeftCol() const;
    void ScrollInView(int Col, int Row);
    void UpdateScrollBars();
    void UpdateEditor(bool Reload);
    void ClampPosition();
    std::optional<TGridCell> CellAtPoint(const QPoint& p) const;

    TGridMetrics metrics_;
    std::vector<std::vector<QString>> cells_;  // [row][col]
    int col_ = 0;
    int row_ = 0;
    QRect selection_;
    bool selecting_ = false;
    QLineEdit* editor_ = nullptr;
    TGridCell editorCell_{-1, -1};
};

class TTableFormDialog;

// The table editor window. Made by the factory that InstallTableForms sets;
// it frees itself when closed.
class TTableForm : public QWidget, public TTableView {
    Q_OBJECT

public:
    TTableForm(TGridTable& Table, bool Modal);
    ~TTableForm() override;

    // The table's side of the window.
    void ShowView(bool Modal) override;
    void CloseView() override;
    void Drop() override;
    bool IsModal() const override { return modal_; }
    int TopDataRow() const override;
    int ShownRowCount() const override;
    void CaptionChanged() override;
    void PictureChanged() override;
    void FocusCell(int GridColumn, int GridRow) override;

    // Handlers, named as in the window's layout.
    void FormShow();
    void FormResize();
    // The application's commit step for the active child window calls it
    // too: the pending entry is stored or refused.
    void FormDeactivate();
    bool FormCloseQuery();
    void FormClose();
    void BtnAddClick();
    void BtnInsClick();
    void BtnDelClick();
    bool GridSelectCell(int Col, int Row);
    bool GridKeyPress(QKeyEvent* Event);
    void GridExit();
    void GridTopLeftChanged();
    // The user dragged a border (Edge) so that the window would take the
    // rectangle Dragged: the window snaps to whole columns and rows. The
    // edges not dragged stay where they are.
    void WMSizing(TSizingEdge Edge, const QRect& Dragged);

    void FillGrid();
    void Layout();
    // Stores the current cell's text; false (after the message) when the
    // column refuses it. Errors other than refusals pass on.
    bool CommitCell();
    void RefreshCell(int Position, int Row);
    void RefreshAll();

    TGridTable* Table() const { return table_; }
    TStringGrid* Grid() const { return grid_; }
    QPushButton* BtnAdd() const { return btnAdd_; }
    QPushButton* BtnIns() const { return btnIns_; }
    QPushButton* BtnDel() const { return btnDel_; }
    QLabel* CommentsLabel() const { return lblComments_; }
    QLabel* HelpImage() const { return imgHelp_; }
    // The window around the form: the document-area child, the dialog, or
    // the form itself when it is embedded.
    QWidget* Window() const { return window_; }
    const TTableFormController& Controller() const { return ctl_; }
    int Margin() const { return margin_; }
    // The drop-down list or row button of visible column Position over shown
    // row Index; nullptr when there is none.
    QWidget* CellEditor(int Position, int Index) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct TEditorSlot {
        TColumn* Column = nullptr;
        std::vector<QWidget*> Widgets;
    };

    // Commits with every failure shown; false when the entry stays.
    bool TryCommit();
    void Refuse(const std::string& Message);
    void ShowError(const std::string& Message);
    TFormGeometry Geometry() const;
    QSize FrameExtra() const;
    void SetClientSize(int Width, int Height);
    void PlaceEditors(const TFormGeometry& G, int FullyVisibleCols);
    void SyncEditors();
    void DropEditors();
    QWidget* MakeEditor(TColumn* Column, int Index);
    void ComboChanged(TColumn* Column, int Index, int Item);
    void ComboEntered(TColumn* Column, int Index);
    void RowButtonClicked(TColumn* Column, int Index);
    void RewriteCells();
    void LoadPicture();
    void ActivateAgain();
    void FocusChanged(QWidget* Old, QWidget* Now);
    bool ColumnTakesText(int GridCol) const;
    void FreeWindow();

    TGridTable* table_;
    bool modal_;
    bool shown_ = false;
    bool destroying_ = false;
    bool inLayout_ = false;
    bool refreshSuspended_ = false;
    bool scrollSuspended_ = false;
    bool lastCommitFailed_ = false;
    bool buttonsVisible_ = false;
    int ppi_ = 96;
    int margin_ = 4;
    int buttonWidth_ = 81;
    int buttonHeight_ = 21;
    int labelHeight_ = 0;
    std::optional<int> wantedTopRow_;
    std::optional<TSizingEdge> sizingEdge_;
    QRect sizingRect_;
    TTableFormController ctl_;

    TStringGrid* grid_ = nullptr;
    QPushButton* btnAdd_ = nullptr;
    QPushButton* btnIns_ = nullptr;
    QPushButton* btnDel_ = nullptr;
    QLabel* lblComments_ = nullptr;
    QLabel* imgHelp_ = nullptr;
    QWidget* window_ = nullptr;
    QMdiSubWindow* subWindow_ = nullptr;
    TTableFormDialog* dialog_ = nullptr;
    std::vector<TEditorSlot> editors_;
};

// The document area that table windows open in (the main window's); with
// none they open as windows of their own.
void SetTableFormArea(QMdiArea* Area);
QMdiArea* TableFormArea();

// Makes TTableForm the editor window of every grid table; returns the
// factory it replaces.
TTableViewFactory InstallTableForms();

}  // namespace axilo
