/*
 * Builds the factor-of-safety window as a data-entry form whose fields LayOutFields places.
 */
#include "SafetyFactorWindow.h"

namespace axilo {

TfrmSafetyFactor::TfrmSafetyFactor(TDataEntryContext Context, QWidget* Parent)
    : TDataEntryForm(DataEntry::EWindow::SafetyFactor, std::move(Context), Parent)
{
    LayOutFields();
}

}  // namespace axilo
