// The shaft-length and design-load windows share this form: the main field
// (length or load) and the group "Type of Loading" with the compression and
// uplift buttons and the reduction factor for uplift.
#pragma once

#include "DataEntryForm.h"

class QGroupBox;
class QRadioButton;

namespace axilo {

class TLoadingForm : public TDataEntryForm {
    Q_OBJECT

public:
    QRadioButton* Compression() const { return compression_; }
    QRadioButton* Uplift() const { return uplift_; }
    TDataEdit* ReductionFactor() const { return Field(DataEntry::EField::UpliftReductionFactor); }

protected:
    // Kind is EWindow::ShaftLength or EWindow::DesignLoad.
    TLoadingForm(DataEntry::EWindow Kind, TDataEntryContext Context, QWidget* Parent);

    bool ShowsValue(DataEntry::EField Field, const TProjectValues& Values) const override;
    void LoadControls(const TProjectValues& Values) override;
    void StoreControls(TProjectValues& Values) override;

private:
    void LoadingTypeChosen();

    QRadioButton* compression_ = nullptr;
    QRadioButton* uplift_ = nullptr;
};

}  // namespace axilo
