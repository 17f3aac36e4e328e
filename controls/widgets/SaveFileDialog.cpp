#include "SaveFileDialog.h"

#include "Refusal.h"

#include <QFileInfo>
#include <QLineEdit>

#include <utility>

namespace axilo {

TSaveFileDialog::TSaveFileDialog(QWidget* Parent, TRefusal Refusal) : QFileDialog(Parent), refusal_(std::move(Refusal))
{
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
}

void TSaveFileDialog::accept()
{
    const QStringList files = selectedFiles();
    // A folder typed or chosen is opened by the dialog itself.
    if (refusal_ && !files.isEmpty() && !QFileInfo(files.constFirst()).isDir()) {
        const std::string refusal = refusal_(files.constFirst());
        if (!refusal.empty()) {
            RefuseEntry(this, refusal, findChild<QLineEdit*>(QStringLiteral("fileNameEdit")));
            return;
        }
    }
    QFileDialog::accept();
}

}  // namespace axilo
