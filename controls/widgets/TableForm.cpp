#include "TableForm.h"

#include "ColumnTypes.h"
#include "Exceptions.h"
#include "InfoBox.h"
#include "MessageBoxes.h"
#include "AreaWindows.h"
#include "Refusal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>

#include <algorithm>
#include <exception>
#include <utility>

namespace axilo {

namespace {

constexpr int kDefaultColWidth = 64;


QPointer<QMdiArea>& AreaRef()
{
    static QPointer<QMdiArea> area;
    return area;
}

QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

int ScreenPixelsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int ppi = screen ? static_cast<int>(screen->logicalDotsPerInchX() + 0.5) : 96;
    return ppi > 0 ? ppi : 96;
}

// Captions of row buttons are plain text: an "&" is no accelerator.
QString PlainButtonText(const std::string& s)
{
    return Text(s).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

// ===================================================================
// TStringGrid
// ===================================================================

TStringGrid::TStringGrid(QWidget* parent) : QAbstractScrollArea(parent)
{
    // A sunken border two pixels wide, as the layout counts it.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    metrics_.FixedCols = 0;
    metrics_.LeftCol = 0;

    editor_ = new QLineEdit(viewport());
    editor_->setFrame(false);
    editor_->setTextMargins(1, 0, 1, 0);
    editor_->hide();
    editor_->installEventFilter(this);
    connect(editor_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (IsDataCell(col_, row_))
            cells_[static_cast<std::size_t>(row_)][static_cast<std::size_t>(col_)] = text;
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { SetTopLeft(metrics_.LeftCol, metrics_.FixedRows + value); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { SetTopLeft(metrics_.FixedCols + value, metrics_.TopRow); });
}

void TStringGrid::SetSize(int ColCount, int RowCount, int FixedCols, int FixedRows)
{
    ColCount = std::max(0, ColCount);
    RowCount = std::max(0, RowCount);
    metrics_.ColWidths.resize(static_cast<std::size_t>(ColCount), kDefaultColWidth);
    metrics_.RowCount = RowCount;
    metrics_.FixedCols = std::clamp(FixedCols, 0, ColCount);
    metrics_.FixedRows = std::clamp(FixedRows, 0, RowCount);
    cells_.resize(static_cast<std::size_t>(RowCount));
    for (auto& row : cells_)
        row.resize(static_cast<std::size_t>(ColCount));
    ClampPosition();
    UpdateScrollBars();
    UpdateEditor(false);
    viewport()->update();
}

void TStringGrid::ClampPosition()
{
    const int fc = metrics_.FixedCols;
    const int fr = metrics_.FixedRows;
    metrics_.LeftCol = std::clamp(metrics_.LeftCol, fc, std::max(fc, ColCount() - 1));
    metrics_.TopRow = std::clamp(metrics_.TopRow, fr, std::max(fr, RowCount() - 1));
    col_ = std::clamp(col_, fc, std::max(fc, ColCount() - 1));
    row_ = std::clamp(row_, fr, std::max(fr, RowCount() - 1));
    selection_ = QRect(col_, row_, 1, 1);
}

void TStringGrid::SetColWidth(int Col, int Width)
{
    if (Col < 0 || Col >= ColCount())
        return;
    metrics_.ColWidths[static_cast<std::size_t>(Col)] = std::max(0, Width);
    UpdateScrollBars();
    UpdateEditor(false);
    viewport()->update();
}

void TStringGrid::SetRowHeight(int Height)
{
    metrics_.RowHeight = std::max(1, Height);
    UpdateScrollBars();
    UpdateEditor(false);
    viewport()->update();
}

QString TStringGrid::Cell(int Col, int Row) const
{
    if (Col < 0 || Col >= ColCount() || Row < 0 || Row >= RowCount())
        return {};
    return cells_[static_cast<std::size_t>(Row)][static_cast<std::size_t>(Col)];
}

void TStringGrid::SetCell(int Col, int Row, const QString& Text)
{
    if (Col < 0 || Col >= ColCount() || Row < 0 || Row >= RowCount())
        return;
    QString& cell = cells_[static_cast<std::size_t>(Row)][static_cast<std::size_t>(Col)];
    if (cell == Text)
        return;
    cell = Text;
    if (Col == col_ && Row == row_ && editor_->isVisible() && editor_->text() != Text) {
        editor_->setText(Text);
        editor_->selectAll();
    }
    viewport()->update(CellRect(Col, Row));
}

bool TStringGrid::IsDataCell(int Col, int Row) const
{
    return Col >= FixedCols() && Col < ColCount() && Row >= FixedRows() && Row < RowCount();
}

bool TStringGrid::ColumnTakesText(int Col) const
{
    return !TakesText || TakesText(Col);
}

std::optional<int> TStringGrid::TextColumnFrom(int Col, int Step) const
{
    for (int c = Col; c >= FixedCols() && c < ColCount(); c += Step)
        if (ColumnTakesText(c))
            return c;
    return std::nullopt;
}

bool TStringGrid::MoveTo(int Col, int Row)
{
    if (!IsDataCell(Col, Row))
        return false;
    if (OnSelectCell && !OnSelectCell(Col, Row))
        return false;
    // The owner may have refilled the grid meanwhile.
    if (!IsDataCell(Col, Row))
        return false;
    PlaceCurrent(Col, Row);
    return true;
}

void TStringGrid::PlaceCurrent(int Col, int Row)
{
    col_ = Col;
    row_ = Row;
    ClampPosition();
    ScrollInView(col_, row_);
    UpdateEditor(true);
    viewport()->update();
}

void TStringGrid::SetTopLeft(int LeftCol, int TopRow)
{
    const int fc = FixedCols();
    const int fr = FixedRows();
    // No scrolling past the point where the last column and row are in view.
    LeftCol = std::clamp(LeftCol, fc, std::max(fc, MaxLeftCol()));
    TopRow = std::clamp(TopRow, fr, std::max(fr, RowCount() - std::max(1, RowCapacity())));
    if (LeftCol == metrics_.LeftCol && TopRow == metrics_.TopRow)
        return;
    metrics_.LeftCol = LeftCol;
    metrics_.TopRow = TopRow;
    UpdateScrollBars();
    UpdateEditor(false);
    viewport()->update();
    emit TopLeftChanged();
}

QSize TStringGrid::ClientSize() const
{
    // From the grid's own size: the viewport follows only once shown.
    const int frame = 2 * frameWidth();
    const bool v = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    const bool h = horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    return {std::max(0, width() - frame - (v ? VScrollBarWidth() : 0)),
            std::max(0, height() - frame - (h ? HScrollBarHeight() : 0))};
}

int TStringGrid::FullyVisibleCols() const
{
    return metrics_.FullyVisibleCols(ClientSize().width());
}

int TStringGrid::FullyVisibleRows() const
{
    return metrics_.FullyVisibleRows(ClientSize().height());
}

QRect TStringGrid::CellRect(int Col, int Row) const
{
    const TGridRect r = metrics_.CellRect(Col, Row);
    if (r.Width() <= 0 || r.Height() <= 0)
        return {};
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

void TStringGrid::SetScrollBarsShown(bool Horizontal, bool Vertical)
{
    setHorizontalScrollBarPolicy(Horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    UpdateScrollBars();
}

int TStringGrid::VScrollBarWidth() const
{
    return verticalScrollBar()->sizeHint().width();
}

int TStringGrid::HScrollBarHeight() const
{
    return horizontalScrollBar()->sizeHint().height();
}

int TStringGrid::RowCapacity() const
{
    const int step = metrics_.RowHeight + TGridMetrics::LineWidth;
    const int room = ClientSize().height() - FixedRows() * step;
    // The last row needs no line below it.
    return std::max(0, (room + TGridMetrics::LineWidth) / step);
}

int TStringGrid::MaxLeftCol() const
{
    if (ColCount() <= FixedCols())
        return FixedCols();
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

void TStringGrid::UpdateScrollBars()
{
    {
        QScrollBar* bar = verticalScrollBar();
        const QSignalBlocker block(bar);
        const int cap = std::max(1, RowCapacity());
        const int top = TopRow() - FixedRows();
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

void TStringGrid::ScrollInView(int Col, int Row)
{
    int left = LeftCol();
    int top = TopRow();
    if (Row >= FixedRows()) {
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

void TStringGrid::UpdateEditor(bool Reload)
{
    const QRect r = IsDataCell(col_, row_) && ColumnTakesText(col_) ? CellRect(col_, row_) : QRect();
    const QWidget* focus = QApplication::focusWidget();
    const bool focusInside = focus == this || focus == editor_ || focus == viewport();
    if (!r.isEmpty()) {
        const TGridCell cell{col_, row_};
        if (Reload || !(editorCell_ == cell)) {
            editor_->setText(Cell(col_, row_));
            editor_->selectAll();
            editorCell_ = cell;
        }
        editor_->setGeometry(r);
        editor_->show();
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

std::optional<TGridCell> TStringGrid::CellAtPoint(const QPoint& p) const
{
    return metrics_.CellAt(p.x(), p.y());
}

void TStringGrid::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    const QPalette& pal = palette();
    const int W = viewport()->width();
    const int H = viewport()->height();
    p.fillRect(viewport()->rect(), pal.base());

    std::vector<int> cols;
    for (int c = 0; c < FixedCols(); ++c)
        cols.push_back(c);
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
                       cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
            p.setPen(fixed ? fixedLine : line);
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

void TStringGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    UpdateEditor(false);
}

void TStringGrid::mousePressEvent(QMouseEvent* event)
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

void TStringGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (!selecting_ || !(event->buttons() & Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    const auto cell = CellAtPoint(event->position().toPoint());
    if (!cell || !IsDataCell(cell->Col, cell->Row))
        return;
    const QRect range = QRect(QPoint(std::min(col_, cell->Col), std::min(row_, cell->Row)),
                              QPoint(std::max(col_, cell->Col), std::max(row_, cell->Row)));
    if (range != selection_) {
        selection_ = range;
        viewport()->update();
    }
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* event)
{
    selecting_ = false;
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void TStringGrid::wheelEvent(QWheelEvent* event)
{
    const int steps = -event->angleDelta().y() / 120;
    if (steps != 0)
        SetTopLeft(LeftCol(), TopRow() + steps);
    event->accept();
}

void TStringGrid::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    if (editor_->isVisible())
        editor_->setFocus(event->reason());
    viewport()->update();
}

void TStringGrid::scrollContentsBy(int, int)
{
    // Scrolling is by whole cells (SetTopLeft), not by pixels.
}

void TStringGrid::keyPressEvent(QKeyEvent* event)
{
    if (!HandleKey(event, false))
        QAbstractScrollArea::keyPressEvent(event);
}

bool TStringGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == editor_ && event->type() == QEvent::KeyPress)
        if (HandleKey(static_cast<QKeyEvent*>(event), true))
            return true;
    return QAbstractScrollArea::eventFilter(watched, event);
}

bool TStringGrid::HandleKey(QKeyEvent* event, bool fromEditor)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const int cap = std::max(1, RowCapacity());
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (OnKeyPress)
            OnKeyPress(event);
        return true;
    case Qt::Key_Up:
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
            if ((step < 0 && start > 0) || (step > 0 && end < editor_->text().size()))
                return false;
        }
        if (const auto c = TextColumnFrom(col_ + step, step))
            MoveTo(*c, row_);
        return true;
    }
    case Qt::Key_Home:
    case Qt::Key_End: {
        if (fromEditor && !ctrl)
            return false;
        const bool home = event->key() == Qt::Key_Home;
        const auto c = home ? TextColumnFrom(FixedCols(), 1) : TextColumnFrom(ColCount() - 1, -1);
        const int r = ctrl ? (home ? FixedRows() : RowCount() - 1) : row_;
        if (c)
            MoveTo(*c, r);
        return true;
    }
    default:
        return false;
    }
}

// ===================================================================
// Frames around the form
// ===================================================================

// The child window in the document area. Qt sends no sizing message: a
// resize while the user holds a border down is the drag, and is snapped.
class TTableFormSubWindow : public QMdiSubWindow {
public:
    explicit TTableFormSubWindow(TTableForm* Form) : form_(Form)
    {
        setWidget(Form);
        setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton) {
            pressed_ = true;
            pressGeometry_ = geometry();
        }
        QMdiSubWindow::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            pressed_ = false;
        QMdiSubWindow::mouseReleaseEvent(event);
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QMdiSubWindow::resizeEvent(event);
        if (snapping_)
            return;
        const QRect now = geometry();
        // A minimised window is an icon: nothing to lay out.
        if (isMinimized())
            return;
        if (pressed_ && !isMaximized() && form_) {
            // The edges dragged are those that moved since the press: the
            // drag is measured from there, so the height that snapping gave
            // the window is not a drag of the bottom edge.
            const bool left = now.left() != pressGeometry_.left();
            const bool top = now.top() != pressGeometry_.top();
            const bool wide = now.right() != pressGeometry_.right();
            const bool high = now.bottom() != pressGeometry_.bottom();
            const int h = left ? 1 : wide ? 2 : 0;  // 1 left, 2 right
            const int v = top ? 1 : high ? 2 : 0;  // 1 top, 2 bottom
            static const TSizingEdge edges[3][3] = {
                {TSizingEdge::Right, TSizingEdge::Top, TSizingEdge::Bottom},
                {TSizingEdge::Left, TSizingEdge::TopLeft, TSizingEdge::BottomLeft},
                {TSizingEdge::Right, TSizingEdge::TopRight, TSizingEdge::BottomRight},
            };
            if (h != 0 || v != 0) {
                const QScopedValueRollback<bool> guard(snapping_, true);
                form_->WMSizing(edges[h][v], now);
            }
        }
        if (form_)
            form_->FormResize();
    }

private:
    QPointer<TTableForm> form_;
    QRect pressGeometry_;
    bool pressed_ = false;
    bool snapping_ = false;
};

// The window of a modal table, or of any table while there is no document
// area. Closing (also by Escape) runs the form's close query.
class TTableFormDialog : public QDialog {
public:
    TTableFormDialog(TTableForm* Form, QWidget* Parent) : QDialog(Parent), form_(Form)
    {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
        Form->setParent(this);
        Form->move(0, 0);
    }

    void reject() override { close(); }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (form_ && !form_->close()) {
            event->ignore();
            return;
        }
        QDialog::closeEvent(event);
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QDialog::resizeEvent(event);
        if (form_ && form_->size() != size())
            form_->resize(size());
    }

private:
    QPointer<TTableForm> form_;
};

// ===================================================================
// TTableForm
// ===================================================================

TTableForm::TTableForm(TGridTable& Table, bool Modal) : table_(&Table), modal_(Modal)
{
    ppi_ = ScreenPixelsPerInch();
    margin_ = FormMargin(ppi_);
    buttonWidth_ = 81 * ppi_ / 96;
    buttonHeight_ = 21 * ppi_ / 96;

    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(std::max(1, 10 * ppi_ / 96));
    setFont(font);

    grid_ = new TStringGrid(this);
    const QFontMetrics fm(font);
    grid_->SetRowHeight(std::max(ppi_ / 4, fm.height() + 6));
    grid_->TakesText = [this](int c) { return ColumnTakesText(c); };
    grid_->OnSelectCell = [this](int c, int r) { return GridSelectCell(c, r); };
    grid_->OnKeyPress = [this](QKeyEvent* e) { return GridKeyPress(e); };
    connect(grid_, &TStringGrid::TopLeftChanged, this, [this] { GridTopLeftChanged(); });

    const auto makeButton = [this](const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->resize(buttonWidth_, buttonHeight_);
        b->setAutoDefault(false);
        // A click leaves the focus (and the pending entry) in the grid; the
        // button commits it first.
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    btnAdd_ = makeButton(tr("&Add Row"));
    btnIns_ = makeButton(tr("&Insert Row"));
    btnDel_ = makeButton(tr("&Delete Row"));
    connect(btnAdd_, &QPushButton::clicked, this, [this] { BtnAddClick(); });
    connect(btnIns_, &QPushButton::clicked, this, [this] { BtnInsClick(); });
    connect(btnDel_, &QPushButton::clicked, this, [this] { BtnDelClick(); });

    lblComments_ = new QLabel(this);
    lblComments_->setTextFormat(Qt::PlainText);
    // Comments wrap within the window rather than run past its edge.
    lblComments_->setWordWrap(true);
    lblComments_->hide();
    imgHelp_ = new QLabel(this);
    imgHelp_->hide();

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) { FocusChanged(old, now); });

    // The window around the form.
    QWidget* host = static_cast<QWidget*>(Table.FormParent());
    if (host) {
        setParent(host);
        move(0, 0);
        window_ = this;
    } else if (QMdiArea* area = TableFormArea(); area && !Modal) {
        auto* sub = new TTableFormSubWindow(this);
        area->addSubWindow(sub);
        subWindow_ = sub;
        window_ = sub;
        connect(area, &QMdiArea::subWindowActivated, this, [this, wasActive = false](QMdiSubWindow* w) mutable {
            if (w == subWindow_) {
                wasActive = true;
            } else if (w && wasActive) {
                wasActive = false;
                FormDeactivate();
            }
        });
    } else {
        dialog_ = new TTableFormDialog(this, Modal ? QApplication::activeWindow() : nullptr);
        window_ = dialog_;
    }
}

TTableForm::~TTableForm()
{
    destroying_ = true;
    DropEditors();
    if (TGridTable* t = std::exchange(table_, nullptr))
        t->FormClosed();
}

// ---- the table's side ----

void TTableForm::ShowView(bool)
{
    if (!table_)
        return;
    if (shown_) {
        if (subWindow_)
            ShowInArea(subWindow_, true);
        else if (window_->isMinimized())
            window_->showNormal();
        window_->raise();
        window_->activateWindow();
        return;
    }
    FormShow();
    shown_ = true;
    if (modal_ && dialog_) {
        show();
        dialog_->setWindowModality(Qt::ApplicationModal);
        // Runs until the window closes; the form is freed then, so nothing
        // of it may be touched after.
        dialog_->exec();
        return;
    }
    if (window_ != this)
        show();
    if (subWindow_)
        ShowInArea(subWindow_, false);
    else
        window_->show();
    window_->raise();
    window_->activateWindow();
    grid_->setFocus(Qt::OtherFocusReason);
}

void TTableForm::CloseView()
{
    window_->close();
}

void TTableForm::Drop()
{
    // The table lets go of the window: it goes without calling back.
    table_ = nullptr;
    DropEditors();
    if (dialog_ && dialog_->isVisible())
        dialog_->done(QDialog::Rejected);
    window_->hide();
    FreeWindow();
}

void TTableForm::FreeWindow()
{
    window_->deleteLater();
}

int TTableForm::TopDataRow() const
{
    return std::max(0, grid_->TopRow() - grid_->FixedRows());
}

int TTableForm::ShownRowCount() const
{
    return ctl_.VisibleRows();
}

void TTableForm::CaptionChanged()
{
    if (!table_)
        return;
    window_->setWindowTitle(Text(table_->Caption() + " " + table_->NumberPrefix()));
}

void TTableForm::PictureChanged()
{
    LoadPicture();
    if (shown_ && table_)
        Layout();
}

void TTableForm::FocusCell(int GridColumn, int GridRow)
{
    if (RefusalUnderWay())
        return;
    if (!grid_->MoveTo(GridColumn, GridRow) && lastCommitFailed_)
        grid_->setFocus(Qt::OtherFocusReason);
}

// ---- showing, filling, layout ----

void TTableForm::FormShow()
{
    table_->SetRowCount(std::max(table_->RowCount(), table_->MinRows()));
    CaptionChanged();

    const QFontMetrics fm(font());
    grid_->SetSize(1, 1, 1, 1);
    grid_->SetColWidth(0, FixedColumnWidth(fm.horizontalAdvance(Text(table_->TopLeft() + "  ")), ppi_));

    const TButtonLefts lefts = ButtonLefts(margin_, buttonWidth_);
    btnAdd_->move(lefts.Add, btnAdd_->y());
    btnIns_->move(lefts.Ins, btnIns_->y());
    btnDel_->move(lefts.Del, btnDel_->y());

    lblComments_->setText(Text(InfoBoxText(table_->Comments())));
    lblComments_->setVisible(!table_->Comments().empty());
    LoadPicture();

    ctl_.Show(table_->VisibleColumnCount(), table_->RowCount());
    table_->AttachForm(
        *this, [this](int c, int r) { RefreshCell(c, r); }, [this] { RefreshAll(); });
    FillGrid();

    // The cursor starts in the first column that takes typing.
    for (int c = 1; c < grid_->ColCount(); ++c)
        if (ColumnTakesText(c)) {
            grid_->PlaceCurrent(c, ctl_.HeaderRows());
            break;
        }
}

void TTableForm::LoadPicture()
{
    QPixmap picture;
    if (table_ && !table_->HelpPicture().empty())
        picture.loadFromData(table_->HelpPicture().data(), static_cast<uint>(table_->HelpPicture().size()));
    imgHelp_->setPixmap(picture);
    imgHelp_->resize(picture.size());
    imgHelp_->setVisible(!picture.isNull());
}

bool TTableForm::ColumnTakesText(int GridCol) const
{
    if (!table_ || GridCol < 1 || GridCol > table_->VisibleColumnCount())
        return false;
    return !table_->VisibleColumn(GridCol - 1)->HasEditor();
}

void TTableForm::FillGrid()
{
    if (!table_)
        return;
    const int visibleColumns = table_->VisibleColumnCount();
    const int rows = table_->RowCount();
    ctl_.Fill(visibleColumns, rows, table_->MaxHeaderCount());
    const int hr = ctl_.HeaderRows();

    grid_->SetSize(visibleColumns + 1, hr + rows, 1, hr);
    grid_->SetCell(0, 0, Text(table_->TopLeft()));
    for (int r = 0; r < rows; ++r)
        grid_->SetCell(0, hr + r, QString::number(RowLabel(r, table_->RowGroup())));

    const QFontMetrics fm(font());
    const TTextMeasure measure{
        [&fm](std::string_view s) {
            return fm.horizontalAdvance(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
        },
        ppi_};
    for (int k = 0; k < visibleColumns; ++k) {
        TColumn* column = table_->VisibleColumn(k);
        grid_->SetColWidth(k + 1, column->GetWidth(measure));
        for (int h = 0; h < hr; ++h)
            grid_->SetCell(k + 1, h, h < column->HeaderCount() ? Text(column->GetHeader(h)) : QString());
        const bool editor = column->HasEditor();
        for (int r = 0; r < rows; ++r)
            grid_->SetCell(k + 1, hr + r, editor ? QString() : Text(column->GetText(r)));
    }

    const TRowButtonState buttons = RowButtonState(table_->MinRows(), table_->MaxRows(), rows);
    buttonsVisible_ = buttons.Visible;
    btnAdd_->setVisible(buttons.Visible);
    btnIns_->setVisible(buttons.Visible);
    btnDel_->setVisible(buttons.Visible);
    btnAdd_->setEnabled(buttons.AddEnabled);
    btnIns_->setEnabled(buttons.InsEnabled);
    btnDel_->setEnabled(buttons.DelEnabled);

    // The rows shown must exist (also after a deletion while scrolled);
    // after Add the last row comes into view.
    {
        const QScopedValueRollback<bool> quiet(scrollSuspended_, true);
        const int top = ctl_.ClampTopRowIndex(wantedTopRow_.value_or(grid_->TopRow() - hr), rows);
        const int maxLeft = std::max(0, visibleColumns - ctl_.VisibleCols());
        const int left = std::clamp(grid_->LeftCol() - 1, 0, maxLeft);
        wantedTopRow_.reset();
        grid_->SetTopLeft(1 + left, hr + top);
    }
    Layout();
}

QSize TTableForm::FrameExtra() const
{
    if (subWindow_) {
        const QMargins m = subWindow_->contentsMargins();
        return {m.left() + m.right(), m.top() + m.bottom()};
    }
    return {0, 0};
}

TFormGeometry TTableForm::Geometry() const
{
    TFormGeometry g;
    g.Margin = margin_;
    g.GridLeft = margin_;
    g.GridTop = margin_;
    g.Grid = grid_->Metrics();
    g.VisibleCols = ctl_.VisibleCols();
    g.VisibleRows = ctl_.VisibleRows();
    g.VScrollWidth = grid_->VScrollBarWidth();
    g.HScrollHeight = grid_->HScrollBarHeight();
    const TButtonLefts lefts = ButtonLefts(margin_, buttonWidth_);
    g.BtnAddLeft = lefts.Add;
    g.BtnDelLeft = lefts.Del;
    g.ButtonWidth = buttonWidth_;
    g.ButtonHeight = buttonHeight_;
    g.ButtonsVisible = buttonsVisible_;
    g.LabelVisible = table_ && !table_->Comments().empty();
    g.LabelHeight = labelHeight_;
    g.ImageHeight = imgHelp_->pixmap().isNull() ? 0 : imgHelp_->pixmap().height();
    const QSize extra = FrameExtra();
    g.ClientWidth = width();
    g.ClientHeight = height();
    g.WindowWidth = width() + extra.width();
    g.WindowHeight = height() + extra.height();
    return g;
}

void TTableForm::Layout()
{
    if (!table_ || inLayout_)
        return;
    const QScopedValueRollback<bool> guard(inLayout_, true);
    TFormGeometry g = Geometry();
    TFormLayout L = LayoutForm(g);
    // The comment takes the width the rest gives the window; its height
    // follows from that.
    const int labelWidth = std::max(1, L.ClientWidth - g.GridLeft - margin_);
    const int labelHeight = g.LabelVisible ? lblComments_->heightForWidth(labelWidth) : 0;
    if (labelHeight != labelHeight_) {
        labelHeight_ = labelHeight;
        g = Geometry();
        L = LayoutForm(g);
    }

    grid_->setGeometry(g.GridLeft, g.GridTop, L.GridWidth, L.GridHeight);
    grid_->SetScrollBarsShown(L.HScroll, L.VScroll);
    const TButtonLefts lefts = ButtonLefts(margin_, buttonWidth_);
    btnAdd_->setGeometry(lefts.Add, L.ButtonTop, buttonWidth_, buttonHeight_);
    btnIns_->setGeometry(lefts.Ins, L.ButtonTop, buttonWidth_, buttonHeight_);
    btnDel_->setGeometry(lefts.Del, L.ButtonTop, buttonWidth_, buttonHeight_);
    lblComments_->setGeometry(g.GridLeft, L.LabelTop, labelWidth, labelHeight_);
    imgHelp_->move(g.GridLeft, L.ImageTop);
    SetClientSize(L.ClientWidth, L.ClientHeight);

    PlaceEditors(Geometry(), grid_->FullyVisibleCols());
    if (table_ && table_->OnResize)
        table_->OnResize(table_);
}

void TTableForm::SetClientSize(int Width, int Height)
{
    const QSize extra = FrameExtra();
    const int w = Width + extra.width();
    const int h = Height + extra.height();
    if (window_ != this)
        resize(Width, Height);
    // Minimised or maximised, the frame keeps the size it has as such.
    if (window_->isMinimized() || window_->isMaximized())
        return;
    if (sizingEdge_) {
        // Snapping: the edges that were not dragged stay.
        const TGridRect r = SnapDraggedRect(
            {sizingRect_.left(), sizingRect_.top(), sizingRect_.left() + sizingRect_.width(),
             sizingRect_.top() + sizingRect_.height()},
            *sizingEdge_, w, h);
        window_->setGeometry(r.Left, r.Top, r.Width(), r.Height());
    } else if (dialog_) {
        // A dialog is not snapped while dragged: it keeps the layout's size.
        dialog_->setFixedSize(w, h);
    } else if (window_->size() != QSize(w, h)) {
        window_->resize(w, h);
    }
}

void TTableForm::FormResize()
{
    if (!shown_ || inLayout_ || !table_)
        return;
    try {
        Layout();
    } catch (const std::exception& e) {
        ShowError(e.what());
    }
}

void TTableForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // In the document area the child window reports its own resizes (and
    // tells a drag from the rest).
    if (!subWindow_)
        FormResize();
}

void TTableForm::GridTopLeftChanged()
{
    if (scrollSuspended_)
        return;
    try {
        Layout();
    } catch (const std::exception& e) {
        ShowError(e.what());
    }
}

void TTableForm::WMSizing(TSizingEdge Edge, const QRect& Dragged)
{
    if (!table_ || !shown_)
        return;
    try {
        const TSizingCandidate c = ChooseSizingCandidate(Geometry(), Edge, Dragged.width(), Dragged.height());
        {
            const QScopedValueRollback<bool> quiet(scrollSuspended_, true);
            grid_->SetTopLeft(grid_->FixedCols() + c.FirstCol, grid_->FixedRows() + c.FirstRow);
        }
        ctl_.ApplyCandidate(c);
    } catch (const std::exception&) {
        // No snapping for a grid that cannot snap; the layout below still
        // gives the window its size.
    }
    sizingEdge_ = Edge;
    sizingRect_ = Dragged;
    try {
        Layout();
    } catch (const std::exception& e) {
        sizingEdge_.reset();
        ShowError(e.what());
        return;
    }
    sizingEdge_.reset();
}

// ---- in-grid editors ----

QWidget* TTableForm::MakeEditor(TColumn* Column, int Index)
{
    if (auto* e = dynamic_cast<TEnumColumn*>(Column)) {
        auto* combo = new QComboBox(this);
        combo->setFocusPolicy(Qt::TabFocus);
        combo->setMaxVisibleItems(11);
        for (const std::string& item : e->Items())
            combo->addItem(Text(item));
        // The list shows whole item texts even where the cell is narrower.
        combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) + 2 * combo->view()->frameWidth() +
                                       combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        connect(combo, &QComboBox::activated, this,
                [this, Column, Index](int item) { ComboChanged(Column, Index, item); });
        // Taking the focus moves the grid's cursor to the list's cell.
        struct FocusWatch : QObject {
            std::function<void()> onFocus;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::FocusIn && onFocus)
                    onFocus();
                return false;
            }
        };
        auto* watch = new FocusWatch;
        watch->setParent(combo);
        watch->onFocus = [this, Column, Index] { ComboEntered(Column, Index); };
        combo->installEventFilter(watch);
        return combo;
    }
    auto* button = new QPushButton(this);
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, Column, Index] { RowButtonClicked(Column, Index); });
    return button;
}

