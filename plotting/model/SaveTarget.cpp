#include "SaveTarget.h"

#include "NumberFormat.h"

#include <QDir>
#include <QFileInfo>

namespace axilo {

bool IsReadOnlyFile(const QString& FileName)
{
    const QFileInfo info(FileName);
    if (!info.exists())
        return false;
    // isWritable() asks the system, which lets root write anything.
    return !info.permissions().testFlag(QFileDevice::WriteOwner) || !info.isWritable();
}

std::string SaveTargetRefusal(const QString& FileName)
{
    const QFileInfo info(FileName);
    const std::string name = QDir::toNativeSeparators(info.absoluteFilePath()).toStdString();
    if (!QFileInfo(info.absolutePath()).isDir())
        return Format(kFolderMissingMessage, {name});
    if (IsReadOnlyFile(FileName))
        return Format(kReadOnlyFileMessage, {name});
    return {};
}

}  // namespace axilo
