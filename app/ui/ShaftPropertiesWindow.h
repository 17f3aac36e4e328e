// The drilled-shaft properties window: diameters, bell, exclusion zones and
// the concrete modulus, beside a picture of a belled and a straight shaft.
#pragma once

#include "DataEntryForm.h"

class QLabel;

namespace axilo {

class TfrmShaftpeneta : public TDataEntryForm {
    Q_OBJECT

public:
    explicit TfrmShaftpeneta(TDataEntryContext Context, QWidget* Parent = nullptr);

    QLabel* Picture() const { return picture_; }
    QLabel* Notes() const { return notes_; }

private:
    QLabel* picture_ = nullptr;
    QLabel* notes_ = nullptr;
};

}  // namespace axilo
