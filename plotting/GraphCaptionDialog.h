// Graph Caption dialog: the graph title and whether it stands on top. It
// has no Cancel; the plot window takes its values however it closes.
#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;
class QPushButton;

namespace axilo {

class TfrmGraphCaption : public QDialog {
    Q_OBJECT

public:
    explicit TfrmGraphCaption(QWidget* parent = nullptr);

    QLineEdit* edtCaption = nullptr;
    QRadioButton* rbTop = nullptr;
    QRadioButton* rbBottom = nullptr;
    QPushButton* btnOK = nullptr;
};

}  // namespace axilo
