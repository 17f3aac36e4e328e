/*
 * Draws a grid of cells itself, with fixed label columns and header rows, and scrolls by whole
 * cells through LeftCol and TopRow in metrics_ rather than by pixels. Cell text comes from
 * TGridTableModel with the fixed counts subtracted. A line editor lies over the current cell
 * whenever its column takes text, and text typed there is kept in pending_ until the model changes
 * that cell or resets. Moves go through MoveTo, which asks OnSelectCell first. Keys are handled on
 * the grid and, through an event filter, on the editor, and the scroll bars mirror the position
 * with their signals blocked while being set.
 */
#include "TableGrid.h"

#include "AltChords.h"
#include "GridTableModel.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>

#include <algorithm>
#include <vector>

namespace axilo {

namespace {

constexpr int kDefaultColWidth = 64;

}  // namespace

TTableGrid::TTableGrid(QWidget* parent) : QAbstractScrollArea(parent)
{
    // A sunken border two pixels wide, as the layout counts it.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
    // Scroll bars stay hidden unless SetScrollBarsShown turns them on; ClientSize counts them only
    // then.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    metrics_.FixedCols = 0;
    metrics_.LeftCol = 0;

    // The editor is a child of the viewport, so CellRect coordinates place it directly.
    editor_ = new QLineEdit(viewport());
    editor_->setFrame(false);
    editor_->setTextMargins(1, 0, 1, 0);
    editor_->hide();
    editor_->installEventFilter(this);
    // Only typing in a data cell is kept, and only one pending text exists: typing in another cell
    // replaces the earlier one.
    connect(editor_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (IsDataCell(col_, row_))
            pending_ = TPending{{col_, row_}, text};
    });
    // Bar values count from the first scrollable row or column, so the fixed counts are added
    // back. For example, with FixedRows 3, a value of 5 puts row 8 at the top.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { SetTopLeft(metrics_.LeftCol, metrics_.FixedRows + value); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { SetTopLeft(metrics_.FixedCols + value, metrics_.TopRow); });
}

void TTableGrid::SetSize(int ColCount, int RowCount, int FixedCols, int FixedRows)
{
    ColCount = std::max(0, ColCount);
    RowCount = std::max(0, RowCount);
    // New columns get the default width, and existing columns keep theirs.
    metrics_.ColWidths.resize(static_cast<std::size_t>(ColCount), kDefaultColWidth);
    metrics_.RowCount = RowCount;
    // The fixed counts cannot exceed the totals, so an empty grid ends with no fixed rows or
    // columns.
    metrics_.FixedCols = std::clamp(FixedCols, 0, ColCount);
    metrics_.FixedRows = std::clamp(FixedRows, 0, RowCount);
    ClampPosition();
    UpdateScrollBars();
    UpdateEditor(false);
    viewport()->update();
}

void TTableGrid::ClampPosition()
{
    const int fc = metrics_.FixedCols;
    const int fr = metrics_.FixedRows;
    // With no cells beyond the fixed ones, the max keeps the bound at the fixed count. For
    // example, with 2 rows, both fixed, TopRow rests at 2.
    metrics_.LeftCol = std::clamp(metrics_.LeftCol, fc, std::max(fc, ColCount() - 1));
    metrics_.TopRow = std::clamp(metrics_.TopRow, fr, std::max(fr, RowCount() - 1));
    col_ = std::clamp(col_, fc, std::max(fc, ColCount() - 1));
    row_ = std::clamp(row_, fr, std::max(fr, RowCount() - 1));
    // Any clamp shrinks a dragged selection back to the current cell.
    selection_ = QRect(col_, row_, 1, 1);
}

void TTableGrid::SetColWidth(int Col, int Width)
{
    if (Col < 0 || Col >= ColCount())
        return;
    // Negative widths become 0.
    metrics_.ColWidths[static_cast<std::size_t>(Col)] = std::max(0, Width);
    UpdateScrollBars();
    UpdateEditor(false);
    viewport()->update();
}

void TTableGrid::SetRowHeight(int Height)
{
    metrics_.RowHeight = std::max(1, Height);
    UpdateScrollBars();
    UpdateEditor(false);
    viewport()->update();
}

void TTableGrid::SetModel(TGridTableModel* Model)
{
    if (model_)
        disconnect(model_, nullptr, this, nullptr);
    model_ = Model;
    if (Model) {
        connect(Model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                    // Model indexes count from the first data cell, so model (0,0) becomes grid
                    // cell (FixedCols, FixedRows).
                    ModelCellsChanged(topLeft.column() + FixedCols(), topLeft.row() + FixedRows(),
                                      bottomRight.column() + FixedCols(), bottomRight.row() + FixedRows());
                });
        connect(Model, &QAbstractItemModel::modelReset, this, [this] { ModelReset(); });
    }
    ModelReset();
}

