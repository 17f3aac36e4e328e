// Legend dialog: the user picks a curve and types its new legend text. An
// empty text is refused with "The line must have a name!".
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace axilo {

class TfrmLineNames : public QDialog {
    Q_OBJECT

public:
    // Names: one per curve, in curve order.
    explicit TfrmLineNames(const QStringList& Names, QWidget* parent = nullptr);

    // The list's entries, as the dialog leaves them; the caller uses them
    // only after OK.
    QStringList Names() const;

    void FormShow();
    void FormResize();
    // Shows the selected entry's text in the edit, in the entry's colour.
    void lbLinesClick();
    // Enter in the edit, or leaving it: a text replaces the selected entry;
    // an empty one is refused and the entry's text comes back.
    void CommitEdit();

    QLabel* Label1 = nullptr;
    QListWidget* lbLines = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* edLine = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace axilo
