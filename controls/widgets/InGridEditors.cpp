#include "InGridEditors.h"

#include "AltChords.h"
#include "ColumnTypes.h"
#include "Table.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace axilo {

namespace {

QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

// Captions of row buttons are plain text: an "&" is no accelerator.
QString PlainButtonText(const std::string& s)
{
    return Text(s).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void FillItems(QComboBox& Combo, const TEnumColumn& Column)
{
    Combo.clear();
    for (const std::string& item : Column.Items())
        Combo.addItem(Text(item));
}

// A drop-down list whose open list is as wide as its widest item in the
// font the list shows when it opens; the items may change after it was
// made, and its font with the window's.
class TInGridCombo : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        QAbstractItemView* list = view();
        list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() +
                              style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
        QComboBox::showPopup();
    }
};

// Calls back when the watched control takes the focus.
class TFocusWatch : public QObject {
public:
    TFocusWatch(QObject* Watched, std::function<void()> OnFocus) : QObject(Watched), onFocus_(std::move(OnFocus))
    {
        Watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && onFocus_)
            onFocus_();
        return false;
    }

private:
    std::function<void()> onFocus_;
};

}  // namespace

TInGridEditors::TInGridEditors(QWidget* Host) : QObject(Host), host_(Host) {}

int TInGridEditors::DropDownWidth(const QWidget& Host, const TEnumColumn& Column)
{
    // Measured on a list like the ones the window makes, in its font.
    TInGridCombo combo;
    combo.setFont(Host.font());
    combo.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    FillItems(combo, Column);
    return combo.sizeHint().width();
}

TInGridEditors::~TInGridEditors() = default;

QWidget* TInGridEditors::Make(TColumn* Column, int Index)
{
    if (auto* e = dynamic_cast<TEnumColumn*>(Column)) {
        auto* combo = new TInGridCombo(host_);
        combo->setFocusPolicy(Qt::TabFocus);
        combo->setMaxVisibleItems(11);
        FillItems(*combo, *e);
        connect(combo, &QComboBox::activated, this, [this, e, Index](int item) {
            if (OnChoose)
                OnChoose(*e, Index, item);
        });
        // Taking the focus moves the grid's cursor to the list's cell.
        new TFocusWatch(combo, [this, e, Index] {
            if (OnEnter)
                OnEnter(*e, Index);
        });
        combo->installEventFilter(this);
        return combo;
    }
    auto* button = new QPushButton(host_);
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(false);
    if (auto* t = dynamic_cast<TTableColumn*>(Column))
        connect(button, &QPushButton::clicked, this, [this, t, Index] {
            if (OnClick)
                OnClick(*t, Index);
        });
    button->installEventFilter(this);
    return button;
}

bool TInGridEditors::eventFilter(QObject* Watched, QEvent* Event)
{
    switch (Event->type()) {
    case QEvent::Wheel: {
        // A list the user has focused takes the wheel; over any other
        // editor the wheel scrolls the grid, as over the cells.
        const auto* combo = qobject_cast<const QComboBox*>(Watched);
        if (combo && combo->hasFocus())
            return false;
        auto* wheel = static_cast<QWheelEvent*>(Event);
        if (OnWheel)
            OnWheel(wheel);
        wheel->accept();
        return true;
    }
    case QEvent::KeyPress:
        // A list would search for the chord's letter.
        return IsAltChordText(*static_cast<QKeyEvent*>(Event));
    default:
        return false;
    }
}

void TInGridEditors::Discard(TSlot& Slot, std::size_t From)
{
    while (Slot.Widgets.size() > From) {
        QWidget* w = Slot.Widgets.back();
        Slot.Widgets.pop_back();
        w->hide();
        w->deleteLater();
    }
}

void TInGridEditors::Place(TGridTable& Table, TTableView& View, const TFormGeometry& G, int FullyVisibleCols,
                           int TopRow, int Shown)
{
    topRow_ = TopRow;
    // Never more rows than there are from the top row on.
    Shown = std::clamp(Shown, 0, std::max(0, Table.RowCount() - TopRow));
    std::vector<TSlot> kept;
    for (int p = 0; p < Table.VisibleColumnCount(); ++p) {
        TColumn* column = Table.VisibleColumn(p);
        if (!column->HasEditor())
            continue;
        TSlot slot;
        slot.Column = column;
        const auto old =
            std::find_if(slots_.begin(), slots_.end(), [&](const TSlot& s) { return s.Column == column; });
        if (old != slots_.end()) {
            slot.Widgets = std::move(old->Widgets);
            slots_.erase(old);
        }
        if (Shown > 0)
            column->AttachEditors(&View, TopRow, Shown);
        else
            column->DetachEditors();
        Discard(slot, static_cast<std::size_t>(Shown));
        while (static_cast<int>(slot.Widgets.size()) < Shown)
            slot.Widgets.push_back(Make(column, static_cast<int>(slot.Widgets.size())));
        for (int i = 0; i < Shown; ++i) {
            QWidget* w = slot.Widgets[static_cast<std::size_t>(i)];
            if (const auto bounds = EditorBounds(G, p, i, FullyVisibleCols)) {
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
    for (TSlot& s : slots_)
        Discard(s, 0);
    slots_ = std::move(kept);
    Sync();
}

void TInGridEditors::SyncSlot(const TSlot& Slot)
{
    const int rows = Slot.Column->Count();
    for (int i = 0; i < static_cast<int>(Slot.Widgets.size()) && topRow_ + i < rows; ++i) {
        const int row = topRow_ + i;
        QWidget* w = Slot.Widgets[static_cast<std::size_t>(i)];
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            const auto* e = dynamic_cast<const TEnumColumn*>(Slot.Column);
            if (!e)
                continue;
            const QSignalBlocker block(combo);
            if (combo->count() != static_cast<int>(e->Items().size()))
                FillItems(*combo, *e);
            combo->setCurrentIndex(e->ItemIndex(row));
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            if (auto* t = dynamic_cast<TTableColumn*>(Slot.Column))
                button->setText(PlainButtonText(t->ButtonCaption(row)));
        }
    }
}

void TInGridEditors::Sync()
{
    for (const TSlot& slot : slots_)
        if (slot.Column->IsAttached())
            SyncSlot(slot);
}

void TInGridEditors::Remove()
{
    for (TSlot& s : slots_)
        Discard(s, 0);
    slots_.clear();
}

QWidget* TInGridEditors::Editor(const TColumn* Column, int Index) const
{
    for (const TSlot& s : slots_)
        if (s.Column == Column && Index >= 0 && Index < static_cast<int>(s.Widgets.size()))
            return s.Widgets[static_cast<std::size_t>(Index)];
    return nullptr;
}

}  // namespace axilo
