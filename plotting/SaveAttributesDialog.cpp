/*
 * Builds the Save Attributes dialog, which has height and width boxes in inches, a pixels-per-inch
 * box, and OK and Cancel buttons. OK validates the boxes and gets the pixel size from BitmapSize.
 * It refuses a size that is missing or too large for the available memory. Otherwise it makes an
 * RGB888 image tagged with the resolution in dots per metre, moves it into the caller's Bitmap and
 * accepts. A refused or failed image closes the dialog with mrAbort.
 */
#include "SaveAttributesDialog.h"

#include "DataEditWidget.h"
#include "PrintLayout.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace axilo {

namespace {

// Builds one form row from a new label and a new edit, both parented to owner; the edit is told
// which label is its own and takes its caption and units from the arguments.
TDataEdit* AddEdit(QWidget* owner, QFormLayout* form, const char* caption, const char* units)
{
    auto* label = new QLabel(owner);
    auto* edit = new TDataEdit(owner);
    edit->SetCaption(QString::fromUtf8(caption));
    edit->SetUnitsString(QString::fromUtf8(units));
    edit->SetEditLabel(label);
    form->addRow(label, edit);
    return edit;
}

// Dots per metre of a resolution in pixels per inch, as a bitmap stores it.
int DotsPerMeter(int Ppi)
{
    // 72 ppi gives 72 / 0.0254 = 2834.6, rounded to 2835; the resolution box allows up to
    // 2147483647, whose result is beyond int and is clamped to its maximum.
    const double dpm = std::round(Ppi / 0.0254);
    return dpm > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(dpm);
}

}  // namespace

TdlgFormat::TdlgFormat(QWidget* Owner)
    : QDialog(Owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Save Attributes"));
    auto* form = new QFormLayout;
    deHeight = AddEdit(this, form, "&Height", "in");
    deWidth = AddEdit(this, form, "&Width", "in");
    dePPI = AddEdit(this, form, "&Pixels Per Inch", "");
    for (TDataEdit* e : {deHeight, deWidth})
        e->SetMinVal(2);
    deHeight->SetNumber(4);
    deWidth->SetNumber(6);
    dePPI->SetIntegerOnly(true);
    dePPI->SetMinVal(10);
    dePPI->SetMaxVal(2147483647);
    dePPI->SetNumber(72);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    connect(btnOK, &QPushButton::clicked, this, &TdlgFormat::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addLayout(buttons);
    setSizeGripEnabled(false);
    // The fixed size constraint keeps the dialog at the size its rows need; it cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

int TdlgFormat::PixelsPerInch() const
{
    // The box is integer-only and bounded by 10 and 2147483647, so once validated its value fits
    // int unchanged.
    return static_cast<int>(dePPI->Number());
}

void TdlgFormat::btnOKClick()
{
    // The boxes are checked in this order; the first refusal leaves the dialog open and makes no
    // bitmap.
    for (TDataEdit* e : {deHeight, deWidth, dePPI})
        if (!e->Validate())
            return;
    const auto size = BitmapSize(dePPI->Number(), deWidth->Number(), deHeight->Number());
    QImage image;
    // A bitmap larger than the memory the program may take is refused
    // before it is made.
    if (size && BitmapFitsMemory(*size, AvailableMemoryBytes()))
        image = QImage(size->Width, size->Height, QImage::Format_RGB888);
    // A default QImage is null, and so is one Qt could not allocate, so this one test covers both
    // a refused size and running out of memory.
    if (image.isNull()) {  // too large, or the memory ran out
        done(mrAbort);
        return;
    }
    const int dpm = DotsPerMeter(PixelsPerInch());
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    // Without a Bitmap the image is dropped, but the dialog still accepts.
    if (Bitmap)
        *Bitmap = std::move(image);
    accept();
}

}  // namespace axilo
