// The grid of the table editor window: a view of a TGridTableModel with the
// row labels in a fixed column on the left and the header lines in fixed
// rows on top, both staying in view while the rest scrolls a whole column or
// row at a time. Cells are separated by one-pixel lines and every row is as
// high as row 0, so that the window's arithmetic (TableFormController.h)
// holds to the pixel. The grid keeps no text of its own: it asks the model
// for every cell it draws. The only text it holds is what is being typed
// into the current cell and is not yet stored.
#pragma once

#include "GridTableModel.h"
#include "TableFormController.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QKeyEvent;
class QLineEdit;
class QWheelEvent;

namespace axilo {

class TTableGrid : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TTableGrid(QWidget* parent = nullptr);

    // The model shown; grid column c + 1 shows model column c, grid row
    // FixedRows() + r model row r.
    void SetModel(TGridTableModel* Model);
    TGridTableModel* Model() const { return model_; }

    int ColCount() const { return metrics_.ColCount(); }
    int RowCount() const { return metrics_.RowCount; }
    int FixedCols() const { return metrics_.FixedCols; }
    int FixedRows() const { return metrics_.FixedRows; }
    // Keeps the widths of the columns that remain; the current cell and the
    // scroll position are kept within the new size.
    void SetSize(int ColCount, int RowCount, int FixedCols, int FixedRows);
    int ColWidth(int Col) const { return metrics_.ColWidth(Col); }
    void SetColWidth(int Col, int Width);
    int RowHeight() const { return metrics_.RowHeight; }
    void SetRowHeight(int Height);

    // The text a cell shows: the top-left text, a header line, a row label
    // or the model's value; for the cell being typed into, the typed text.
    QString Cell(int Col, int Row) const;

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

    // Scrolls the rows by the wheel's notches. The wheel over the controls
    // that lie over the cells comes here too.
    void WheelScroll(QWheelEvent* Event);

    QLineEdit* Editor() const { return editor_; }
    // The selected range (from the cell pressed to the cell dragged to).
    QRect Selection() const { return selection_; }

    // Asked before every move of the current cell.
    std::function<bool(int Col, int Row)> OnSelectCell;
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
    // Text typed into a cell and not yet stored or replaced by the model.
    struct TPending {
        TGridCell Cell;
        QString Text;
    };

    bool HandleKey(QKeyEvent* event, bool fromEditor);
    bool IsDataCell(int Col, int Row) const;
    // Columns whose cells are typed into; others get no line editor and
    // are passed over by the arrow keys.
    bool ColumnTakesText(int Col) const;
    // Nearest column in direction Step (+1 or -1) that takes typing.
    std::optional<int> TextColumnFrom(int Col, int Step) const;
    QString ModelText(int Col, int Row) const;
    void ModelCellsChanged(int FirstCol, int FirstRow, int LastCol, int LastRow);
    void ModelReset();
    int RowCapacity() const;
    int MaxLeftCol() const;
    void ScrollInView(int Col, int Row);
    void UpdateScrollBars();
    void UpdateEditor(bool Reload);
    void ClampPosition();
    std::optional<TGridCell> CellAtPoint(const QPoint& p) const;

    QPointer<TGridTableModel> model_;
    TGridMetrics metrics_;
    int col_ = 0;
    int row_ = 0;
    QRect selection_;
    bool selecting_ = false;
    QLineEdit* editor_ = nullptr;
    TGridCell editorCell_{-1, -1};
    std::optional<TPending> pending_;
};

}  // namespace axilo
