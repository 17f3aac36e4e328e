#include "SaveTarget.h"

#include "AtomicFile.h"
#include "NumberFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace axilo {

bool IsReadOnlyFile(const QString& FileName)
{
    return IsReadOnlyPath(QFile::encodeName(FileName).toStdString());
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