QString TTableGrid::ModelText(int Col, int Row) const
{
    if (!model_ || Col < 0 || Col >= ColCount() || Row < 0 || Row >= RowCount())
        return {};
    const int fc = FixedCols();
    const int fr = FixedRows();
    // Fixed rows show a column's header lines, one per row, with blanks past the last line. Only
    // the corner cell (0,0) shows TopLeft, and only fixed column 0 shows row labels.
    if (Row < fr) {
        if (Col < fc)
            return Row == 0 && Col == 0 ? model_->TopLeft() : QString();
        const QStringList lines = model_->HeaderLines(Col - fc);
        return Row < lines.size() ? lines[Row] : QString();
    }
    if (Col < fc)
        return Col == 0 ? model_->RowLabel(Row - fr) : QString();
    return model_->Text(Row - fr, Col - fc);
}

QString TTableGrid::Cell(int Col, int Row) const
{
    // Typed but uncommitted text wins over the model's, so repaints keep showing it.
    if (pending_ && pending_->Cell == TGridCell{Col, Row})
        return pending_->Text;
    return ModelText(Col, Row);
}

void TTableGrid::ModelCellsChanged(int FirstCol, int FirstRow, int LastCol, int LastRow)
{
    // The model's text replaces what was typed into a cell it changed.
    const auto within = [&](const TGridCell& c) {
        return c.Col >= FirstCol && c.Col <= LastCol && c.Row >= FirstRow && c.Row <= LastRow;
    };
    if (pending_ && within(pending_->Cell))
        pending_.reset();
    // The editor is rewritten only when its text differs, so an unchanged value keeps the caret
    // and selection.
    if (within({col_, row_}) && editor_->isVisible()) {
        const QString text = ModelText(col_, row_);
        if (editor_->text() != text) {
            editor_->setText(text);
            editor_->selectAll();
        }
    }
    viewport()->update();
}

void TTableGrid::ModelReset()
{
    pending_.reset();
    // Covers the whole grid. With no rows or columns the last bound is -1, so no cell matches.
    ModelCellsChanged(0, 0, ColCount() - 1, RowCount() - 1);
}

bool TTableGrid::IsDataCell(int Col, int Row) const
{
    return Col >= FixedCols() && Col < ColCount() && Row >= FixedRows() && Row < RowCount();
}

bool TTableGrid::ColumnTakesText(int Col) const
{
    // Without a model, every column takes text. Col is a grid column, shifted here to the model's
    // numbering.
    return !model_ || model_->TakesText(Col - FixedCols());
}

std::optional<int> TTableGrid::TextColumnFrom(int Col, int Step) const
{
    // Col itself is tried first, then each column Step away, staying within the data columns;
    // nullopt when none of them takes text.
    for (int c = Col; c >= FixedCols() && c < ColCount(); c += Step)
        if (ColumnTakesText(c))
            return c;
    return std::nullopt;
}

bool TTableGrid::MoveTo(int Col, int Row)
{
    if (!IsDataCell(Col, Row))
        return false;
    // The owner can refuse the move, and the cursor then stays where it is.
    if (OnSelectCell && !OnSelectCell(Col, Row))
        return false;
    // The owner may have refilled the grid meanwhile.
    if (!IsDataCell(Col, Row))
        return false;
    PlaceCurrent(Col, Row);
    return true;
}

void TTableGrid::PlaceCurrent(int Col, int Row)
{
    col_ = Col;
    row_ = Row;
    ClampPosition();
    // Scrolling comes first so that CellRect gives the editor an on-screen rectangle.
    ScrollInView(col_, row_);
    UpdateEditor(true);
    viewport()->update();
}

void TTableGrid::SetTopLeft(int LeftCol, int TopRow)
{
    const int fc = FixedCols();
    const int fr = FixedRows();
    // No scrolling past the point where the last column and row are in view.
    LeftCol = std::clamp(LeftCol, fc, std::max(fc, MaxLeftCol()));
    // The top stops where the last rows fill the view. With 20 rows, 1 fixed and room for 5,
    // TopRow is at most 15, showing rows 15 to 19.
    TopRow = std::clamp(TopRow, fr, std::max(fr, RowCount() - std::max(1, RowCapacity())));
    if (LeftCol == metrics_.LeftCol && TopRow == metrics_.TopRow)
        return;
    metrics_.LeftCol = LeftCol;
    metrics_.TopRow = TopRow;
    UpdateScrollBars();
    UpdateEditor(false);
    viewport()->update();
    // Emitted only when the position actually changed.
    emit TopLeftChanged();
}