void TTableForm::PlaceEditors(const TFormGeometry& G, int FullyVisibleCols)
{
    std::vector<TEditorSlot> kept;
    const int visibleColumns = table_->VisibleColumnCount();
    // Never more rows than there are from the top row on.
    const int shown = std::clamp(ctl_.VisibleRows(), 0, std::max(0, table_->RowCount() - TopDataRow()));
    for (int p = 0; p < visibleColumns; ++p) {
        TColumn* column = table_->VisibleColumn(p);
        if (!column->HasEditor())
            continue;
        TEditorSlot slot;
        slot.Column = column;
        const auto old = std::find_if(editors_.begin(), editors_.end(),
                                      [&](const TEditorSlot& s) { return s.Column == column; });
        if (old != editors_.end()) {
            slot.Widgets = std::move(old->Widgets);
            editors_.erase(old);
        }
        if (shown > 0)
            column->AttachEditors(this, TopDataRow(), shown);
        else
            column->DetachEditors();
        while (static_cast<int>(slot.Widgets.size()) > shown) {
            QWidget* w = slot.Widgets.back();
            slot.Widgets.pop_back();
            w->hide();
            w->deleteLater();
        }
        while (static_cast<int>(slot.Widgets.size()) < shown)
            slot.Widgets.push_back(MakeEditor(column, static_cast<int>(slot.Widgets.size())));
        for (int i = 0; i < shown; ++i) {
            QWidget* w = slot.Widgets[static_cast<std::size_t>(i)];
            const auto bounds = EditorBounds(G, p, i, FullyVisibleCols);
            if (bounds) {
                w->setGeometry(bounds->Left, bounds->Top, bounds->Width(), bounds->Height());
                w->show();
                w->raise();
            } else {
                w->hide();
            }
        }
        kept.push_back(std::move(slot));
    }
    // Columns hidden or gone since.
    for (TEditorSlot& s : editors_)
        for (QWidget* w : s.Widgets) {
            w->hide();
            w->deleteLater();
        }
    editors_ = std::move(kept);
    SyncEditors();
}

