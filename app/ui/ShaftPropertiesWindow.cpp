/*
 * Builds the shaft-properties window: a picture with the kind's fields in a grid beside it, and
 * fixed notes below both. Each AddField call returns the row where the next field goes. The notes
 * are sized from the finished top row, so they must be made after it.
 */
#include "ShaftPropertiesWindow.h"

#include "DataEntryPicture.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace axilo {

namespace {

// The notes under the fields, line by line as the window shows them.
constexpr const char* kNotes[] = {
    "Shaft diameter, B, is automatically incremented in 6-inch or 0.15 m increments between the specified minimum ",
    "and maximum diameters.",
    "",
    "For shafts in cohesive soils, the upper exclusion zone, Lue, is used to eliminate side resistance lost due to ",
    "desiccation cracking and the lower exclusion zone, Lle, is used to account for side resistance lost due to "
    "horizontal ",
    "stress loss under loading.  ",
    "",
    "For shafts in cohesive soils, a lower exclusion zone for side resistance is usually not reccomended for uplift "
    "loading. ",
    "",
    "No exclusion zones are recommended for shafts in cohesionless soils.",
    "",
    "Bells should not be specified for shafts in cohesionless soils or rock.",
};

}  // namespace

TfrmShaftpeneta::TfrmShaftpeneta(TDataEntryContext Context, QWidget* Parent)
    : TDataEntryForm(DataEntry::EWindow::ShaftProperties, std::move(Context), Parent)
{
    auto* top = new QHBoxLayout;
    picture_ = new QLabel(this);
    // Fixed and top-aligned, the picture keeps its size when the fields column is taller.
    picture_->setFixedSize(kShaftPictureSize);
    picture_->setPixmap(ShaftPicture(devicePixelRatioF()));
    top->addWidget(picture_, 0, Qt::AlignTop);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    int row = 0;
    for (const auto& spec : DataEntry::Fields(Kind()))
        row = AddField(spec, grid, row);
    // The stretch row after the last field takes any spare height, so the fields stay together at
    // the top beside the picture.
    grid->setRowStretch(row, 1);
    top->addLayout(grid, 1);

    // Read-only text on the window's own background, as wide as the
    // picture and the fields, as tall as its wrapped lines.
    QStringList lines;
    for (const char* line : kNotes)
        lines << QString::fromUtf8(line);
    notes_ = new QLabel(lines.join(QLatin1Char('\n')), this);
    notes_->setTextFormat(Qt::PlainText);
    notes_->setWordWrap(true);
    notes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The top row's size hint is only complete once the picture and grid are in it; heightForWidth
    // gives the wrapped lines' height at that width, and the fixed size keeps the notes from
    // widening the window.
    const int width = top->sizeHint().width();
    notes_->setFixedSize(width, notes_->heightForWidth(width));

    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(notes_);
}

}  // namespace axilo
