// The project title window: one line of description of at most 80
// characters.
#pragma once

#include "DataEntryForm.h"

class QLineEdit;

namespace axilo {

class TdlgTitle : public TDataEntryForm {
    Q_OBJECT

public:
    explicit TdlgTitle(TDataEntryContext Context, QWidget* Parent = nullptr);

    QLineEdit* TitleEdit() const { return title_; }

protected:
    void LoadControls(const TProjectValues& Values) override;
    void StoreControls(TProjectValues& Values) override;

private:
    QLineEdit* title_ = nullptr;
};

}  // namespace axilo
