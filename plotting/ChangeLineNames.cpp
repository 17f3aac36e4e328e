/*
 * A modal legend editor. The list holds one text per curve. Choosing a row copies its text into
 * the edit, drawn in that curve's colour. An event filter on the edit commits the text on Enter or
 * when the edit loses focus, and an empty text is refused and restored. Names() reads the list
 * back once the dialog is done. Placement comes from LineNamesLayout and is redone on show and
 * resize; on show the dialog is also centred on the primary screen.
 */
#include "ChangeLineNames.h"

#include "GraphDialogs.h"
#include "PlotGeometry.h"
#include "Refusal.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace axilo {

namespace {

void Place(QWidget* w, const TDialogRect& r)
{
    w->setGeometry(r.Left, r.Top, r.Width, r.Height);
}

}  // namespace

TfrmLineNames::TfrmLineNames(const QStringList& Names, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Legend"));
    // A title bar with a system menu and a close button, but no minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setMinimumSize(kLineNamesMinWidth, kLineNamesMinHeight);

    Label1 = new QLabel(tr("Select line to modify:"), this);
    lbLines = new QListWidget(this);
    lbLines->addItems(Names);
    Label2 = new QLabel(tr("Type new legend below:"), this);
    edLine = new QLineEdit(this);
    // The edit's base colour is forced to white, so the curve colours set later in lbLinesClick
    // show against white.
    QPalette white = edLine->palette();
    white.setColor(QPalette::Base, Qt::white);
    edLine->setPalette(white);
    // Lets eventFilter see the edit's key and focus events, which is how CommitEdit is reached.
    edLine->installEventFilter(this);
    btnOK = new QPushButton(tr("&OK"), this);
    btnCancel = new QPushButton(tr("&Cancel"), this);
    // Neither button is a default, so Enter in the edit never presses OK or Cancel.
    btnOK->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Keyboard moves, single clicks and double clicks all refresh the edit from the current row.
    connect(lbLines, &QListWidget::currentRowChanged, this, [this] { lbLinesClick(); });
    connect(lbLines, &QListWidget::itemClicked, this, [this] { lbLinesClick(); });
    connect(lbLines, &QListWidget::itemDoubleClicked, this, [this] { lbLinesClick(); });

    resize(260, 260);
}

QStringList TfrmLineNames::Names() const
{
    QStringList names;
    for (int i = 0; i < lbLines->count(); ++i)
        names << lbLines->item(i)->text();
    return names;
}

void TfrmLineNames::FormShow()
{
    // Lays out first, then makes row 0 current, which signals lbLinesClick. The explicit call
    // after it covers a row 0 that was already current, since that sends no signal.
    FormResize();
    if (lbLines->count() > 0)
        lbLines->setCurrentRow(0);
    lbLinesClick();
}

void TfrmLineNames::FormResize()
{
    TLineNamesHeights h;
    h.Label1 = Label1->sizeHint().height();
    h.Label2 = Label2->sizeHint().height();
    h.Edit = edLine->sizeHint().height();
    h.Button = btnOK->sizeHint().height();
    h.OkWidth = btnOK->sizeHint().width();
    h.CancelWidth = btnCancel->sizeHint().width();
    const TLineNamesLayout l = LineNamesLayout(width(), height(), h);
    Place(Label1, l.Label1);
    Place(lbLines, l.List);
    Place(Label2, l.Label2);
    Place(edLine, l.Edit);
    Place(btnOK, l.Ok);
    Place(btnCancel, l.Cancel);
}

void TfrmLineNames::lbLinesClick()
{
    // With no current row, for example an empty list, the edit is left as it is.
    const int row = lbLines->currentRow();
    if (row < 0)
        return;
    edLine->setText(lbLines->item(row)->text());
    // The colour is chosen by the row's index, so row n shows the n-th curve colour.
    const TRgb c = CurveColor(row);
    QPalette p = edLine->palette();
    p.setColor(QPalette::Text, QColor(c.R, c.G, c.B));
    edLine->setPalette(p);
}

void TfrmLineNames::CommitEdit()
{
    // The box of a refusal takes the focus from the edit: that is not the
    // user leaving it.
    if (RefusalUnderWay())
        return;
    const int row = lbLines->currentRow();
    if (row < 0)
        return;
    if (edLine->text().isEmpty()) {
        // The scope is held while the old text is put back and the refusal is shown.
        const TRefusalScope refusing;
        edLine->setText(lbLines->item(row)->text());
        RefuseEntry(this, "The line must have a name!", edLine);
        return;
    }
    // Only a non-empty text reaches the list entry.
    lbLines->item(row)->setText(edLine->text());
}

void TfrmLineNames::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centres the dialog on the primary screen's free area before the first layout.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FormShow();
}

void TfrmLineNames::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FormResize();
}

bool TfrmLineNames::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edLine) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                CommitEdit();
                return true;  // Enter stores the text; it does not close the dialog
            }
        } else if (event->type() == QEvent::FocusOut) {
            CommitEdit();
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace axilo
