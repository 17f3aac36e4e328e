/*
 * Decides whether a bitmap may be written to a chosen file, and proposes a PDF name for printing.
 * SaveTargetRefusal checks the folder first, then the file's read-only state, and returns a
 * formatted message or an empty string.
 */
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
    // The folder is checked before read-only, so a name in a missing folder is reported as such
    // and never reaches IsReadOnlyFile.
    if (!QFileInfo(info.absolutePath()).isDir())
        return Format(kFolderMissingMessage, {name});
    if (IsReadOnlyFile(FileName))
        return Format(kReadOnlyFileMessage, {name});
    return {};
}

QString PrintFileName(const QString& Caption)
{
    if (Caption.isEmpty())
        return QStringLiteral("print.pdf");
    const QString extension = QStringLiteral(".pdf");
    QString name = Caption;
    for (QChar& c : name)
        if (c == u'/' || c == QChar(0))
            c = u'-';
    constexpr qsizetype kMaxNameBytes = 255;
    // Length is measured in the encoded bytes of the whole name plus extension, so a caption of
    // multi-byte characters is cut sooner than its character count suggests.
    while (!name.isEmpty() && QFile::encodeName(name + extension).size() > kMaxNameBytes) {
        name.chop(1);
        // If the chop left a high surrogate at the end, its low half was just removed, so the
        // orphan goes too.
        if (!name.isEmpty() && name.back().isHighSurrogate())
            name.chop(1);  // never half a character
    }
    return name + extension;
}

}  // namespace axilo