void TTableForm::SyncEditors()
{
    if (!table_)
        return;
    for (TEditorSlot& slot : editors_) {
        if (!slot.Column->IsAttached())
            continue;
        for (int i = 0; i < static_cast<int>(slot.Widgets.size()); ++i) {
            const TCellEditor* editor = nullptr;
            try {
                editor = &slot.Column->GetEditor(i);
            } catch (const std::exception&) {
                continue;
            }
            QWidget* w = slot.Widgets[static_cast<std::size_t>(i)];
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                const QSignalBlocker block(combo);
                if (const auto* e = dynamic_cast<const TEnumColumn*>(slot.Column);
                    e && combo->count() != static_cast<int>(e->Items().size())) {
                    combo->clear();
                    for (const std::string& item : e->Items())
                        combo->addItem(Text(item));
                }
                combo->setCurrentIndex(editor->ItemIndex);
            } else if (auto* button = qobject_cast<QPushButton*>(w)) {
                button->setText(PlainButtonText(editor->Caption));
            }
        }
    }
}

void TTableForm::DropEditors()
{
    for (TEditorSlot& s : editors_)
        for (QWidget* w : s.Widgets) {
            w->hide();
            w->deleteLater();
        }
    editors_.clear();
}

QWidget* TTableForm::CellEditor(int Position, int Index) const
{
    if (!table_ || Position < 0 || Position >= table_->VisibleColumnCount())
        return nullptr;
    const TColumn* column = table_->VisibleColumn(Position);
    for (const TEditorSlot& s : editors_)
        if (s.Column == column && Index >= 0 && Index < static_cast<int>(s.Widgets.size()))
            return s.Widgets[static_cast<std::size_t>(Index)];
    return nullptr;
}

