// The factor-of-safety window (allowable stress design): the factors on then// ultimate side friction and on the ultimate base capacity.
#pragma once

#include "DataEntryForm.h"

namespace axilo {

class TfrmSafetyFactor : public TDataEntryForm {
    Q_OBJECT

public:
    explicit TfrmSafetyFactor(TDataEntryContext Context, QWidget* Parent = nullptr);
};

}  // namespace axilo
