/*
 * Builds the water-table entry form and lays out its fields when constructed.
 */
#include "WaterTableWindow.h"

namespace axilo {

TfrmWaterDepth::TfrmWaterDepth(TDataEntryContext Context, QWidget* Parent)
    : TDataEntryForm(DataEntry::EWindow::WaterTable, std::move(Context), Parent)
{
    LayOutFields();
}

}  // namespace axilo