void TTableForm::ComboChanged(TColumn* Column, int Index, int Item)
{
    if (!table_)
        return;
    try {
        auto* e = dynamic_cast<TEnumColumn*>(Column);
        if (!e)
            return;
        const int row = e->GetEditor(Index).Tag;
        const int before = row >= 0 && row < e->Count() ? e->GetInt(row) : 0;
        e->ComboChange(Index, Item);
        // A new choice is a change of the table like a typed one.
        if (table_ && row >= 0 && row < e->Count() && e->GetInt(row) != before)
            table_->SetChanged(true);
    } catch (const std::exception& ex) {
        ShowError(ex.what());
    }
    // The list shows what the column holds, also after a refusal.
    SyncEditors();
}

void TTableForm::ComboEntered(TColumn* Column, int Index)
{
    if (!table_ || RefusalUnderWay())
        return;
    try {
        if (auto* e = dynamic_cast<TEnumColumn*>(Column))
            e->ComboEnter(Index);
    } catch (const std::exception& ex) {
        ShowError(ex.what());
    }
}

void TTableForm::RowButtonClicked(TColumn* Column, int Index)
{
    if (!table_)
        return;
    // The sub-table opens over this window: the pending entry first.
    if (!TryCommit())
        return;
    try {
        if (auto* t = dynamic_cast<TTableColumn*>(Column))
            t->ButtonClick(Index);
    } catch (const std::exception& ex) {
        ShowError(ex.what());
    }
}

