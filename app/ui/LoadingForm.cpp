/*
 * Builds the form that the shaft-length and design-load windows share. The first field of the
 * window's field list goes at the top. A group box below it holds two mutually exclusive loading
 * buttons and the second field. The uplift button decides whether the reduction factor is enabled,
 * and that is re-evaluated whenever compression toggles. LoadControls and StoreControls move the
 * button state between the form and the project values.
 */
#include "LoadingForm.h"

#include "DataEditWidget.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace axilo {

TLoadingForm::TLoadingForm(DataEntry::EWindow Kind, TDataEntryContext Context, QWidget* Parent)
    : TDataEntryForm(Kind, std::move(Context), Parent)
{
    const auto fields = DataEntry::Fields(Kind);
    auto* main = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    AddField(fields[0], top, 0);
    main->addLayout(top);

    auto* group = new QGroupBox(DataEntryText(DataEntry::kTypeOfLoading), this);
    auto* grid = new QGridLayout(group);
    compression_ = new QRadioButton(DataEntryText(DataEntry::kCompression), group);
    uplift_ = new QRadioButton(DataEntryText(DataEntry::kUplift), group);
    auto* buttons = new QButtonGroup(this);
    buttons->addButton(compression_);
    buttons->addButton(uplift_);
    compression_->setChecked(true);
    grid->addWidget(compression_, 0, 0);
    grid->addWidget(uplift_, 1, 0);
    AddField(fields[1], grid, 2);
    main->addWidget(group);

    // The factor starts at 1 before its enabled state is first decided.
    ReductionFactor()->SetNumber(1);
    // Runs once by hand so the initial compression choice disables the factor before any toggle.
    // Watching only the compression button suffices: in the exclusive group, checking uplift also
    // unchecks compression and fires its toggled signal.
    LoadingTypeChosen();
    connect(compression_, &QRadioButton::toggled, this, &TLoadingForm::LoadingTypeChosen);
}

void TLoadingForm::LoadingTypeChosen()
{
    // The factor's label follows the field (the edit keeps them together).
    ReductionFactor()->setEnabled(DataEntry::ReductionFactorEnabled(Kind(), uplift_->isChecked()));
}

// Hides the stored value only for the uplift reduction factor under compression; every other
// field, and the factor under uplift, shows its value.
bool TLoadingForm::ShowsValue(DataEntry::EField Field, const TProjectValues& Values) const
{
    // Under compression the factor keeps what it showed.
    return Field != DataEntry::EField::UpliftReductionFactor || Values.LoadingType != LoadingType::Compression;
}

// Any loading type other than Compression checks the uplift button.
void TLoadingForm::LoadControls(const TProjectValues& Values)
{
    (Values.LoadingType == LoadingType::Compression ? compression_ : uplift_)->setChecked(true);
}

void TLoadingForm::StoreControls(TProjectValues& Values)
{
    DataEntry::StoreLoading(Values, Kind(), uplift_->isChecked(), Values.UpliftReductionFactor);
}

}  // namespace axilo
