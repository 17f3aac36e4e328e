// The design-load window: the design load, the loading type and the
// reduction factor for uplift, which stays enabled.
#pragma once

#include "LoadingForm.h"

namespace axilo {

class TfrmDesignLoad : public TLoadingForm {
    Q_OBJECT

public:
    explicit TfrmDesignLoad(TDataEntryContext Context, QWidget* Parent = nullptr)
        : TLoadingForm(DataEntry::EWindow::DesignLoad, std::move(Context), Parent)
    {
    }
};

}  // namespace axilo