// ---- committing ----

bool TTableForm::CommitCell()
{
    if (!table_)
        return true;
    const int hr = ctl_.HeaderRows();
    const int c = grid_->Col();
    const int r = grid_->Row() - hr;
    if (c < 1 || c > table_->VisibleColumnCount() || r < 0 || r >= table_->RowCount())
        return true;
    table_->SetChanged(true);
    TColumn* column = table_->VisibleColumn(c - 1);
    if (column->HasEditor())
        return true;
    const std::string text = grid_->Cell(c, grid_->Row()).toStdString();
    // Text as shown goes back only when it was edited: a value of more
    // digits than the cell shows keeps them.
    if (text == column->GetText(r))
        return true;
    try {
        column->SetText(r, text);
    } catch (const EAssignError& e) {
        Refuse(e.Message());
        return false;
    }
    return true;
}

bool TTableForm::TryCommit()
{
    try {
        return CommitCell();
    } catch (const std::exception& e) {
        Refuse(e.what());
        return false;
    }
}

void TTableForm::Refuse(const std::string& Message)
{
    RefuseEntry(this, Message, grid_);
}

void TTableForm::ShowError(const std::string& Message)
{
    const TRefusalScope showing;
    ShowInformation(this, Message);
}

void TTableForm::RewriteCells()
{
    if (!table_)
        return;
    const int hr = ctl_.HeaderRows();
    const int rows = std::min(table_->RowCount(), grid_->RowCount() - hr);
    for (int k = 0; k < table_->VisibleColumnCount() && k + 1 < grid_->ColCount(); ++k) {
        const TColumn* column = table_->VisibleColumn(k);
        if (column->HasEditor())
            continue;
        for (int r = 0; r < rows; ++r)
            grid_->SetCell(k + 1, hr + r, Text(column->GetText(r)));
    }
}

