// A save dialog that refuses a file while it is still open: the refusal
// (a folder that does not exist, a read-only file, ...) is shown before the
// overwrite question, and the user chooses again with the focus in the file
// name. Qt's own dialog, so that a refusal keeps it open with the choice.
#pragma once

#include <QFileDialog>

#include <functional>
#include <string>

namespace axilo {

class TSaveFileDialog : public QFileDialog {
public:
    // Empty when FileName may be chosen, else the message to show.
    using TRefusal = std::function<std::string(const QString& FileName)>;

    TSaveFileDialog(QWidget* Parent, TRefusal Refusal);

    void accept() override;

private:
    TRefusal refusal_;
};

}  // namespace axilo
