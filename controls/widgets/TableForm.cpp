#include "TableForm.h"

#include "ColumnTypes.h"
#include "GridTableModel.h"
#include "InGridEditors.h"
#include "InfoBox.h"
#include "MessageBoxes.h"
#include "Refusal.h"
#include "TableFormEntry.h"
#include "TableFormFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QPixmap>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <utility>

namespace axilo {

namespace {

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

}  // namespace

TTableForm::TTableForm(TGridTable& Table, bool Modal, QMdiArea* Area) : table_(&Table), modal_(Modal)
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

    model_ = new TGridTableModel(&Table, this);
    grid_ = new TTableGrid(this);
    grid_->SetModel(model_);
    const QFontMetrics fm(font);
    grid_->SetRowHeight(std::max(ppi_ / 4, fm.height() + 6));
    grid_->OnSelectCell = [this](int c, int r) { return GridSelectCell(c, r); };
    grid_->OnKeyPress = [this](QKeyEvent* e) { return GridKeyPress(e); };
    connect(grid_, &TTableGrid::TopLeftChanged, this, [this] { GridTopLeftChanged(); });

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
    // Each line of a comment shows whole: the window is as wide as its
    // widest line, and the label breaks only where the text does.
    lblComments_->setWordWrap(false);
    lblComments_->hide();
    imgHelp_ = new QLabel(this);
    imgHelp_->hide();

    editors_ = new TInGridEditors(this);
    editors_->OnChoose = [this](TEnumColumn& c, int i, int item) { ComboChanged(c, i, item); };
    editors_->OnEnter = [this](TEnumColumn& c, int i) { ComboEntered(c, i); };
    editors_->OnClick = [this](TTableColumn& c, int i) { RowButtonClicked(c, i); };
    editors_->OnWheel = [this](QWheelEvent* e) { grid_->WheelScroll(e); };

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) { FocusChanged(old, now); });

    frame_ = std::make_unique<TTableFormFrame>(*this, static_cast<QWidget*>(Table.FormParent()), Area, Modal);
}

TTableForm::~TTableForm()
{
    destroying_ = true;
    editors_->Remove();
    if (TGridTable* t = std::exchange(table_, nullptr))
        t->FormClosed();
}

// ---- the table's side ----

void TTableForm::ShowView(bool)
{
    if (!table_)
        return;
    if (shown_) {
        frame_->Raise();
        return;
    }
    FormShow();
    shown_ = true;
    // A modal window has closed and freed the form when this returns.
    if (frame_->ShowFirst(modal_))
        return;
    grid_->setFocus(Qt::OtherFocusReason);
}

void TTableForm::CloseView()
{
    frame_->Close();
}

void TTableForm::Drop()
{
    // The table lets go of the window: it goes without calling back.
    LetGo();
    frame_->Drop();
}

void TTableForm::LetGo()
{
    table_ = nullptr;
    model_->ClearTable();
    editors_->Remove();
}

