/*
 * A modal list of curves, each entry showing its state text before its name. The user flips states
 * by double-clicking an entry, by the button for the selected entries, or by the all and none
 * buttons; after OK the caller reads States(). Every change goes through states_ and then
 * SetLineNames, which rewrites that entry's text, so the list always mirrors states_. Placement
 * comes from ActiveLinesLayout, fed with the widgets' size hints, and is redone on every show and
 * resize.
 */
#include "ChangeActiveLines.h"

#include "GraphDialogs.h"

#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <vector>

namespace axilo {

TfrmActiveLines::TfrmActiveLines(const QStringList& Names, const QStringList& States, QWidget* parent)
    : QDialog(parent), names_(Names), states_(States)
{
    setWindowTitle(tr("Active Curves"));
    setMinimumSize(kActiveLinesMinWidth, kActiveLinesMinHeight);
    // Curves that have no state start active. States beyond the number of names are kept;
    // SetLineNames ignores their indexes because the list has no item for them.
    while (states_.size() < names_.size())
        states_ << QString::fromLatin1(kActiveState);

    Label1 = new QLabel(tr("Select Curve to Active/Desactive"), this);
    lblActive = new QLabel(tr("Active :"), this);
    lblCurve = new QLabel(tr("Curve"), this);
    lbLines = new QListWidget(this);
    lbLines->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The state column lines up only in a fixed-pitch face.
    lbLines->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The item is added empty first, because SetLineNames only fills in items that already exist.
    for (int i = 0; i < names_.size(); ++i) {
        lbLines->addItem(QString());
        SetLineNames(i);
    }
    btnSelected = new QPushButton(tr("Activate/Desactivate Selected"), this);
    btnAll = new QPushButton(tr("Activate All"), this);
    btnNone = new QPushButton(tr("Desactivate All"), this);
    btnOK = new QPushButton(tr("&OK"), this);
    btnCancel = new QPushButton(tr("&Cancel"), this);
    // Only OK may become the default button, so Enter presses OK whichever button has the focus.
    for (QPushButton* b : {btnSelected, btnAll, btnNone, btnCancel})
        b->setAutoDefault(false);
    btnOK->setDefault(true);
    connect(btnSelected, &QPushButton::clicked, this, [this] { ActivateDesactivateButtonClick(); });
    connect(btnAll, &QPushButton::clicked, this, [this] { ActivateButtonClick(); });
    connect(btnNone, &QPushButton::clicked, this, [this] { DesactivateButtonClick(); });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // A double-click toggles the row of the clicked item.
    connect(lbLines, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { SetKodeLines(lbLines->row(item)); });

    resize(320, 320);
}

// Collects the label, heading and button size hints and lets ActiveLinesLayout work out every
// rectangle for the current client size. The heading labels keep their own hinted widths.
void TfrmActiveLines::Resizes()
{
    TActiveLinesHeights h;
    h.Label1 = Label1->sizeHint().height();
    h.Heads = lblActive->sizeHint().height();
    h.Button = btnOK->sizeHint().height();
    h.SelectedWidth = btnSelected->sizeHint().width();
    h.AllWidth = btnAll->sizeHint().width();
    h.NoneWidth = btnNone->sizeHint().width();
    h.OkWidth = btnOK->sizeHint().width();
    h.CancelWidth = btnCancel->sizeHint().width();
    const TActiveLinesLayout l = ActiveLinesLayout(width(), height(), h);
    const auto place = [](QWidget* w, const TDialogRect& r) { w->setGeometry(r.Left, r.Top, r.Width, r.Height); };
    place(Label1, l.Label1);
    place(lblActive, {l.Heads.Left, l.Heads.Top, lblActive->sizeHint().width(), l.Heads.Height});
    // The Curve heading is set off from the Active heading by the list font's width of the
    // active-state text plus three spaces.
    const int curveLeft = l.Heads.Left + QFontMetrics(lbLines->font()).horizontalAdvance(
                                             QString::fromLatin1(kActiveState) + "   ");
    place(lblCurve, {curveLeft, l.Heads.Top, lblCurve->sizeHint().width(), l.Heads.Height});
    place(lbLines, l.List);
    place(btnSelected, l.Selected);
    place(btnAll, l.All);
    place(btnNone, l.None);
    place(btnOK, l.Ok);
    place(btnCancel, l.Cancel);
}

void TfrmActiveLines::SetLineNames(int Index)
{
    // Out-of-range indexes are ignored, for example the extra states noted in the constructor.
    if (Index < 0 || Index >= lbLines->count())
        return;
    lbLines->item(Index)->setText(QString::fromStdString(
        ActiveLinesEntry(states_[Index].toStdString(), names_[Index].toStdString())));
}

void TfrmActiveLines::SetKodeLines(int Index)
{
    if (Index < 0 || Index >= states_.size())
        return;
    // ToggleState maps the current state string to the other one, and the entry is then redrawn.
    states_[Index] = QString::fromStdString(ToggleState(states_[Index].toStdString()));
    SetLineNames(Index);
}

void TfrmActiveLines::SetAll(const char* State)
{
    for (int i = 0; i < states_.size(); ++i) {
        states_[i] = QString::fromLatin1(State);
        SetLineNames(i);
    }
}

void TfrmActiveLines::ActivateButtonClick()
{
    SetAll(kActiveState);
}

void TfrmActiveLines::DesactivateButtonClick()
{
    SetAll(kInactiveState);
}

void TfrmActiveLines::ActivateDesactivateButtonClick()
{
    // Gathers the indexes of all selected rows in list order. EntriesToToggle combines them with
    // the current row to choose the entries to flip.
    std::vector<int> selected;
    for (int i = 0; i < lbLines->count(); ++i)
        if (lbLines->item(i)->isSelected())
            selected.push_back(i);
    for (int i : EntriesToToggle(selected, lbLines->currentRow()))
        SetKodeLines(i);
}

// Lays the widgets out at the size the dialog is shown at. When there are entries, it makes row 0
// current without changing the selection (NoUpdate) and puts the focus on the list, so keyboard
// use starts there.
void TfrmActiveLines::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Resizes();
    if (lbLines->count() > 0) {
        lbLines->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        lbLines->setFocus();
    }
}

void TfrmActiveLines::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Resizes();
}

}  // namespace axilo
