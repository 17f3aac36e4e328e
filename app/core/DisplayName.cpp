/*
 * Turns a project path into the name shown in captions, and a command-line argument into an
 * absolute project path; NamePart separates the file name from its folders.
 */
#include "DisplayName.h"

#include "ProgramInfo.h"

#include <QDir>
#include <QFileInfo>

namespace axilo {

namespace {

// The part after the last folder separator.
QString NamePart(const QString& path)
{
    // Only '/' is searched; with no separator, lastIndexOf gives -1 and mid(0) returns the whole
    // string.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

}  // namespace

QString DisplayName(const QString& FileName)
{
    QString name = NamePart(FileName);
    const int lastDot = name.lastIndexOf(QLatin1Char('.'));
    const QString wanted = QLatin1Char('.') + QLatin1String(kProjectExtension);
    if (lastDot >= 0 && name.mid(lastDot).compare(wanted, Qt::CaseInsensitive) == 0)
        name.truncate(name.indexOf(QLatin1Char('.')));
    if (name.size() > 1 && name[0] >= QLatin1Char('a') && name[0] <= QLatin1Char('z'))
        name[0] = name[0].toUpper();
    return name;
}

QString MainCaption(const QString& FileName)
{
    return QLatin1String(kCaptionPrefix) + DisplayName(FileName);
}

QString CommandLineProjectPath(const QString& Argument)
{
    QString path = Argument;
    // Only the name part is checked, so /data.v2/pile still gets the extension appended.
    if (!NamePart(path).contains(QLatin1Char('.')))
        path += QLatin1Char('.') + QLatin1String(kProjectExtension);
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

}  // namespace axilo
