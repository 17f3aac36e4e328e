// The control-options window: the external text editor's command with its
// "&Browse..." button, the output increment and the end bearing in sands.
#pragma once

#include "DataEntryForm.h"

#include <functional>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace axilo {

// Asks for a program file, starting at Start; empty when cancelled.
using TProgramChooser = std::function<QString(QWidget* Parent, const QString& Start)>;
// Installs a chooser and returns the one it replaces; an empty one brings
// back the file dialog.
TProgramChooser SetProgramChooser(TProgramChooser Chooser);

class TDlgOptions : public TDataEntryForm {
    Q_OBJECT

public:
    explicit TDlgOptions(TDataEntryContext Context, QWidget* Parent = nullptr);

    QLineEdit* EditorEdit() const { return editor_; }
    QPushButton* BrowseButton() const { return browse_; }
    QRadioButton* LinearSandTip() const { return linear_; }
    QRadioButton* MaximumSandTip() const { return maximum_; }

    // "&Browse...": the chosen program goes into the editor field.
    void BrowseClick();

protected:
    void LoadControls(const TProjectValues& Values) override;
    void StoreControls(TProjectValues& Values) override;

private:
    QLineEdit* editor_ = nullptr;
    QPushButton* browse_ = nullptr;
    QRadioButton* linear_ = nullptr;
    QRadioButton* maximum_ = nullptr;
    QButtonGroup* sandTip_ = nullptr;  // the two buttons, by the numbers of DataEntry::SandTipButton
};

}  // namespace axilo