QSize TTableGrid::ClientSize() const
{
    // From the grid's own size: the viewport follows only once shown.
    const int frame = 2 * frameWidth();
    // Scroll bars take room only when set always on, the one shown state SetScrollBarsShown uses.
    const bool v = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    const bool h = horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    return {std::max(0, width() - frame - (v ? VScrollBarWidth() : 0)),
            std::max(0, height() - frame - (h ? HScrollBarHeight() : 0))};
}

int TTableGrid::FullyVisibleCols() const
{
    return metrics_.FullyVisibleCols(ClientSize().width());
}

int TTableGrid::FullyVisibleRows() const
{
    return metrics_.FullyVisibleRows(ClientSize().height());
}

QRect TTableGrid::CellRect(int Col, int Row) const
{
    const TGridRect r = metrics_.CellRect(Col, Row);
    if (r.Width() <= 0 || r.Height() <= 0)
        return {};
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

void TTableGrid::SetScrollBarsShown(bool Horizontal, bool Vertical)
{
    setHorizontalScrollBarPolicy(Horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    UpdateScrollBars();
}

int TTableGrid::VScrollBarWidth() const
{
    return verticalScrollBar()->sizeHint().width();
}

int TTableGrid::HScrollBarHeight() const
{
    return horizontalScrollBar()->sizeHint().height();
}

int TTableGrid::RowCapacity() const
{
    // Each row takes its height plus one grid line. Adding LineWidth back lets the last row go
    // without its line. For example, if LineWidth is 1, with RowHeight 18, height 200 and 1 fixed
    // row: room is 181, and (181+1)/19 gives 9.
    const int step = metrics_.RowHeight + TGridMetrics::LineWidth;
    const int room = ClientSize().height() - FixedRows() * step;
    // The last row needs no line below it.
    return std::max(0, (room + TGridMetrics::LineWidth) / step);
}

int TTableGrid::MaxLeftCol() const
{
    if (ColCount() <= FixedCols())
        return FixedCols();
    // Packs columns from the last one leftward into the width left after the fixed columns. The
    // leftmost column that still fits wholly is the furthest the grid may scroll, and the last
    // column counts even when it alone is too wide.
    int room = ClientSize().width();
    for (int c = 0; c < FixedCols(); ++c)
        room -= ColWidth(c) + TGridMetrics::LineWidth;
    int left = ColCount() - 1;
    int used = ColWidth(left);
    while (left - 1 >= FixedCols() && used + TGridMetrics::LineWidth + ColWidth(left - 1) <= room) {
        used += TGridMetrics::LineWidth + ColWidth(left - 1);
        --left;
    }
    return left;
}

void TTableGrid::UpdateScrollBars()
{
    {
        QScrollBar* bar = verticalScrollBar();
        // Blocked so that setting the bar does not call SetTopLeft back through valueChanged.
        const QSignalBlocker block(bar);
        const int cap = std::max(1, RowCapacity());
        const int top = TopRow() - FixedRows();
        // The range also reaches the current top, so setValue never pulls back a position that
        // lies past the end after a resize.
        const int maxTop = std::max({0, RowCount() - FixedRows() - cap, top});
        bar->setRange(0, maxTop);
        bar->setPageStep(cap);
        bar->setSingleStep(1);
        bar->setValue(top);
    }
    {
        QScrollBar* bar = horizontalScrollBar();
        const QSignalBlocker block(bar);
        const int left = LeftCol() - FixedCols();
        const int maxLeft = std::max({0, MaxLeftCol() - FixedCols(), left});
        bar->setRange(0, maxLeft);
        bar->setPageStep(std::max(1, FullyVisibleCols()));
        bar->setSingleStep(1);
        bar->setValue(left);
    }
}

void TTableGrid::ScrollInView(int Col, int Row)
{
    int left = LeftCol();
    int top = TopRow();
    if (Row >= FixedRows()) {
        // A row below the view is brought to the bottom. With room for 5 and top 10, row 17 makes
        // the top 13.
        const int cap = std::max(1, RowCapacity());
        if (Row < top)
            top = Row;
        else if (Row >= top + cap)
            top = Row - cap + 1;
    }
    if (Col >= FixedCols()) {
        if (Col < left) {
            left = Col;
        } else {
            // A copy is used so that trial LeftCol values do not touch the shown position. The
            // left column advances until Col is among the fully visible columns, counting at least
            // one so that a column too wide to fit is still reached.
            TGridMetrics m = metrics_;
            while (left < Col) {
                m.LeftCol = left;
                if (Col < left + std::max(1, m.FullyVisibleCols(ClientSize().width())))
                    break;
                ++left;
            }
        }
    }
    SetTopLeft(left, top);
}

void TTableGrid::UpdateEditor(bool Reload)
{
    // An empty rectangle, for a fixed cell, a non-text column or a cell out of view, hides the
    // editor.
    const QRect r = IsDataCell(col_, row_) && ColumnTakesText(col_) ? CellRect(col_, row_) : QRect();
    const QWidget* focus = QApplication::focusWidget();
    // Focus moves to the editor only when it was already in the grid, so a relayout does not take
    // focus from other widgets.
    const bool focusInside = focus == this || focus == editor_ || focus == viewport();
    if (!r.isEmpty()) {
        const TGridCell cell{col_, row_};
        // The text is reloaded only on request or for a new cell, so a resize or scroll keeps
        // typing in progress.
        if (Reload || !(editorCell_ == cell)) {
            editor_->setText(Cell(col_, row_));
            editor_->selectAll();
            editorCell_ = cell;
        }
        editor_->setGeometry(r);
        editor_->show();
        // As focus proxy, the editor takes the focus whenever the grid is given it.
        setFocusProxy(editor_);
        if (focusInside && focus != editor_)
            editor_->setFocus(Qt::OtherFocusReason);
    } else {
        // Keep the focus in the grid when the editor goes.
        setFocusProxy(nullptr);
        if (focus == editor_)
            setFocus(Qt::OtherFocusReason);
        editor_->hide();
        editorCell_ = {-1, -1};
    }
}

std::optional<TGridCell> TTableGrid::CellAtPoint(const QPoint& p) const
{
    return metrics_.CellAt(p.x(), p.y());
}

void TTableGrid::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    const QPalette& pal = palette();
    const int W = viewport()->width();
    const int H = viewport()->height();
    p.fillRect(viewport()->rect(), pal.base());

    std::vector<int> cols;
    for (int c = 0; c < FixedCols(); ++c)
        cols.push_back(c);
    // Scrolled columns are collected from LeftCol and stop at the first one with no position or
    // starting beyond the viewport.
    for (int c = LeftCol(); c < ColCount(); ++c) {
        const auto x = metrics_.ColumnLeft(c);
        if (!x || *x >= W)
            break;
        cols.push_back(c);
    }
    std::vector<int> rows;
    for (int r = 0; r < FixedRows(); ++r)
        rows.push_back(r);
    for (int r = TopRow(); r < RowCount(); ++r) {
        const auto y = metrics_.RowTop(r);
        if (!y || *y >= H)
            break;
        rows.push_back(r);
    }

    const QColor line = pal.color(QPalette::Midlight).darker(115);
    const QColor fixedLine = pal.color(QPalette::Dark);
    const bool editing = editor_->isVisible();
    for (const int r : rows) {
        for (const int c : cols) {
            const QRect rect = CellRect(c, r);
            if (rect.isEmpty())
                continue;
            const bool fixed = c < FixedCols() || r < FixedRows();
            const bool current = c == col_ && r == row_;
            // The current cell is not highlighted while the editor covers it.
            const bool selected = !fixed && selection_.contains(c, r) && !(current && editing);
            p.fillRect(rect, fixed ? pal.button() : selected ? pal.highlight() : pal.base());
            if (fixed) {
                p.setPen(pal.color(QPalette::Light));
                p.drawLine(rect.topLeft(), rect.topRight());
                p.drawLine(rect.topLeft(), rect.bottomLeft());
            }
            p.setPen(fixed ? pal.color(QPalette::ButtonText)
                           : selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
            p.drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                       Cell(c, r));
            p.setPen(fixed ? fixedLine : line);
            // Grid lines are drawn just right of and below each cell, in the gap between cells.
            p.drawLine(rect.right() + 1, rect.top(), rect.right() + 1, rect.bottom() + 1);
            p.drawLine(rect.left(), rect.bottom() + 1, rect.right() + 1, rect.bottom() + 1);
            if (current && !editing && !fixed && hasFocus()) {
                QStyleOptionFocusRect option;
                option.initFrom(this);
                option.rect = rect.adjusted(1, 1, -1, -1);
                style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
            }
        }
    }
}

void TTableGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    UpdateEditor(false);
}

void TTableGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    event->accept();
    setFocus(Qt::MouseFocusReason);
    const auto cell = CellAtPoint(event->position().toPoint());
    if (!cell || !IsDataCell(cell->Col, cell->Row))
        return;
    if (MoveTo(cell->Col, cell->Row))
        selecting_ = true;
}

void TTableGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (!selecting_ || !(event->buttons() & Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    const auto cell = CellAtPoint(event->position().toPoint());
    if (!cell || !IsDataCell(cell->Col, cell->Row))
        return;
    // The selection spans from the current cell to the cell under the mouse, in either direction.
    const QRect range = QRect(QPoint(std::min(col_, cell->Col), std::min(row_, cell->Row)),
                              QPoint(std::max(col_, cell->Col), std::max(row_, cell->Row)));
    if (range != selection_) {
        selection_ = range;
        viewport()->update();
    }
}

void TTableGrid::mouseReleaseEvent(QMouseEvent* event)
{
    selecting_ = false;
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void TTableGrid::wheelEvent(QWheelEvent* event)
{
    WheelScroll(event);
}

void TTableGrid::WheelScroll(QWheelEvent* Event)
{
    // angleDelta counts 120 per wheel notch, and turning up scrolls toward the top. A smaller
    // delta from a smooth device truncates to 0 and scrolls nothing.
    const int steps = -Event->angleDelta().y() / 120;
    if (steps != 0)
        SetTopLeft(LeftCol(), TopRow() + steps);
    Event->accept();
}

void TTableGrid::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    if (editor_->isVisible())
        editor_->setFocus(event->reason());
    viewport()->update();
}

// Left empty so that the base class never shifts the viewport's pixels.
void TTableGrid::scrollContentsBy(int, int)
{
    // Scrolling is by whole cells (SetTopLeft), not by pixels.
}

void TTableGrid::keyPressEvent(QKeyEvent* event)
{
    if (!HandleKey(event, false))
        QAbstractScrollArea::keyPressEvent(event);
}

bool TTableGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == editor_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // When IsAltChordText holds, the key is consumed and never typed into the cell.
        if (IsAltChordText(*key) || HandleKey(key, true))
            return true;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

bool TTableGrid::HandleKey(QKeyEvent* event, bool fromEditor)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const int cap = std::max(1, RowCapacity());
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter goes to the owner's handler and never to the editor.
        if (OnKeyPress)
            OnKeyPress(event);
        return true;
    case Qt::Key_Up:
        // Vertical keys are consumed even at the edge, so the editor never receives them.
        if (row_ - 1 >= FixedRows())
            MoveTo(col_, row_ - 1);
        return true;
    case Qt::Key_Down:
        if (row_ + 1 < RowCount())
            MoveTo(col_, row_ + 1);
        return true;
    case Qt::Key_PageUp:
        if (row_ > FixedRows())
            MoveTo(col_, std::max(FixedRows(), row_ - cap));
        return true;
    case Qt::Key_PageDown:
        if (row_ + 1 < RowCount())
            MoveTo(col_, std::min(RowCount() - 1, row_ + cap));
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int step = event->key() == Qt::Key_Left ? -1 : 1;
        if (fromEditor && !ctrl) {
            // Within the text the arrows move the caret; at its edge (or
            // with all of it selected) they move to the next cell.
            const int start = editor_->hasSelectedText() ? editor_->selectionStart() : editor_->cursorPosition();
            const int end = editor_->hasSelectedText() ? editor_->selectionEnd() : editor_->cursorPosition();
            // Returning false leaves the key to the editor, which moves the caret.
            if ((step < 0 && start > 0) || (step > 0 && end < editor_->text().size()))
                return false;
        }
        // Horizontal moves skip columns that take no text. When there is no such column in that
        // direction, the cell stays.
        if (const auto c = TextColumnFrom(col_ + step, step))
            MoveTo(*c, row_);
        return true;
    }
    case Qt::Key_Home:
    case Qt::Key_End: {
        // In the editor, Home and End go to the ends of the text unless Ctrl is held.
        if (fromEditor && !ctrl)
            return false;
        const bool home = event->key() == Qt::Key_Home;
        const auto c = home ? TextColumnFrom(FixedCols(), 1) : TextColumnFrom(ColCount() - 1, -1);
        // With Ctrl held, the move also goes to the first or last row.
        const int r = ctrl ? (home ? FixedRows() : RowCount() - 1) : row_;
        if (c)
            MoveTo(*c, r);
        return true;
    }
    default:
        // Other keys go on to the editor or the base class.
        return false;
    }
}

}  // namespace axilo