bool TTableForm::GridSelectCell(int Col, int Row)
{
    lastCommitFailed_ = false;
    if (!table_)
        return false;
    const int hr = ctl_.HeaderRows();
    if (grid_->Col() > 0 && grid_->Row() >= hr) {
        if (!TryCommit()) {
            lastCommitFailed_ = true;
            return false;
        }
        // One entry can change other cells (paired depths, rounding).
        try {
            RewriteCells();
        } catch (const std::exception& e) {
            ShowError(e.what());
        }
    }
    // Drop-down lists and row buttons take the input of their columns.
    return !(Col > 0 && Row >= hr && !ColumnTakesText(Col));
}

bool TTableForm::GridKeyPress(QKeyEvent* Event)
{
    if (!table_ || (Event->key() != Qt::Key_Return && Event->key() != Qt::Key_Enter))
        return false;
    const TGridCell next =
        EnterWalk({grid_->Col(), grid_->Row()}, grid_->ColCount(), grid_->RowCount(), grid_->FixedCols(),
                  grid_->FixedRows(), [this](int c) { return ColumnTakesText(c); });
    grid_->MoveTo(next.Col, next.Row);
    return true;
}

void TTableForm::FocusChanged(QWidget* Old, QWidget* Now)
{
    if (!table_ || !shown_ || destroying_ || !Old)
        return;
    const auto inGrid = [this](QWidget* w) { return w && (w == grid_ || grid_->isAncestorOf(w)); };
    if (!inGrid(Old) || inGrid(Now) || !Now)
        return;
    // Leaving for another window is the deactivation's business, except for
    // an embedded form, which has none.
    const bool inForm = Now == this || isAncestorOf(Now);
    if (inForm || window_ == this)
        GridExit();
}