QWidget* TTableForm::Window() const
{
    return frame_->Window();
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
    Window()->setWindowTitle(Text(table_->Caption() + " " + table_->NumberPrefix()));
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
    return model_->TakesText(GridCol - 1);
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
    model_->Reset();

    const QFontMetrics fm(font());
    const TTextMeasure measure{
        [&fm](std::string_view s) {
            return fm.horizontalAdvance(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
        },
        ppi_};
    for (int k = 0; k < visibleColumns; ++k) {
        const TColumn* column = table_->VisibleColumn(k);
        int width = column->GetWidth(measure);
        // A drop-down list in the cell shows its items whole in this font.
        if (const auto* e = dynamic_cast<const TEnumColumn*>(column))
            width = std::max(width, TInGridEditors::DropDownWidth(*this, *e));
        grid_->SetColWidth(k + 1, width);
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
    g.LabelWidth = labelWidth_;
    g.LabelHeight = labelHeight_;
    g.ImageHeight = imgHelp_->pixmap().isNull() ? 0 : imgHelp_->pixmap().height();
    const QSize extra = frame_->Extra();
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
    // The comment at its own size, in the font in use.
    const QSize label = lblComments_->sizeHint();
    labelWidth_ = label.width();
    labelHeight_ = label.height();
    const TFormGeometry g = Geometry();
    const TFormLayout L = LayoutForm(g);
    const int labelWidth = std::max(labelWidth_, L.ClientWidth - g.GridLeft - margin_);

    grid_->setGeometry(g.GridLeft, g.GridTop, L.GridWidth, L.GridHeight);
    grid_->SetScrollBarsShown(L.HScroll, L.VScroll);
    const TButtonLefts lefts = ButtonLefts(margin_, buttonWidth_);
    btnAdd_->setGeometry(lefts.Add, L.ButtonTop, buttonWidth_, buttonHeight_);
    btnIns_->setGeometry(lefts.Ins, L.ButtonTop, buttonWidth_, buttonHeight_);
    btnDel_->setGeometry(lefts.Del, L.ButtonTop, buttonWidth_, buttonHeight_);
    lblComments_->setGeometry(g.GridLeft, L.LabelTop, labelWidth, labelHeight_);
    imgHelp_->move(g.GridLeft, L.ImageTop);
    frame_->Resize(L.ClientWidth, L.ClientHeight, sizingEdge_, sizingRect_);

    PlaceEditors();
    if (table_ && table_->OnResize)
        table_->OnResize(table_);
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
    if (!frame_->SubWindow())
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

void TTableForm::PlaceEditors()
{
    editors_->Place(*table_, *this, Geometry(), grid_->FullyVisibleCols(), TopDataRow(), ctl_.VisibleRows());
}

QWidget* TTableForm::CellEditor(int Position, int Index) const
{
    if (!table_ || Position < 0 || Position >= table_->VisibleColumnCount())
        return nullptr;
    return editors_->Editor(table_->VisibleColumn(Position), Index);
}

void TTableForm::ComboChanged(TEnumColumn& Column, int Index, int Item)
{
    if (!table_)
        return;
    try {
        ChooseListItem(Column, Index, Item);
    } catch (const std::exception& ex) {
        ShowError(ex.what());
    }
    // The list shows what the column holds, also after a refusal.
    editors_->Sync();
}

void TTableForm::ComboEntered(TEnumColumn& Column, int Index)
{
    if (!table_ || RefusalUnderWay())
        return;
    try {
        Column.ComboEnter(Index);
    } catch (const std::exception& ex) {
        ShowError(ex.what());
    }
}

void TTableForm::RowButtonClicked(TTableColumn& Column, int Index)
{
    if (!table_)
        return;
    // The sub-table opens over this window: the pending entry first.
    if (!TryCommit())
        return;
    try {
        Column.ButtonClick(Index);
    } catch (const std::exception& ex) {
        ShowError(ex.what());
    }
}

// ---- committing ----

bool TTableForm::CommitCell()
{
    if (!table_)
        return true;
    const std::optional<std::string> refusal =
        CommitCellText(*table_, grid_->Col() - 1, grid_->Row() - ctl_.HeaderRows(), CurrentText());
    if (refusal)
        Refuse(*refusal);
    return !refusal;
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
        model_->ValuesChanged();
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
    if (inForm || frame_->Embedded())
        GridExit();
}

void TTableForm::GridExit()
{
    if (RefusalUnderWay() || modal_ || !table_)
        return;
    if (!TryCommit())
        grid_->setFocus(Qt::OtherFocusReason);
}

void TTableForm::FormDeactivate()
{
    if (destroying_ || !table_ || RefusalUnderWay())
        return;
    // Once refused, the rest of the same action of the user (the click
    // goes on activating and raising the window clicked when the box is
    // gone) finds the same entry: it is not refused twice, and the window
    // comes back to the front once that action is done with.
    if (!modal_ && (StillRefused() || !TryCommit())) {
        if (refusedNow_.Remember(CurrentCell(), CurrentText())) {
            QTimer::singleShot(0, this, [this] {
                refusedNow_.Forget();
                if (table_ && !destroying_)
                    BringBack();
            });
        }
        BringBack();
        return;
    }
    if (QWidget* focus = QApplication::focusWidget(); focus && (focus == this || isAncestorOf(focus)))
        focus->clearFocus();
}

bool TTableForm::StillRefused() const
{
    return refusedNow_.Holds(CurrentCell(), CurrentText());
}

TGridCell TTableForm::CurrentCell() const
{
    return {grid_->Col(), grid_->Row()};
}

std::string TTableForm::CurrentText() const
{
    return grid_->Cell(grid_->Col(), grid_->Row()).toStdString();
}

void TTableForm::BringBack()
{
    // The activation this causes takes it from another window, which must
    // not commit meanwhile.
    const TRefusalScope refusing;
    frame_->Raise();
    grid_->setFocus(Qt::OtherFocusReason);
}

bool TTableForm::FormCloseQuery()
{
    return TryCommit();
}

void TTableForm::FormClose()
{
    TGridTable* t = table_;
    if (!t)
        return;
    LetGo();
    t->FormClosed();
    frame_->Free();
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
    model_->CellChanged(Position, Row);
    editors_->Sync();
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

// ---- the factory ----

TTableViewFactory InstallTableForms(QMdiArea* Area)
{
    return SetTableViewFactory([area = QPointer<QMdiArea>(Area)](TGridTable& table, bool modal) -> TTableView* {
        return new TTableForm(table, modal, area.data());
    });
}

void SetTableFormArea(QMdiArea* Area)
{
    InstallTableForms(Area);
}

}  // namespace axilo
