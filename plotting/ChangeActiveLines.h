// Active Curves dialog: which curves are listed in the legend and drawn.
// Each entry shows the curve's state (" yes : " or " no  : ") and name.
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace axilo {

class TfrmActiveLines : public QDialog {
    Q_OBJECT

public:
    // Names and States: one per curve, in curve order.
    TfrmActiveLines(const QStringList& Names, const QStringList& States, QWidget* parent = nullptr);

    QStringList States() const { return states_; }

    void Resizes();
    // Entry Index shows its state and name.
    void SetLineNames(int Index);
    // Toggles the state of entry Index.
    void SetKodeLines(int Index);
    void ActivateButtonClick();
    void DesactivateButtonClick();
    void ActivateDesactivateButtonClick();

    QLabel* Label1 = nullptr;
    QLabel* lblActive = nullptr;
    QLabel* lblCurve = nullptr;
    QListWidget* lbLines = nullptr;
    QPushButton* btnSelected = nullptr;
    QPushButton* btnAll = nullptr;
    QPushButton* btnNone = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetAll(const char* State);

    QStringList names_;
    QStringList states_;
};

}  // namespace axilo
