// The water-table window: the depth of the water table.
#pragma once

#include "DataEntryForm.h"

namespace axilo {

class TfrmWaterDepth : public TDataEntryForm {
    Q_OBJECT

public:
    explicit TfrmWaterDepth(TDataEntryContext Context, QWidget* Parent = nullptr);
};

}  // namespace axilo