void TTableForm::GridExit()
{
    if (RefusalUnderWay() || modal_ || !table_)
        return;
    if (!TryCommit())
        grid_->setFocus(Qt::OtherFocusReason);
}

void TTableForm::ActivateAgain()
{
    if (subWindow_ && subWindow_->mdiArea())
        subWindow_->mdiArea()->setActiveSubWindow(subWindow_);
    window_->activateWindow();
    grid_->setFocus(Qt::OtherFocusReason);
}

void TTableForm::FormDeactivate()
{
    if (destroying_ || !table_ || RefusalUnderWay())
        return;
    if (!modal_ && !TryCommit()) {
        // The activation this causes takes it from another window, which
        // must not commit meanwhile.
        const TRefusalScope refusing;
        ActivateAgain();
        return;
    }
    if (QWidget* focus = QApplication::focusWidget(); focus && (focus == this || isAncestorOf(focus)))
        focus->clearFocus();
}

bool TTableForm::FormCloseQuery()
{
    return TryCommit();
}

void TTableForm::FormClose()
{
    TGridTable* t = std::exchange(table_, nullptr);
    if (!t)
        return;
    DropEditors();
    t->FormClosed();
    FreeWindow();
}

void TTableForm::closeEvent(QCloseEvent* event)
{
    if (table_ && !FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    FormClose();
}

// ---- rows ----

void TTableForm::BtnAddClick()
{
    if (!table_ || !TryCommit())
        return;
    // The refill comes once, at the end.
    refreshSuspended_ = true;
    scrollSuspended_ = true;
    const auto restore = [this] {
        refreshSuspended_ = false;
        scrollSuspended_ = false;
        if (table_) {
            table_->SetChanged(true);
            FillGrid();
        }
    };
    try {
        ctl_.GrowView(table_->RowCount(), table_->RowGroup());
        table_->AddRows();
        wantedTopRow_ = ctl_.TopRowIndexShowingLast(TopDataRow(), table_->RowCount());
    } catch (const std::exception& e) {
        restore();
        ShowError(e.what());
        return;
    }
    restore();
}

void TTableForm::BtnInsClick()
{
    if (!table_ || !TryCommit())
        return;
    try {
        const int r = ctl_.DataRowOf(grid_->Row(), table_->RowCount());
        table_->SetChanged(true);
        ctl_.GrowView(table_->RowCount(), table_->RowGroup());
        table_->InsertRowsAt(r);
    } catch (const std::exception& e) {
        ShowError(e.what());
    }
}

void TTableForm::BtnDelClick()
{
    if (!table_ || !TryCommit())
        return;
    try {
        const int r = ctl_.DataRowOf(grid_->Row(), table_->RowCount());
        table_->SetChanged(true);
        table_->DeleteRowsAt(r);
    } catch (const std::exception& e) {
        ShowError(e.what());
    }
}

// ---- refresh handlers ----

void TTableForm::RefreshCell(int Position, int Row)
{
    if (!table_)
        return;
    try {
        if (Position >= 0 && Position < table_->ColumnCount()) {
            const TColumn* column = table_->Column(Position);
            const int k = table_->VisibleIndexOf(column);
            if (k >= 0 && !column->HasEditor() && Row >= 0 && Row < column->Count())
                grid_->SetCell(k + 1, Row + ctl_.HeaderRows(), Text(column->GetText(Row)));
        }
        SyncEditors();
    } catch (const std::exception& e) {
        ShowError(e.what());
    }
}

void TTableForm::RefreshAll()
{
    if (refreshSuspended_ || !table_)
        return;
    try {
        FillGrid();
    } catch (const std::exception& e) {
        ShowError(e.what());
    }
}

// ===================================================================

void SetTableFormArea(QMdiArea* Area)
{
    AreaRef() = Area;
}

QMdiArea* TableFormArea()
{
    return AreaRef().data();
}

TTableViewFactory InstallTableForms()
{
    return SetTableViewFactory(
        [](TGridTable& table, bool modal) -> TTableView* { return new TTableForm(table, modal); });
}

}  // namespace axilo
