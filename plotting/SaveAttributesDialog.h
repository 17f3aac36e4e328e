// TdlgFormat, the Save Attributes dialog: the width and height of a saved
// bitmap in inches and its resolution. OK sizes the bitmap handed to the
// dialog; when that bitmap cannot be made the dialog closes with mrAbort,
// which the caller reports as running out of memory.
#pragma once

#include <QDialog>

class QImage;
class QPushButton;

namespace axilo {

class TDataEdit;

class TdlgFormat : public QDialog {
    Q_OBJECT

public:
    // Dialog results besides QDialog::Accepted (OK) and Rejected (Cancel).
    static constexpr int mrAbort = 3;

    explicit TdlgFormat(QWidget* Owner = nullptr);

    // The bitmap that OK sizes; the caller owns it.
    QImage* Bitmap = nullptr;

    // The value of the resolution box, read after OK.
    int PixelsPerInch() const;

    TDataEdit* deHeight = nullptr;
    TDataEdit* deWidth = nullptr;
    TDataEdit* dePPI = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

public slots:
    // Checks the three entries (a refused one keeps the dialog open), then
    // makes the bitmap round(ppi x inches) pixels on each side.
    void btnOKClick();
};

}  // namespace axilo
