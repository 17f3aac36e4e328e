// The shaft-length window: the proposed length, the loading type and the
// reduction factor for uplift, which only uplift enables.
#pragma once

#include "LoadingForm.h"

namespace axilo {

class TfrmPenetration : public TLoadingForm {
    Q_OBJECT

public:
    explicit TfrmPenetration(TDataEntryContext Context, QWidget* Parent = nullptr)
        : TLoadingForm(DataEntry::EWindow::ShaftLength, std::move(Context), Parent)
    {
    }
};

}  // namespace axilo
